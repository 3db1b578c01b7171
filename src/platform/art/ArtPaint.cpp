/*
 * Draws an art tree, sending each node that needs an effect through a temporary image that is
 * processed and then drawn onto the layer below. drawRoot() and drawNode() both end in drawWith(),
 * which calls the node's paintContent(). The layer stack is shared state: painterFor() hands out
 * the top painter shifted by its layer's origin, so world coordinates mean the same at every
 * depth. drawRoot() must come first, because masks inside the tree are placed relative to its
 * root.
 */
#include "platform/art/ArtPaint.h"

#include "platform/art/ArtContainer.h"
#include "platform/base/Bitmap.h"

#include <cmath>

namespace platform {

namespace {
// Masks of masks are rare; a chain that loops stops here.
constexpr int kMaxMaskDepth = 4;
} // namespace

QRect alignedWithin(const QRectF& rect, const QRect& limit)
{
    if (!std::isfinite(rect.x()) || !std::isfinite(rect.y()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()))
        return {};
    // Cutting in floating point first keeps the values within integer range before they are
    // rounded.
    return rect.intersected(QRectF(limit)).toAlignedRect() & limit;
}

ArtPaint::ArtPaint(QPainter& painter, Bitmap* record, QRect area, bool smoothing)
    : record_(record)
    , area_(area)
    , smoothing_(smoothing)
{
    layers_.push_back({&painter, QPoint()});
}

QPainter& ArtPaint::painterFor(const QTransform& world)
{
    const Layer& top = layers_.back();
    top.painter->setTransform(world * QTransform::fromTranslate(-top.origin.x(), -top.origin.y()));
    return *top.painter;
}

void ArtPaint::drawRoot(
    const ArtNode& node, const QTransform& world, const ColorTransform& color, double alpha)
{
    root_ = &node;
    rootWorld_ = world;
    drawWith(node, world, color, alpha);
}

void ArtPaint::drawNode(const ArtNode& node, const QTransform& parentWorld)
{
    if (node.shows())
        drawWith(node, node.matrix() * parentWorld, node.colorTransform, node.alpha);
}

void ArtPaint::recordText(const QString& text, const QRectF& rect)
{
    if (recording_ && record_ && !text.trimmed().isEmpty())
        record_->addText({text, rect});
}

QTransform ArtPaint::worldOf(const ArtNode& node) const
{
    // The inverse cancels whatever lies above the root, and rootWorld_ stands in for the root's
    // own matrix, so a pass may start in the middle of a tree.
    return node.concatenatedMatrix() * root_->concatenatedMatrix().inverted() * rootWorld_;
}

void ArtPaint::drawWith(
    const ArtNode& node, const QTransform& world, const ColorTransform& color, double alpha)
{
    if (alpha <= 0)
        return;
    QPainter& painter = *layers_.back().painter;
    const bool group = dynamic_cast<const ArtContainer*>(&node) != nullptr;
    // A single leaf can take alpha as painter opacity. Overlapping children of a container would
    // show through one another: two at 0.5 would cover 0.75 where they meet, so a group is
    // flattened first.
    const bool needsLayer
        = !color.isIdentity() || !node.filters.empty() || node.mask() || (alpha < 1 && group);
    if (!needsLayer) {
        const double opacity = painter.opacity();
        painter.setOpacity(opacity * alpha);
        node.paintContent(*this, world);
        painter.setOpacity(opacity);
        return;
    }

    // Two pixels of slack for soft edges. The filters' reaches add up because each filter works on
    // the result of the one before.
    double reach = 2;
    for (const ArtFilter& f : node.filters)
        reach += filterReach(f);
    const QRect rect
        = world.mapRect(node.localBounds()).adjusted(-reach, -reach, reach, reach).toAlignedRect() & area_;
    if (rect.isEmpty())
        return;

    QImage layer(rect.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the colour transform and filters change the layer's
        // pixels.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, smoothing_);
        lp.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
        lp.setRenderHint(QPainter::TextAntialiasing, true);
        layers_.push_back({&lp, rect.topLeft()});
        node.paintContent(*this, world);
        layers_.pop_back();
    }
    if (!color.isIdentity())
        color.applyTo(layer);
    for (const ArtFilter& f : node.filters)
        applyFilter(f, layer);
    // The mask comes after the filters, so it cuts their spill as well. Past the depth limit the
    // layer is left unmasked.
    if (node.mask() && maskDepth_ < kMaxMaskDepth) {
        const QImage coverage = maskCoverage(node, world, rect);
        QPainter mp(&layer);
        mp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mp.drawImage(0, 0, coverage);
    }

    const QPoint origin = layers_.back().origin;
    // The layer already holds device pixels, so it is placed without a transform, relative to the
    // origin of the layer below.
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * alpha);
    painter.drawImage(rect.topLeft() - origin, layer);
    painter.restore();
}

QImage ArtPaint::maskCoverage(const ArtNode& masked, const QTransform& world, const QRect& rect)
{
    const Ref<ArtNode> held = masked.mask();
    const ArtNode& mask = *held;
    // A mask without a parent lies in the masked node's coordinates, hence its own matrix followed
    // by `world`.
    const QTransform maskWorld = mask.parent() ? worldOf(mask) : mask.matrix() * world;
    QImage coverage(rect.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter mp(&coverage);
    mp.setRenderHint(QPainter::Antialiasing, smoothing_);
    layers_.push_back({&mp, rect.topLeft()});
    // Saved, not simply set back to true, because masks can nest and text in them must stay
    // unrecorded.
    const bool wasRecording = recording_;
    recording_ = false;
    ++maskDepth_;
    drawWith(mask, maskWorld, ColorTransform{}, 1);
    --maskDepth_;
    recording_ = wasRecording;
    layers_.pop_back();
    return coverage;
}

} // namespace platform
