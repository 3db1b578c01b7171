// A shape made at run time: a path with a fill and an optional stroke. Views use it for
// plain rectangles, pills, circles and masks without a symbol file.
#pragma once

#include "platform/art/ArtNode.h"

#include <QColor>
#include <QPainterPath>

namespace platform {

class ArtShape : public ArtNode
{
public:
    static Ref<ArtShape> rect(double x, double y, double w, double h, QColor fill);
    static Ref<ArtShape> roundRect(double x, double y, double w, double h, double radius, QColor fill);
    static Ref<ArtShape> circle(double cx, double cy, double radius, QColor fill);
    static Ref<ArtShape> path(QPainterPath path, QColor fill);

    QPainterPath shape;
    QColor fill; // invalid: no fill
    QColor strokeColor; // invalid: no stroke
    double strokeWidth = 0;

    void setStroke(QColor color, double width);

    QRectF localBounds() const override;
    void paintContent(ArtPaint& paint, const QTransform& world) const override;
};

} // namespace platform
