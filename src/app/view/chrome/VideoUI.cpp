/*
 * Plays one video file in the native player above the overlay's buttons and ends by deleting it or
 * just closing. build() stores the path and callback, wires both buttons and the Android back
 * button, then starts the film; deleteVideo() finishes through close(), which takes the native
 * player away before the content fades.
 */
#include "app/view/chrome/VideoUI.h"

#include "app/view/chrome/OverlayArt.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/DisplayServices.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;

VideoUI::VideoUI(const QJsonObject& entry)
    : PreviewOverlay(entry)
{ }

void VideoUI::build(const BuildArguments& args)
{
    build(args.value<QString>(0), args.value<Action>(1));
}

void VideoUI::build(const QString& video_path, Action onDelete)
{
    videoPath_ = video_path;
    onDelete_ = std::move(onDelete);
    setOnAndroidBackButton(guarded(this, [this] { close(); }));
    addButtons(guarded(this, [this] { deleteVideo(); }), guarded(this, [this] { close(); }));
    play();
}

void VideoUI::play()
{
    const auto container = DisplayServices::application_container.lock();
    const double offset = container ? container->y() : 0;
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    // The film gets the room above the buttons less one gutter: with the buttons at 800 and a
    // gutter of 20 it is 780 high, and never below 0.
    playerRect_ = QRectF(0, offset, stage_width(), std::max(0.0, buttonsTop() - gutterLeft));
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->play(videoPath_, playerRect_);
}

void VideoUI::deleteVideo()
{
    if (closing())
        return;
    // A file already gone is no reason to keep the member here.
    LocalFileUtils::deleteFile(LocalFileUtils::storagePath(videoPath_));
    if (onDelete_) {
        // Moved out and cleared before the call, so the opener is told once at most, even if its
        // callback leads back here.
        const Action deleted = std::move(onDelete_);
        onDelete_ = {};
        deleted();
    }
    close();
    OrvelSound::play(DELETE_SOUND);
}

void VideoUI::close()
{
    if (closing())
        return;
    setOnAndroidBackButton({});
    tweenOutBackground();
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->remove();
    fadeOutContent();
}

void VideoUI::onRemove()
{
    OrvelUIOverlay::onRemove();
    SwipeScrollControl::enableAll();
}
