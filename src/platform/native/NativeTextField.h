// A native text-entry field floating over the scene: keyboard, caret, selection and
// masking come from the system, not from the scene.
//
// Made with make<NativeTextField>(lines), once the window exists, and held by the widget
// that draws its background. Positions and font sizes are in scene pixels; the field converts them for
// the window. It lives on the current window's native layer while attached; hiding it
// keeps its text.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <memory>

#include "platform/base/Signal.h"

class QQuickItem;
class QVariant;

namespace platform {

enum class KeyboardType
{
    Default,
    Email,
    Number,
    Phone,
    Url,
};

enum class ReturnKeyLabel
{
    Default,
    Done,
    Go,
    Next,
    Search,
    Send,
};

enum class FieldAlign
{
    Left,
    Center,
    Right,
};

// "left", "center", "right", "start", "end" (any case); anything else is Left.
FieldAlign fieldAlignFromName(const QString& name);
// "default", "done", "go", "next", "search", "send" (any case); anything else is Default.
ReturnKeyLabel returnKeyLabelFromName(const QString& name);

class NativeTextField : public Object
{
public:
    enum class Lines
    {
        Single,
        Multi,
    };

    explicit NativeTextField(Lines lines = Lines::Single);
    ~NativeTextField() override;

    bool multiline() const { return lines_ == Lines::Multi; }

    QString text() const;
    void setText(const QString& text); // raises no change event
    // What the field shows: dots in place of a password's characters.
    QString displayText() const;

    bool displayAsPassword() const;
    void setDisplayAsPassword(bool password);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars); // 0: no limit
    // The characters the member may type: "0-9", "a-zA-Z ", "^<>" (all but these); a
    // backslash takes the next character as it is. Empty: any.
    QString restrict() const { return restrict_; }
    void setRestrict(const QString& restrict);
    static bool restrictAllows(const QString& restrict, QChar c);

    void setKeyboardType(KeyboardType type);
    void setReturnKeyLabel(ReturnKeyLabel label);
    ReturnKeyLabel returnKeyLabel() const { return returnKey_; }
    void setAutoCorrect(bool on);
    void setAutoCapitalize(bool on);

    void setFontFamily(const QString& family);
    void setFontSize(double scenePixels);
    void setColor(quint32 rgb);
    quint32 color() const;
    void setAlign(FieldAlign align);
    void setEditable(bool editable);
    bool editable() const;

    // Where the field stands, in scene pixels.
    QRectF viewPort() const { return viewPort_; }
    void setViewPort(const QRectF& scenePixels);

    // On and off the window's native layer; detaching drops the focus.
    void attach();
    void detach();
    bool attached() const;

    bool visible() const;
    void setVisible(bool visible);

    void assignFocus();
    bool hasFocus() const;
    // Takes the focus from every field (the keyboard closes).
    static void clearFocus();

    void setSelection(int anchor, int active);

    // The member changed the text.
    Signal<> changed;
    Signal<> focusIn;
    Signal<> focusOut;
    // Enter on a single-line field: the keyboard's return key.
    Signal<> returnPressed;
    // Every key pressed while the field has the focus (a Qt::Key value).
    Signal<int> keyDown;

    // The control itself (tests and the window's layout).
    QQuickItem* control() const;

private:
    void onControlEvent(const QString& name, const QVariant& a);
    void applyFilters();
    void applyFont();
    void applyHints();
    void place();
    void endPendingPress();

    Lines lines_;
    // Null without a window; the window takes its controls with it when it goes first.
    QPointer<QQuickItem> item_;
    QRectF viewPort_;
    QString restrict_;
    int maxChars_ = 0;
    double fontSize_ = 0;
    ReturnKeyLabel returnKey_ = ReturnKeyLabel::Default;
    KeyboardType keyboard_ = KeyboardType::Default;
    bool autoCorrect_ = false;
    bool autoCapitalize_ = true;
    bool settingText_ = false;
};

} // namespace platform
