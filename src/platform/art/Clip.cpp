#include "platform/art/Clip.h"

namespace platform {

Ref<Clip> Clip::create(int totalFrames)
{
    auto clip = make<Clip>();
    clip->setTotalFrames(totalFrames);
    return clip;
}

void Clip::setTotalFrames(int frames)
{
    totalFrames_ = std::max(1, frames);
    if (currentFrame_ > totalFrames_)
        gotoFrame(totalFrames_);
}

void Clip::gotoFrame(int frame)
{
    currentFrame_ = std::clamp(frame, 1, totalFrames_);
    applyFrameToChildren(currentFrame_);
}

void Clip::nextFrame()
{
    gotoFrame(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
}

void Clip::applyFrame(int frame)
{
    // Past the container on purpose: its children follow this clip's frame, not the parent's.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    ArtNode::applyFrame(frame);
}

} // namespace platform
