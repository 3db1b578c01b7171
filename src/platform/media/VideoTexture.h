// A video shown inside the scene: a texture whose pixels are the player's current frame,
// so an Image of texture() plays the video like any other picture and masks, tints and
// moves with the rest of the tree.
//
// Owned by the view that shows the video. The texture lives on with whoever shows it and
// keeps the last frame once the video texture is gone; the player stops with it.
#pragma once

#include <QSize>

#include "platform/base/Object.h"
#include "platform/base/Signal.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Texture.h"

namespace platform {

class VideoTexture : public Object
{
public:
    VideoTexture();

    // Open, play, pause and seek here; onReady, onEnded and onError are the owner's to set.
    // Its onFrame feeds the texture and is not to be replaced.
    VideoPlayer& player() { return *player_; }
    // One transparent pixel until the first frame arrives.
    const Ref<Texture>& texture() const { return texture_; }
    // The size of the last frame put into the texture; empty before the first.
    QSize frameSize() const { return frameSize_; }

    // Raised when a frame of a new size arrives (the first one included), so that what
    // shows the texture can fit itself to it (Image::readjustSize).
    Signal<QSize> resized;

private:
    void show(const QImage& frame);

    Ref<VideoPlayer> player_;
    Ref<Texture> texture_;
    QSize frameSize_;
};

} // namespace platform
