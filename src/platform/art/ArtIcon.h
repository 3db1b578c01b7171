// An icon of the embedded set, drawn to fill a box in one colour. Art files ask for one
// with data-icon="camera" on an element with x, y, width, height and fill.
#pragma once

#include "platform/art/ArtNode.h"

#include <QColor>

namespace platform {

class ArtIcon : public ArtNode
{
public:
    // Null when the set has no icon of that name.
    static Ref<ArtIcon> create(const QString& icon, QRectF box, QColor color);

    QString icon;
    QRectF box;
    QColor color;

    QRectF localBounds() const override { return box; }
    void paintContent(ArtPaint& paint, const QTransform& world) const override;
};

} // namespace platform
