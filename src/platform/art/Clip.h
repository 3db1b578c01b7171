// A symbol instance: a container with numbered frames, counted from 1. It never plays by
// itself; moving to a frame shows the children of that frame and places keyed children.
// Nested clips keep their own frame, and edits to children survive a frame change.
#pragma once

#include "platform/art/ArtContainer.h"

namespace platform {

class Clip : public ArtContainer
{
public:
    // A run-time clip with the given number of frames.
    static Ref<Clip> create(int totalFrames = 1);

    // The library symbol this instance was made from (empty for run-time clips).
    QString symbolName;

    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return currentFrame_; }
    // Clamped to 1..totalFrames.
    void gotoFrame(int frame);
    // Steps one frame forward, from the last back to the first.
    void nextFrame();
    void setTotalFrames(int frames);

    // A clip's own frame rules its children; the parent's frame only decides whether the
    // clip itself shows.
    void applyFrame(int frame) override;

private:
    int totalFrames_ = 1;
    int currentFrame_ = 1;
};

} // namespace platform
