// The two rules that every photo from the camera or the gallery goes through before the app
// keeps it: turned upright by the orientation its source reports, then fitted to bounds.
#pragma once

#include <QImage>

#include "platform/device/CameraExtension.h"

namespace platform {

// A new picture, turned as the orientation says (clockwise as seen on screen):
// flip horizontal mirrors left to right, rotate 180 turns it round, flip vertical mirrors
// top to bottom, transpose mirrors top to bottom and turns a quarter clockwise, rotate 270
// turns a quarter clockwise, transverse mirrors top to bottom and turns a quarter
// counter-clockwise, rotate 90 turns a quarter counter-clockwise; the rest leave it.
// It has an alpha channel and stands on opaque white.
QImage orientImage(const QImage& image, ImageOrientation orientation);

// With both bounds above 0: scaled, keeping its proportions, to exactly maxWidth wide, and
// then, when that is taller than maxHeight, to exactly maxHeight high; narrower pictures are
// enlarged. Unchanged otherwise. On opaque white, with an alpha channel.
QImage fitToBounds(const QImage& image, int maxWidth, int maxHeight);

} // namespace platform
