// Drawing art into bitmaps. Every visible text field drawn is recorded in the bitmap
// with its plain text and its rectangle, so tests can read a screen and tap by text.
#pragma once

#include "platform/art/ArtNode.h"
#include "platform/base/Bitmap.h"

namespace platform {

// Draws the node's content into the bitmap with `matrix` in place of the node's own
// transform and `color` in place of its colour transform and alpha. The node's filters
// and mask still apply, and its own visible flag is ignored.
void drawArt(Bitmap& target, const ArtNode& node, const QTransform& matrix, const ColorTransform& color = {},
    bool smoothing = true);

// The node as its parent shows it (its own transform, colour transform and alpha), in a
// new bitmap covering `area` of the parent's coordinates.
Bitmap renderArt(const ArtNode& node, const QRectF& area, bool smoothing = true);
// The same over the node's bounds in the parent grown by `pad` on every side; `origin`
// receives the top-left corner of the covered area.
Bitmap renderArt(const ArtNode& node, int pad = 1, QPointF* origin = nullptr);

} // namespace platform
