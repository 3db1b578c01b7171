// InputTextField's native side: the platform text field laid over the scene, its focus and
// return key, leaving the stage, and the registry of the live fields of a form.
#include "framework/display/components/InputTextField.h"

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/events/UIEvent.h"
#include "framework/utils/DebugUtils.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"

using platform::make;
using platform::NativeTextField;
using platform::Ref;

namespace {

// Names, passwords and default text get the ordinary keyboard; so does a type not listed here.
platform::KeyboardType keyboardOf(const QString& type)
{
    if (type == InputTextFieldType::PHONE || type == InputTextFieldType::POSTCODE
        || type == InputTextFieldType::NUMERIC)
        return platform::KeyboardType::Number;
    if (type == InputTextFieldType::EMAIL)
        return platform::KeyboardType::Email;
    return platform::KeyboardType::Default;
}

// Null until the engine exists, so both callers test the result before they add or remove
// listeners.
Ref<platform::Container> displayRoot()
{
    return platform::Engine::exists() ? platform::Engine::instance().root() : nullptr;
}

} // namespace

// --- the native field ---

QRectF InputTextField::nativeArea() const
{
    // Only the field's origin is mapped to the stage; the area keeps its own size. With a text
    // area at (10, 5) sized 200 by 30, the field at (40, 100) and a viewport y of 20, the result
    // stands at (50, 125), still 200 by 30.
    QRectF area = text_area_.translated(localToGlobal(QPointF()));
    if (platform::Engine::exists())
        area.translate(0, platform::Engine::instance().viewport().y());
    return area;
}

void InputTextField::addNativeField()
{
    // A field that has left the stage must not come back into the registry, so gone_ blocks it as
    // firmly as an existing native field does.
    if (native_ || gone_)
        return;
    if (replacement_)
        replacement_->removeFromParent();
    makeNativeField();

    // An area wholly outside the viewport is not set here; the field is attached without it and
    // gets its place from a later updateViewPort() or showNativeField().
    const QRectF area = nativeArea();
    if (platform::Engine::exists() && area.intersects(platform::Engine::instance().viewport()))
        native_->setViewPort(area);
    native_->attach();
    native_->setKeyboardType(keyboardOf(type_));
    if (type_ == InputTextFieldType::DEFAULT)
        native_->setAutoCorrect(use_auto_correct);

    listenToNativeField();
    listenToRoot();
    auto& list = registry();
    if (!list)
        list.emplace();
    // The list holds weak references, so being registered keeps no field alive. The entry must be
    // in before relabelReturnKeys() runs, because that call labels fields by their place in the
    // list.
    list->push_back(std::static_pointer_cast<InputTextField>(shared_from_this()));
    position_ = int(list->size()) - 1;

    if (entry_.returnKeyLabel)
        native_->setReturnKeyLabel(platform::returnKeyLabelFromName(*entry_.returnKeyLabel));
    else
        relabelReturnKeys();
    // Any value but "none", in upper or lower case, turns capitals on; a style that says nothing
    // leaves the native field's own setting.
    if (entry_.autoCapitalize)
        native_->setAutoCapitalize(
            entry_.autoCapitalize->compare(QLatin1String("none"), Qt::CaseInsensitive) != 0);
    if (hasReplacement())
        hideNativeField();
}

void InputTextField::makeNativeField()
{
    native_ = make<NativeTextField>(
        entry_.multiline ? NativeTextField::Lines::Multi : NativeTextField::Lines::Single);
    native_->setColor(entry_.font_color_off);
    native_->setEditable(true);
    native_->setFontFamily(entry_.font_name);
    native_->setFontSize(nativeFontSize());
    // The placeholder is ordinary text in the off colour, which value() and the focus handlers
    // recognise by comparing it with default_text_.
    if (default_value_.isEmpty()) {
        native_->setText(default_text_);
    } else {
        native_->setText(default_value_);
        native_->setColor(entry_.font_color_on);
    }
    native_->setAlign(platform::fieldAlignFromName(entry_.font_align));
    // A password field showing its placeholder stays readable; masking starts with a preset value
    // here, or in onFocusIn() once the placeholder is cleared.
    native_->setDisplayAsPassword(isPassword() && !default_value_.isEmpty());
}

void InputTextField::listenToNativeField()
{
    native_->focusIn.connect(guarded(this, [this] { onFocusIn(); }));
    native_->focusOut.connect(guarded(this, [this] { onFocusOut(); }));
    native_->returnPressed.connect(guarded(this, [this] { onReturnKey(); }));
}

// The handlers act on all fields, but the listeners belong to this one, so onRemovedFromStage()
// can drop them from the root without touching those of its neighbours.
void InputTextField::listenToRoot()
{
    const auto root = displayRoot();
    if (!root)
        return;
    root->addEventListener(UIEvent::UI_ADDED, guarded(this, [] { hideAllInstances(); }));
    root->addEventListener(UIEvent::UI_REMOVED, guarded(this, [] { showAllInstances(); }));
}

// Labels depend on the order of the registry, so a new field changes the label of the one that was
// last. Three single-line fields get Next, Next, Go, or Done for all three on Android in
// landscape. A multi-line field gets Default, yet still counts as a successor: the single-line
// field before it says Next.
void InputTextField::relabelReturnKeys()
{
    const auto app = IOrvelApplication::current();
    const bool androidLandscape = app && app->os() == DeviceOperatingSystem::ANDROID
        && app->orientation() == QLatin1String("landscape");
    const auto fields = liveInstances();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& native = fields[i]->native_;
        if (!native)
            continue;
        platform::ReturnKeyLabel label = platform::ReturnKeyLabel::Default;
        if (!native->multiline()) {
            if (androidLandscape)
                label = platform::ReturnKeyLabel::Done;
            else
                label = i + 1 < fields.size() ? platform::ReturnKeyLabel::Next : platform::ReturnKeyLabel::Go;
        }
        native->setReturnKeyLabel(label);
    }
}

void InputTextField::updateViewPort()
{
    if (native_)
        native_->setViewPort(nativeArea());
}

void InputTextField::showNativeField()
{
    if (!native_)
        return;
    // The scene may have moved while the native field was hidden, so it is placed before it
    // becomes visible.
    updateViewPort();
    native_->setVisible(true);
    if (replacement_)
        replacement_->removeFromParent();
}

void InputTextField::hideNativeField()
{
    if (!native_)
        return;
    native_->setVisible(false);
    // The snapshot has to be drawn before the test below, which puts whatever picture there is
    // into the scene. A picture that already has a parent is left there, so hiding twice adds
    // nothing.
    if (!hasReplacement())
        drawSnapshot();
    if (replacement_ && !replacement_->parent())
        addChild(replacement_);
}

void InputTextField::assignFocus()
{
    if (hasReplacement())
        bringUpNativeField();
    if (native_)
        native_->assignFocus();
}

void InputTextField::bringUpNativeField()
{
    // For a field with a replacement picture addNativeField() ends by hiding what it made, so the
    // visibility test must follow as a second step and not as an alternative.
    if (!native_)
        addNativeField();
    if (native_ && !native_->visible())
        showNativeField();
}

void InputTextField::removeFocus()
{
    NativeTextField::clearFocus();
}

void InputTextField::onFocusIn()
{
    // The flag is shared by all fields and good for one focus: the first field to gain it clears
    // every error and resets the flag, and later ones clear only their own.
    if (clear_on_focus_) {
        clearAllErrors();
        clear_on_focus_ = false;
    } else {
        clearErrorState();
    }
    // Must come after the error is cleared, since clearErrorState() gives a placeholder the off
    // colour.
    native_->setColor(entry_.font_color_on);
    if (native_->text() == default_text_) {
        if (isPassword())
            native_->setDisplayAsPassword(true);
        native_->setText({});
    } else {
        // An empty selection at the end puts the caret behind the text: with five characters it is
        // (5, 5).
        const int end = int(native_->text().size());
        native_->setSelection(end, end);
    }
    if (replacement_)
        replacement_->removeFromParent();
    default_value_.clear();
}

void InputTextField::onFocusOut()
{
    if (!native_)
        return;
    const QString text = native_->text();
    // A field left empty gets its placeholder back, unmasked, and is not validated, so merely
    // passing through it raises no error.
    if (text.isEmpty()) {
        native_->setText(default_text_);
        native_->setDisplayAsPassword(false);
        native_->setColor(entry_.font_color_off);
    } else {
        native_->setColor(entry_.font_color_on);
        // An empty result means that the field needs no validation, which is no failure.
        const auto result = validate();
        if (result && !result->validated) {
            setErrorState();
            DebugUtils::log(QStringLiteral("Field value '") + (isPassword() ? starred(text) : text)
                + QStringLiteral("' did not pass validation"));
        }
    }
    // The colour was settled above (off, on or error), so the tint is read last and the picture
    // matches what the native field would show.
    if (hasReplacement()) {
        hideNativeField();
        rebuildReplacement(native_->text());
        if (replacement_)
            replacement_->setTint(native_->color());
    }
}

void InputTextField::onReturnKey()
{
    if (!native_ || native_->multiline())
        return;
    switch (native_->returnKeyLabel()) {
    case platform::ReturnKeyLabel::Default:
        return;
    // Focus goes to the entry after this one. If there is none, or its field has died, the focus
    // stays where it is.
    case platform::ReturnKeyLabel::Next: {
        const auto& list = registry();
        const auto at = std::size_t(position_) + 1;
        if (list && at < list->size())
            if (const auto next = (*list)[at].lock())
                next->assignFocus();
        return;
    }
    default:
        break;
    }
    // The action may take the field off its view, so a reference is held until it returns. The
    // focus goes first, so the keyboard is told to close before the action starts.
    const auto keep = shared_from_this();
    removeFocus();
    if (triggers_action)
        triggers_action();
}

// --- leaving ---

void InputTextField::onRemovedFromStage()
{
    if (gone_)
        return;
    // Set before anything is torn down: a second removal event then returns at once, and
    // addNativeField() refuses from here on.
    gone_ = true;
    removeEventListener(kRemovedFromStage, this);
    kill();
    if (background_)
        background_->removeEventListeners(this);
    if (const auto root = displayRoot())
        root->removeEventListeners(this);
    // Entries whose fields have died are swept out along with this one.
    if (auto& list = registry()) {
        std::erase_if(*list, [this](const platform::Weak<InputTextField>& w) {
            const auto f = w.lock();
            return !f || f.get() == this;
        });
    }
    if (native_) {
        // The handlers are cut off before detaching, so a focus change that detaching may cause
        // does not validate or redraw a field that is leaving.
        native_->focusIn.disconnect(this);
        native_->focusOut.disconnect(this);
        native_->returnPressed.disconnect(this);
        try {
            native_->detach();
        } catch (...) {
            // The window may already have taken its controls; the field is gone either way.
        }
        native_.reset();
    }
}

// --- the registry ---

std::optional<InputTextField::Registry>& InputTextField::registry()
{
    // Empty until the first addNativeField() fills it, and never emptied again: once all fields
    // have gone, validateAll() gives an empty list, not nothing.
    static std::optional<Registry> fields;
    return fields;
}

std::vector<Ref<InputTextField>> InputTextField::liveInstances()
{
    // Strong references are collected first, so a field that leaves the registry during a caller's
    // loop neither upsets the loop nor dies in it.
    std::vector<Ref<InputTextField>> out;
    if (const auto& list = registry())
        for (const auto& weak : *list)
            if (auto field = weak.lock())
                out.push_back(std::move(field));
    return out;
}

void InputTextField::hideAllInstances()
{
    for (const auto& field : liveInstances())
        field->hideNativeField();
}

void InputTextField::showAllInstances()
{
    for (const auto& field : liveInstances())
        if (field->native_ && !field->native_->visible() && !field->hasReplacement())
            field->showNativeField();
}

void InputTextField::updateAllViewports()
{
    for (const auto& field : liveInstances())
        field->updateViewPort();
}

void InputTextField::removeAllInstances()
{
    // native_ stays set after detaching, so a later addNativeField() on the same field does
    // nothing.
    for (const auto& field : liveInstances())
        if (field->native_)
            field->native_->detach();
}

std::optional<InputTextField::Results> InputTextField::validateAll()
{
    if (!registry())
        return std::nullopt;
    Results results;
    for (const auto& field : liveInstances()) {
        // Fields without validation keep their empty entry, so results line up one for one with
        // getAllValues() on the same fields.
        auto result = field->validate();
        if (result && !result->validated)
            field->setErrorState();
        results.push_back(std::move(result));
    }
    return results;
}

std::optional<QStringList> InputTextField::getAllValues()
{
    if (!registry())
        return std::nullopt;
    QStringList values;
    for (const auto& field : liveInstances())
        values.append(field->value());
    return values;
}

void InputTextField::clearAllErrors()
{
    for (const auto& field : liveInstances())
        field->clearErrorState();
}
