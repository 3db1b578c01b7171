// The drawing pass over an art tree, used by ArtRenderer and by the nodes' paintContent.
// Nodes with a colour transform, filters, a mask or group alpha are drawn into a layer
// of their own first, which is how those effects reach the pixels. Lives for one draw.
#pragma once

#include "platform/art/ArtNode.h"

#include <QPainter>
#include <vector>

namespace platform {

class Bitmap;

// Device rectangles of art, cut to `limit` before they become integers, so that art
// scaled out of all proportion stays harmless.
QRect alignedWithin(const QRectF& rect, const QRect& limit);

class ArtPaint
{
public:
    ArtPaint(QPainter& painter, Bitmap* record, QRect area, bool smoothing);

    // The painter of the current layer, set to draw in `world` coordinates.
    QPainter& painterFor(const QTransform& world);
    bool smoothing() const { return smoothing_; }

    // Draws the root of the pass in `world`, with the given colour transform and alpha
    // in place of its own.
    void drawRoot(const ArtNode& node, const QTransform& world, const ColorTransform& color, double alpha);
    // Draws a child when it shows, with its own transform, colour transform and alpha.
    void drawNode(const ArtNode& node, const QTransform& parentWorld);
    // Notes a drawn text and its rectangle in bitmap pixels.
    void recordText(const QString& text, const QRectF& rect);

private:
    struct Layer
    {
        QPainter* painter;
        QPoint origin;
    };
    void drawWith(const ArtNode& node, const QTransform& world, const ColorTransform& color, double alpha);
    QTransform worldOf(const ArtNode& node) const;
    QImage maskCoverage(const ArtNode& masked, const QTransform& world, const QRect& rect);

    std::vector<Layer> layers_;
    Bitmap* record_;
    QRect area_;
    bool smoothing_;
    bool recording_ = true;
    int maskDepth_ = 0;
    const ArtNode* root_ = nullptr;
    QTransform rootWorld_;
};

} // namespace platform
