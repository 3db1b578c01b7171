/*
 * Probes and plays a short generated clip inside the test process, first through the probe, then
 * through the player, then through a texture fed by the player. Results arrive by callbacks while
 * runUntil() turns the event loop, so handlers are set before a clip is opened. The clip has 20
 * frames at 10 a second, which is where the expected 2000 ms come from. The sound test stands
 * apart and checks only a machine without an output.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/media/ImageCodec.h"
#include "platform/media/Sound.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoProbe.h"
#include "platform/media/VideoTexture.h"
#include "platform/net/LoopbackServer.h"
#include "support/AviWriter.h"

using namespace platform;
using namespace testing_support;

namespace {

struct Owner : Object
{
};

struct Video : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { ASSERT_TRUE(AviWriter::write(clip, 20, 10, {64, 48})); }
    void TearDown() override { flushDeferredDeletes(); }

    Ref<Owner> owner = make<Owner>();
    QTemporaryDir dir;
    // Takes its path from dir, so it has to be declared after it.
    QString clip = dir.filePath("clip.avi");
};

} // namespace

TEST_F(Video, ProbeReadsLengthAndThumbnailInOrder)
{
    // In this process, as where no helper program can be started.
    VideoProbe::probeHere();
    QList<VideoInfo> answers;
    auto collect = guarded(owner, [&](const VideoInfo& info) { answers << info; });
    VideoProbe::read(clip, collect, {.thumbnail = true, .thumbnailSize = {32, 32}});
    VideoProbe::read(dir.filePath("none.avi"), collect);
    QFile notVideo(dir.filePath("notes.avi"));
    ASSERT_TRUE(notVideo.open(QIODevice::WriteOnly));
    notVideo.write("these are words, not frames");
    notVideo.close();
    VideoProbe::read(notVideo.fileName(), collect);
    VideoProbe::read(clip, collect);
    // Four reads have been asked for and none has answered inside read(); the answers need the
    // event loop.
    EXPECT_TRUE(answers.isEmpty());

    ASSERT_TRUE(runUntil([&] { return answers.size() == 4; }));
    EXPECT_TRUE(answers[0].ok) << answers[0].error.toStdString();
    EXPECT_NEAR(double(answers[0].durationMs), 2000.0, 150.0);
    EXPECT_EQ(answers[0].thumbnail.size(), QSize(32, 24));
    // The missing file and the one without video fail in their own places, and the clip asked for
    // after them still gets its answer.
    EXPECT_FALSE(answers[1].ok);
    EXPECT_FALSE(answers[2].ok);
    EXPECT_TRUE(answers[3].ok) << answers[3].error.toStdString();
    EXPECT_NEAR(double(answers[3].durationMs), 2000.0, 150.0);
    EXPECT_TRUE(answers[3].thumbnail.isNull());
}

TEST_F(Video, PlayerDeliversFramesAndEnds)
{
    auto player = make<VideoPlayer>();
    int frames = 0;
    QSize frameSize;
    bool ended = false;
    player->onFrame = guarded(owner, [&](const QImage& frame) {
        ++frames;
        frameSize = frame.size();
    });
    // Playback starts from onReady, once the player has reported that the opened clip is ready.
    player->onReady = guarded(owner, [&] { player->play(); });
    player->onEnded = guarded(owner, [&] { ended = true; });
    player->open(QUrl::fromLocalFile(clip));

    ASSERT_TRUE(runUntil([&] { return ended; }));
    // A loose lower bound: the clip has 20 frames, but a busy machine may not show them all.
    EXPECT_GT(frames, 5);
    EXPECT_EQ(frameSize, QSize(64, 48));
    EXPECT_NEAR(double(player->duration()), 2000.0, 150.0);
    EXPECT_FALSE(player->playing());
}

TEST_F(Video, FramesBecomeTheTexturesPixelsUntilTheVideoTextureGoes)
{
    auto video = make<VideoTexture>();
    // Held apart from the video, so the texture can still be examined after the video is released.
    const Ref<Texture> texture = video->texture();
    QList<QSize> sizes;
    int changes = 0;
    bool ended = false;
    video->resized.connect(guarded(owner, [&](QSize size) { sizes << size; }));
    texture->changed.connect(guarded(owner, [&] { ++changes; }));
    video->player().onReady = guarded(owner, [&] { video->player().play(); });
    video->player().onEnded = guarded(owner, [&] { ended = true; });
    // Before the first frame the texture is 1 wide; the clip's size comes with the frames.
    EXPECT_EQ(texture->width(), 1.0);
    video->player().open(QUrl::fromLocalFile(clip));

    ASSERT_TRUE(runUntil([&] { return ended; }));
    EXPECT_GT(changes, 5);
    // One entry for the whole clip: resized tells of a new size, not of every frame.
    EXPECT_EQ(sizes, QList<QSize>{QSize(64, 48)});
    EXPECT_EQ(texture->width(), 64.0);
    EXPECT_EQ(texture->height(), 48.0);
    // The last frame: white in its top-left quarter, its own hue (40 degrees) elsewhere.
    ASSERT_NE(texture->bitmap(), nullptr);
    const QImage shown = texture->bitmap()->image();
    // The white quarter of a 64 by 48 frame is 32 by 24, so (8, 8) lies inside it and (50, 40)
    // outside.
    EXPECT_GT(QColor(shown.pixel(8, 8)).lightness(), 240);
    EXPECT_NEAR(QColor(shown.pixel(50, 40)).hsvHue(), 40, 12);

    // Gone with its owner, the video stops feeding the texture, which keeps its last frame.
    const int played = changes;
    video->player().seek(0);
    video->player().play();
    // Waits for at least two more changes, so frames are known to be flowing when the video is
    // dropped. A clip that had already ended would stay quiet anyway and prove nothing.
    ASSERT_TRUE(runUntil([&] { return changes > played + 1; }));
    const int before = changes;
    video.reset();
    flushDeferredDeletes();
    // Runs for the full limit, as the condition is never true, so a frame still on its way would
    // be counted.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(texture->width(), 64.0);
}

TEST(SoundEffects, WithoutAnOutputNothingPlaysOrIsHeld)
{
    ensureApplication();
    if (Sound::outputAvailable())
        GTEST_SKIP() << "this machine has a sound device; the check is for machines without one";
    // Objects left over from earlier tests are deleted first, so that their going can't hide one
    // kept by play().
    flushDeferredDeletes();
    const int before = liveObjectCount();
    EXPECT_EQ(Sound::play(QUrl("qrc:/sounds/click.mp3")), nullptr);
    flushDeferredDeletes();
    EXPECT_EQ(liveObjectCount(), before);
    EXPECT_EQ(Sound::play(QUrl("qrc:/sounds/click.mp3"), 0.0), nullptr);
}
