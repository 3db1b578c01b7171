/*
 * Reads the font scale and gutter from the shared globals with plain fallbacks, moves and tints
 * art nodes in place, and draws clips into named sequences, keeping no state of its own.
 */
#include "app/view/chrome/ChromeArt.h"

#include <cmath>

#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"

using namespace platform;

namespace chrome {

double fontScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->font_scale() : 1.0;
}

double gutterLeft()
{
    const auto& globals = OrvelGlobals::instance;
    if (!globals || !globals->layout)
        return 0;
    const double value = globals->layout->gutter_left;
    // NaN marks a gutter that was not set and would spoil every position computed from it.
    return std::isnan(value) ? 0 : value;
}

void placeLeft(ArtNode& node, double x)
{
    // Moves by the distance between the drawn edge and x, as the edge need not lie at the node's
    // origin: at 10 with its left edge at 4, a node asked to begin at 20 goes to 26.
    node.setX(node.x() + x - node.bounds().left());
}

void placeTop(ArtNode& node, double y)
{
    node.setY(node.y() + y - node.bounds().top());
}

void tint(ArtNode& node, quint32 color)
{
    node.setTint(QColor::fromRgb(color), 1);
}

void untint(ArtNode& node)
{
    node.setTint(QColor(Qt::white), 0);
}

Ref<SpriteSequence> draw(const Ref<Clip>& clip, const QString& sequence, int first, int last,
    const Callback<void()>& onNewFrame, int pad)
{
    Ref<Clip> drawn = clip;
    if (clip->totalFrames() <= 1) {
        drawn = Clip::create();
        // The caller's clip itself goes into the holder, not a copy.
        drawn->addChild(clip);
    }
    auto result = SpriteSequence::create(drawn, first, last, std::nullopt, pad, onNewFrame);
    result->sequence = sequence;
    return result;
}

} // namespace chrome
