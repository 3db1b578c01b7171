// The desktop's camera and gallery. The desktop asks for no permission, so both report it
// granted. The gallery is the file chooser; the camera is a live preview, or the chooser
// when no camera is attached. What the app is handed is always a copy.
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include "platform/base/Trace.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/FileChooser.h"
#include "platform/device/NativeLayerItems.h"
#include "platform/media/ImageCodec.h"
#include "platform/native/SystemServices.h"

namespace platform {

namespace {

// Reports never come inside the call that asked.
void later(const Object* owner, std::function<void()> fn)
{
    // A zero timer runs fn on a later turn of the event loop. The lambdas passed in capture a raw
    // this, so the guard is asked first; without it, an owner destroyed in between would be used
    // after its end.
    QTimer::singleShot(0, [guard = owner->guard(), fn = std::move(fn)] {
        if (guard.alive())
            fn();
    });
}

// One launch() ends in one of two signals, completed or cancelled, whichever way the picture was
// sought. With a camera the path runs through showPreview() and onPreviewEvent(), without one
// through chooseFiles() and deliver(), and both meet in emitResult(). The callbacks hold weak
// references, so an open preview or chooser does not keep this object alive.
class DesktopCamera : public CameraExtension
{
public:
    bool isSupported() const override { return true; }
    PermissionStatus permissionStatus() const override { return PermissionStatus::Authorised; }
    void requestPermission() override
    {
        later(this, [this] { permissionChanged.emit(PermissionStatus::Authorised); });
    }
    bool canOpenSettings() const override { return false; }
    void openSettings() override { }

    void launch(const CaptureRequest& request) override
    {
        // Kept because the answer comes after launch() has returned: showPreview() and
        // emitResult() both read the kind from here.
        request_ = request;
        if (cameraAttached())
            showPreview();
        else
            chooseFiles(
                request.kind, false,
                [weak = weakSelf<DesktopCamera>()](const QStringList& paths) {
                    // The chooser was asked for a single file, so the first path is the whole
                    // answer.
                    if (auto camera = weak.lock())
                        camera->deliver(paths.front());
                },
                [weak = weakSelf<DesktopCamera>()] {
                    if (auto camera = weak.lock())
                        camera->cancelled.emit();
                });
    }

private:
    void showPreview()
    {
        // The first eight hex digits of a fresh UUID give this preview a folder of its own, such
        // as quillory-camera-3f2a9c01, so captures from two launches do not meet under one name.
        const QString folder = QDir(QDir::tempPath())
                                   .filePath(QStringLiteral("quillory-camera-")
                                       + QUuid::createUuid().toString(QUuid::Id128).left(8));
        QDir().mkpath(folder);
        preview_ = showNativeItem(QStringLiteral("dialogs/Camera.qml"),
            {{QStringLiteral("video"), request_.kind == MediaKind::Video},
                {QStringLiteral("maximumSeconds"), request_.maximumSeconds},
                {QStringLiteral("outputFolder"), QUrl::fromLocalFile(folder)}},
            [weak = weakSelf<DesktopCamera>()](const QString& name, const QVariant& a, const QVariant&) {
                if (auto camera = weak.lock())
                    camera->onPreviewEvent(name, a);
            });
        // Still inside launch() here, so the cancellation goes through later() to reach the caller
        // after the call has returned.
        if (!preview_) {
            later(this, [this] { cancelled.emit(); });
            return;
        }
        takeBackKey(preview_, [weak = weakSelf<DesktopCamera>()] {
            if (auto camera = weak.lock())
                camera->onPreviewEvent(QStringLiteral("cancel"), {});
        });
        focusItem(preview_);
    }

    void onPreviewEvent(const QString& name, const QVariant& a)
    {
        // The same QML file serves the scanner, which needs the video sink. Here the event must
        // return early, or the code below would close the preview as soon as it announced its
        // sink.
        if (name == QLatin1String("sink"))
            return;
        // The preview goes before the result is emitted. A listener may call launch() again from
        // inside the signal, and clearing preview_ afterwards would lose the new preview.
        removeNativeItem(preview_);
        preview_ = nullptr;
        if (name == QLatin1String("captured")) {
            // The camera's own file is the app's to move: nobody else has it.
            emitResult(a.toString());
            return;
        }
        // An error is traced and then falls through to cancelled, as does the back key's "cancel",
        // so the caller always hears an end to the launch.
        if (name == QLatin1String("error"))
            trace(QStringLiteral("platform.device.Camera :: ") + a.toString());
        cancelled.emit();
    }

    void deliver(const QString& chosen)
    {
        // An empty path is how copyForTheApp() reports failure; the app then gets cancelled and
        // not a path it cannot use.
        const QString copy = copyForTheApp(chosen);
        if (copy.isEmpty()) {
            trace(QStringLiteral("platform.device.Camera :: the chosen file could not be copied"));
            cancelled.emit();
            return;
        }
        emitResult(copy);
    }

    void emitResult(const QString& path)
    {
        CaptureResult result;
        result.kind = request_.kind;
        result.path = path;
        // Photos are decoded upright by their EXIF orientation already.
        result.orientation = ImageOrientation::Normal;
        completed.emit(result);
    }

    CaptureRequest request_;
    QPointer<QQuickItem> preview_;
};

class DesktopCameraRoll : public CameraRollExtension
{
public:
    bool isSupported() const override { return true; }
    PermissionStatus permissionStatus() const override { return PermissionStatus::Authorised; }
    void requestPermission() override
    {
        later(this, [this] { permissionChanged.emit(PermissionStatus::Authorised); });
    }

    void browse(const BrowseOptions& options) override
    {
        const MediaKind kind = options.kind;
        // A limit of 0 or -3 becomes 1, so at least one file can be picked; multiple choice is
        // turned on from 2 upwards.
        const int most = std::max(1, options.maximumCount);
        chooseFiles(
            kind, most > 1,
            [weak = weakSelf<DesktopCameraRoll>(), kind, most, load = options.loadBitmaps](
                const QStringList& paths) {
                auto roll = weak.lock();
                if (!roll)
                    return;
                QList<PickedAsset> assets;
                // The chooser is told just one or many, not how many, so the limit is applied
                // here: with a maximum of 3 and five files picked, the first three are kept. The
                // kind comes from the request, not from the files.
                for (const QString& path : paths.mid(0, most))
                    assets << PickedAsset{kind, path};
                // The selection is reported before loading begins. loadAsset() defers its work as
                // well, so loadingStarted follows selected even when loadBitmaps is set.
                roll->selected.emit(assets);
                if (load)
                    for (const auto& asset : assets)
                        roll->loadAsset(asset);
            },
            [weak = weakSelf<DesktopCameraRoll>()] {
                if (auto roll = weak.lock())
                    roll->cancelled.emit();
            });
    }

    void loadAsset(const PickedAsset& asset) override
    {
        // The asset is captured by value because the caller's reference may be gone when the timer
        // fires. Several assets mean several deferred calls, and each one emits loadingStarted
        // followed by either assetLoaded or assetError.
        later(this, [this, asset] {
            loadingStarted.emit();
            // The decoder turns a JPEG upright by its EXIF orientation, so what arrives stands
            // as it should be seen.
            const DecodedImage decoded = ImageCodec::decodeFile(asset.url);
            if (decoded.ok())
                assetLoaded.emit(asset, decoded.image, ImageOrientation::Normal);
            else
                assetError.emit(asset, decoded.error);
        });
    }

    void fetchFile(const PickedAsset& asset) override
    {
        later(this, [this, asset] {
            // The copy is made when the file is asked for, not in browse(), so assets that are
            // picked but not fetched cost no disk space here.
            const QString copy = copyForTheApp(asset.url);
            if (copy.isEmpty())
                fileError.emit(asset, QStringLiteral("the file cannot be read"));
            else
                fileFetched.emit(asset, copy);
        });
    }
};

} // namespace

Ref<CameraExtension> makeDesktopCamera()
{
    return make<DesktopCamera>();
}

Ref<CameraRollExtension> makeDesktopCameraRoll()
{
    return make<DesktopCameraRoll>();
}

} // namespace platform
