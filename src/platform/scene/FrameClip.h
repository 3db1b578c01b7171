// An image that shows one of several textures: the frames of a button's states or of an
// animation. Frames count from 0. The clip never plays itself: its owner sets the frame
// or steps it from a frame handler, at the clip's fps if it likes.
#pragma once

#include <vector>

#include "platform/scene/Image.h"

namespace platform {

class FrameClip : public Image
{
public:
    explicit FrameClip(std::vector<Ref<Texture>> frames, double fps = 60);

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    // Clamped to the frames there are.
    void setCurrentFrame(int frame);
    // Moves on by n frames, from the last back to the first when looping.
    void step(int n = 1);
    bool loop = true;
    double fps;

    const std::vector<Ref<Texture>>& frames() const { return frames_; }

protected:
    const Texture* shownTexture() const override;

private:
    std::vector<Ref<Texture>> frames_;
    int current_ = 0;
};

} // namespace platform
