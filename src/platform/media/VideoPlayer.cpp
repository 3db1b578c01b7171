/*
 * Drives a QMediaPlayer whose frames land in a QVideoSink and leave as QImages through onFrame.
 * The first open builds the player, the sink and, where a device exists, the audio output through
 * makePlayer; later opens reuse them and change the source alone. Until then the playback controls
 * do nothing and the queries give 0 or false. Player signals are turned into onReady, onEnded and
 * onError.
 */
#include "platform/media/VideoPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

struct VideoPlayer::Impl
{
    // Declared in this order so that the player goes first.
    std::unique_ptr<QVideoSink> sink;
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
    // Kept apart from the output, so that a volume set before the first open is applied when
    // makePlayer builds the output.
    double volume = 1.0;
};

VideoPlayer::VideoPlayer()
    : d(std::make_unique<Impl>())
{ }

VideoPlayer::~VideoPlayer()
{
    if (d->player) {
        // The handlers capture this, so they are cut off before stop can raise another signal.
        QObject::disconnect(d->player.get(), nullptr, nullptr, nullptr);
        QObject::disconnect(d->sink.get(), nullptr, nullptr, nullptr);
        d->player->stop();
    }
}

void VideoPlayer::makePlayer()
{
    if (d->player)
        return;
    d->sink = std::make_unique<QVideoSink>();
    d->player = std::make_unique<QMediaPlayer>();
    // Without an audio device output stays null and the video plays silently; setVolume then just
    // records the value.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        d->output = std::make_unique<QAudioOutput>();
        d->output->setVolume(float(d->volume));
        d->player->setAudioOutput(d->output.get());
    }
    d->player->setVideoSink(d->sink.get());

    QObject::connect(d->sink.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
        if (frame.isValid() && onFrame)
            onFrame(frame.toImage());
    });
    QObject::connect(d->player.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia)
            onReady();
        else if (s == QMediaPlayer::EndOfMedia)
            onEnded();
        else if (s == QMediaPlayer::InvalidMedia)
            onError(d->player->errorString());
    });
    QObject::connect(d->player.get(), &QMediaPlayer::errorOccurred,
        [this](QMediaPlayer::Error, const QString& why) { onError(why); });
}

void VideoPlayer::open(const QUrl& source)
{
    makePlayer();
    d->player->setSource(source);
}

void VideoPlayer::play()
{
    if (d->player)
        d->player->play();
}

void VideoPlayer::pause()
{
    if (d->player)
        d->player->pause();
}

void VideoPlayer::stop()
{
    if (d->player)
        d->player->stop();
}

void VideoPlayer::seek(qint64 ms)
{
    // A negative time goes to the start: -500 becomes 0. Before the first open the request is
    // dropped, not remembered.
    if (d->player)
        d->player->setPosition(std::max<qint64>(ms, 0));
}

qint64 VideoPlayer::position() const
{
    return d->player ? d->player->position() : 0;
}

qint64 VideoPlayer::duration() const
{
    return d->player ? d->player->duration() : 0;
}

bool VideoPlayer::playing() const
{
    return d->player && d->player->playbackState() == QMediaPlayer::PlayingState;
}

void VideoPlayer::setVolume(double volume)
{
    d->volume = std::clamp(volume, 0.0, 1.0);
    if (d->output)
        d->output->setVolume(float(d->volume));
}

} // namespace platform
