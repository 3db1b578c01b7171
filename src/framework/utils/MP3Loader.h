// Loads a sound file whole. Unlike its text siblings it hears only progress and transfer
// errors: a refused address ends the load through its time-out alone.
//
//   auto loader = platform::make<MP3Loader>();
//   loader->load(address, guarded(this, [](const platform::Ref<LoadedSound>& sound) { ... }));
#pragma once

#include "framework/sound/LoadedSound.h"
#include "framework/utils/TextLoader.h"
#include "platform/base/Callback.h"

class MP3Loader : public TextLoader
{
public:
    using Done = platform::Callback<void(const platform::Ref<LoadedSound>&)>;

    MP3Loader();

    // The callback runs once, after load() returns: with the sound, or with null on a
    // failure. A callback that takes no argument is called with none.
    void load(const QString& url, Done onComplete, int timeout = kDefaultTimeoutMs);

    const platform::Ref<LoadedSound>& sound() const { return result_; }

protected:
    bool accept(const QByteArray& body) override;
    void callBack(bool success) override;
    void onFetchFailed(AssetFetchFailure failure, const QString& why) override;
    QString timeoutLine() const override;

private:
    Done onComplete_;
    platform::Ref<LoadedSound> result_;
};
