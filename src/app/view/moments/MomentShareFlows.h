// The moment viewer's two shares, to Facebook and to Instagram, of the photo it shows (or,
// opened from a social-share mission, of the mission's picture): the request to the server,
// the hand-off to the network, the resolution that earns the points, and the celebration or
// the not-found panel. The viewer owns one and starts it from its share tray's buttons.
//
// Points go to the moment that was shared, whichever photo the viewer shows by the time
// the celebration ends.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>

#include "app/data/SharePayloads.h"
#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace platform {
class Container;
class Quad;
} // namespace platform
class ProjectData;
class ProjectMomentData;
class SocialShareMissionImageData;
class ImageLoader;

// What the shares need of the viewer that owns them.
class MomentShareHost
{
public:
    virtual ~MomentShareHost() = default;

    virtual platform::Ref<ProjectData> shareProject() const = 0;
    // A MomentOverlayContext value.
    virtual QString shareContext() const = 0;
    // The photo shown.
    virtual platform::Ref<ProjectMomentData> shownMoment() const = 0;
    // In "missionSocialShare": the mission's picture shown.
    virtual platform::Ref<SocialShareMissionImageData> currentMissionImage() const = 0;
    // The viewer itself: dim quads and result overlays go on top of it.
    virtual platform::Ref<platform::Container> shareLayer() = 0;
    virtual void refreshShareTray() = 0;
    // The opener will reload its moments after the viewer has closed.
    virtual void markForRefresh() = 0;
    // Cleans up and closes the viewer.
    virtual void closeAfterShare() = 0;
    // Cleans up and closes the viewer, running onClosed in place of the opener's callback.
    virtual void closeInstead(platform::Action onClosed) = 0;
};

class MomentShareFlows : public platform::Object
{
public:
    static inline const QString TOAST_TEXT{QStringLiteral("Whoops! Something went wrong!")};
    static inline const QString ERROR_TITLE{QStringLiteral("Error Encountered")};
    static inline const QString WAIT_TEXT{QStringLiteral("Please Wait")};
    // Where Facebook's web dialog sends the browser when it is done; the web view stops there.
    static inline const QString REDIRECT_URL{QStringLiteral("https://quillory.example/share/complete")};
    static inline const QString INSTAGRAM_APP_PAGE{QStringLiteral("https://www.instagram.com/about/camera")};
    static constexpr double kFacebookDimAlpha = 0.25;
    static constexpr double kInstagramDimAlpha = 0.65;
    static constexpr int kDimFadeFrames = 10;
    static constexpr int kResolveDelayFrames = 5;

    explicit MomentShareFlows(MomentShareHost& host);

    // The tray's Facebook button.
    void requestFacebookShare();
    // The tray's Instagram button, and TRY AGAIN of the not-found panel.
    void requestInstagramShare();
    // Back to the member's social connections, closing the viewer.
    void navToFacebookConnect();

    // The text of the id, or the fallback when the language file has none.
    static QString getLanguage(
        const QString& category, const QString& id, const QString& fallback, const QJsonObject& replace = {});

    // The points a moment request offers: what the photo still earns on that network alone,
    // nothing once it has been posted there.
    static int facebookPoints(const ProjectMomentData& moment);
    static int instagramPoints(const ProjectMomentData& moment);

    const platform::Ref<InstagramMomentPayload>& imp() const { return imp_; }
    const platform::Ref<platform::Quad>& success_quad() const { return success_quad_; }
    const platform::Ref<platform::Quad>& instagram_quad() const { return instagram_quad_; }

private:
    bool missionShare() const;
    bool shareable() const;
    void onFacebookRequested(const QJsonValue& reply, const platform::Ref<ProjectMomentData>& moment);
    void shareOnFacebook(
        const platform::Ref<FacebookOverlayPayload>& payload, const platform::Ref<ProjectMomentData>& moment);
    void onNewFacebookShare(bool success, const platform::Ref<FacebookOverlayPayload>& payload,
        const platform::Ref<ProjectMomentData>& moment);
    void onNewFacebookShareSuccess(const QJsonValue& reply,
        const platform::Ref<FacebookOverlayPayload>& payload, const platform::Ref<ProjectMomentData>& moment);
    void onFacebookOverlay(
        const platform::Ref<FacebookOverlayPayload>& payload, const platform::Ref<ProjectMomentData>& moment);

    // moment: the photo to credit (none for a mission's picture); photo: the address to hand on.
    void onInstagramRequested(
        const QJsonValue& reply, const platform::Ref<ProjectMomentData>& moment, const QString& photo);
    void downloadInstagramImage(const platform::Ref<ProjectMomentData>& moment, const QString& url);
    void shareToInstagram(QImage bitmap, const platform::Ref<ProjectMomentData>& moment);
    void resolveInstagramShare(
        const platform::Ref<InstagramMomentPayload>& payload, const platform::Ref<ProjectMomentData>& moment);
    void onInstagramResolved(const QJsonValue& reply, const platform::Ref<InstagramMomentPayload>& payload,
        const platform::Ref<ProjectMomentData>& moment);
    void removeInstagramQuad();

    void toast(const QString& message) const;
    void alert(const QString& title, const QString& message, platform::Action onClose) const;

    MomentShareHost& host_;
    platform::Ref<InstagramMomentPayload> imp_;
    platform::Ref<platform::Quad> success_quad_;
    platform::Ref<platform::Quad> instagram_quad_;
    platform::Ref<ImageLoader> loader_;
};
