/*
 * Mirrors a coloured rectangle into one scene-graph node, which later syncs reuse with a new
 * rectangle and colour.
 */
#include "platform/scene/Quad.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGRectangleNode>

#include "platform/scene/SceneNodes.h"

namespace platform {

Quad::Quad(double width, double height, quint32 color)
    : size_(std::max(width, 0.0), std::max(height, 0.0))
    , color_(color & 0xFFFFFF)
{ }

void Quad::setColor(quint32 rgb)
{
    // Masked before the comparison, so 0xFF336699 and 0x336699 count as the same colour and cause
    // no redraw.
    rgb &= 0xFFFFFF;
    if (rgb == color_)
        return;
    color_ = rgb;
    markDirty(ContentDirty);
}

void Quad::setSize(QSizeF size)
{
    if (size == size_)
        return;
    size_ = size;
    markDirty(ContentDirty);
}

void Quad::syncContent(SyncContext& ctx)
{
    SceneNodes& nodes = *ctx.nodes;
    // Null when there is no content yet; the window then makes a node that suits its render back
    // end.
    auto* rect = dynamic_cast<QSGRectangleNode*>(nodes.content);
    if (disposed()) {
        nodes.setContent(nullptr);
        return;
    }
    if (!rect)
        rect = ctx.window->createRectangleNode();
    rect->setRect(localRect());
    rect->setColor(tinted(color_, tint(), brightness()));
    nodes.setContent(rect);
}

} // namespace platform
