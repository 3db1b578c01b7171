// The desktop's system camera and library: the desktop camera (a live preview, or the file
// chooser without a camera) and the file chooser. The desktop asks for no permission.
#include <QFile>
#include <QTimer>

#include "platform/device/DesktopExtensions.h"
#include "platform/device/FileChooser.h"

namespace platform {

namespace {

// Holds only the path, so nothing is read until readAll(), and each call reads the file afresh; a
// file that will not open gives an empty array.
class FileBytes : public MediaBytes
{
public:
    explicit FileBytes(QString path)
        : path_(std::move(path))
    { }
    bool immediate() const override { return true; }
    QByteArray readAll() override
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void open() override { }
    void close() override { }

private:
    QString path_;
};

class DesktopSystemCamera : public SystemCamera
{
public:
    explicit DesktopSystemCamera(Source source)
        : source_(source)
    { }

    Source source() const override { return source_; }
    PermissionStatus permissionStatus() const override { return PermissionStatus::Authorised; }
    void requestPermission() override
    {
        // Posted to the event loop, so the answer comes after this call has returned. The weak
        // handle drops it when the camera is gone by then.
        QTimer::singleShot(0, [weak = weakSelf<DesktopSystemCamera>()] {
            if (auto camera = weak.lock())
                camera->permissionChanged.emit(PermissionStatus::Authorised);
        });
    }

    void launch() override
    {
        if (source_ == Source::Camera) {
            launchCamera();
            return;
        }
        // The first callback runs only with at least one path, which is what makes front() valid.
        // The weak handles do not keep this camera alive while the chooser is open; an answer that
        // comes too late is dropped.
        chooseFiles(
            MediaKind::Image, false,
            [weak = weakSelf<DesktopSystemCamera>()](const QStringList& paths) {
                if (auto camera = weak.lock())
                    camera->completed.emit(make<FileBytes>(paths.front()));
            },
            [weak = weakSelf<DesktopSystemCamera>()] {
                if (auto camera = weak.lock())
                    camera->cancelled.emit();
            });
    }

private:
    void launchCamera()
    {
        // Kept in camera_ because nothing else here holds it once launch() returns; a second
        // launch replaces it.
        camera_ = makeDesktopCamera();
        // Connected before launch(), so no report can come before there is a listener.
        camera_->completed.connect(guarded(
            this, [this](const CaptureResult& result) { completed.emit(make<FileBytes>(result.path)); }));
        camera_->cancelled.connect(guarded(this, [this] { cancelled.emit(); }));
        camera_->launch(CaptureRequest{});
    }

    Source source_;
    Ref<CameraExtension> camera_;
};

} // namespace

Ref<SystemCamera> makeDesktopSystemCamera(SystemCamera::Source source)
{
    return make<DesktopSystemCamera>(source);
}

} // namespace platform
