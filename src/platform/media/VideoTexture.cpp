#include "platform/media/VideoTexture.h"

namespace platform {

namespace {
QImage transparentPixel()
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    return pixel;
}
} // namespace

VideoTexture::VideoTexture()
    : player_(make<VideoPlayer>())
    // Every frame replaces the pixels, and a paused video must still come back after a
    // lost context, so the last frame is kept.
    , texture_(Texture::fromImage(transparentPixel(), KeepPixels::Yes))
{
    player_->onFrame = guarded(guard(), [this](const QImage& frame) { show(frame); });
}

void VideoTexture::show(const QImage& frame)
{
    if (frame.isNull())
        return;
    texture_->update(frame);
    if (frame.size() != frameSize_) {
        frameSize_ = frame.size();
        resized.emit(frameSize_);
    }
}

} // namespace platform
