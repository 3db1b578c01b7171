// Helpers for framework tests: an application object, the event loop run until something
// happened, display frames stepped by hand and the clock under the test's control.
#pragma once

#include <QCoreApplication>
#include <QThreadPool>
#include <functional>

#include "support/EventLoop.h"

#include "framework/animation/BTween.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/base/Trace.h"

namespace framework_test {

using testing_support::ensureApplication;
using testing_support::runUntil;

// Lets every answer that is already due arrive: pictures are decoded on pool threads and
// answer on a later turn, files on the next.
inline void settleEvents()
{
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Display frames as the per-frame engine would run them.
inline void stepFrames(int n)
{
    for (int i = 0; i < n; ++i)
        BTween::processCue();
}

struct Owner : platform::Object
{
};

// Puts the clock under the test's hand for the test's life, and quietens the console.
struct ManualClock
{
    ManualClock()
    {
        platform::Clock::instance().setManual(true);
        platform::setTraceQuiet(true);
    }
    ~ManualClock()
    {
        BTween::killCue();
        platform::flushDeferredDeletes();
        platform::setTraceQuiet(false);
    }
    void advance(qint64 ms) { platform::Clock::instance().advance(ms); }
};

} // namespace framework_test
