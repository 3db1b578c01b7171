/*
 * Chooses which of a list of textures an image draws: both ways of moving end in
 * setCurrentFrame(), and drawing reads the choice back through shownTexture().
 */
#include "platform/scene/FrameClip.h"

namespace platform {

FrameClip::FrameClip(std::vector<Ref<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front())
    , fps(fps)
    , frames_(std::move(frames))
{
    for (const auto& frame : frames_)
        watch(frame);
}

void FrameClip::setCurrentFrame(int frame)
{
    frame = std::clamp(frame, 0, std::max(numFrames() - 1, 0));
    if (frame == current_)
        return;
    current_ = frame;
    markDirty(ContentDirty);
}

void FrameClip::step(int n)
{
    if (frames_.empty())
        return;
    int next = current_ + n;
    // Adding the count before the second remainder keeps backward steps in range: with 5 frames,
    // from frame 0 with n = -1, -1 % 5 is -1 and (-1 + 5) % 5 gives 4.
    if (loop)
        next = ((next % numFrames()) + numFrames()) % numFrames();
    setCurrentFrame(next);
}

const Texture* FrameClip::shownTexture() const
{
    return frames_.empty() ? nullptr : frames_[size_t(current_)].get();
}

} // namespace platform
