#include "platform/media/VideoProbeHelper.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

#include "platform/base/Clock.h"

namespace platform {

namespace {

const QString kPicture = QStringLiteral("picture");
const QString kFit = QStringLiteral("fit");
const QString kAt = QStringLiteral("at");

QSize parseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    return {parts[0].toInt(), parts[1].toInt()};
}

// The helper's one answer; it leaves at once, so that the media back end's own teardown
// can neither hold nor spoil the answer given.
[[noreturn]] void answerAndLeave(const QByteArray& line, int code)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    ::_exit(code);
}

} // namespace

struct VideoProbeRun::Impl
{
    std::unique_ptr<QProcess> process;
    std::unique_ptr<QTemporaryFile> picture;
    std::shared_ptr<Timer> timer;
    Done done;

    void fail(const QString& why)
    {
        VideoInfo info;
        info.error = why;
        answer(info);
    }

    void onFinished(int code, QProcess::ExitStatus status)
    {
        if (status != QProcess::NormalExit) {
            fail(QStringLiteral("the video probe stopped before it answered"));
            return;
        }
        const QByteArray out = process->readAllStandardOutput();
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (code == 1 && line.startsWith("failed ")) {
            fail(QString::fromUtf8(line.mid(7)));
            return;
        }
        const QList<QByteArray> words = line.split(' ');
        bool ok[3] = {false, false, false};
        VideoInfo info;
        if (code == 0 && words.size() == 4 && words[0] == "video") {
            info.durationMs = words[1].toLongLong(&ok[0]);
            info.size = QSize(words[2].toInt(&ok[1]), words[3].toInt(&ok[2]));
        }
        if (!ok[0] || !ok[1] || !ok[2] || info.durationMs < 0 || info.size.width() < 0
            || info.size.height() < 0) {
            fail(QStringLiteral("the video probe gave no answer"));
            return;
        }
        info.ok = true;
        if (info.size.isEmpty())
            info.size = QSize();
        if (picture)
            info.thumbnail = QImage(picture->fileName(), "PNG");
        answer(info);
    }

    // Runs from the process's signals or the timer: the process is let go of later, and
    // nothing here is touched once done has run (it may destroy the run).
    void answer(const VideoInfo& info)
    {
        if (timer)
            timer->cancel();
        timer.reset();
        picture.reset();
        if (process) {
            stopProcess();
            process.release()->deleteLater();
        }
        done.fireOnce(info);
    }

    // Killed, the helper is gone at once; waiting for it only collects its exit.
    void stopProcess()
    {
        QObject::disconnect(process.get(), nullptr, nullptr, nullptr);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
};

VideoProbeRun::VideoProbeRun(const QString& program, int timeoutMs, const QString& nativePath,
    const VideoProbeOptions& options, Done done)
    : d(std::make_unique<Impl>())
{
    d->done = std::move(done);
    QStringList arguments;
    if (options.thumbnail) {
        d->picture = std::make_unique<QTemporaryFile>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("quillory-video-picture-XXXXXX.png")));
        if (d->picture->open()) {
            d->picture->close();
            arguments << QStringLiteral("--picture") << d->picture->fileName();
        } else {
            d->picture.reset();
        }
        if (!options.thumbnailSize.isEmpty())
            arguments << QStringLiteral("--fit")
                      << QStringLiteral("%1x%2")
                             .arg(options.thumbnailSize.width())
                             .arg(options.thumbnailSize.height());
        if (options.atMs > 0)
            arguments << QStringLiteral("--at") << QString::number(options.atMs);
    }
    // The path goes last, after "--", so that no file name is read as an option.
    arguments << QStringLiteral("--") << nativePath;

    d->process = std::make_unique<QProcess>();
    d->process->setProcessChannelMode(QProcess::SeparateChannels);
    d->process->setStandardInputFile(QProcess::nullDevice());
    Impl* impl = d.get();
    QObject::connect(d->process.get(), &QProcess::finished,
        [impl](int code, QProcess::ExitStatus status) { impl->onFinished(code, status); });
    // Queued: a program that cannot start is reported from inside start().
    QObject::connect(
        d->process.get(), &QProcess::errorOccurred, d->process.get(),
        [impl](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                impl->fail(QStringLiteral("the video probe did not start"));
        },
        Qt::QueuedConnection);
    d->timer = Clock::instance().after(
        timeoutMs, detached([impl] { impl->fail(QStringLiteral("the video said nothing in time")); }));
    d->process->start(program, arguments);
}

VideoProbeRun::~VideoProbeRun()
{
    if (d->timer)
        d->timer->cancel();
    if (d->process)
        d->stopProcess();
}

int runVideoProbeHelper(int argc, char** argv)
{
    // Nothing is shown; the picture is read on the processor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt takes its own options (-platform, -reverse, -session and more) from what it is
    // given, "--" or not, and a video may have such a name: it is given the program alone.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCommandLineParser parser;
    parser.addOption({kPicture, {}, QStringLiteral("file")});
    parser.addOption({kFit, {}, QStringLiteral("size")});
    parser.addOption({kAt, {}, QStringLiteral("ms")});
    parser.addPositionalArgument(QStringLiteral("video"), {});
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1)
        answerAndLeave("failed the video probe was started wrongly", 2);

    VideoProbeOptions options;
    const QString pictureFile = parser.value(kPicture);
    options.thumbnail = !pictureFile.isEmpty();
    options.thumbnailSize = parseSize(parser.value(kFit));
    options.atMs = parser.value(kAt).toLongLong();

    VideoProbe::probeHere();
    Clock::instance().startRealTime();
    VideoProbe::read(parser.positionalArguments().constFirst(),
        detached([pictureFile](const VideoInfo& info) {
            if (!info.ok)
                answerAndLeave("failed "
                        + (info.error.isEmpty() ? QStringLiteral("no video") : info.error.simplified())
                              .toUtf8(),
                    1);
            if (!info.thumbnail.isNull())
                info.thumbnail.save(pictureFile, "PNG");
            // 0 x 0 when the video did not tell its size.
            const QSize size = info.size.isValid() ? info.size : QSize(0, 0);
            answerAndLeave(QByteArrayLiteral("video ") + QByteArray::number(info.durationMs) + ' '
                    + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()),
                0);
        }),
        options);
    return QGuiApplication::exec();
}

} // namespace platform
