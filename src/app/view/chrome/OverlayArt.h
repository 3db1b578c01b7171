// What the app's overlays add to the chrome's drawing helpers: any layout spacing of the
// manifest, a clip drawn at a scale, and placing a display object by its bounds rather than
// its registration point.
#pragma once

#include <QString>
#include <cmath>

#include "app/view/chrome/ChromeArt.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "platform/scene/Container.h"

namespace overlay_art {

using chrome::fontScale;

// A spacing of the manifest's layout in design pixels, 0 when it is not set.
inline double spacing(double LayoutGlobals::*field)
{
    const auto& globals = OrvelGlobals::instance;
    const double value = globals && globals->layout ? (*globals->layout).*field : LayoutGlobals::UNSET;
    return std::isnan(value) ? 0 : value;
}

// The clip's frames (all unless a range is given) at that scale, as the named sequence.
inline platform::Ref<SpriteSequence> draw(const platform::Ref<platform::Clip>& clip, double scale,
    const QString& sequence, int filter_pad, int start_frame = 0, int end_frame = 0)
{
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    return chrome::draw(clip, sequence, start_frame, end_frame, {}, filter_pad);
}

// Moves item so that its bounds in space start at (x, y).
inline void placeByBounds(
    platform::DisplayObject& item, const platform::DisplayObject& space, double x, double y)
{
    const QRectF bounds = item.bounds(&space);
    item.setPosition(item.x() + x - bounds.left(), item.y() + y - bounds.top());
}

} // namespace overlay_art
