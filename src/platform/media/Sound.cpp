/*
 * Plays sounds through a QMediaPlayer and a QAudioOutput made anew for each play. Sound::play
 * turns down requests with no volume or no audio device, then start sets up the player and stores
 * a reference to the playback itself in keepAlive_. End of media, invalid media, an error and stop
 * all lead to end, which releases that reference.
 */
#include "platform/media/Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace platform {

namespace {
AudioMode currentMode = AudioMode::Ambient;
} // namespace

struct SoundPlayback::Impl
{
    QMediaPlayer player;
    QAudioOutput output;
    bool ended = false;
};

SoundPlayback::SoundPlayback() = default;

SoundPlayback::~SoundPlayback()
{
    if (d) {
        // Cut off before stop, so that no status signal calls back into an object being destroyed.
        QObject::disconnect(&d->player, nullptr, nullptr, nullptr);
        d->player.stop();
    }
}

void SoundPlayback::start(const QUrl& source, double volume, int loops)
{
    d = std::make_unique<Impl>();
    d->player.setAudioOutput(&d->output);
    d->output.setVolume(float(std::clamp(volume, 0.0, 1.0)));
    // QMediaPlayer counts total plays while loops counts repeats: 0 gives 1 play, 2 gives 3, and a
    // negative number repeats for ever.
    d->player.setLoops(loops < 0 ? QMediaPlayer::Infinite : loops + 1);
    QObject::connect(&d->player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            end(true);
        else if (status == QMediaPlayer::InvalidMedia)
            end(false);
    });
    QObject::connect(&d->player, &QMediaPlayer::errorOccurred, [this] { end(false); });
    d->player.setSource(source);
    d->player.play();
    keepAlive_ = self<SoundPlayback>();
}

void SoundPlayback::end(bool reachedEnd)
{
    // An error and InvalidMedia can both arrive for one failure; the first ends the playback and
    // later ones stop here.
    if (!d || d->ended)
        return;
    d->ended = true;
    Ref<SoundPlayback> self = std::move(keepAlive_);
    if (reachedEnd)
        onEnded.fireOnce();
}

void SoundPlayback::stop()
{
    if (d && !d->ended)
        d->player.stop();
    onEnded.reset();
    end(false);
}

bool SoundPlayback::playing() const
{
    return d && !d->ended && d->player.playbackState() == QMediaPlayer::PlayingState;
}

void SoundPlayback::setVolume(double volume)
{
    if (d)
        d->output.setVolume(float(std::clamp(volume, 0.0, 1.0)));
}

void Sound::setMode(AudioMode mode)
{
    // Desktop audio servers mix every stream; the phones' audio sessions are set by the
    // device layer from this value.
    currentMode = mode;
}

AudioMode Sound::mode()
{
    return currentMode;
}

bool Sound::outputAvailable()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

Ref<SoundPlayback> Sound::play(const QUrl& source, double volume, int loops)
{
    // Callers must expect a null handle, also for a volume of 0.
    if (volume <= 0 || !outputAvailable())
        return nullptr;
    auto playback = make<SoundPlayback>();
    playback->start(source, volume, loops);
    return playback;
}

} // namespace platform
