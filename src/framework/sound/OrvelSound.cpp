/*
 * Scales a requested volume by one of two process-wide multipliers, builds the package address and
 * passes both to the replacement player if one is set, otherwise to the platform's.
 */
#include "framework/sound/OrvelSound.h"

#include "framework/utils/AssetFetch.h"
#include "platform/media/Sound.h"

using namespace platform;

QString OrvelSound::sound_path = QStringLiteral("lib/mp3/");

namespace {

double soundVolume = 1;
double musicVolume = 1;

OrvelSound::Player& player()
{
    // An empty function stands for the platform's player, so setting an empty one restores it.
    static OrvelSound::Player current;
    return current;
}

} // namespace

double OrvelSound::sound_volume()
{
    return soundVolume;
}
void OrvelSound::set_sound_volume(double volume)
{
    soundVolume = volume;
}
double OrvelSound::music_volume()
{
    return musicVolume;
}
void OrvelSound::set_music_volume(double volume)
{
    musicVolume = volume;
}

Ref<SoundPlayback> OrvelSound::play(const QString& file, double volume, int loops, const QString& label)
{
    double effective = volume;
    if (label == SOUND || label == MUSIC) {
        // A volume of 0.5 under a multiplier of 0.5 plays at 0.25. Other labels skip this block,
        // the test for 0 included.
        effective = volume * (label == SOUND ? soundVolume : musicVolume);
        if (effective == 0)
            return nullptr;
    }
    const QUrl url = AssetFetch::packageUrl(sound_path + file);
    if (player())
        return player()(url, effective, loops);
    return Sound::play(url, effective, loops);
}

void OrvelSound::init(const QString& mode)
{
    // Any mode other than "solo", in whatever case, selects ambient.
    Sound::setMode(mode.toLower() == SOLO ? AudioMode::Solo : AudioMode::Ambient);
}

void OrvelSound::setPlayer(Player player)
{
    ::player() = std::move(player);
}
