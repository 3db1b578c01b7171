/*
 * Turns elapsed time into timer calls and logic frames. In real time a single-shot Qt timer wakes
 * tickRealTime(), which fires due timers, runs the frames owed and re-arms through armDriver(). In
 * manual mode that driver rests, and stepFrames() or advance() move manualMs_ and fire timers
 * through the same fireDue(). Timers created before startRealTime() are only stored until the
 * driver is armed.
 */
#include "platform/base/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace platform {

namespace {
constexpr double kFrameMs = 1000.0 / Clock::kFramesPerSecond;
// After a stall the logic catches up by at most this many frames, then skips ahead.
constexpr int kMaxCatchUpFrames = 4;
} // namespace

struct Clock::Driver
{
    QElapsedTimer elapsed;
    QTimer timer;
    double nextFrameMs = 0;
    bool running = false;
};

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

Clock::Clock()
    : driver_(std::make_unique<Driver>())
{
    driver_->elapsed.start();
    driver_->timer.setTimerType(Qt::PreciseTimer);
    driver_->timer.setSingleShot(true);
    QObject::connect(&driver_->timer, &QTimer::timeout, [this] { tickRealTime(); });
}

qint64 Clock::nowMs() const
{
    return manual_ ? manualMs_ : driver_->elapsed.elapsed();
}

QDateTime Clock::wallClock() const
{
    if (manual_)
        return QDateTime::fromMSecsSinceEpoch(wallOffsetMs_ + manualMs_);
    return QDateTime::currentDateTime().addMSecs(wallOffsetMs_);
}

void Clock::setWallClock(const QDateTime& when)
{
    // The offset is measured against the base wallClock() adds it to: manual time in manual mode,
    // the system clock otherwise.
    if (manual_)
        wallOffsetMs_ = when.toMSecsSinceEpoch() - manualMs_;
    else
        wallOffsetMs_ = when.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
}

std::shared_ptr<Timer> Clock::after(int ms, Action fn)
{
    auto t = std::make_shared<Timer>();
    t->fn_ = std::move(fn);
    t->interval_ = std::max(ms, 0);
    t->due_ = nowMs() + t->interval_;
    schedule(t);
    return t;
}

std::shared_ptr<Timer> Clock::every(int ms, Action fn)
{
    auto t = after(std::max(ms, 1), std::move(fn));
    t->repeat_ = true;
    // At least 1 ms: with a zero interval the due time would never move on and fireDue() would
    // loop for ever.
    t->interval_ = std::max(ms, 1);
    return t;
}

void Clock::schedule(const std::shared_ptr<Timer>& t)
{
    timers_.push_back(t);
    armDriver();
}

void Clock::fireDue(qint64 until)
{
    // Timers fire in the order of their due times; one that a timer starts fires in the
    // same pass when it falls due by then.
    for (;;) {
        std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return !t->pending(); });
        auto next = std::min_element(
            timers_.begin(), timers_.end(), [](const auto& a, const auto& b) { return a->due_ < b->due_; });
        if (next == timers_.end() || (*next)->due_ > until)
            return;
        // Held by value, because the callback may start a timer and so reallocate timers_.
        auto t = *next;
        // The callback sees its own due time as now. In advance(100), a timer due at 30 that calls
        // after(20) sets one due at 50, which fires in the same pass.
        if (manual_)
            manualMs_ = std::max(manualMs_, t->due_);
        if (t->repeat_) {
            // Counted from the last due time, so lateness does not add up: due at 100 every 50, a
            // pass until 210 fires it for 100, 150 and 200.
            t->due_ += t->interval_;
            t->fn_();
        } else {
            // Spent before it runs, so pending() is already false inside the callback and the next
            // pass drops the timer.
            Action fn = std::move(t->fn_);
            t->fn_ = Action();
            t->cancelled_ = true;
            fn();
        }
    }
}

void Clock::runFrame()
{
    ++frame_;
    frameTick.emit();
    flushDeferredDeletes();
    afterFrame.emit();
}

void Clock::setManual(bool manual)
{
    if (manual == manual_)
        return;
    const qint64 now = nowMs();
    manual_ = manual;
    if (manual) {
        manualMs_ = now;
        driver_->timer.stop();
    } else {
        armDriver();
    }
}

void Clock::stepFrames(int n)
{
    for (int i = 0; i < n; ++i) {
        // Time moved on by advance() counts from where it stands; frames alone keep their
        // exact sixtieths.
        if (manualMs_ != qint64(std::llround(manualExactMs_)))
            manualExactMs_ = double(manualMs_);
        manualExactMs_ += kFrameMs;
        // The running sum is rounded, not each step: from 0, three frames land on 17, 33 and 50
        // ms.
        const qint64 target = qint64(std::llround(manualExactMs_));
        fireDue(target);
        manualMs_ = std::max(manualMs_, target);
        runFrame();
    }
    flushDeferredDeletes();
}

void Clock::advance(qint64 ms)
{
    const qint64 until = manualMs_ + std::max<qint64>(ms, 0);
    fireDue(until);
    manualMs_ = until;
    flushDeferredDeletes();
}

void Clock::startRealTime()
{
    driver_->running = true;
    driver_->nextFrameMs = double(driver_->elapsed.elapsed()) + kFrameMs;
    armDriver();
}

void Clock::stopRealTime()
{
    driver_->running = false;
    driver_->timer.stop();
}

void Clock::armDriver()
{
    if (manual_ || !driver_->running || !QCoreApplication::instance())
        return;
    double due = driver_->nextFrameMs;
    for (const auto& t : timers_)
        if (t->pending())
            due = std::min(due, double(t->due_));
    // Rounded up so that the driver does not wake just short of the due time; overdue work gives
    // 0.
    const int wait = std::max(0, int(std::ceil(due - double(driver_->elapsed.elapsed()))));
    if (!driver_->timer.isActive() || driver_->timer.remainingTime() > wait)
        driver_->timer.start(wait);
}

void Clock::tickRealTime()
{
    if (manual_)
        return;
    const qint64 startNs = driver_->elapsed.nsecsElapsed();
    const double now = double(startNs) / 1e6;
    fireDue(qint64(now));
    int frames = 0;
    // With the next frame at 100 and now at 200, frames run for 100, 116.7, 133.3 and 150; 166.7
    // is still owed, so the rest is dropped and the next frame is set to 216.7.
    while (now >= driver_->nextFrameMs && frames < kMaxCatchUpFrames) {
        runFrame();
        driver_->nextFrameMs += kFrameMs;
        ++frames;
    }
    if (now >= driver_->nextFrameMs)
        driver_->nextFrameMs = now + kFrameMs;
    if (!ticked.empty())
        ticked.emit(driver_->elapsed.nsecsElapsed() - startNs, frames);
    armDriver();
}

} // namespace platform
