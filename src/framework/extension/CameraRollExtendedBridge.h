// Lets the member pick photos or one video from the device's gallery. Photos come back
// upright and fitted to two bounds when both are set; a video comes back as the payload
// that names its file. It asks for the gallery permission when the member has not decided
// yet and explains a refusal in an alert.
//
// One process-wide instance, made by init() only when the gallery extension is packaged
// and supported and its permission is neither restricted nor unknown; callers test
// initialized() and offer no gallery without it. A new pick takes over the reports.
#pragma once

#include <QImage>
#include <QList>
#include <optional>

#include "framework/extension/CameraRollExtendedVideoPayload.h"
#include "platform/base/Callback.h"
#include "platform/device/CameraRollExtension.h"

class CameraRollExtendedBridge : public platform::Object
{
public:
    using Images = std::optional<QList<QImage>>;
    using Videos = std::optional<QList<platform::Ref<CameraRollExtendedVideoPayload>>>;
    using ImagesDone = platform::Callback<void(const Images& images)>;
    using VideosDone = platform::Callback<void(const Videos& videos)>;

    static inline const QString NAMESPACE = platform::ExtensionId::CameraRoll;
    // Bounds of picked photos; 0 in either keeps their upright size.
    static inline int MAX_IMAGE_WIDTH = 800;
    static inline int MAX_IMAGE_HEIGHT = 800;

    static void init();
    static bool initialized();
    static CameraRollExtendedBridge* instance();
    // As before init() (tests).
    static void reset();

    // images: the photos loaded, in the order they answered (empty when every load failed);
    // none when the member cancels, picks nothing, or access is refused.
    void browseForImages(int max_images, ImagesDone onImageSelected);
    // videos: one entry, or none when the file turned out missing; none when the member
    // cancels, picks nothing, or access is refused.
    void browseForVideo(VideosDone onVideoSelected);
    bool requestAccess();

    platform::PermissionStatus authorisationStatus() const { return extension_->permissionStatus(); }
    bool accessDeniedByUser() const { return authorisationStatus() == platform::PermissionStatus::Denied; }

    int max_images = 0;

    explicit CameraRollExtendedBridge(platform::Ref<platform::CameraRollExtension> extension);
    void construct() override;

private:
    void checkStatus();
    void onPermissionAnswer(platform::PermissionStatus status);
    void showAccessDenied();
    void openPicker();
    void answerNothing();
    void onSelected(const QList<platform::PickedAsset>& assets);
    void deliverPhoto(const QImage& image, platform::ImageOrientation orientation);
    void onFileFetched(const QString& path);
    void onFileMissing();
    void finishVideosWhenDone();

    platform::Ref<platform::CameraRollExtension> extension_;
    ImagesDone onImageSelected_;
    VideosDone onVideoSelected_;
    platform::BrowseOptions options_;
    QList<QImage> payload_; // null entries stand for failed loads
    int images_selected_ = 0;
    QList<platform::Ref<CameraRollExtendedVideoPayload>> videos_;
};
