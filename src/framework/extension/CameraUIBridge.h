// Takes one photo or records one video with the device's back camera. It asks for the
// camera permission when the member has not decided yet, explains a refusal in an alert,
// and hands the caller an upright photo, the video file's path, or nothing.
//
// One process-wide instance, made by init() only when the camera extension is packaged and
// supported; callers test initialized() and offer no camera without it. One operation at a
// time: a new call takes over, and only the latest caller is answered.
#pragma once

#include <QImage>
#include <QString>

#include "platform/base/Callback.h"
#include "platform/device/CameraExtension.h"

class ImageLoader;

class CameraUIBridge : public platform::Object
{
public:
    using PhotoDone = platform::Callback<void(const QImage& photo)>;
    using VideoDone = platform::Callback<void(const QString& path)>;

    static inline const QString NAMESPACE = platform::ExtensionId::Camera;

    static void init();
    static bool initialized();
    // Null before init() has admitted the camera.
    static CameraUIBridge* instance();
    // As before init() (tests).
    static void reset();

    // photo is null when the member cancels, the file does not decode, or after the refusal.
    void takePhoto(PhotoDone onComplete);
    // The camera stops one second under the limit, never under 5 seconds. path is null when
    // the member cancels or after the refusal.
    void recordVideo(VideoDone onComplete, double maximum_seconds = 30);

    // The recording limit the camera is given; 0 while a photo is asked for.
    int maximum_seconds = 0;

    explicit CameraUIBridge(platform::Ref<platform::CameraExtension> extension);

private:
    void start();
    void onPermissionAnswer();
    void showRefusal();
    void launch();
    void onCompleted(const platform::CaptureResult& result);
    void onPhotoLoaded(const platform::Ref<ImageLoader>& loader);
    void answerNothing();

    platform::Ref<platform::CameraExtension> extension_;
    PhotoDone onPhoto_;
    VideoDone onVideo_;
    bool launchedOnce_ = false;
};
