// The application object for the native tests: made once, before the first window.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include "platform/native/NativeSetup.h"

inline void ensureNativeTestApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_platform_native";
    static char* argv[] = {name, nullptr};
    platform::prepareNativeLayer();
    // Reachable for the whole run; Qt tears its own state down at exit, or
    // closeNativeTestApp() does.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): freed by closeNativeTestApp() only.
    new QGuiApplication(argc, argv);
}

// For a program whose tests opened web views: ends the application object, and with it the
// page engine, after the last window and before the program exits.
inline void closeNativeTestApp()
{
    if (!QCoreApplication::instance())
        return;
    // Controls closed with deleteLater() go first: a web view must not outlive its engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the one made above.
    delete QCoreApplication::instance();
}

// Runs the event loop until the condition holds; false if it never does.
template <class Condition> bool waitUntil(Condition condition, int limitMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
