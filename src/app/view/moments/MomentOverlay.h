// The full-screen viewer of a project's moments (or of a mission's or feed item's pictures):
// one photo at a time under a header with a close button, paged by swipes or two arrows,
// zoomed and panned with two fingers, and, where the opener allows it, the share tray along
// the bottom, from which the member deletes the photo or shares it.
//
// Opened only through the screen manager by the overlay key "moment_overlay", whose build
// arguments are (project, index, close callback, context, list of pictures). It lives until
// it closes and is never reused; the close callback runs once, after it has closed and left
// the overlay layer, with the refresh flag when it takes a parameter (not when the viewer is
// taken away from outside, as at the end of a session).
//
// Where the opener allows it, the share tray runs along the bottom and the viewer's share
// flows (MomentShareFlows) share the shown photo; the viewer is their host.
#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "app/view/moments/MomentShareFlows.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "platform/base/Callback.h"

class MomentOverlayShareTray;
class DragControl;
class GalleryMissionComponentImageData;
class ImageLoader;
class MultitouchController;
class OrvelButton;
class ProjectData;
class ProjectMomentData;
class SocialShareMissionImageData;
class SwipeScrollControl;

namespace platform {
class Container;
class Image;
} // namespace platform

class MomentOverlay : public OrvelUIOverlay, public MomentShareHost
{
public:
    using CloseCallback = platform::Callback<void(bool refresh_feed)>;
    using Moments = QList<platform::Ref<ProjectMomentData>>;
    using MissionImages = QList<platform::Ref<SocialShareMissionImageData>>;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.MomentOverlay")};
    static inline const QString OVERLAY_KEY{QStringLiteral("moment_overlay")};
    static inline const QString CATEGORY{QStringLiteral("MomentShareTray")};
    static inline const QString HEADER_ART{QStringLiteral("mc_momentoverlay_header")};
    static inline const QString CLOSE_ART{QStringLiteral("mc_momentoverlay_close")};
    static inline const QString ARROW_ART{QStringLiteral("mc_momentoverlay_arrow")};
    static inline const QString HEADER_SEQUENCE{QStringLiteral("header")};
    static inline const QString CLOSE_SEQUENCE{QStringLiteral("close_button")};
    static inline const QString ARROW_SEQUENCE{QStringLiteral("arrow")};
    static inline const QString IMAGE_SEQUENCE{QStringLiteral("image")};
    static constexpr int kSlideFrames = 10;
    static constexpr int kPageFrames = 7;
    static constexpr int kSettleFrames = 10;
    static constexpr double kMaxZoom = 3;
    static constexpr double kSwipeSensitivity = 0.7;
    static constexpr double kSwipeTriggerMm = 7;
    static constexpr double kDragStartMm = 5;
    static constexpr double kDragEasing = 3;
    static constexpr double kDragMomentum = 0.9;
    static constexpr int kLoadingIconId = 1;

    explicit MomentOverlay(const QJsonObject& manifest = {});
    void construct() override;

    // (project, index, close callback, context, pictures): the pictures are a list of
    // SocialShareMissionImageData, GalleryMissionComponentImageData or ProjectMomentData.
    void build(const BuildArguments& args) override;
    void build(const platform::Ref<ProjectData>& pd, int index, CloseCallback onClose = {},
        const QString& context = QStringLiteral("momentsBar"), const Moments& alt_source = {},
        const MissionImages& mission_images = {});

    // The tray's actions. Deletion asks first, when the native dialogs are there.
    void requestDelete();
    void requestFacebookShare();
    void requestInstagramShare();
    void navToFacebookConnect();

    // Steps the share operations use too.
    void cleanUp();
    void closeAndKill();
    void kill() override;
    // Cleans up and closes; onClosed runs in place of the opener's callback (a share that
    // leads elsewhere, where the opener's reload would be in the way).
    void closeInstead(platform::Action onClosed) override;

    // What the share flows ask of their host.
    platform::Ref<ProjectData> shareProject() const override { return pd_; }
    QString shareContext() const override { return context_; }
    platform::Ref<ProjectMomentData> shownMoment() const override { return pmd_; }
    platform::Ref<platform::Container> shareLayer() override;
    void refreshShareTray() override { refreshTray(); }
    void markForRefresh() override { refresh_feed_flag = true; }
    void closeAfterShare() override;

    // The viewer's state, for the tray and the share operations.
    const platform::Ref<ProjectData>& pd() const { return pd_; }
    const QString& context() const { return context_; }
    int current_index() const { return current_index_; }
    const platform::Ref<ProjectMomentData>& pmd() const { return pmd_; }
    // The shown mission picture in "missionSocialShare", else null.
    platform::Ref<SocialShareMissionImageData> currentMissionImage() const override;
    const platform::Ref<MomentOverlayShareTray>& share_tray() const { return share_tray_; }
    void refreshTray();
    bool refresh_feed_flag = false;
    // The heading shown, the canvas the result overlays go over.
    const QString& heading() const { return heading_; }
    const platform::Ref<platform::Container>& canvas() const { return canvas_; }

    // What a test looks at.
    const Moments& source() const;
    const platform::Ref<OrvelButton>& closeButton() const { return closeButton_; }
    const platform::Ref<OrvelButton>& leftArrow() const { return leftArrow_; }
    const platform::Ref<OrvelButton>& rightArrow() const { return rightArrow_; }
    const platform::Ref<platform::Container>& image_tray() const { return image_tray_; }
    const platform::Ref<OrvelButton>& moment() const { return moment_; }
    double baseScale() const { return baseScale_; }
    const platform::Ref<SwipeScrollControl>& swipe() const { return swipe_; }
    const platform::Ref<DragControl>& drag() const { return drag_; }
    int max_size() const;
    void startSwipe(double distance);
    void onSwipe(int direction);

private:
    void drawArt();
    void layOut();
    void controlArrows();
    void loadImage();
    void onLoadImage(const platform::Ref<ImageLoader>& loader);
    void attachZoom();
    void zoom(double ratio, QPointF mid);
    void zoomReleased();
    QPointF constrainDragPosition() const;
    bool zoomed() const;
    double areaHeight() const;
    void deleteConfirmed();
    void deleted();
    static QString text(const QString& id, const QString& fallback);

    platform::Ref<ProjectData> pd_;
    QString context_;
    int current_index_ = 0;
    platform::Ref<ProjectMomentData> pmd_;
    Moments source_;
    MissionImages missionImages_;
    CloseCallback onClose_;
    QString heading_;
    double headerHeight_ = 0;

    platform::Ref<platform::Container> canvas_;
    platform::Ref<platform::Image> header_;
    platform::Ref<OrvelButton> closeButton_;
    platform::Ref<OrvelButton> leftArrow_;
    platform::Ref<OrvelButton> rightArrow_;
    platform::Ref<MomentOverlayShareTray> share_tray_;
    platform::Ref<MomentShareFlows> flows_;
    platform::Ref<platform::Container> image_tray_;
    platform::Ref<OrvelButton> moment_;
    double baseScale_ = 1;
    platform::Ref<SwipeScrollControl> swipe_;
    platform::Ref<DragControl> drag_;
    platform::Ref<MultitouchController> pinch_;
    platform::Ref<ImageLoader> loader_;
    bool killed_ = false;
    bool closedByViewer_ = false;
};
