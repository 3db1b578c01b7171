// Small pieces the entry screens (splash, welcome, why-join) share: the layout spacings of
// the manifest in design pixels, and drawing one library clip into a named sequence.
#pragma once

#include <QString>
#include <cmath>

#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/art/Clip.h"

namespace entry_screens {

inline const LayoutGlobals& layout()
{
    static const LayoutGlobals none;
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->layout ? *globals->layout : none;
}

// A spacing of the manifest's layout, 0 when it is not set.
inline double spacing(double LayoutGlobals::*field)
{
    const double value = layout().*field;
    return std::isnan(value) ? 0 : value;
}

inline double fontScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->font_scale() : 1.0;
}

// The clip's frames (all of them unless one frame is asked) at that scale, named sequence.
inline platform::Ref<SpriteSequence> drawClip(const platform::Ref<platform::Clip>& clip, double scale,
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

} // namespace entry_screens
