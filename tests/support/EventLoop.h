// The application object that the network layer, the media classes and the scene need
// (a shared test main may already have made one), and the event loop run until something
// has happened.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// Pictures are decoded on the application's thread pool, which stops with the application
// object, and the shared network manager, a child of that object, keeps a thread of its own
// for its connections. Where the object is kept until the process ends, those threads would
// run on into the exit, which unloads the libraries under them, and meet the leak check
// there, which reads the memory of every thread still alive. A program that keeps it stops
// them here once its tests have run, while the program is still whole.
inline void stopWorkerThreads()
{
    if (QThreadPool* pool = QThreadPool::globalInstance())
        pool->waitForDone();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        const QObjectList children = app->children();
        for (QObject* child : children)
            if (child->inherits("QNetworkAccessManager"))
                delete child; // NOLINT(cppcoreguidelines-owning-memory): the application's child.
    }
}

class StopWorkerThreadsAtTheEnd : public ::testing::EmptyTestEventListener
{
    void OnTestProgramEnd(const ::testing::UnitTest&) override { stopWorkerThreads(); }
};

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
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): gtest owns its listeners.
    ::testing::UnitTest::GetInstance()->listeners().Append(new StopWorkerThreadsAtTheEnd);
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
