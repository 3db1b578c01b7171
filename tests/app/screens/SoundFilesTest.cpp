// The sound files the app plays are in its package and decode whole. (The machines that
// test have no sound device, so the decoder runs into a file.)
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/EventLoop.h"

TEST(SoundFiles, EverySoundTheAppPlaysIsPackagedAndDecodesToAShortClip)
{
    testing_support::ensureApplication();
    Q_INIT_RESOURCE(quillory_assets);
    QTemporaryDir dir;
    for (const char* name : {"twinkle", "delete", "share_target_hit", "applause", "fireworks",
             "facebook_overlay", "close_achievement", "mission_component_off", "mission_component_on",
             "new_achievement", "scanner_beep"}) {
        SCOPED_TRACE(name);
        const QString packaged = QStringLiteral(":/lib/mp3/%1.mp3").arg(QLatin1String(name));
        const QString copy = dir.filePath(QStringLiteral("%1.mp3").arg(QLatin1String(name)));
        ASSERT_TRUE(QFile::copy(packaged, copy)) << "in the package";

        // It decodes whole, and lasts as long as a short effect should.
        QProcess decode;
        decode.start(QStringLiteral("gst-launch-1.0"),
            {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + copy,
                QStringLiteral("!"), QStringLiteral("decodebin"), QStringLiteral("!"),
                QStringLiteral("audioconvert"), QStringLiteral("!"),
                QStringLiteral("audio/x-raw,format=S16LE,channels=1,rate=44100"), QStringLiteral("!"),
                QStringLiteral("filesink"), QStringLiteral("location=") + copy + QStringLiteral(".raw")});
        ASSERT_TRUE(decode.waitForFinished(20000));
        EXPECT_EQ(decode.exitCode(), 0) << decode.readAllStandardError().toStdString();
        const double seconds = QFileInfo(copy + QStringLiteral(".raw")).size() / 2.0 / 44100;
        EXPECT_GT(seconds, 0.08);
        EXPECT_LT(seconds, 2.6);
    }
}
