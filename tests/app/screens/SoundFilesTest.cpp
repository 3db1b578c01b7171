// The sound files the app plays are in its package and decode.
#include <gtest/gtest.h>

#include "platform/media/VideoPlayer.h"
#include "support/EventLoop.h"

using namespace platform;

namespace {

struct Owner : Object
{
};

} // namespace

TEST(SoundFiles, EverySoundTheAppPlaysIsPackagedAndDecodesToAShortClip)
{
    testing_support::ensureApplication();
    Q_INIT_RESOURCE(quillory_assets);
    auto owner = make<Owner>();
    for (const char* name : {"twinkle", "delete", "share_target_hit", "applause", "fireworks", "facebook_overlay",
             "close_achievement", "mission_component_off", "mission_component_on", "new_achievement",
             "scanner_beep"}) {
        SCOPED_TRACE(name);
        auto player = make<VideoPlayer>();
        bool ready = false;
        QString error;
        player->onReady = guarded(owner, [&] { ready = true; });
        player->onError = guarded(owner, [&](const QString& why) { error = why.isEmpty() ? QStringLiteral("?") : why; });
        player->open(QUrl(QStringLiteral("qrc:/lib/mp3/%1.mp3").arg(QLatin1String(name))));
        ASSERT_TRUE(testing_support::runUntil([&] { return ready || !error.isEmpty(); }, 10000));
        EXPECT_TRUE(ready) << error.toStdString();
        EXPECT_GT(player->duration(), 80);
        EXPECT_LE(player->duration(), 2600);
    }
}
