/*
 * Draws an image in the node's own coordinates; a null image has empty bounds and paints nothing.
 */
#include "platform/art/ArtBitmap.h"

#include "platform/art/ArtPaint.h"

namespace platform {

Ref<ArtBitmap> ArtBitmap::create(QImage image, bool smoothing)
{
    auto b = make<ArtBitmap>();
    b->image = std::move(image);
    b->smoothing = smoothing;
    return b;
}

QRectF ArtBitmap::localBounds() const
{
    return image.isNull() ? QRectF() : QRectF(0, 0, image.width(), image.height());
}

void ArtBitmap::paintContent(ArtPaint& paint, const QTransform& world) const
{
    if (image.isNull())
        return;
    QPainter& p = paint.painterFor(world);
    // Smoothing needs both this bitmap's flag and the paint's, so either one can turn it off.
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing && paint.smoothing());
    p.drawImage(QPointF(0, 0), image);
}

} // namespace platform
