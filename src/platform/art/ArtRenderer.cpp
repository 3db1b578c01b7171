#include "platform/art/ArtRenderer.h"

#include "platform/art/ArtPaint.h"

#include <QPainter>
#include <cmath>

namespace platform {

void drawArt(Bitmap& target, const ArtNode& node, const QTransform& matrix, const ColorTransform& color,
    bool smoothing)
{
    if (target.isNull())
        return;
    QPainter painter(&target.image());
    painter.setRenderHint(QPainter::Antialiasing, smoothing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    ArtPaint paint(painter, &target, target.image().rect(), smoothing);
    paint.drawRoot(node, matrix, color, 1);
}

Bitmap renderArt(const ArtNode& node, const QRectF& area, bool smoothing)
{
    const int w = static_cast<int>(std::ceil(area.width()));
    const int h = static_cast<int>(std::ceil(area.height()));
    Bitmap bitmap(std::max(w, 0), std::max(h, 0));
    if (w <= 0 || h <= 0)
        return bitmap;
    ColorTransform color = node.colorTransform;
    color.alphaMultiplier *= node.alpha;
    color.alphaOffset *= node.alpha;
    drawArt(bitmap, node, node.matrix() * QTransform::fromTranslate(-area.x(), -area.y()), color, smoothing);
    return bitmap;
}

Bitmap renderArt(const ArtNode& node, int pad, QPointF* origin)
{
    const QRectF b = node.bounds();
    const QRectF area(std::floor(b.x()) - pad, std::floor(b.y()) - pad,
        std::ceil(b.right()) - std::floor(b.x()) + 2 * pad,
        std::ceil(b.bottom()) - std::floor(b.y()) + 2 * pad);
    if (origin)
        *origin = area.topLeft();
    return renderArt(node, area);
}

} // namespace platform
