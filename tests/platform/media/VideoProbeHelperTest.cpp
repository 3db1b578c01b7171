// Video probes in the helper program: its answers, its failures, and that the media back
// end stays out of this process.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/base/Clock.h"
#include "platform/media/VideoProbe.h"
#include "support/AviWriter.h"
#include "support/EventLoop.h"

using namespace platform;
using namespace testing_support;

namespace {

// Adds nothing to Object; it only lends the probe callbacks an owner for guarded().
struct Owner : Object
{
};

// Keeps clips and scripts in one folder and temporary files in another, so a picture file left
// behind shows up in a plain listing of the second. The choice of helper, the TMPDIR variable and
// the running clock belong to the whole process, which is why TearDown() puts them back.
struct VideoProbeHelper : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override
    {
        // The picture files go to the app's temporary folder; here, one of the test's own.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        Clock::instance().startRealTime();
    }
    void TearDown() override
    {
        Clock::instance().stopRealTime();
        qunsetenv("TMPDIR");
        // Returns to probing in this process. A later test would otherwise inherit a helper whose
        // script went with this test's folder.
        VideoProbe::probeHere();
        flushDeferredDeletes();
    }

    // Asks for every probe before waiting, so several are pending together. Answers are appended
    // as they arrive, and callers read answer 0 as that of question 0, so they rely on answers
    // coming in the order asked. After a failed wait the list is short, hence the size checks
    // before indexing.
    QList<VideoInfo> probe(const QList<QPair<QString, VideoProbeOptions>>& asked)
    {
        QList<VideoInfo> answers;
        for (const auto& [path, options] : asked)
            VideoProbe::read(path, guarded(owner, [&](const VideoInfo& info) { answers << info; }), options);
        EXPECT_TRUE(runUntil([&] { return answers.size() == asked.size(); }));
        return answers;
    }

    // Writes an executable shell script and returns its path. It's closed before use so that the
    // text is on disk, and because Linux refuses to run a file that is still open for writing.
    QString script(const QString& name, const QByteArray& body)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file.fileName();
    }

    // Searches the list of files mapped into this process for GStreamer's libraries. Where that
    // list can't be opened, the answer is false.
    static bool mediaBackEndLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libgst");
    }

    Ref<Owner> owner = make<Owner>();
    QTemporaryDir dir;
    QTemporaryDir temp;
};

} // namespace

TEST_F(VideoProbeHelper, AnswersLengthAndPictureWithoutTheBackEndInThisProcess)
{
    // A name a shell would act on: the path must reach the helper as one argument.
    const QString clip = dir.filePath(QStringLiteral("clip $(touch taken) ;'.avi"));
    ASSERT_TRUE(AviWriter::write(clip, 20, 10, {64, 48}));
    QFile notVideo(dir.filePath(QStringLiteral("notes.avi")));
    ASSERT_TRUE(notVideo.open(QIODevice::WriteOnly));
    notVideo.write("these are words, not frames");
    notVideo.close();
    VideoProbe::useHelper(QStringLiteral(QUILLORY_VIDEO_PROBE));

    const QList<VideoInfo> answers = probe({
        {clip, {.thumbnail = true, .thumbnailSize = {32, 32}}},
        {clip, {}},
        {notVideo.fileName(), {.thumbnail = true}},
        {dir.filePath(QStringLiteral("none.avi")), {}},
    });
    ASSERT_EQ(answers.size(), 4);
    EXPECT_TRUE(answers[0].ok) << answers[0].error.toStdString();
    // 20 frames at 10 a second last 2000 ms; the margin is one and a half frames.
    EXPECT_NEAR(double(answers[0].durationMs), 2000.0, 150.0);
    EXPECT_EQ(answers[0].size, QSize(64, 48));
    // 64 by 48 fitted into 32 by 32 keeps its shape and becomes 32 by 24. It's asserted because a
    // pixel is read next.
    ASSERT_EQ(answers[0].thumbnail.size(), QSize(32, 24));
    // The first frame came across: white in its top-left quarter.
    EXPECT_GT(QColor(answers[0].thumbnail.pixel(3, 3)).lightness(), 240);
    EXPECT_TRUE(answers[1].ok) << answers[1].error.toStdString();
    EXPECT_NEAR(double(answers[1].durationMs), 2000.0, 150.0);
    EXPECT_TRUE(answers[1].thumbnail.isNull());
    EXPECT_FALSE(answers[2].ok);
    EXPECT_FALSE(answers[2].error.isEmpty());
    EXPECT_TRUE(answers[2].thumbnail.isNull());
    EXPECT_FALSE(answers[3].ok);

    // A shell would run the command in its working directory, so both the clip's folder and the
    // test's current one are checked.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("taken"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("taken")));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList())
        << "the picture files are read and deleted";
    // Checked last, when two successful probes and two failed ones have all had the chance to load
    // the libraries here.
    EXPECT_FALSE(mediaBackEndLoaded());
}

TEST_F(VideoProbeHelper, AVideoNamedLikeAnOptionIsStillTheVideo)
{
    // Names that Qt or the helper's own command line would take for options, given as a
    // path relative to where the helper runs.
    for (const QString name : {"-reverse", "-platform", "-qmljsdebugger=port:1", "--picture=x.png", "--"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(AviWriter::write(dir.filePath(name), 20, 10, {64, 48}));
        QProcess helper;
        helper.setWorkingDirectory(dir.path());
        // The "--" ends the options, so the name after it counts as the video even when it starts
        // with a dash or is "--" itself.
        helper.start(QStringLiteral(QUILLORY_VIDEO_PROBE), {QStringLiteral("--"), name});
        ASSERT_TRUE(helper.waitForFinished(30000));
        const QByteArray answer = helper.readAllStandardOutput();
        EXPECT_TRUE(answer.startsWith("video ")) << answer.toStdString();
        EXPECT_EQ(helper.exitCode(), 0);
    }
    // Taken as an option, "--picture=x.png" would have named a picture file to write.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

TEST_F(VideoProbeHelper, AHelperThatCrashesHangsOrTalksNonsenseFailsTheProbe)
{
    // A good clip, so any failure below is down to the helper.
    const QString clip = dir.filePath(QStringLiteral("clip.avi"));
    ASSERT_TRUE(AviWriter::write(clip, 20, 10, {64, 48}));
    // One script for each way a helper can go wrong, and a path where no program exists. In the
    // crash script $$ is the shell's own process number, so it kills itself; in the hanging one
    // exec puts sleep in the shell's place, so ending the helper ends the sleep too.
    const struct
    {
        const char* what;
        QString program;
    } helpers[] = {
        {"crashes", script("crashes", "kill -KILL $$")},
        // Longer than runUntil waits: only the time-out ends it in time.
        {"hangs past the time-out", script("hangs", "exec sleep 600")},
        {"answers nonsense", script("nonsense", "echo hello")},
        {"answers a length that is no number", script("badlength", "echo 'video soon 64 48'")},
        {"says it failed but exits with 0", script("confused", "echo 'failed no video'")},
        {"exits without a word", script("silent", "exit 0")},
        {"is not there", dir.filePath(QStringLiteral("missing"))},
    };
    for (const auto& helper : helpers) {
        SCOPED_TRACE(helper.what);
        VideoProbe::useHelper(helper.program, 500);
        const QList<VideoInfo> answers = probe({{clip, {.thumbnail = true}}});
        ASSERT_EQ(answers.size(), 1);
        EXPECT_FALSE(answers[0].ok);
        // Even a helper that exits without a word has to leave the caller an error text.
        EXPECT_FALSE(answers[0].error.isEmpty());
        EXPECT_TRUE(answers[0].thumbnail.isNull());
    }
    // No picture file may remain, not even after a helper that was killed or timed out.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList());
}
