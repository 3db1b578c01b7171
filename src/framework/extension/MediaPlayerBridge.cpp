/*
 * Forwards video playback to the media player extension and puts thumbnail requests in a queue.
 * The extension's thumbnail signals name no request, so an answer is taken to belong to the front
 * of thumb_cue, and the next request goes out only after that front one is answered. play() stores
 * the rectangle before it creates the player, because the playerReady handler sizes the player
 * from it.
 */
#include "framework/extension/MediaPlayerBridge.h"

#include "framework/extension/BridgeSupport.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.MediaPlayerBridge :: ");

Ref<MediaPlayerBridge>& singleton()
{
    static Ref<MediaPlayerBridge> bridge;
    return bridge;
}

} // namespace

void MediaPlayerBridge::init()
{
    if (singleton())
        return;
    const auto& player = DeviceExtensions::instance().mediaPlayer();
    if (BridgeSupport::admit(kPrefix, player))
        singleton() = make<MediaPlayerBridge>(player);
}

bool MediaPlayerBridge::initialized()
{
    return bool(singleton());
}

MediaPlayerBridge* MediaPlayerBridge::instance()
{
    return singleton().get();
}

MediaPlayerBridge::MediaPlayerBridge(Ref<MediaPlayerExtension> extension)
    : extension_(std::move(extension))
{ }

void MediaPlayerBridge::construct()
{
    // Reads the field when the signal comes, so the player gets the rectangle of the latest
    // play().
    extension_->playerReady.connect(guarded(this, [this] { extension_->resize(viewPort); }));
}

void MediaPlayerBridge::play(const QString& path, const QRectF& rectangle)
{
    viewPort = rectangle;
    extension_->createPlayer(path, viewPort, true);
    extension_->play();
}

void MediaPlayerBridge::remove()
{
    extension_->remove();
}

void MediaPlayerBridge::pause()
{
    extension_->pause();
}

void MediaPlayerBridge::dispose()
{
    extension_->playerReady.disconnect(this);
    unsubscribeThumbs();
    extension_->dispose();
    // An instance that is not the shared one leaves the shared one alone. This step comes last,
    // since dropping the shared reference may destroy this object.
    if (singleton().get() == this)
        singleton() = nullptr;
}

void MediaPlayerBridge::getThumb(const QString& path, int width, int height, int seconds, ThumbDone onThumb)
{
    thumb_cue.push_back({path, width, height, seconds, std::move(onThumb)});
    if (!thumbsSubscribed_)
        subscribeThumbs();
    // A size of 1 means nothing was waiting, so this request goes out now. With A out, asking for
    // B makes the size 2, and B waits until answerHead() has removed A.
    if (thumb_cue.size() == 1)
        requestHead();
}

void MediaPlayerBridge::subscribeThumbs()
{
    thumbsSubscribed_ = true;
    extension_->thumbnailReady.connect(guarded(this, [this](const QImage& thumb) { answerHead(thumb); }));
    extension_->thumbnailFailed.connect(guarded(this, [this](const QString& error) {
        trace(kPrefix + QStringLiteral("No thumbnail: ") + error);
        answerHead(QImage());
    }));
}

void MediaPlayerBridge::unsubscribeThumbs()
{
    thumbsSubscribed_ = false;
    extension_->thumbnailReady.disconnect(this);
    extension_->thumbnailFailed.disconnect(this);
}

void MediaPlayerBridge::requestHead()
{
    const ThumbRequest& head = thumb_cue.front();
    extension_->generateThumbnail(head.path, head.width, head.height, head.seconds);
}

void MediaPlayerBridge::answerHead(const QImage& thumbnail)
{
    unsubscribeThumbs();
    if (thumb_cue.empty())
        return;
    // Moved out before the pop, which destroys the queue's entry while its callback is still to be
    // run.
    ThumbRequest head = std::move(thumb_cue.front());
    thumb_cue.pop_front();
    // The next request goes out before the answer is handed on, so a caller that asks again
    // from inside its callback joins the queue behind it.
    if (!thumb_cue.empty()) {
        subscribeThumbs();
        requestHead();
    }
    head.onThumb(thumbnail);
}
