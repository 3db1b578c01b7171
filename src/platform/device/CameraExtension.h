// The device's camera: one photo or one video at a time, behind the camera permission.
//
// A launch ends in one report, completed with the file it made or cancelled. On the
// desktop the camera shows a live preview inside the app's window; without a camera the
// member chooses a picture or a video file instead, of which the app is handed a copy.
#pragma once

#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

// How a photo's pixels stand against how it is to be seen, as the camera reports it.
enum class ImageOrientation
{
    Normal,
    Unspecified,
    FlipHorizontal,
    Rotate180,
    FlipVertical,
    Transpose,
    Rotate270,
    Transverse,
    Rotate90,
};

enum class MediaKind
{
    Image,
    Video,
};

enum class VideoQuality
{
    High,
    Hd720, // 1280 x 720
};

struct CaptureRequest
{
    MediaKind kind = MediaKind::Image;
    bool rearCamera = true;
    bool saveToCameraRoll = false;
    bool saveInCache = false;
    VideoQuality quality = VideoQuality::High;
    int maximumSeconds = 0; // 0: no limit
};

struct CaptureResult
{
    MediaKind kind = MediaKind::Image;
    // A file the app may move or delete.
    QString path;
    ImageOrientation orientation = ImageOrientation::Normal;
};

class CameraExtension : public PermissionedExtension
{
public:
    QString id() const override { return ExtensionId::Camera; }

    // Whether the system's settings page of the app can be opened, and opening it.
    virtual bool canOpenSettings() const = 0;
    virtual void openSettings() = 0;

    virtual void launch(const CaptureRequest& request) = 0;

    Signal<const CaptureResult&> completed;
    Signal<> cancelled;
};

} // namespace platform
