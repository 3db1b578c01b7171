/*
 * Paints an object and then its children over it, depth first, passing the accumulated matrix and
 * opacity down as arguments. The painter's own state carries only the clip from parent to child,
 * and save and restore keep it from reaching siblings. Textures with a tint or brightness go
 * through a recoloured copy of their image.
 */
#include "platform/scene/CpuPainter.h"

#include <QPainter>

#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/SceneNodes.h"
#include "platform/scene/Texture.h"

namespace platform {

// Writing through scanLine detaches the copy, so source keeps its pixels.
QImage CpuPainter::tinted(const QImage& source, quint32 tint, double brightness)
{
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int tr = int((tint >> 16) & 0xFF), tg = int((tint >> 8) & 0xFF), tb = int(tint & 0xFF);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            auto channel = [&](int c, int t) {
                // With alpha 128, channel 128 and tint 128 this is 64.25; brightness 0.5 moves it
                // halfway to 128, giving 96, and -0.5 halves it to 32.
                double v = double(c) * t / 255.0;
                // Premultiplied: white at this pixel's coverage is a, not 255.
                v = brightness >= 0 ? v + (a - v) * brightness : v * (1.0 + brightness);
                return std::clamp(int(std::lround(v)), 0, a);
            };
            line[x] = qRgba(channel(qRed(p), tr), channel(qGreen(p), tg), channel(qBlue(p), tb), a);
        }
    }
    return out;
}

void CpuPainter::paint(QPainter& painter, const DisplayObject& o, const QTransform& toTarget, double alpha,
    QList<DrawnText>* texts)
{
    // setOpacity replaces the old value, so the product is formed here: 0.5 inside 0.5 paints at
    // 0.25. At zero the whole subtree is skipped, its texts included.
    const double a = alpha * o.alpha();
    if (!o.visible() || a <= 0)
        return;
    painter.save();
    painter.setTransform(toTarget);
    painter.setOpacity(a);
    // The mask is in local coordinates, so it must follow setTransform; intersecting keeps the
    // masks of all ancestors in force.
    if (o.mask())
        painter.setClipRect(*o.mask(), Qt::IntersectClip);

    // Measured in the object's own space, since the painter already carries the transform.
    const QRectF rect = o.bounds(&o);
    if (auto* quad = dynamic_cast<const Quad*>(&o)) {
        painter.fillRect(
            QRectF(QPointF(0, 0), quad->size()), platform::tinted(quad->color(), o.tint(), o.brightness()));
    } else if (const Texture* t = o.drawnTexture(); t && t->bitmap() && !o.disposed()) {
        // Untouched colours skip the per-pixel copy.
        const bool plain = o.tint() == 0xFFFFFF && o.brightness() == 0;
        const QImage& source = t->bitmap()->image();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, plain ? source : tinted(source, o.tint(), o.brightness()), t->regionInRoot());
    }
    if (texts)
        for (const auto& text : o.drawnTexts())
            texts->append({text.text, toTarget.mapRect(text.rect)});

    // A child's matrix applies before the parent's, and list order puts later children on top.
    if (auto* container = dynamic_cast<const Container*>(&o))
        for (const auto& child : container->children())
            paint(painter, *child, child->localMatrix() * toTarget, a, texts);
    painter.restore();
}

} // namespace platform
