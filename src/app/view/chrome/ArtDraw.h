// Drawing a clip of library art into a named sequence at a scale, as the chrome's views do
// before packing their sequences into their own sections.
#pragma once

#include <QString>

#include "framework/textures/SpriteSequence.h"
#include "platform/art/Clip.h"

namespace art_draw {

// The clip's frames (all of them unless a range is given) at that scale. A clip of one
// frame is drawn inside a holder, so that its own scale and place count.
inline platform::Ref<SpriteSequence> drawClip(const platform::Ref<platform::Clip>& clip, double scale,
    const QString& sequence, int filter_pad = 1, int start_frame = 0, int end_frame = 0)
{
    clip->setScaleX(clip->scaleX() * scale);
    clip->setScaleY(clip->scaleY() * scale);
    platform::Ref<platform::Clip> drawn_clip = clip;
    if (clip->totalFrames() <= 1) {
        drawn_clip = platform::Clip::create();
        drawn_clip->addChild(clip);
    }
    auto drawn = SpriteSequence::create(drawn_clip, start_frame, end_frame, std::nullopt, filter_pad);
    drawn->sequence = sequence;
    return drawn;
}

} // namespace art_draw
