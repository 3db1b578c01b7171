#include "framework/extension/CameraUIBridge.h"

#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cmath>

#include "framework/extension/BridgeSupport.h"
#include "framework/utils/ImageLoader.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/PhotoShaping.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.CameraUIBridge :: ");
// Where a photo waits, inside the app's storage, while the image loader reads it.
const QString kCaptureFolder = QStringLiteral("cache/camera/");
constexpr int kShortestVideoSeconds = 5;

Ref<CameraUIBridge>& singleton()
{
    static Ref<CameraUIBridge> bridge;
    return bridge;
}

} // namespace

void CameraUIBridge::init()
{
    if (singleton())
        return;
    const auto& camera = DeviceExtensions::instance().camera();
    if (BridgeSupport::admit(kPrefix, camera))
        singleton() = make<CameraUIBridge>(camera);
}

bool CameraUIBridge::initialized()
{
    return bool(singleton());
}

CameraUIBridge* CameraUIBridge::instance()
{
    return singleton().get();
}

void CameraUIBridge::reset()
{
    singleton() = nullptr;
}

CameraUIBridge::CameraUIBridge(Ref<CameraExtension> extension)
    : extension_(std::move(extension))
{ }

void CameraUIBridge::takePhoto(PhotoDone onComplete)
{
    onPhoto_ = std::move(onComplete);
    onVideo_.reset();
    maximum_seconds = 0;
    start();
}

void CameraUIBridge::recordVideo(VideoDone onComplete, double seconds)
{
    onVideo_ = std::move(onComplete);
    onPhoto_.reset();
    const double whole = std::isfinite(seconds) ? std::clamp(std::trunc(seconds), -1e6, 1e6) : 0;
    maximum_seconds = std::max(kShortestVideoSeconds, int(whole) - 1);
    start();
}

void CameraUIBridge::start()
{
    switch (extension_->permissionStatus()) {
    case PermissionStatus::NotDetermined:
    case PermissionStatus::ShouldExplain:
        extension_->permissionChanged.connect(guarded(this, [this] { onPermissionAnswer(); }));
        extension_->requestPermission();
        return;
    case PermissionStatus::Denied:
    case PermissionStatus::Unknown:
    case PermissionStatus::Restricted:
        showRefusal();
        return;
    case PermissionStatus::Authorised:
        launch();
        return;
    }
}

void CameraUIBridge::onPermissionAnswer()
{
    extension_->permissionChanged.disconnect(this);
    // The operation under way starts again with its limit as it stands: it is not lowered twice.
    start();
}

void CameraUIBridge::showRefusal()
{
    const QString title = QStringLiteral("Permission Denied");
    const QString reason = QStringLiteral(
        "You need to grant this device permission to access to your camera to complete this action.");
    if (extension_->canOpenSettings()) {
        BridgeSupport::alert(title, reason,
            {{QStringLiteral("Open Settings"), ActionStyle::Default},
                {QStringLiteral("OK"), ActionStyle::Positive}},
            guarded(this, [this](int choice) {
                if (choice == 0)
                    extension_->openSettings();
                answerNothing();
            }));
        return;
    }
    BridgeSupport::alert(title, reason + QStringLiteral(" You can do this in your device settings."),
        {{QStringLiteral("OK"), ActionStyle::Positive}}, guarded(this, [this] { answerNothing(); }));
}

void CameraUIBridge::launch()
{
    if (!launchedOnce_) {
        launchedOnce_ = true;
        extension_->completed.connect(guarded(this, [this](const CaptureResult& r) { onCompleted(r); }));
        extension_->cancelled.connect(guarded(this, [this] { answerNothing(); }));
    }
    CaptureRequest request;
    request.rearCamera = true;
    if (maximum_seconds <= 0) {
        request.kind = MediaKind::Image;
        request.saveToCameraRoll = true;
    } else {
        const bool android = BridgeSupport::isAndroid();
        request.kind = MediaKind::Video;
        request.saveInCache = false;
        request.saveToCameraRoll = android;
        request.quality = android ? VideoQuality::High : VideoQuality::Hd720;
        request.maximumSeconds = maximum_seconds;
    }
    extension_->launch(request);
}

void CameraUIBridge::onCompleted(const CaptureResult& result)
{
    if (result.kind == MediaKind::Video) {
        onPhoto_.reset();
        onVideo_.fireOnce(result.path);
        return;
    }
    // The image loader reads files inside the app's storage only, so the photo, which is the
    // app's to move, is brought there first.
    const QString stored = kCaptureFolder + QUuid::createUuid().toString(QUuid::Id128).left(8)
        + QStringLiteral(".") + QFileInfo(result.path).suffix();
    const Storage& storage = Storage::app();
    const auto url = storage.url(stored);
    if (!url || !storage.bringIn(result.path, stored, Storage::Transfer::Move)) {
        trace(kPrefix + QStringLiteral("The photo could not be read"));
        answerNothing();
        return;
    }
    auto loader = make<ImageLoader>();
    loader->load(url->toString(), guarded(this, [this](const Ref<ImageLoader>& l) { onPhotoLoaded(l); }),
        false, std::any(result.orientation));
}

void CameraUIBridge::onPhotoLoaded(const Ref<ImageLoader>& loader)
{
    if (const auto stored = Storage::app().relativePath(QUrl(loader->url).toLocalFile()))
        Storage::app().removeFile(*stored);
    QImage photo;
    if (!loader->bitmapdata.isNull()) {
        const auto* orientation = std::any_cast<ImageOrientation>(&loader->valueObject);
        photo = orientImage(loader->bitmapdata, orientation ? *orientation : ImageOrientation::Normal);
        loader->bitmapdata = QImage();
    }
    onVideo_.reset();
    onPhoto_.fireOnce(photo);
}

void CameraUIBridge::answerNothing()
{
    if (onPhoto_) {
        onPhoto_.fireOnce(QImage());
        return;
    }
    onVideo_.fireOnce(QString());
}
