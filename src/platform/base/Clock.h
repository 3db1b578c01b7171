// The one source of frames, timers and the time of day.
//
// Logic steps 60 times a second whatever the display does. In normal running a Qt timer
// drives the clock from real time; tests switch it to manual and step frames and
// milliseconds by hand, so that everything that counts frames or waits for a timer is
// exact and fast.
#pragma once

#include <QDateTime>
#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Signal.h"

namespace platform {

class Timer;

class Clock
{
public:
    static constexpr int kFramesPerSecond = 60;

    static Clock& instance();

    // Frames since start.
    qint64 frame() const { return frame_; }
    // Monotonic milliseconds since start.
    qint64 nowMs() const;
    // The time of day, moved along with the clock when manual.
    QDateTime wallClock() const;

    // Raised once per logic frame, before anything is drawn.
    Signal<> frameTick;
    // Raised after frameTick and after deferred deletions, for the scene to sync and draw.
    Signal<> afterFrame;
    // Raised after each real-time tick with the nanoseconds its timers and frames took and
    // the frames it ran (the frame report listens).
    Signal<qint64, int> ticked;

    // One-shot and repeating millisecond timers. Dropped with their owner; cancel through
    // the returned handle.
    std::shared_ptr<Timer> after(int ms, Action fn);
    std::shared_ptr<Timer> every(int ms, Action fn);

    // --- test control ---
    void setManual(bool manual);
    bool manual() const { return manual_; }
    // Runs n frames, moving time on by a 60th of a second each, and firing due timers.
    void stepFrames(int n = 1);
    // Moves time on by ms, firing due timers in order, without running frames.
    void advance(qint64 ms);
    // Puts the time of day where a test wants it.
    void setWallClock(const QDateTime& when);

    // Started by the application once its event loop exists; stopped for a clean exit.
    void startRealTime();
    void stopRealTime();

    // Called by the real-time driver.
    void tickRealTime();

private:
    Clock();
    friend class Timer;
    void runFrame();
    void fireDue(qint64 until);
    void schedule(const std::shared_ptr<Timer>& t);
    void armDriver();

    bool manual_ = false;
    qint64 frame_ = 0;
    qint64 manualMs_ = 0;
    double manualExactMs_ = 0;
    qint64 wallOffsetMs_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    struct Driver;
    std::unique_ptr<Driver> driver_;
};

class Timer
{
public:
    void cancel() { cancelled_ = true; }
    bool pending() const { return !cancelled_ && fn_; }

private:
    friend class Clock;
    Action fn_;
    qint64 due_ = 0;
    int interval_ = 0;
    bool repeat_ = false;
    bool cancelled_ = false;
};

} // namespace platform
