/*
 * Reads length, size and an optional thumbnail from local videos, one probe at a time. A probe
 * joins the waiting queue in read, and startNextSoon takes the front one on a later event loop
 * turn when probeRunning is false. It then goes from begin to a helper process through
 * VideoProbeRun or, without a helper, to a QMediaPlayer in beginHere. Success, failure, timeout
 * and cancel all meet in finish, which frees the turn. The queue, the running flag and the helper
 * choice are shared by the whole process without a lock, so these calls belong on one thread.
 */
#include "platform/media/VideoProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <deque>
#include <optional>

#include "platform/base/Clock.h"
#include "platform/media/VideoProbeHelper.h"

namespace platform {

namespace {

// A stream that never reports anything must not hold the queue for ever.
constexpr int kProbeTimeoutMs = 15000;

std::deque<Ref<VideoProbe>>& waiting()
{
    static std::deque<Ref<VideoProbe>> queue;
    return queue;
}
// Set by begin and cleared by finish of the same probe; while it is true, startNextSoon leaves the
// queue alone.
bool probeRunning = false;

struct Helper
{
    QString program; // empty: probes run here
    int timeoutMs = VideoProbe::kHelperTimeoutMs;
};

// Chosen on the first probe unless set before.
std::optional<Helper>& chosenHelper()
{
    static std::optional<Helper> helper;
    return helper;
}

const Helper& helper()
{
    auto& chosen = chosenHelper();
    if (!chosen) {
        const QFileInfo beside(
            QDir(QCoreApplication::applicationDirPath()).filePath(VideoProbe::kHelperName));
        // Looked up once and kept. An empty name, when no executable file lies beside the app,
        // means probing in this process.
        chosen = Helper{beside.isFile() && beside.isExecutable() ? beside.filePath() : QString()};
    }
    return *chosen;
}

} // namespace

const QString VideoProbe::kHelperName = QStringLiteral("quillory-video-probe");

void VideoProbe::useHelper(const QString& program, int timeoutMs)
{
    // Read when a probe begins, so probes already waiting in the queue follow the new choice too.
    chosenHelper() = Helper{program, timeoutMs};
}

void VideoProbe::probeHere()
{
    chosenHelper() = Helper{};
}

// On a later turn, so that done never runs inside read() and a finished probe's player has
// left the call stack before the next one starts.
void VideoProbe::startNextSoon()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // Several of these turns can be pending, from read and from finish, so the state is
        // checked again here.
        if (probeRunning || waiting().empty())
            return;
        Ref<VideoProbe> next = std::move(waiting().front());
        waiting().pop_front();
        next->begin();
    });
}

struct VideoProbe::Impl
{
    QString path;
    VideoProbeOptions options;
    std::unique_ptr<QMediaPlayer> player;
    std::unique_ptr<QVideoSink> sink;
    std::unique_ptr<VideoProbeRun> run;
    std::shared_ptr<Timer> timer;
    VideoInfo info;
    bool loaded = false;
    bool ended = false;
    // True while this probe has the turn; a waiting probe that is cancelled must not clear
    // probeRunning for another.
    bool running = false;
};

VideoProbe::VideoProbe()
    : d(std::make_unique<Impl>())
{ }

VideoProbe::~VideoProbe()
{
    if (d->player)
        QObject::disconnect(d->player.get(), nullptr, nullptr, nullptr);
    if (d->sink)
        QObject::disconnect(d->sink.get(), nullptr, nullptr, nullptr);
}

Ref<VideoProbe> VideoProbe::read(const QString& nativePath, Done done, VideoProbeOptions options)
{
    auto probe = make<VideoProbe>();
    probe->d->path = nativePath;
    probe->d->options = options;
    probe->done_ = std::move(done);
    probe->keepAlive_ = probe;
    waiting().push_back(probe);
    startNextSoon();
    return probe;
}

void VideoProbe::begin()
{
    probeRunning = true;
    d->running = true;
    if (!QFileInfo(d->path).isFile()) {
        finish(false, QStringLiteral("no such file"));
        return;
    }
    const Helper& chosen = helper();
    if (chosen.program.isEmpty()) {
        beginHere();
        return;
    }
    d->run = std::make_unique<VideoProbeRun>(
        chosen.program, chosen.timeoutMs, d->path, d->options, guarded(this, [this](const VideoInfo& info) {
            d->info = info;
            finish(info.ok, info.error);
        }));
}

void VideoProbe::beginHere()
{
    d->player = std::make_unique<QMediaPlayer>();
    d->sink = std::make_unique<QVideoSink>();
    d->player->setVideoSink(d->sink.get());
    QObject::connect(d->player.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::InvalidMedia) {
            finish(false, d->player->errorString());
        } else if (s == QMediaPlayer::LoadedMedia && !d->loaded) {
            // Keeps a repeated LoadedMedia from seeking and starting again.
            d->loaded = true;
            if (!d->options.thumbnail && d->player->duration() > 0) {
                finish(true);
                return;
            }
            // The decoder runs for the frame (and, for some files, for the length).
            if (d->options.atMs > 0)
                d->player->setPosition(d->options.atMs);
            d->player->play();
        } else if (s == QMediaPlayer::EndOfMedia) {
            // Reaching the end without a usable frame still succeeds once loaded, so the thumbnail
            // may be null although ok is true.
            finish(d->loaded);
        }
    });
    QObject::connect(d->player.get(), &QMediaPlayer::errorOccurred,
        [this](QMediaPlayer::Error, const QString& text) { finish(false, text); });
    QObject::connect(d->player.get(), &QMediaPlayer::durationChanged, [this](qint64 ms) {
        if (ms > 0 && d->loaded && !d->options.thumbnail)
            finish(true);
    });
    QObject::connect(d->sink.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
        if (frame.isValid())
            onFrame(frame.toImage());
    });
    // Shorter than the 20000 ms a helper process gets by default, so a probe inside the helper can
    // report its own timeout before the helper is killed.
    d->timer = Clock::instance().after(kProbeTimeoutMs,
        guarded(this, [this] { finish(false, QStringLiteral("the video said nothing in time")); }));
    d->player->setSource(QUrl::fromLocalFile(d->path));
}

void VideoProbe::onFrame(const QImage& frame)
{
    if (d->ended || frame.isNull())
        return;
    if (d->options.thumbnail && d->info.thumbnail.isNull()) {
        // The frame's size stands until finish finds a valid resolution in the metadata, which
        // then replaces it.
        d->info.size = frame.size();
        // A 1920 x 1080 frame asked to fit 320 x 320 becomes 320 x 180.
        d->info.thumbnail = d->options.thumbnailSize.isEmpty()
            ? frame
            : frame.scaled(d->options.thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    finish(true);
}

void VideoProbe::finish(bool ok, const QString& error)
{
    if (d->ended)
        return;
    // Set before the teardown below, since a signal raised by stopping the player could otherwise
    // come back here and answer twice.
    d->ended = true;
    if (d->timer)
        d->timer->cancel();
    if (d->player) {
        // The larger of two sources wins, as either may be unset: 0 from the player and 5000 from
        // the metadata gives 5000.
        if (d->info.durationMs <= 0)
            d->info.durationMs = std::max<qint64>(
                d->player->duration(), d->player->metaData().value(QMediaMetaData::Duration).toLongLong());
        const QSize resolution = d->player->metaData().value(QMediaMetaData::Resolution).toSize();
        if (resolution.isValid())
            d->info.size = resolution;
        QObject::disconnect(d->player.get(), nullptr, nullptr, nullptr);
        QObject::disconnect(d->sink.get(), nullptr, nullptr, nullptr);
        d->player->stop();
        // The player may still be inside the call that brought us here.
        QMediaPlayer* player = d->player.release();
        QVideoSink* sink = d->sink.release();
        // As the sink's child the player is deleted along with it, so one deleteLater covers both.
        player->setParent(sink);
        sink->deleteLater();
    }
    // The run has answered (from its last step, which touches nothing after) or ends here
    // unanswered, its helper killed.
    d->run.reset();
    d->info.ok = ok;
    d->info.error = error;

    if (d->running) {
        d->running = false;
        probeRunning = false;
        startNextSoon();
    }
    Ref<VideoProbe> self = std::move(keepAlive_);
    done_.fireOnce(d->info);
}

void VideoProbe::cancel()
{
    done_.reset();
    // A probe still waiting leaves the queue here; keepAlive_ holds it until finish lets go.
    std::erase_if(waiting(), [this](const Ref<VideoProbe>& p) { return p.get() == this; });
    finish(false);
}

} // namespace platform
