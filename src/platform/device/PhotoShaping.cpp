/*
 * Redraws pictures turned or at a new size on an opaque white ground. Both public functions work
 * out a transform and a target size and leave the drawing to drawOnWhite; a null picture comes
 * back null before its size is used as a divisor.
 */
#include "platform/device/PhotoShaping.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace platform {

namespace {

QImage drawOnWhite(const QImage& image, const QTransform& transform, QSizeF size)
{
    // A 400 by 300 picture turned by 90 has its box at x -300, 300 wide and 400 high; a shift by
    // 300 brings it to the origin.
    const QRectF box = transform.mapRect(QRectF(QPointF(), QSizeF(image.size())));
    const QSize pixels(int(std::floor(size.width())), int(std::floor(size.height())));
    QImage out(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The turned picture's box starts at the origin.
    QTransform placed = transform * QTransform::fromTranslate(-box.left(), -box.top());
    // Set first, so it acts last, after the turn and the shift.
    painter.scale(size.width() / box.width(), size.height() / box.height());
    painter.setTransform(placed, true);
    painter.drawImage(QPointF(), image);
    return out;
}

} // namespace

QImage orientImage(const QImage& image, ImageOrientation orientation)
{
    if (image.isNull())
        return {};
    QTransform t;
    const QTransform mirrorTopToBottom = QTransform::fromScale(1, -1);
    switch (orientation) {
    case ImageOrientation::Normal:
    case ImageOrientation::Unspecified:
        break;
    case ImageOrientation::FlipHorizontal:
        t = QTransform::fromScale(-1, 1);
        break;
    case ImageOrientation::Rotate180:
        t.rotate(180);
        break;
    case ImageOrientation::FlipVertical:
        t = mirrorTopToBottom;
        break;
    case ImageOrientation::Transpose:
        // The left factor acts first: mirrored and then turned, (x, y) goes to (y, x).
        t = mirrorTopToBottom * QTransform().rotate(90);
        break;
    case ImageOrientation::Rotate270:
        // With y pointing down, 90 turns clockwise.
        t.rotate(90);
        break;
    case ImageOrientation::Transverse:
        t = mirrorTopToBottom * QTransform().rotate(-90);
        break;
    case ImageOrientation::Rotate90:
        t.rotate(-90);
        break;
    }
    return drawOnWhite(image, t, t.mapRect(QRectF(QPointF(), QSizeF(image.size()))).size());
}

QImage fitToBounds(const QImage& image, int maxWidth, int maxHeight)
{
    if (image.isNull())
        return {};
    QSizeF size(image.size());
    if (maxWidth > 0 && maxHeight > 0) {
        // 4000 by 3000 in bounds of 1000 by 600 first becomes 1000 by 750, then 800 by 600.
        // Smaller pictures are enlarged.
        size = QSizeF(maxWidth, size.height() * maxWidth / size.width());
        if (size.height() > maxHeight)
            size = QSizeF(size.width() * maxHeight / size.height(), maxHeight);
    }
    return drawOnWhite(image, QTransform(), size);
}

} // namespace platform
