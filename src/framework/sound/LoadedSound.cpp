/*
 * Plays a sound from its address; the bytes held beside it only give the size here.
 */
#include "framework/sound/LoadedSound.h"

#include "platform/media/Sound.h"

using namespace platform;

LoadedSound::LoadedSound(QUrl url, QByteArray bytes)
    : url_(std::move(url))
    , bytes_(std::move(bytes))
{ }

Ref<SoundPlayback> LoadedSound::play(double volume, int loops) const
{
    return Sound::play(url_, volume, loops);
}
