// The stat band of the profile screen: a coloured band with three badge buttons, the
// member's progress towards the next level, the number of projects and the points. Drawn
// once from the member record when the screen is built; the screen is built again when the
// figures change (after a survey, on each return).
//
// A tap on the level badge opens the help topic on levels, on the projects badge the
// project list, on the points badge the member's content page in the web view.
#pragma once

#include <array>
#include <vector>

#include "app/view/profile/ProfileIcon.h"
#include "framework/display/components/CustomComponent.h"

class OrvelButton;

namespace platform {
class Quad;
}

class ProfileIconComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProfileIconComponent")};
    static inline const QString LANGUAGE_CATEGORY{QStringLiteral("ProfileIconComponent")};
    static constexpr quint32 kBandColor = 0xF05A57;
    static constexpr quint32 kBadgeColor = 0xFFFFFF;
    static constexpr double SCALE = 1.4;
    static constexpr double kBandHeight = 500;

    struct Badge
    {
        QString label;
        double value = 0;
        double max = 0;
        int icon = 1;
    };

    explicit ProfileIconComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // The three badges as drawn from the member record.
    static std::array<Badge, 3> badgesOf(const class QuilloryUserData* member);

    const std::array<ProfileIcon, 3>& icons() const { return icons_; }
    const std::vector<platform::Ref<OrvelButton>>& buttons() const { return buttons_; }
    const platform::Ref<platform::Quad>& band() const { return band_; }
    const platform::Ref<platform::Container>& row() const { return row_; }

private:
    void draw();
    void layout();
    void onBadge(int index);

    std::array<ProfileIcon, 3> icons_;
    platform::Ref<platform::Quad> band_;
    platform::Ref<platform::Container> row_;
    std::vector<platform::Ref<OrvelButton>> buttons_;
    bool disabled_ = false;
};
