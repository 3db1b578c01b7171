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

using namespace platform;
using namespace testing_support;

namespace {

struct Owner : Object
{
};

// Writes a small Motion-JPEG AVI: enough of a video for the decoder, made from QImages.
class AviWriter
{
public:
    static bool write(const QString& path, int frames, int fps, QSize size)
    {
        QList<QByteArray> jpegs;
        for (int i = 0; i < frames; ++i) {
            QImage frame(size, QImage::Format_RGB32);
            frame.fill(QColor::fromHsv((i * 40) % 360, 200, 220));
            QPainter(&frame).fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::white);
            jpegs << ImageCodec::encodeJpeg(frame, 85);
        }

        QByteArray movi = "movi";
        QByteArray index;
        for (const QByteArray& jpeg : jpegs) {
            index += "00dc" + le(0x10) + le(quint32(movi.size())) + le(quint32(jpeg.size()));
            movi += chunk("00dc", jpeg);
        }
        const quint32 w = quint32(size.width()), h = quint32(size.height());
        QByteArray avih = le(1000000 / fps) + le(0) + le(0) + le(0x10) + le(quint32(frames)) + le(0) + le(1)
            + le(1 << 20) + le(w) + le(h) + QByteArray(16, '\0');
        QByteArray strh = "vidsMJPG" + le(0) + le(0) + le(0) + le(1) + le(quint32(fps)) + le(0)
            + le(quint32(frames)) + le(1 << 20) + le(0xFFFFFFFF) + le(0) + le16(0) + le16(0)
            + le16(quint16(w)) + le16(quint16(h));
        QByteArray strf
            = le(40) + le(w) + le(h) + le16(1) + le16(24) + "MJPG" + le(w * h * 3) + QByteArray(16, '\0');
        const QByteArray strl = "strl" + chunk("strh", strh) + chunk("strf", strf);
        const QByteArray hdrl = "hdrl" + chunk("avih", avih) + chunk("LIST", strl);
        const QByteArray riff = "AVI " + chunk("LIST", hdrl) + chunk("LIST", movi) + chunk("idx1", index);

        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(chunk("RIFF", riff)) > 0;
    }

private:
    static QByteArray le(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le16(quint16 v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray chunk(const char* id, const QByteArray& data)
    {
        QByteArray out = QByteArray(id, 4) + le(quint32(data.size())) + data;
        if (data.size() % 2)
            out += '\0';
        return out;
    }
};

struct Video : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { ASSERT_TRUE(AviWriter::write(clip, 20, 10, {64, 48})); }
    void TearDown() override { flushDeferredDeletes(); }

    Ref<Owner> owner = make<Owner>();
    QTemporaryDir dir;
    QString clip = dir.filePath("clip.avi");
};

} // namespace

TEST_F(Video, ProbeReadsLengthAndThumbnailInOrder)
{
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
    EXPECT_TRUE(answers.isEmpty());

    ASSERT_TRUE(runUntil([&] { return answers.size() == 4; }));
    EXPECT_TRUE(answers[0].ok) << answers[0].error.toStdString();
    EXPECT_NEAR(double(answers[0].durationMs), 2000.0, 150.0);
    EXPECT_EQ(answers[0].thumbnail.size(), QSize(32, 24));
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
    player->onReady = guarded(owner, [&] { player->play(); });
    player->onEnded = guarded(owner, [&] { ended = true; });
    player->open(QUrl::fromLocalFile(clip));

    ASSERT_TRUE(runUntil([&] { return ended; }));
    EXPECT_GT(frames, 5);
    EXPECT_EQ(frameSize, QSize(64, 48));
    EXPECT_NEAR(double(player->duration()), 2000.0, 150.0);
    EXPECT_FALSE(player->playing());
}

TEST_F(Video, FramesBecomeTheTexturesPixelsUntilTheVideoTextureGoes)
{
    auto video = make<VideoTexture>();
    const Ref<Texture> texture = video->texture();
    QList<QSize> sizes;
    int changes = 0;
    bool ended = false;
    video->resized.connect(guarded(owner, [&](QSize size) { sizes << size; }));
    texture->changed.connect(guarded(owner, [&] { ++changes; }));
    video->player().onReady = guarded(owner, [&] { video->player().play(); });
    video->player().onEnded = guarded(owner, [&] { ended = true; });
    EXPECT_EQ(texture->width(), 1.0);
    video->player().open(QUrl::fromLocalFile(clip));

    ASSERT_TRUE(runUntil([&] { return ended; }));
    EXPECT_GT(changes, 5);
    EXPECT_EQ(sizes, QList<QSize>{QSize(64, 48)});
    EXPECT_EQ(texture->width(), 64.0);
    EXPECT_EQ(texture->height(), 48.0);
    // The last frame: white in its top-left quarter, its own hue (40 degrees) elsewhere.
    ASSERT_NE(texture->bitmap(), nullptr);
    const QImage shown = texture->bitmap()->image();
    EXPECT_GT(QColor(shown.pixel(8, 8)).lightness(), 240);
    EXPECT_NEAR(QColor(shown.pixel(50, 40)).hsvHue(), 40, 12);

    // Gone with its owner, the video stops feeding the texture, which keeps its last frame.
    const int played = changes;
    video->player().seek(0);
    video->player().play();
    ASSERT_TRUE(runUntil([&] { return changes > played + 1; }));
    const int before = changes;
    video.reset();
    flushDeferredDeletes();
    runUntil([] { return false; }, 300);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(texture->width(), 64.0);
}

TEST(SoundEffects, WithoutAnOutputNothingPlaysOrIsHeld)
{
    ensureApplication();
    if (Sound::outputAvailable())
        GTEST_SKIP() << "this machine has a sound device; the check is for machines without one";
    flushDeferredDeletes();
    const int before = liveObjectCount();
    EXPECT_EQ(Sound::play(QUrl("qrc:/sounds/click.mp3")), nullptr);
    flushDeferredDeletes();
    EXPECT_EQ(liveObjectCount(), before);
    EXPECT_EQ(Sound::play(QUrl("qrc:/sounds/click.mp3"), 0.0), nullptr);
}
