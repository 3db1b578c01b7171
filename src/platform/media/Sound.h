// Short sounds, fire and forget: button clicks and the effects of views.
//
// Sound::play opens the file anew on every call, so two calls overlap. A playing sound
// holds itself until it ends, is stopped or fails; keeping the returned handle is only
// needed to stop it. Nothing of the media system is made before the first sound, since the
// first player costs about as much as opening the window.
#pragma once

#include <QUrl>
#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace platform {

enum class AudioMode
{
    // Mixes with whatever else is playing and never pauses it; silenced by the phone's
    // mute switch. On a desktop every sound mixes anyway, so this changes nothing there.
    Ambient,
    // Takes the audio for itself, pausing other apps' audio on a phone.
    Solo,
};

class SoundPlayback : public Object
{
public:
    void stop();
    bool playing() const;
    void setVolume(double volume);
    // Runs once the sound has played to its end (not on stop or failure).
    Action onEnded;

    SoundPlayback();
    ~SoundPlayback() override;

private:
    friend class Sound;
    struct Impl;
    void start(const QUrl& source, double volume, int loops);
    void end(bool reachedEnd);

    std::unique_ptr<Impl> d;
    Ref<SoundPlayback> keepAlive_;
};

class Sound
{
public:
    static void setMode(AudioMode mode);
    static AudioMode mode();
    // False where there is no audio device (a test machine): play then gives nothing.
    static bool outputAvailable();
    // loops: how often to repeat after the first time; -1 for ever. volume from 0 to 1.
    static Ref<SoundPlayback> play(const QUrl& source, double volume = 1.0, int loops = 0);
};

} // namespace platform
