// Helpers for framework tests: an application object, the event loop run until something
// happened, display frames stepped by hand and the clock under the test's control.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <functional>

#include "framework/animation/BTween.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/base/Trace.h"

namespace framework_test {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quillory-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Runs events until done() holds; the bound only keeps a broken build from hanging.
inline bool runUntil(const std::function<bool()>& done, int boundMs = 20000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets every answer that is already due arrive (files answer on the next turn).
inline void settleEvents()
{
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
