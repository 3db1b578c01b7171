/*
 * Turns a node into bitmap pixels by running one ArtPaint pass over it. The padded renderArt()
 * works out an area from the node's bounds, the other sizes a bitmap for an area and folds in the
 * node's own matrix, colour and alpha, and drawArt() does the drawing.
 */
#include "platform/art/ArtRenderer.h"

#include "platform/art/ArtPaint.h"
#include "platform/base/Trace.h"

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

namespace {
// Twice the largest texture a device takes; art beyond it is a fault, not a picture.
constexpr double kLargestSide = 8192;

bool drawable(double length)
{
    return std::isfinite(length) && length <= kLargestSide;
}
} // namespace

Bitmap renderArt(const ArtNode& node, const QRectF& area, bool smoothing)
{
    if (!drawable(area.width()) || !drawable(area.height()) || !std::isfinite(area.x())
        || !std::isfinite(area.y())) {
        trace(QStringLiteral("ArtRenderer :: %1 x %2 is too large to draw")
                  .arg(area.width())
                  .arg(area.height()));
        return Bitmap();
    }
    // Rounded up so that a partly covered last pixel is kept: 10.2 becomes 11. Negative sizes
    // become 0.
    const int w = static_cast<int>(std::ceil(std::max(area.width(), 0.0)));
    const int h = static_cast<int>(std::ceil(std::max(area.height(), 0.0)));
    Bitmap bitmap(w, h);
    if (w <= 0 || h <= 0)
        return bitmap;
    ColorTransform color = node.colorTransform;
    // The pass runs with alpha 1, so the node's alpha scales both terms here: multiplier 1 and
    // offset 20 at alpha 0.5 become 0.5 and 10.
    color.alphaMultiplier *= node.alpha;
    color.alphaOffset *= node.alpha;
    drawArt(bitmap, node, node.matrix() * QTransform::fromTranslate(-area.x(), -area.y()), color, smoothing);
    return bitmap;
}

Bitmap renderArt(const ArtNode& node, int pad, QPointF* origin)
{
    const QRectF b = node.bounds();
    if (b.isNull())
        return Bitmap();
    // Grown outwards to whole units: art from 0.4 to 9.6 with pad 1 gives an area from -1 to 11,
    // 12 wide.
    const QRectF area(std::floor(b.x()) - pad, std::floor(b.y()) - pad,
        std::ceil(b.right()) - std::floor(b.x()) + 2 * pad,
        std::ceil(b.bottom()) - std::floor(b.y()) + 2 * pad);
    // Left unwritten when the bounds are null.
    if (origin)
        *origin = area.topLeft();
    return renderArt(node, area);
}

} // namespace platform
