// Plays a video into pictures: every decoded frame goes to onFrame as a QImage, for the
// scene to put into a texture, so the video is drawn inside the scene like any picture.
//
// Owned by the view that shows it; the media system is made on the first open(), not
// before. Sound goes to the default output when there is one.
#pragma once

#include <QImage>
#include <QUrl>
#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace platform {

class VideoPlayer : public Object
{
public:
    Callback<void(const QImage& frame)> onFrame;
    // The length is known and play() may start.
    Action onReady;
    // Played to its end; position() then stands at the end.
    Action onEnded;
    Callback<void(const QString& why)> onError;

    void open(const QUrl& source);
    void play();
    void pause();
    // Back to the start, paused.
    void stop();
    void seek(qint64 ms);

    qint64 position() const;
    qint64 duration() const;
    bool playing() const;
    void setVolume(double volume);

    VideoPlayer();
    ~VideoPlayer() override;

private:
    struct Impl;
    void makePlayer();
    std::unique_ptr<Impl> d;
};

} // namespace platform
