// The full-screen viewer of a project's moments (or of a mission's or feed item's pictures):
// one photo at a time under a header with a close button, paged by swipes or two arrows,
// zoomed and panned with two fingers, and, where the opener allows it, the share tray along
// the bottom, from which the member deletes the photo or shares it.
//
// Opened only through the screen manager by the overlay key "moment_overlay", whose build
// arguments are (project, index, close callback, context, list of pictures). It lives until
// it closes and is never reused; the close callback runs once, after it has left the overlay
// layer, with the refresh flag when it takes a parameter.
//
// The share tray and the share operations are pieces of their own; they are lent to the
// viewer through shareKit at start-up, and a viewer without them shows no tray.
#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "framework/display/overlay/OrvelUIOverlay.h"
#include "platform/base/Callback.h"

class CustomComponent;
class DragControl;
class GalleryMissionComponentImageData;
class ImageLoader;
class MultitouchController;
class OrvelButton;
class ProjectData;
class ProjectMomentData;
class SocialShareMissionImageData;
class SwipeScrollControl;
class MomentOverlay;

namespace platform {
class Container;
class Image;
} // namespace platform

// What the share pieces lend every viewer: the tray it lays along its bottom edge (in
// moment mode with the shown moment, in mission mode with the shown mission picture; its
// buttons call the viewer's requestDelete, requestFacebookShare and requestInstagramShare),
// the tray's redraw after a page change or a share, and the share operations.
struct MomentShareKit
{
    platform::Ref<CustomComponent> (*makeTray)(MomentOverlay& viewer) = nullptr;
    void (*refreshTray)(MomentOverlay& viewer, CustomComponent& tray) = nullptr;
    void (*facebook)(MomentOverlay& viewer) = nullptr;
    void (*instagram)(MomentOverlay& viewer) = nullptr;
    void (*facebookConnect)(MomentOverlay& viewer) = nullptr;
};

class MomentOverlay : public OrvelUIOverlay
{
public:
    using CloseCallback = platform::Callback<void(bool refresh_feed)>;
    using Moments = QList<platform::Ref<ProjectMomentData>>;
    using MissionImages = QList<platform::Ref<SocialShareMissionImageData>>;

    using ShareKit = MomentShareKit;
    static inline ShareKit shareKit;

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
    void closeInstead(platform::Action onClosed);

    // The viewer's state, for the tray and the share operations.
    const platform::Ref<ProjectData>& pd() const { return pd_; }
    const QString& context() const { return context_; }
    int current_index() const { return current_index_; }
    const platform::Ref<ProjectMomentData>& pmd() const { return pmd_; }
    // The shown mission picture in "missionSocialShare", else null.
    platform::Ref<SocialShareMissionImageData> currentMissionImage() const;
    const platform::Ref<CustomComponent>& share_tray() const { return share_tray_; }
    void refreshTray();
    bool refresh_feed_flag = false;
    // Whatever the share operations keep for this viewer while a share is under way.
    platform::Ref<platform::Object> share_state;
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
    platform::Ref<CustomComponent> share_tray_;
    platform::Ref<platform::Container> image_tray_;
    platform::Ref<OrvelButton> moment_;
    double baseScale_ = 1;
    platform::Ref<SwipeScrollControl> swipe_;
    platform::Ref<DragControl> drag_;
    platform::Ref<MultitouchController> pinch_;
    platform::Ref<ImageLoader> loader_;
    bool killed_ = false;
};
