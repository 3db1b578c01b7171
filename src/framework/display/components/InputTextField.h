// The framework's text-entry widget. Its background (a normal and an error frame) is art
// drawn into the field's own atlas; the text itself is typed into a native field that
// floats over the scene at the background's text area. Native fields do not follow the
// scene, so whatever moves or covers it hides them first (hideAllInstances) and shows them
// again afterwards; a field whose style names a replacement asset shows a picture of its
// text in the scene meanwhile, so that it can scroll with its screen.
//
// Made by the component factory with (manifest id, type, placeholder, default value) and
// held by its view, which calls addNativeField() once the field stands at its final place.
// Leaving the stage ends the field for good: its textures, its native field and its place
// in the registry of live fields go.
#pragma once

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "framework/data/manifest/ComponentsSection.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/display/components/InputTextFieldValidation.h"
#include "platform/base/Callback.h"

namespace platform {
class NativeTextField;
class FrameClip;
class Image;
class TouchEvent;
} // namespace platform

class InputTextField : public DisplayItem
{
public:
    using Registry = std::vector<platform::Weak<InputTextField>>;
    using Results = std::vector<std::optional<InputTextFieldValidation>>;

    InputTextField(int manifest_id, QString type, QString label = {}, QString default_value = {});
    ~InputTextField() override;
    void construct() override;

    // Creates, styles, places and registers the native field. Called once, when the field
    // stands where it stays (its screen's entry has ended, its overlay has tweened in).
    void addNativeField();
    // Places the native field over the field's current position.
    void updateViewPort();
    void showNativeField();
    void hideNativeField();
    void assignFocus();
    // Takes the focus from every native field, so the keyboard closes.
    void removeFocus();

    void enable() { disabled_ = false; }
    void disable() { disabled_ = true; }
    bool disabled() const { return disabled_; }

    void setErrorState();
    void clearErrorState();
    // Nothing when the field needs no validation (and it has a native field).
    std::optional<InputTextFieldValidation> validate();

    // The typed text; "" without a native field or while the placeholder shows.
    QString value() const;
    int id() const { return manifest_id_; }
    const QString& default_text() const { return default_text_; }
    const QString& type() const { return type_; }
    const platform::Ref<platform::NativeTextField>& native_field() const { return native_; }
    // Where the native field and the replacement picture stand, relative to the field.
    QRectF textArea() const { return text_area_; }

    bool is_optional = false;
    bool requires_validation = true;
    // Run by Go, Done and any other action key but Next.
    platform::Action triggers_action;
    // The field a password must equal.
    platform::Weak<InputTextField> sibling;

    // --- every live native field ---
    static void hideAllInstances();
    // Fields with a replacement picture stay hidden until they are tapped or focused.
    static void showAllInstances();
    static void updateAllViewports();
    // Takes every native field off the native layer; the fields stay registered.
    static void removeAllInstances();
    // Nothing until the first native field is made.
    static const std::optional<Registry>& getAllInstances() { return registry(); }
    // Puts each field that fails into its error state; an empty entry for a field that
    // needs no validation.
    static std::optional<Results> validateAll();
    static std::optional<QStringList> getAllValues();
    static void clearAllErrors();
    // The next focus any field gains clears the errors of them all.
    static void clearAllErrorsOnFocus() { clear_on_focus_ = true; }
    // Set at start-up; DEFAULT fields made afterwards get the system's auto-correct.
    static inline bool use_auto_correct = false;

    // The widget styles fields read when it is set, in place of the application
    // manifest's (previews and tests).
    static inline std::optional<ComponentsSection> styles;

private:
    // The text as a password field shows it.
    static QString starred(const QString& text);
    static std::optional<Registry>& registry();
    static std::vector<platform::Ref<InputTextField>> liveInstances();
    static inline bool clear_on_focus_ = false;
    static inline int constructed_ = 0;

    void findEntry();
    void drawBackground();
    void measureTextArea();
    void rebuildReplacement(const QString& text = {});
    // A field of a style without a replacement asset shows nothing of itself while its native
    // field is hidden (under a lock or an alert); this draws what the field held instead.
    void drawSnapshot();
    void drawReplacement(const AssetName& asset, const QString& shown, quint32 colour);
    void makeNativeField();
    // The native field put on if it is not yet, and shown if it is hidden.
    void bringUpNativeField();
    void listenToNativeField();
    void listenToRoot();
    static void relabelReturnKeys();
    void onBackgroundTouch(const platform::TouchEvent& event);
    void onFocusIn();
    void onFocusOut();
    void onReturnKey();
    void onRemovedFromStage();
    std::optional<InputTextFieldValidation> checkByType(const QString& text) const;
    QRectF nativeArea() const;
    double fieldScale() const;
    int nativeFontSize() const;
    bool isPassword() const { return type_ == InputTextFieldType::PASSWORD; }
    bool hasReplacement() const { return entry_.text_replace_asset.has_value(); }

    int manifest_id_;
    QString type_;
    QString default_text_;
    QString default_value_;
    bool disabled_ = false;
    InputTextFieldEntry entry_;
    QRectF text_area_;
    QSizeF background_size_;
    platform::Ref<platform::FrameClip> background_;
    platform::Ref<platform::Image> replacement_;
    platform::Ref<platform::NativeTextField> native_;
    int position_ = -1;
    bool tapsOn_ = false;
    bool gone_ = false;
};
