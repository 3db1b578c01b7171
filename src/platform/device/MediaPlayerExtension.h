// Plays a local video over a rectangle of the screen with its own controls, and makes
// still pictures and lengths of video files.
//
// One player at a time: a new one replaces the old. Thumbnails are made one at a time, and
// each request answers once, with thumbnailReady or thumbnailFailed, in the order asked.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/base/Callback.h"
#include "platform/device/DeviceExtension.h"

namespace platform {

class MediaPlayerExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::MediaPlayer; }

    // The rectangle is in scene pixels. Playback starts with play().
    virtual void createPlayer(const QString& path, const QRectF& viewPort, bool embeddedControls) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void resize(const QRectF& viewPort) = 0;
    // Takes the player off the screen.
    virtual void remove() = 0;
    // Removes the player and lets go of everything the extension holds.
    virtual void dispose() = 0;
    virtual bool hasPlayer() const = 0;
    virtual bool playing() const = 0;

    // The player has the video and knows its size.
    Signal<> playerReady;
    Signal<const QString&> playerError;

    virtual void generateThumbnail(const QString& path, int width, int height, int seconds) = 0;
    Signal<const QImage&> thumbnailReady;
    Signal<const QString&> thumbnailFailed;

    // The video's length in milliseconds, or -1 when the file is no video.
    virtual void measure(const QString& path, Callback<void(qint64 ms)> done) = 0;
};

} // namespace platform
