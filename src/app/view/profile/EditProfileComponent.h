// The edit-profile form: the member's e-mail address, mobile number, names, postcode,
// country, gender, date of birth and, optionally, a new password, each under its heading,
// between two save buttons. Every field starts from the member record; a save validates
// the fields in a fixed order, names the first failure in an alert, and sends what is
// filled through "updateProfile", whose success refreshes the record. The form itself never
// writes the record and keeps the member's entries after a save.
//
// Passwords travel only in the request body; they are never logged or shown.
#pragma once

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "app/view/profile/EditProfileForm.h"
#include "framework/display/components/CustomComponent.h"

class InputTextField;
class OrvelButton;

namespace platform {
class Image;
class Quad;
} // namespace platform

class EditProfileComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.EditProfileComponent")};
    static inline const QString DROPDOWN_ART{QStringLiteral("mc_dropdown")};
    static inline const QString HEADING_ART{QStringLiteral("mc_bodytext")};
    static inline const QString PASSWORD_HEADING_ART{QStringLiteral("mc_editprofile_headingbodytext")};
    static inline const QString SAVE_SEQUENCE{QStringLiteral("save_button")};
    static constexpr int kInputFieldId = 5;
    static constexpr int kSaveButtonId = 0;
    static constexpr int kDividerHeight = 5;
    static constexpr int kAdultYears = 21;
    static constexpr double kPasswordNoteAlpha = 0.8;

    // A picker button and what it stands for.
    struct Picker
    {
        QString name;
        int id = 0;
        QString value;
        QStringList options;
        bool date_picker = false;
        // The date picked in this form; the picker starts from it.
        std::optional<QDate> date;
        platform::Ref<OrvelButton> button;
        QString shown;
    };

    explicit EditProfileComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // Validates and, when the form passes, sends it. Also what both save buttons do.
    void save();

    const std::vector<platform::Ref<InputTextField>>& fields() const { return fields_; }
    const std::vector<Picker>& pickers() const { return pickers_; }
    const std::vector<platform::Ref<OrvelButton>>& saveButtons() const { return saves_; }
    // The field the last failed validation marked, and its code; -1 and 0 after none.
    int failedField() const { return failedField_; }
    int failedCode() const { return failedCode_; }

    // The member picks a value as the dialogs would hand it in.
    void pickOption(const QString& name, int index);
    void pickDate(const std::optional<QDate>& date);

protected:
    void removeHandler() override;

private:
    void drawArt();
    void layout();
    platform::Ref<platform::DisplayObject> addBelow(
        platform::Ref<platform::DisplayObject> item, double gap, double x);
    void addDivider(double gap);
    void drawPicker(Picker& picker);
    void redrawPicker(Picker& picker);
    void centre();
    void onTransitionComplete();
    void guardScrolledFields();
    void openPicker(const QString& name);
    Picker* picker(const QString& name);
    std::array<QString, edit_profile::kTextFields> values() const;
    void reportFailure(int field, int code);

    std::vector<platform::Ref<InputTextField>> fields_;
    std::vector<Picker> pickers_;
    std::vector<platform::Ref<OrvelButton>> saves_;
    std::vector<platform::Ref<platform::Image>> headings_;
    std::vector<platform::Ref<platform::Quad>> dividers_;
    platform::Ref<platform::Image> passwordHeading_;
    double bottom_ = 0;
    bool disabled_ = false;
    bool nativeFields_ = false;
    int failedField_ = -1;
    int failedCode_ = 0;
};
