#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/sound/OrvelSound.h"
#include "platform/media/Sound.h"

using namespace platform;

namespace {

struct Played
{
    QUrl url;
    double volume;
    int loops;
};

struct Sounds : ::testing::Test
{
    void SetUp() override
    {
        OrvelSound::setPlayer([this](const QUrl& url, double volume, int loops) {
            played.push_back({url, volume, loops});
            return make<SoundPlayback>();
        });
    }
    void TearDown() override
    {
        OrvelSound::setPlayer({});
        OrvelSound::set_sound_volume(1);
        OrvelSound::set_music_volume(1);
        flushDeferredDeletes();
    }
    std::vector<Played> played;
};

} // namespace

TEST_F(Sounds, LabelsScaleTheVolumeAndSilenceOpensNothing)
{
    struct Row
    {
        double soundVolume, musicVolume, volume;
        QString label;
        std::optional<double> played;
    };
    const Row table[] = {
        {1, 1, 0.5, OrvelSound::SOUND, 0.5},
        {0, 1, 1, OrvelSound::SOUND, std::nullopt},
        {0, 0.5, 0.8, OrvelSound::MUSIC, 0.4},
        {1, 0, 0.6, OrvelSound::MUSIC, std::nullopt},
        {1, 1, 0, OrvelSound::SOUND, std::nullopt},
        {0, 0, 0.3, "voice", 0.3},
    };
    for (const auto& row : table) {
        played.clear();
        OrvelSound::set_sound_volume(row.soundVolume);
        OrvelSound::set_music_volume(row.musicVolume);
        const auto handle = OrvelSound::play("click.mp3", row.volume, 0, row.label);
        SCOPED_TRACE(row.label.toStdString() + " at " + std::to_string(row.volume));
        if (!row.played) {
            EXPECT_FALSE(handle);
            EXPECT_TRUE(played.empty()) << "no file is opened";
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(handle);
        EXPECT_DOUBLE_EQ(played[0].volume, *row.played);
    }
}

TEST_F(Sounds, EachPlayIsANewLoadOfAPackagedFile)
{
    OrvelSound::play("click.mp3", 1, 2);
    OrvelSound::play("click.mp3");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].url, QUrl("qrc:/lib/mp3/click.mp3"));
    EXPECT_EQ(played[0].loops, 2);
    EXPECT_EQ(played[1].url, played[0].url);

    OrvelSound::init();
    EXPECT_EQ(Sound::mode(), AudioMode::Ambient);
    OrvelSound::init(OrvelSound::SOLO);
    EXPECT_EQ(Sound::mode(), AudioMode::Solo);
    OrvelSound::init();
}
