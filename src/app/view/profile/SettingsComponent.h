// The member's settings: a line of explanation, three tick boxes (sound, push
// notifications, help overlays) that take effect as they change, and the button that
// deletes the member's account after a confirmation. Category 1 of the profile body, which
// builds it when the category shows and removes it when another does.
//
// After a deletion nothing of the member is left on the device: the session token, the
// stored record and the web-page token go, the push prompt will be shown to the next
// member, and the welcome screen opens with no way back into the profile.
#pragma once

#include <array>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class BodyText;
class OrvelButton;
class TickBox;

class SettingsComponent : public CustomComponent
{
public:
    static inline const QString ACTION_DELETE_ACCOUNT{QStringLiteral("actionDeleteAccount")};
    static inline const QString LANGUAGE_CATEGORY{QStringLiteral("SettingsComponent")};
    static inline const QString DELETE_SEQUENCE{QStringLiteral("delete_button")};
    static inline const QString WELCOME_SCREEN{QStringLiteral("WelcomeScreen")};
    static constexpr int kTickBoxId = 1;
    static constexpr int kDeleteButtonId = 6;
    static constexpr int kHelpOverlaysBox = 2;
    static constexpr quint32 kCopyColor = 0x585858;

    struct Option
    {
        const char* label;
        const char* key;
    };
    static constexpr std::array<Option, 3> OPTIONS{
        {{"option1", "sound"}, {"option2", "notifications"}, {"option4", "help_overlays"}}};

    explicit SettingsComponent(const QJsonObject& values = {});
    void construct() override;

    // While the body is scrolled or swiped the boxes and the button rest: a box flips on
    // the lift of any touch that began on it, so a drag that starts on one would change a
    // setting.
    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    const std::vector<platform::Ref<TickBox>>& boxes() const { return boxes_; }
    const platform::Ref<OrvelButton>& deleteButton() const { return delete_; }

    // What the member's deletion leaves behind on success: nothing of the member.
    static void forgetMember();

private:
    void draw();
    void layout();
    void placeDeleteButton();
    void onToggle(int index, bool ticked);
    void confirmDelete();

    platform::Ref<BodyText> copy_;
    platform::Ref<platform::Container> group_;
    std::vector<platform::Ref<TickBox>> boxes_;
    platform::Ref<OrvelButton> delete_;
    bool disabled_ = false;
};
