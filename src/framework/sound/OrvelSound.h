// Short sounds from the app package, fire and forget, with one volume multiplier for
// effects and one for music. Static only: buttons, views and the member's sound setting
// (which sets the effects multiplier to 1 or 0) share it.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "platform/base/Object.h"

namespace platform {
class SoundPlayback;
}

class OrvelSound
{
public:
    static inline const QString SOUND{QStringLiteral("sound")};
    static inline const QString MUSIC{QStringLiteral("music")};
    static inline const QString AMBIENT{QStringLiteral("ambient")};
    static inline const QString SOLO{QStringLiteral("solo")};

    // Prefixed to every file name; a folder of the app package.
    static QString sound_path;

    static double sound_volume();
    static void set_sound_volume(double volume);
    static double music_volume();
    static void set_music_volume(double volume);

    // Plays sound_path + file, a new load each call. The labels "sound" and "music" scale
    // volume by their multiplier, and a product of 0 plays nothing; other labels play at
    // volume. Null when nothing plays; a missing file is simply silent.
    static platform::Ref<platform::SoundPlayback> play(
        const QString& file, double volume = 1, int loops = 0, const QString& label = SOUND);

    // The platform's audio mode: "ambient" mixes with other audio, "solo" takes it.
    static void init(const QString& mode = AMBIENT);

    // Where sounds are played; the platform's player unless a test listens instead.
    using Player
        = std::function<platform::Ref<platform::SoundPlayback>(const QUrl&, double volume, int loops)>;
    static void setPlayer(Player player);
};
