// A sound file that has been loaded whole (a configuration asset), ready to be played as
// often as wanted. Held by whoever loaded it; each play is a playback of its own.
#pragma once

#include <QByteArray>
#include <QUrl>

#include "platform/base/Object.h"

namespace platform {
class SoundPlayback;
}

class LoadedSound : public platform::Object
{
public:
    LoadedSound(QUrl url, QByteArray bytes);

    const QUrl& url() const { return url_; }
    qint64 bytesTotal() const { return bytes_.size(); }

    // The platform's handle of the playing sound; null where nothing plays.
    platform::Ref<platform::SoundPlayback> play(double volume = 1, int loops = 0) const;

private:
    QUrl url_;
    QByteArray bytes_;
};
