/*
 * Builds run-time shapes from a painter path and draws them with a fill and a stroke. The
 * rectangle and circle factories only make the path and leave the rest to path().
 */
#include "platform/art/ArtShape.h"

#include "platform/art/ArtPaint.h"

namespace platform {

Ref<ArtShape> ArtShape::path(QPainterPath path, QColor fill)
{
    auto s = make<ArtShape>();
    s->shape = std::move(path);
    s->fill = fill;
    return s;
}

Ref<ArtShape> ArtShape::rect(double x, double y, double w, double h, QColor fill)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return path(p, fill);
}

Ref<ArtShape> ArtShape::roundRect(double x, double y, double w, double h, double radius, QColor fill)
{
    QPainterPath p;
    p.addRoundedRect(x, y, w, h, radius, radius);
    return path(p, fill);
}

Ref<ArtShape> ArtShape::circle(double cx, double cy, double radius, QColor fill)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), radius, radius);
    return path(p, fill);
}

void ArtShape::setStroke(QColor color, double width)
{
    strokeColor = color;
    strokeWidth = width;
}

QRectF ArtShape::localBounds() const
{
    const QRectF b = shape.boundingRect();
    // The pen is centred on the outline, so half of it lies outside: a 100 by 50 rectangle with a
    // stroke of 4 measures 104 by 54.
    const double half = strokeColor.isValid() ? strokeWidth / 2 : 0;
    return b.adjusted(-half, -half, half, half);
}

void ArtShape::paintContent(ArtPaint& paint, const QTransform& world) const
{
    QPainter& p = paint.painterFor(world);
    // The width test matters because Qt draws a pen of width 0 as a one-pixel line, not as
    // nothing.
    p.setPen(strokeColor.isValid() && strokeWidth > 0 ? QPen(strokeColor, strokeWidth) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPath(shape);
}

} // namespace platform
