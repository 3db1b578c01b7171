// The application object that the network layer, the media classes and the scene need
// (a shared test main may already have made one), and the event loop run until something
// has happened.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <functional>

namespace testing_support {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quillory-test";
    static char* argv[] = {name, nullptr};
    // Never freed: destroyed among the statics at exit, it would outlive what it needs.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Runs events until done() holds; the generous bound only keeps a broken build from hanging.
inline bool runUntil(const std::function<bool()>& done, int boundMs = 30000)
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

} // namespace testing_support
