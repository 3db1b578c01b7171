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
    // Reachable for the whole run; Qt tears its own state down at exit.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): never freed, on purpose.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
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
