/*
 * Drives a QML text control that floats over the scene, keeping the settings it must work out
 * again, such as view port, font size, keyboard and filters. Control events arrive in
 * onControlEvent, which filters typed text and raises the field's own signals. The field can exist
 * without a control, when there is no window or the QML fails to load; setters then at most
 * remember their value. The control is shown once attach() puts it into the window's native layer,
 * and detach() takes it out without destroying it.
 */
#include "platform/native/NativeTextField.h"

#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "platform/native/NativeControls.h"
#include "platform/native/Window.h"

namespace platform {

namespace {

// TextInput.EchoMode
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

int qtAlignment(FieldAlign align)
{
    switch (align) {
    case FieldAlign::Center:
        return Qt::AlignHCenter;
    case FieldAlign::Right:
        return Qt::AlignRight;
    case FieldAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

int qtEnterKey(ReturnKeyLabel label)
{
    switch (label) {
    case ReturnKeyLabel::Done:
        return Qt::EnterKeyDone;
    case ReturnKeyLabel::Go:
        return Qt::EnterKeyGo;
    case ReturnKeyLabel::Next:
        return Qt::EnterKeyNext;
    case ReturnKeyLabel::Search:
        return Qt::EnterKeySearch;
    case ReturnKeyLabel::Send:
        return Qt::EnterKeySend;
    case ReturnKeyLabel::Default:
        break;
    }
    return Qt::EnterKeyDefault;
}

} // namespace

// "end" counts as right; "start", an empty name and unknown names fall to left.
FieldAlign fieldAlignFromName(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("center"))
        return FieldAlign::Center;
    if (n == QLatin1String("right") || n == QLatin1String("end"))
        return FieldAlign::Right;
    return FieldAlign::Left;
}

ReturnKeyLabel returnKeyLabelFromName(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("done"))
        return ReturnKeyLabel::Done;
    if (n == QLatin1String("go"))
        return ReturnKeyLabel::Go;
    if (n == QLatin1String("next"))
        return ReturnKeyLabel::Next;
    if (n == QLatin1String("search"))
        return ReturnKeyLabel::Search;
    if (n == QLatin1String("send"))
        return ReturnKeyLabel::Send;
    return ReturnKeyLabel::Default;
}

NativeTextField::NativeTextField(Lines lines)
    : lines_(lines)
{
    Window* window = Window::current();
    if (!window)
        return;
    item_ = createNativeControl(
        *window, multiline() ? QStringLiteral("MultiLineField.qml") : QStringLiteral("SingleLineField.qml"));
    if (!item_)
        return;
    item_->setVisible(true);
    // The control owns the relay; the relay's function runs only while this field lives,
    // because the field deletes the control first thing when it goes.
    new ControlEvents(
        item_, [this](const QString& name, const QVariant& a, const QVariant&) { onControlEvent(name, a); });
    applyHints();
}

NativeTextField::~NativeTextField()
{
    // Must come before the delete, while the control can still receive the release.
    endPendingPress();
    delete item_.data();
}

// The control keeps a copy of a press until its release or the end of the hold time, and
// frees it nowhere else: a control leaving the window while pressed is handed the release
// first.
void NativeTextField::endPendingPress()
{
    QQuickWindow* window = item_ ? item_->window() : nullptr;
    if (!window || window->mouseGrabberItem() != item_)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), item_->mapToGlobal(QPointF()), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item_, &release);
}

QQuickItem* NativeTextField::control() const
{
    return item_;
}

void NativeTextField::onControlEvent(const QString& name, const QVariant& a)
{
    if (name == QLatin1String("text")) {
        // Text put in by setText or by the filters is not the member's typing, so its event goes
        // no further.
        if (settingText_)
            return;
        applyFilters();
        if (!settingText_)
            changed.emit();
    } else if (name == QLatin1String("focus")) {
        if (a.toBool())
            focusIn.emit();
        else
            focusOut.emit();
    } else if (name == QLatin1String("key")) {
        const int key = a.toInt();
        keyDown.emit(key);
        // The keypad's Enter counts like Return. In a multi-line field neither raises
        // returnPressed, though keyDown has already reported the key.
        if (!multiline() && (key == Qt::Key_Return || key == Qt::Key_Enter))
            returnPressed.emit();
    }
}

// Typing and pasting both end here: what the member may not enter is taken out again,
// and the caret stays after what was typed.
void NativeTextField::applyFilters()
{
    const QString typed = text();
    QString kept;
    kept.reserve(typed.size());
    for (QChar c : typed)
        if (restrictAllows(restrict_, c))
            kept.append(c);
    // Cut after the character filter, so refused characters do not use up the limit. 0 means no
    // limit.
    if (maxChars_ > 0 && kept.size() > maxChars_)
        kept.truncate(maxChars_);
    if (kept == typed)
        return;
    // The caret moves back by the number of characters removed: with digits allowed, "12a34" and
    // the caret at 3 become "1234" and the caret at 2. It is read before the text is replaced,
    // since that may move it.
    const int caret = item_->property("cursorPosition").toInt() - int(typed.size() - kept.size());
    settingText_ = true;
    item_->setProperty("text", kept);
    item_->setProperty("cursorPosition", std::clamp(caret, 0, int(kept.size())));
    settingText_ = false;
}

// Walks the whole pattern, and the last entry that matches c decides. In "A-Z^Q", B is allowed by
// the range, while Q is allowed by it and then excluded after the caret. In "^0-9" everything
// starts allowed and the digits are taken out. An empty pattern allows everything.
bool NativeTextField::restrictAllows(const QString& restrict, QChar c)
{
    if (restrict.isEmpty())
        return true;
    // A leading caret starts from "everything"; each caret after that flips between
    // listing allowed and excluded characters.
    bool allowed = restrict.startsWith(QLatin1Char('^'));
    bool including = true;
    for (qsizetype i = 0; i < restrict.size(); ++i) {
        QChar first = restrict[i];
        if (first == QLatin1Char('^')) {
            including = !including;
            continue;
        }
        // A backslash makes the next character literal, so a caret or hyphen can be listed; one at
        // the very end stands for itself.
        if (first == QLatin1Char('\\') && i + 1 < restrict.size())
            first = restrict[++i];
        QChar last = first;
        // A hyphen makes a range when something follows it; in "0-" it is an ordinary character.
        if (i + 2 < restrict.size()&& restrict[i + 1] == QLatin1Char('-')) {
            last = restrict[i + 2];
            // For an escaped range end, i moves one further so that i + 2 is the character behind
            // the backslash. With "!-\]" the range ends at index 3, and i stands there after the
            // step below.
            if (last == QLatin1Char('\\') && i + 3 < restrict.size())
                last = restrict[++i + 2];
            i += 2;
        }
        if (c >= first && c <= last)
            allowed = including;
    }
    return allowed;
}

QString NativeTextField::text() const
{
    return item_ ? item_->property("text").toString() : QString();
}

// Text from code is taken as it stands: its event is dropped before the filters, and changed is
// not raised. The next edit filters the whole text.
void NativeTextField::setText(const QString& text)
{
    if (!item_)
        return;
    settingText_ = true;
    item_->setProperty("text", text);
    settingText_ = false;
}

QString NativeTextField::displayText() const
{
    if (!item_)
        return {};
    // The single-line control's displayText is what the member sees, mask characters included;
    // multi-line fields have no password mode.
    return multiline() ? text() : item_->property("displayText").toString();
}

bool NativeTextField::displayAsPassword() const
{
    return item_ && !multiline() && item_->property("echoMode").toInt() == kEchoPassword;
}

void NativeTextField::setDisplayAsPassword(bool password)
{
    if (item_ && !multiline())
        item_->setProperty("echoMode", password ? kEchoPassword : kEchoNormal);
    // After the echo mode, because applyHints reads it back through displayAsPassword().
    applyHints();
}

void NativeTextField::setMaxChars(int maxChars)
{
    maxChars_ = std::max(0, maxChars);
    // Text already in the field is cut to the new limit at once.
    if (item_)
        applyFilters();
}

void NativeTextField::setRestrict(const QString& restrict)
{
    restrict_ = restrict;
    if (item_)
        applyFilters();
}

void NativeTextField::setKeyboardType(KeyboardType type)
{
    keyboard_ = type;
    applyHints();
}

void NativeTextField::setReturnKeyLabel(ReturnKeyLabel label)
{
    returnKey_ = label;
    if (item_)
        item_->setProperty("returnKey", qtEnterKey(label));
}

void NativeTextField::setAutoCorrect(bool on)
{
    autoCorrect_ = on;
    applyHints();
}

void NativeTextField::setAutoCapitalize(bool on)
{
    autoCapitalize_ = on;
    applyHints();
}

// Builds the hints from nothing each time out of the remembered settings, so the setters may be
// called in any order and no old hint lingers.
void NativeTextField::applyHints()
{
    if (!item_)
        return;
    int hints = Qt::ImhNone;
    switch (keyboard_) {
    case KeyboardType::Email:
        hints |= Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    case KeyboardType::Number:
        hints |= Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::Phone:
        hints |= Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::Url:
        hints |= Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    case KeyboardType::Default:
        break;
    }
    // A password gets no word prediction even with auto-correct on.
    if (!autoCorrect_ || displayAsPassword())
        hints |= Qt::ImhNoPredictiveText | Qt::ImhSensitiveData;
    if (!autoCapitalize_)
        hints |= Qt::ImhNoAutoUppercase;
    item_->setProperty("inputMethodHints", hints);
}

void NativeTextField::setFontFamily(const QString& family)
{
    if (!item_)
        return;
    // The whole font is read, changed and written back, so the size set earlier survives.
    QFont font = item_->property("font").value<QFont>();
    font.setFamily(family);
    item_->setProperty("font", font);
}

void NativeTextField::setFontSize(double scenePixels)
{
    fontSize_ = scenePixels;
    applyFont();
}

// Turns the size from scene pixels into the window's logical ones: 48 at a ratio of 3 gives 16.
// place() repeats this, so a changed ratio is picked up there. Until a positive size is set, the
// control keeps its own font size.
void NativeTextField::applyFont()
{
    Window* window = Window::current();
    if (!item_ || !window || fontSize_ <= 0)
        return;
    QFont font = item_->property("font").value<QFont>();
    // Qt refuses pixel sizes of 0 or less, so tiny results are raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(fontSize_ / window->scenePixelRatio()))));
    item_->setProperty("font", font);
}

void NativeTextField::setColor(quint32 rgb)
{
    if (item_)
        item_->setProperty("color", QColor::fromRgb(rgb & 0xFFFFFF));
}

quint32 NativeTextField::color() const
{
    // rgb() carries the alpha in its top byte, which is masked off. Without a control the answer
    // is 0, the same as black.
    return item_ ? item_->property("color").value<QColor>().rgb() & 0xFFFFFF : 0;
}

void NativeTextField::setAlign(FieldAlign align)
{
    if (item_)
        item_->setProperty("horizontalAlignment", qtAlignment(align));
}

void NativeTextField::setEditable(bool editable)
{
    if (item_)
        item_->setProperty("readOnly", !editable);
}

bool NativeTextField::editable() const
{
    return item_ && !item_->property("readOnly").toBool();
}

void NativeTextField::setViewPort(const QRectF& scenePixels)
{
    // Kept even when there is nothing to place yet, because attach() places the control from it.
    viewPort_ = scenePixels;
    place();
}

void NativeTextField::place()
{
    Window* window = Window::current();
    if (!item_ || !window)
        return;
    const QRectF r = window->sceneToWindow(viewPort_);
    item_->setPosition(r.topLeft());
    item_->setSize(r.size());
    applyFont();
}

void NativeTextField::attach()
{
    Window* window = Window::current();
    if (!item_ || !window || item_->parentItem() == window->nativeLayer())
        return;
    item_->setParentItem(window->nativeLayer());
    // The position counts from the parent's corner, so it is set once the parent is in place.
    place();
}

void NativeTextField::detach()
{
    if (!item_ || !item_->parentItem())
        return;
    // Focus and a held press are settled while the control is still in the window:
    // endPendingPress() does nothing once window() is null.
    if (hasFocus())
        clearFocus();
    endPendingPress();
    item_->setParentItem(nullptr);
}

bool NativeTextField::attached() const
{
    return item_ && item_->parentItem();
}

bool NativeTextField::visible() const
{
    return item_ && item_->isVisible();
}

void NativeTextField::setVisible(bool visible)
{
    if (!item_)
        return;
    // Focus goes back to the scene first, so key input is not left with a hidden control.
    if (!visible && hasFocus())
        clearFocus();
    item_->setVisible(visible);
}

void NativeTextField::assignFocus()
{
    // A request made while detached is dropped, not remembered for attach().
    if (item_ && attached())
        item_->forceActiveFocus(Qt::OtherFocusReason);
}

bool NativeTextField::hasFocus() const
{
    return item_ && item_->hasActiveFocus();
}

// Gives the focus to the scene layer, whichever item holds it; detach() and setVisible() therefore
// check hasFocus() first.
void NativeTextField::clearFocus()
{
    if (Window* window = Window::current())
        window->sceneLayer()->forceActiveFocus(Qt::OtherFocusReason);
}

void NativeTextField::setSelection(int anchor, int active)
{
    if (!item_)
        return;
    const int length = int(text().size());
    // TextInput ignores a selection with an end out of range, so both ends are clamped: 2 and 50
    // in a five-character text select from 2 to 5. The anchor may lie after the active end.
    anchor = std::clamp(anchor, 0, length);
    active = std::clamp(active, 0, length);
    QMetaObject::invokeMethod(item_, "select", Q_ARG(int, anchor), Q_ARG(int, active));
}

} // namespace platform
