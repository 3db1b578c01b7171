/*
 * Lets the member pick photos or one video from the gallery and answers through a callback. A
 * browse call stores its callback and the media kind, checkStatus() settles permission, and
 * openPicker() shows the picker. onSelected() then requests each picked item and counts the
 * requests in images_selected_, which photos and videos share; the answer goes out when the
 * reports match that count. An answer of nullopt means cancelled or refused, while an empty list
 * means that nothing picked was usable.
 */
#include "framework/extension/CameraRollExtendedBridge.h"

#include <QFileInfo>

#include "framework/extension/BridgeSupport.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/PhotoShaping.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.CameraRollExtendedBridge :: ");

Ref<CameraRollExtendedBridge>& singleton()
{
    static Ref<CameraRollExtendedBridge> bridge;
    return bridge;
}

} // namespace

void CameraRollExtendedBridge::init()
{
    if (singleton())
        return;
    // Admission comes first because it also rejects a null extension, whose permission status is
    // read next.
    const auto& roll = DeviceExtensions::instance().cameraRoll();
    if (!BridgeSupport::admit(kPrefix, roll))
        return;
    // A device that can never grant the gallery offers none for the whole run.
    const PermissionStatus status = roll->permissionStatus();
    if (status == PermissionStatus::Restricted || status == PermissionStatus::Unknown) {
        trace(kPrefix + QStringLiteral("Gallery access is restricted on this device"));
        return;
    }
    singleton() = make<CameraRollExtendedBridge>(roll);
}

bool CameraRollExtendedBridge::initialized()
{
    return bool(singleton());
}

CameraRollExtendedBridge* CameraRollExtendedBridge::instance()
{
    return singleton().get();
}

void CameraRollExtendedBridge::reset()
{
    singleton() = nullptr;
}

CameraRollExtendedBridge::CameraRollExtendedBridge(Ref<CameraRollExtension> extension)
    : extension_(std::move(extension))
{ }

void CameraRollExtendedBridge::construct()
{
    extension_->cancelled.connect(guarded(this, [this] { answerNothing(); }));
    extension_->selected.connect(guarded(this, [this](const QList<PickedAsset>& a) { onSelected(a); }));
    extension_->assetLoaded.connect(
        guarded(this, [this](const PickedAsset&, const QImage& image, ImageOrientation orientation) {
            // The handlers stay connected across picks, so the kind is checked each time: a late
            // photo report must not count towards a video pick, nor the reverse.
            if (options_.kind == MediaKind::Image)
                deliverPhoto(image, orientation);
        }));
    extension_->assetError.connect(guarded(this, [this](const PickedAsset&, const QString& error) {
        trace(kPrefix + QStringLiteral("A picked photo could not be loaded: ") + error);
        // A failed load is delivered as a null image, so that it still counts as a report and the
        // other photos are not held back.
        if (options_.kind == MediaKind::Image)
            deliverPhoto(QImage(), ImageOrientation::Normal);
    }));
    extension_->fileFetched.connect(guarded(this, [this](const PickedAsset&, const QString& path) {
        if (options_.kind == MediaKind::Video)
            onFileFetched(path);
    }));
    extension_->fileError.connect(guarded(this, [this](const PickedAsset&, const QString& error) {
        trace(kPrefix + QStringLiteral("A picked video could not be fetched: ") + error);
        if (options_.kind == MediaKind::Video)
            onFileMissing();
    }));
}

void CameraRollExtendedBridge::browseForImages(int most, ImagesDone onImageSelected)
{
    onImageSelected_ = std::move(onImageSelected);
    // Only the callback of the current kind is kept, so an earlier request of the other kind gets
    // no answer.
    onVideoSelected_.reset();
    max_images = most;
    options_ = BrowseOptions{};
    options_.kind = MediaKind::Image;
    checkStatus();
}

void CameraRollExtendedBridge::browseForVideo(VideosDone onVideoSelected)
{
    onVideoSelected_ = std::move(onVideoSelected);
    onImageSelected_.reset();
    options_ = BrowseOptions{};
    options_.kind = MediaKind::Video;
    checkStatus();
}

bool CameraRollExtendedBridge::requestAccess()
{
    // Connected before asking, so that an answer given during the request is not missed;
    // onPermissionAnswer() disconnects it again.
    extension_->permissionChanged.connect(
        guarded(this, [this](PermissionStatus s) { onPermissionAnswer(s); }));
    extension_->requestPermission();
    return true;
}

void CameraRollExtendedBridge::checkStatus()
{
    // Only an undecided status leads to a system request. The last three cannot be changed from
    // here, so the member is pointed to the device settings.
    switch (extension_->permissionStatus()) {
    case PermissionStatus::Authorised:
        openPicker();
        return;
    case PermissionStatus::NotDetermined:
    case PermissionStatus::ShouldExplain:
        requestAccess();
        return;
    case PermissionStatus::Denied:
    case PermissionStatus::Unknown:
    case PermissionStatus::Restricted:
        showAccessDenied();
        return;
    }
}

void CameraRollExtendedBridge::onPermissionAnswer(PermissionStatus status)
{
    extension_->permissionChanged.disconnect(this);
    if (status == PermissionStatus::Authorised)
        openPicker();
    else
        showAccessDenied();
}

void CameraRollExtendedBridge::showAccessDenied()
{
    // The caller is answered when the alert closes, or at once when there is no dialog bridge to
    // show it.
    BridgeSupport::alert(QStringLiteral("Access Denied"),
        QStringLiteral(
            "This app does not have permission to access your device gallery. You must grant access in "
            "your device settings before accessing this function."),
        {{QStringLiteral("OK"), ActionStyle::Positive}}, guarded(this, [this] { answerNothing(); }));
}

void CameraRollExtendedBridge::openPicker()
{
    // The kind is the one option that must survive the reset, since the handlers and
    // answerNothing() depend on it.
    const MediaKind kind = options_.kind;
    options_ = BrowseOptions{};
    options_.kind = kind;
    // The picker returns references only; onSelected() loads the photos one by one, within the
    // limit.
    options_.loadBitmaps = false;
    if (kind == MediaKind::Image) {
        payload_.clear();
        options_.maximumCount = max_images;
        options_.systemPicker = BridgeSupport::isAndroid();
        // With room for a single photo the first tap completes the pick; with more, the member
        // closes the picker.
        options_.closeWhenCountReached = max_images == 1;
    } else {
        options_.maximumCount = 1;
        options_.systemPicker = true;
        options_.closeWhenCountReached = true;
    }
    extension_->browse(options_);
}

void CameraRollExtendedBridge::answerNothing()
{
    if (options_.kind == MediaKind::Image)
        onImageSelected_(std::nullopt);
    else
        onVideoSelected_(std::nullopt);
}

void CameraRollExtendedBridge::onSelected(const QList<PickedAsset>& assets)
{
    if (assets.isEmpty()) {
        answerNothing();
        return;
    }
    images_selected_ = 0;
    if (options_.kind == MediaKind::Video) {
        videos_.clear();
        for (const PickedAsset& asset : assets)
            if (asset.kind == MediaKind::Video) {
                ++images_selected_;
                extension_->fetchFile(asset);
            }
        // With nothing requested no report will come, so the empty answer has to be given here.
        if (images_selected_ == 0)
            onVideoSelected_(QList<Ref<CameraRollExtendedVideoPayload>>());
        return;
    }
    payload_.clear();
    // Cuts the pick to the limit, as the picker may return more: with a limit of 3 and 5 picked,
    // the first 3 are looked at. The clamp matters because mid() takes a length of -1 as
    // everything up to the end; a negative limit has to give none.
    for (const PickedAsset& asset : assets.mid(0, std::max(0, max_images)))
        if (asset.kind == MediaKind::Image) {
            ++images_selected_;
            extension_->loadAsset(asset);
        }
    if (images_selected_ == 0)
        onImageSelected_(QList<QImage>());
}

void CameraRollExtendedBridge::deliverPhoto(const QImage& image, ImageOrientation orientation)
{
    if (image.isNull())
        payload_ << QImage();
    else
        payload_ << fitToBounds(orientImage(image, orientation), MAX_IMAGE_WIDTH, MAX_IMAGE_HEIGHT);
    if (payload_.size() != images_selected_)
        return;
    QList<QImage> photos;
    for (const QImage& photo : std::as_const(payload_))
        if (!photo.isNull())
            photos << photo;
    // Answered: a late report of this pick counts towards nothing.
    payload_.clear();
    // No list size equals -1, so a late report cannot trigger a second answer. It is set before
    // the callback, which may start a new pick.
    images_selected_ = -1;
    onImageSelected_(photos);
}

void CameraRollExtendedBridge::onFileFetched(const QString& path)
{
    const QFileInfo file(path);
    // A path without a file behind it is treated like a failed fetch.
    if (!file.exists()) {
        onFileMissing();
        return;
    }
    videos_ << make<CameraRollExtendedVideoPayload>(file, path);
    finishVideosWhenDone();
}

void CameraRollExtendedBridge::onFileMissing()
{
    // Videos keep no placeholder for a failure; the expected count drops instead. With one video
    // requested and missing, it goes from 1 to 0, matches the empty list, and the caller gets an
    // empty answer rather than none.
    --images_selected_;
    finishVideosWhenDone();
}

void CameraRollExtendedBridge::finishVideosWhenDone()
{
    if (videos_.size() != images_selected_)
        return;
    // The list is emptied before the callback runs, so that a new pick started there does not
    // begin with these videos.
    auto videos = std::exchange(videos_, {});
    onVideoSelected_.fireOnce(videos);
}
