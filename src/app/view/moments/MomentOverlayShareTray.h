// The strip along the bottom of the moment viewer with its actions: delete the photo, share
// it to Facebook, share it to Instagram, each network's button ticked once the photo has
// earned points there. Opened from a social-share mission it carries the delete button and
// one wide button for the picture's own network. It only draws itself and reports taps;
// the viewer deletes and shares.
//
// Made by the viewer, which places it at x 0 with its bottom on the stage's bottom edge.
#pragma once

#include "framework/display/components/CustomComponent.h"
#include "platform/base/Callback.h"

class OrvelButton;
class ProjectMomentData;
class SocialShareMissionImageData;

class MomentOverlayShareTray : public CustomComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MomentOverlayShareTray")};
    static inline const QString DELETE_ART{QStringLiteral("mc_momentoverlay_newdeletebutton")};
    static inline const QString FOOTER_ART{QStringLiteral("mc_momentoverlay_footer")};
    static inline const QString SOCIAL_ART{QStringLiteral("mc_momentoverlay_socialbutton")};
    static inline const QString ACTION_DELETE{QStringLiteral("actionDelete")};
    static inline const QString ACTION_FACEBOOK{QStringLiteral("actionFacebook")};
    static inline const QString ACTION_INSTAGRAM{QStringLiteral("actionInstagram")};
    static constexpr quint32 kTickGlowPressed = 0xF05139;

    // The moment in moment mode, or the mission's picture in mission mode.
    MomentOverlayShareTray(platform::Ref<ProjectMomentData> pmd, platform::Action onDelete,
        platform::Action onFacebook, platform::Action onInstagram,
        platform::Ref<SocialShareMissionImageData> ssmid = nullptr);
    void construct() override;

    // Holds what is given in place of what it held (nothing given keeps it) and draws again.
    void refresh(platform::Ref<ProjectMomentData> pmd = nullptr,
        platform::Ref<SocialShareMissionImageData> ssmid = nullptr);

    const platform::Ref<ProjectMomentData>& pmd() const { return pmd_; }
    const platform::Ref<SocialShareMissionImageData>& ssmid() const { return ssmid_; }
    bool missionMode() const { return ssmid_ != nullptr; }
    // Whether that network's button carries its tick.
    bool ticked(const QString& network) const;

    platform::Ref<OrvelButton> delete_button() const { return delete_button_; }
    platform::Ref<OrvelButton> facebook_button() const { return facebook_button_; }
    platform::Ref<OrvelButton> instagram_button() const { return instagram_button_; }
    platform::Ref<platform::DisplayObject> background() const { return background_; }

private:
    void create();
    void layOut();
    void onAction(const QString& action);
    bool shows(const QString& network) const;

    platform::Ref<ProjectMomentData> pmd_;
    platform::Ref<SocialShareMissionImageData> ssmid_;
    platform::Action onDelete_;
    platform::Action onFacebook_;
    platform::Action onInstagram_;
    platform::Ref<OrvelButton> delete_button_;
    platform::Ref<OrvelButton> facebook_button_;
    platform::Ref<OrvelButton> instagram_button_;
    platform::Ref<platform::DisplayObject> background_;
};
