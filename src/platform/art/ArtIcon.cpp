/*
 * Uses a parsed icon purely as a shape and gives it the node's colour. Creating and painting share
 * one cache keyed by name, so a node stores the name and looks its renderer up again at each
 * paint.
 */
#include "platform/art/ArtIcon.h"

#include "platform/art/ArtPaint.h"
#include "platform/art/EmbeddedArt.h"

#include <QHash>
#include <QSvgRenderer>
#include <memory>

namespace platform {

namespace {
const QRect kLargestIcon(-8192, -8192, 16384, 16384);

// Icons are parsed once for the whole run.
std::shared_ptr<QSvgRenderer> iconRenderer(const QString& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return it.value();
    const QByteArray svg = iconSvg(name);
    std::shared_ptr<QSvgRenderer> renderer;
    if (!svg.isEmpty()) {
        renderer = std::make_shared<QSvgRenderer>(svg);
        if (!renderer->isValid())
            renderer.reset();
    }
    // A missing or invalid icon is stored as null too, so a bad name is tried just once.
    cache.insert(name, renderer);
    return renderer;
}
} // namespace

Ref<ArtIcon> ArtIcon::create(const QString& icon, QRectF box, QColor color)
{
    if (!iconRenderer(icon))
        return nullptr;
    auto node = make<ArtIcon>();
    node->icon = icon;
    node->box = box;
    node->color = color.isValid() ? color : QColor(Qt::black);
    return node;
}

void ArtIcon::paintContent(ArtPaint& paint, const QTransform& world) const
{
    auto renderer = iconRenderer(icon);
    const QRect area = alignedWithin(world.mapRect(box), kLargestIcon);
    if (!renderer || area.isEmpty())
        return;
    // Drawn alone first, then painted in its colour through its own coverage.
    QImage glyph(area.size(), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        // This painter has to end before the glyph is drawn, hence the block.
        QPainter gp(&glyph);
        gp.setRenderHint(QPainter::Antialiasing, paint.smoothing());
        // The added shift puts the area's corner at pixel (0, 0): for an area at (100, 50), device
        // point (110, 55) lands on (10, 5).
        gp.setTransform(world * QTransform::fromTranslate(-area.x(), -area.y()));
        renderer->render(&gp, box);
        // The fill rectangle is in image pixels, so the icon's transform must go first.
        gp.resetTransform();
        gp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        gp.fillRect(glyph.rect(), color);
    }
    // The glyph is already in device pixels; the world transform here would apply twice.
    QPainter& p = paint.painterFor(QTransform());
    p.drawImage(area.topLeft(), glyph);
}

} // namespace platform
