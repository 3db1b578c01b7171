// Plays a local video in a native player laid over a rectangle of the screen, and makes
// still thumbnails of video files one at a time, in the order asked: each request gets
// exactly one answer.
//
// One process-wide instance, made by init() only when the media player extension is
// packaged and supported; callers test initialized() and skip video without it.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <deque>

#include "platform/base/Callback.h"
#include "platform/device/MediaPlayerExtension.h"

class MediaPlayerBridge : public platform::Object
{
public:
    using ThumbDone = platform::Callback<void(const QImage& thumbnail)>;

    static inline const QString NAMESPACE = platform::ExtensionId::MediaPlayer;

    static void init();
    static bool initialized();
    static MediaPlayerBridge* instance();

    // viewPort in the native stage's pixels; playback starts at once.
    void play(const QString& path, const QRectF& viewPort);
    void remove();
    void pause();
    // thumbnail is the caller's, or null when none could be made.
    void getThumb(const QString& path, int width, int height, int seconds, ThumbDone onThumb);
    // Lets go of the extension and forgets the instance.
    void dispose();

    QRectF viewPort;
    struct ThumbRequest
    {
        QString path;
        int width = 0;
        int height = 0;
        int seconds = 0;
        ThumbDone onThumb;
    };
    std::deque<ThumbRequest> thumb_cue;

    explicit MediaPlayerBridge(platform::Ref<platform::MediaPlayerExtension> extension);
    void construct() override;

private:
    void subscribeThumbs();
    void unsubscribeThumbs();
    void requestHead();
    void answerHead(const QImage& thumbnail);

    platform::Ref<platform::MediaPlayerExtension> extension_;
    bool thumbsSubscribed_ = false;
};
