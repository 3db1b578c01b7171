// The desktop's media player: the video decoded into pictures and painted in a rectangle
// of the native layer, with its own controls; thumbnails and lengths from the video probe.
#include <QPainter>
#include <QQuickPaintedItem>
#include <QTimer>
#include <deque>

#include "platform/base/Trace.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/NativeLayerItems.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoProbe.h"
#include "platform/native/Window.h"

namespace platform {

namespace {

// The video's current picture, fitted into the item and centred, on black.
class FrameItem : public QQuickPaintedItem
{
public:
    explicit FrameItem(QQuickItem* parent)
        : QQuickPaintedItem(parent)
    { }
    void show(const QImage& frame)
    {
        // update() just schedules a repaint, so when frames come faster than the scene is drawn,
        // paint() shows the latest one held here.
        frame_ = frame;
        update();
    }
    void paint(QPainter* painter) override
    {
        // The fill comes first: it makes the bars beside the picture, and the whole item is black
        // until the first frame arrives.
        painter->fillRect(boundingRect(), Qt::black);
        if (frame_.isNull())
            return;
        // A 1920x1080 frame in a 400x400 item is scaled to 400x225 and placed at y = (400 - 225) /
        // 2 = 87.5, which leaves equal bars above and below.
        const QSizeF fitted = QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, frame_);
    }

private:
    QImage frame_;
};

// Two independent jobs share this class. Playback uses item_, frames_ and player_, built by
// createPlayer() and torn down by remove(). Thumbnails use thumbs_ and probe_, a queue read one
// video at a time, which outlives a change of player and ends with dispose().
class DesktopMediaPlayer : public MediaPlayerExtension
{
public:
    bool isSupported() const override { return true; }

    void createPlayer(const QString& path, const QRectF& viewPort, bool embeddedControls) override
    {
        // Takes down a former player and also clears wantsPlay_, so play() has to be called after
        // createPlayer(); a wish made earlier is forgotten.
        remove();
        viewPort_ = viewPort;
        item_ = showNativeItem(
            QStringLiteral("dialogs/Player.qml"), {{QStringLiteral("controls"), embeddedControls}},
            [weak = weakSelf<DesktopMediaPlayer>()](const QString& name, const QVariant& a, const QVariant&) {
                if (auto player = weak.lock())
                    player->onControl(name, a);
            },
            Cover::None);
        if (!item_) {
            trace(QStringLiteral("platform.device.MediaPlayer :: no window for the player"));
            return;
        }
        place();
        // The picture goes into the QML child whose objectName is "screen"; if there is none, it
        // fills the root item.
        auto* screen = item_->findChild<QQuickItem*>(QStringLiteral("screen"));
        frames_ = new FrameItem(screen ? screen : item_.data());
        // A child item does not follow its parent's size by itself, so width and height are both
        // watched. Naming frames_ as the context ends these connections when it is destroyed,
        // which keeps the raw pointer in the lambdas valid while they can run.
        QObject::connect(frames_->parentItem(), &QQuickItem::widthChanged, frames_.data(),
            [f = frames_.data()] { f->setSize(f->parentItem()->size()); });
        QObject::connect(frames_->parentItem(), &QQuickItem::heightChanged, frames_.data(),
            [f = frames_.data()] { f->setSize(f->parentItem()->size()); });
        // The signals above report changes only, so the size the parent has now must be set by
        // hand.
        frames_->setSize(frames_->parentItem()->size());

        // The callbacks are set before open(), so a report made early in opening already has a
        // receiver.
        player_ = make<VideoPlayer>();
        player_->onFrame = guarded(this, [this](const QImage& frame) {
            // The native layer may have destroyed the item while the decoder still delivers; the
            // QPointer is then null and the frame is skipped.
            if (frames_)
                frames_->show(frame);
            showPosition();
        });
        player_->onReady = guarded(this, [this] {
            showPosition();
            // play() may have been called while the video was still opening. wantsPlay_ remembers
            // that, and the start is made here; a pause() in the meantime clears it again.
            if (wantsPlay_)
                player_->play();
            playerReady.emit();
        });
        player_->onEnded = guarded(this, [this] { showPosition(); });
        player_->onError = guarded(this, [this](const QString& why) { playerError.emit(why); });
        player_->open(QUrl::fromLocalFile(path));
    }

    void play() override
    {
        wantsPlay_ = true;
        if (player_)
            player_->play();
        showPosition();
    }
    void pause() override
    {
        wantsPlay_ = false;
        if (player_)
            player_->pause();
        showPosition();
    }
    void resize(const QRectF& viewPort) override
    {
        viewPort_ = viewPort;
        place();
    }
    void remove() override
    {
        // The player is released before its item, so decoding has lost its owner here by the time
        // the surface goes. Calling this with nothing shown just clears empty members, which
        // createPlayer() relies on.
        wantsPlay_ = false;
        player_.reset();
        removeNativeItem(item_);
        item_ = nullptr;
        frames_ = nullptr;
    }
    void dispose() override
    {
        // remove() leaves the thumbnail queue alone, so the queue and the running probe are ended
        // separately here.
        remove();
        thumbs_.clear();
        if (probe_)
            probe_->cancel();
        probe_.reset();
    }
    bool hasPlayer() const override { return item_ != nullptr; }
    bool playing() const override { return player_ && player_->playing(); }

    void generateThumbnail(const QString& path, int width, int height, int seconds) override
    {
        thumbs_.push_back({path, QSize(width, height), seconds});
        // probe_ doubles as the busy flag: while it is set the request just waits in the queue,
        // and the running read's callback moves on to it.
        if (!probe_)
            nextThumbnail();
    }

    void measure(const QString& path, Callback<void(qint64 ms)> done) override
    {
        // The length is in milliseconds, and -1 tells the caller that the video could not be read.
        VideoProbe::read(
            path, guarded(this, [done](const VideoInfo& info) { done(info.ok ? info.durationMs : -1); }));
    }

private:
    struct Thumb
    {
        QString path;
        QSize size;
        int seconds;
    };

    void nextThumbnail()
    {
        if (thumbs_.empty())
            return;
        // The entry stays in the queue while it is read. The reference remains valid when
        // generateThumbnail() appends, since push_back on a deque does not move existing elements.
        const Thumb& head = thumbs_.front();
        VideoProbeOptions options;
        options.thumbnail = true;
        options.thumbnailSize = head.size;
        // Widened before multiplying: 3,000,000 seconds is 3,000,000,000 ms, more than a 32-bit
        // int can hold.
        options.atMs = qint64(head.seconds) * 1000;
        probe_ = VideoProbe::read(head.path,
            guarded(this,
                [this](const VideoInfo& info) {
                    // Both are cleared before the report, so a listener sees an idle queue without
                    // the finished entry. With A and B queued, a listener that adds C during A's
                    // report makes generateThumbnail() start B at once; probe_ is then set and the
                    // check below starts nothing more.
                    probe_.reset();
                    thumbs_.pop_front();
                    if (info.ok && !info.thumbnail.isNull())
                        thumbnailReady.emit(info.thumbnail);
                    else
                        thumbnailFailed.emit(
                            info.error.isEmpty() ? QStringLiteral("no picture in the video") : info.error);
                    // A listener may have asked for the next one already, inside the report.
                    if (!probe_)
                        nextThumbnail();
                }),
            options);
    }

    void place()
    {
        // viewPort_ stays in scene coordinates and is converted anew on each call, so resize()
        // only has to store the new rectangle and call this.
        Window* window = Window::current();
        if (!item_ || !window)
            return;
        const QRectF r = window->sceneToWindow(viewPort_);
        item_->setPosition(r.topLeft());
        item_->setSize(r.size());
    }

    void showPosition()
    {
        if (!item_ || !player_)
            return;
        // The QML controls read these three properties. The 64-bit times go over as doubles, the
        // number type of QML, which hold whole milliseconds exactly up to 2^53.
        item_->setProperty("playing", player_->playing());
        item_->setProperty("position", double(player_->position()));
        item_->setProperty("duration", double(player_->duration()));
    }

    void onControl(const QString& name, const QVariant& a)
    {
        if (!player_)
            return;
        // Goes through play() and pause(), not straight to the player, so wantsPlay_ stays in step
        // with what the member pressed.
        if (name == QLatin1String("toggle"))
            player_->playing() ? pause() : play();
        else if (name == QLatin1String("seek"))
            player_->seek(qint64(a.toDouble()));
        showPosition();
    }

    QRectF viewPort_;
    // The QML scene may destroy the item on its own; a QPointer then turns null, and hasPlayer()
    // answers false.
    QPointer<QQuickItem> item_;
    QPointer<FrameItem> frames_; // a child of item_
    Ref<VideoPlayer> player_;
    bool wantsPlay_ = false;
    std::deque<Thumb> thumbs_;
    Ref<VideoProbe> probe_;
};

} // namespace

Ref<MediaPlayerExtension> makeDesktopMediaPlayer()
{
    return make<DesktopMediaPlayer>();
}

} // namespace platform
