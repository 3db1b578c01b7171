// What the app's overlays share in drawing themselves: the layout spacings and the font
// scale of the manifest, one library clip drawn into a named sequence, and placing a
// picture by its bounds rather than its registration point.
#pragma once

#include <QString>
#include <cmath>

#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/art/Clip.h"
#include "platform/scene/Container.h"

namespace overlay_art {

// A spacing of the manifest's layout in design pixels, 0 when it is not set.
inline double spacing(double LayoutGlobals::*field)
{
    const auto& globals = OrvelGlobals::instance;
    const double value = globals && globals->layout ? (*globals->layout).*field : LayoutGlobals::UNSET;
    return std::isnan(value) ? 0 : value;
}

inline double fontScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->font_scale() : 1.0;
}

// The clip's frames (all unless a range is given) at that scale, as the named sequence.
inline platform::Ref<SpriteSequence> draw(const platform::Ref<platform::Clip>& clip, double scale,
    const QString& sequence, int filter_pad, int start_frame = 0, int end_frame = 0)
{
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    platform::Ref<platform::Clip> drawn_clip = clip;
    // A clip of one frame is drawn in a holder, where its own scale and place count.
    if (clip->totalFrames() <= 1) {
        drawn_clip = platform::Clip::create();
        drawn_clip->addChild(clip);
    }
    auto drawn = SpriteSequence::create(drawn_clip, start_frame, end_frame, std::nullopt, filter_pad);
    drawn->sequence = sequence;
    return drawn;
}

// Moves item so that its bounds in space start at (x, y).
inline void placeByBounds(
    platform::DisplayObject& item, const platform::DisplayObject& space, double x, double y)
{
    const QRectF bounds = item.bounds(&space);
    item.setPosition(item.x() + x - bounds.left(), item.y() + y - bounds.top());
}

} // namespace overlay_art
