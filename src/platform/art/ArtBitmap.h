// A picture placed in art: a photo or a drawn cell, shown at its pixel size from (0, 0)
// and scaled by the node's transform.
#pragma once

#include "platform/art/ArtNode.h"

#include <QImage>

namespace platform {

class ArtBitmap : public ArtNode
{
public:
    static Ref<ArtBitmap> create(QImage image, bool smoothing = true);

    QImage image;
    bool smoothing = true;

    QRectF localBounds() const override;
    void paintContent(ArtPaint& paint, const QTransform& world) const override;
};

} // namespace platform
