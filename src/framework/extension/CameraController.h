// Takes a photo with the system's own camera, or picks one from its own photo library,
// without any device extension. It reads the photo's bytes itself, takes the EXIF
// orientation from the first 64 KiB, decodes the picture as stored and hands it back
// upright, fitted to the bounds when both are set, on opaque white.
//
// Static: one operation at a time, and a new call takes over the callback. The app takes and
// picks photos through the camera and gallery bridges; this is the framework's own way.
#pragma once

#include <QImage>

#include "platform/base/Callback.h"

class CameraController
{
public:
    using Done = platform::Callback<void(const QImage& photo)>;

    // The bytes searched for the EXIF block at the start of a photo.
    static constexpr qint64 kExifBytes = 65536;

    // Scaling happens only when both are above 0.
    static inline double MAX_IMAGE_WIDTH = 800;
    static inline double MAX_IMAGE_HEIGHT = 800;

    // False when the system offers no camera. photo is null on a cancel, an error, a picture
    // that does not decode, or a refused permission.
    static bool takePhoto(Done onComplete);
    // False when the system has no library to browse.
    static bool browseForImage(Done onComplete);

    // The EXIF orientation code of the photo being read; -1 when none was found.
    static int image_orientation();

    // Drops the operation under way without an answer (tests).
    static void reset();
};
