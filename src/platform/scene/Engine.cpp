#include "platform/scene/Engine.h"

#include <QFile>
#include <QtQuick/QQuickItem>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/base/Clock.h"
#include "platform/scene/SceneItem.h"
#include "platform/scene/Stage.h"
#include "platform/scene/StatsDisplay.h"
#include "platform/scene/TouchProcessor.h"

namespace platform {

namespace {
Engine* engineInstance = nullptr;
// The statistics display counts over this many logic frames.
constexpr int kStatsFrames = 30;

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
} // namespace

Engine& Engine::instance()
{
    // Made once and never destroyed: display objects queued for deletion at exit still
    // find their engine.
    if (!engineInstance)
        engineInstance = new Engine;
    return *engineInstance;
}

bool Engine::exists()
{
    return engineInstance != nullptr;
}

void Engine::prepareProcess()
{
    // The display tree lives on the GUI thread, and its nodes are built and freed there.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
#if defined(__GLIBC__)
    // Pixels come and go in blocks of megabytes: art drawn into sheets, pictures decoded
    // on pool threads and fitted on this one. Freeing a block that had pages of its own
    // raises, by the C library's own rule, the size from which blocks get such pages and
    // the free space a heap keeps at its top (to twice the block, up to 64 MB); on the
    // project list the heaps kept some 16 MB free that way. Fixed, the blocks up to the
    // library's ceiling (32 MB) come from the heaps as they did after that raise, and free
    // space at a heap's top goes back past 128 KB.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

Engine::Engine()
    : stage_(make<Stage>())
    , touches_(std::make_unique<TouchProcessor>(*this))
{
    stage_->engine_ = this;
    Clock& clock = Clock::instance();
    clock.frameTick.connect(guarded(stage_.get(), [this] { onFrame(); }), this);
    clock.afterFrame.connect(guarded(stage_.get(), [this] { afterFrame(); }), this);
}

void Engine::attachTo(QQuickItem* parent)
{
    if (!parent)
        return;
    if (!item_) {
        item_ = new SceneItem(*this, parent); // a child item: Qt owns it
    } else {
        if (QQuickItem* old = item_->parentItem())
            QObject::disconnect(old, nullptr, item_, nullptr);
        item_->setParentItem(parent);
    }
    auto fill = [this, parent] {
        if (!item_)
            return;
        item_->setSize(parent->size());
        if (viewport_.isEmpty())
            setViewport(QRectF(QPointF(0, 0), parent->size()));
    };
    QObject::connect(parent, &QQuickItem::widthChanged, item_, fill);
    QObject::connect(parent, &QQuickItem::heightChanged, item_, fill);
    fill();
    touches_->cancelAll();
    requestDraw();
}

void Engine::detach()
{
    delete item_; // its destructor frees every GPU resource
    item_ = nullptr;
}

QQuickItem* Engine::item() const
{
    return item_;
}

void Engine::setViewport(const QRectF& viewport)
{
    viewport_ = viewport;
    if (!stageSizeSet_)
        stage_->setStageSize(viewport.width(), viewport.height());
    requestDraw();
    if (item_)
        item_->update();
}

void Engine::setStageSize(double width, double height)
{
    stageSizeSet_ = true;
    stage_->setStageSize(width, height);
    requestDraw();
}

void Engine::start()
{
    if (!root_) {
        root_ = rootFactory_ ? rootFactory_() : make<Container>();
        stage_->addChildAt(root_, 0);
        running_ = true;
        rootCreated.emit();
    }
    running_ = true;
    requestDraw();
}

void Engine::stop()
{
    running_ = false;
    touches_->cancelAll();
}

void Engine::forceRedraw()
{
    needsDraw_ = true;
}

void Engine::setSkipUnchangedFrames(bool on)
{
    skipUnchanged_ = on;
    needsDraw_ = true;
}

void Engine::showStatistics(bool shown, QPointF at, double scale)
{
    if (shown && !stats_)
        stats_ = make<StatsDisplay>();
    if (!stats_)
        return;
    if (shown) {
        stats_->setPosition(at.x(), at.y());
        stats_->setScale(scale);
        stage_->addChild(stats_);
        statsSince_ = Clock::instance().nowMs();
        statsFrames_ = 0;
        stats_->show(0, lastDrawCount_, residentMegabytes());
    } else {
        stats_->removeFromParent();
    }
}

bool Engine::statisticsShown() const
{
    return stats_ && stats_->parent();
}

QPointF Engine::stageToWindow(QPointF stagePoint) const
{
    return item_ ? item_->mapToScene(item_->stageToItem().map(stagePoint)) : stagePoint;
}

void Engine::loseContext()
{
    if (item_)
        item_->releaseGpu();
}

void Engine::cancelTouches()
{
    touches_->cancelAll();
}

void Engine::requestDraw()
{
    needsDraw_ = true;
}

void Engine::onFrame()
{
    touches_->onFrame();
    if (!running_)
        return;
    stage_->dispatchEventWith(DisplayObject::kEnterFrame);
    if (root_)
        root_->dispatchEventWith(DisplayObject::kEnterFrame);
}

void Engine::afterFrame()
{
    if (!running_ || !item_)
        return;
    if (statisticsShown())
        updateStatistics();
    if (needsDraw_ || !skipUnchanged_)
        item_->update();
}

void Engine::updateStatistics()
{
    if (++statsFrames_ < kStatsFrames)
        return;
    const qint64 now = Clock::instance().nowMs();
    const double seconds = double(now - statsSince_) / 1000.0;
    stats_->show(seconds > 0 ? double(statsFrames_) / seconds : 0, lastDrawCount_, residentMegabytes());
    statsSince_ = now;
    statsFrames_ = 0;
}

void Engine::drawn(int drawCount, int generation)
{
    ++framesDrawn_;
    lastDrawCount_ = drawCount;
    lastGeneration_ = generation;
    needsDraw_ = false;
}

} // namespace platform
