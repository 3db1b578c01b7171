/*
 * Writes timing lines to a file named by an environment variable, from handlers hung on the clock
 * and on the window's frame signals. The handlers share one static Report: those for sync and
 * rendering leave times in it, and the one for frameSwapped turns them into a line. Counts have no
 * timer of their own and go out from the tick handler.
 */
#include "platform/scene/FrameReport.h"

#include <QtQuick/QQuickWindow>
#include <chrono>
#include <cstdio>

#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneItem.h"
#include "platform/scene/TextureRegistry.h"

namespace platform {

namespace {

constexpr qint64 kCountEveryNs = 1'000'000'000;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Report
{
    std::FILE* file = nullptr;
    qint64 syncStart = 0;
    qint64 syncNs = 0;
    qint64 renderStart = 0;
    qint64 lastCount = 0;

    void writeCounts(qint64 now)
    {
        lastCount = now;
        int gpu = 0;
        if (Engine::exists())
            if (auto* item = dynamic_cast<SceneItem*>(Engine::instance().item()))
                gpu = item->gpuTextureCount();
        std::fprintf(file, "count %lld %d %d %d\n", static_cast<long long>(now), liveObjectCount(),
            int(TextureRegistry::all().size()), gpu);
        // Flushing with the counts also pushes out the tick and frame lines buffered since the
        // last flush.
        std::fflush(file);
    }
};

} // namespace

void FrameReport::startFromEnvironment(QQuickWindow* window)
{
    const QByteArray path = qgetenv("QUILLORY_FRAME_REPORT");
    if (path.isEmpty() || !window)
        return;
    // Static because the handlers use it long after this call returns. Its open file also makes a
    // second call return before anything is connected twice.
    static Report report;
    if (report.file)
        return;
    report.file = std::fopen(path.constData(), "w");
    if (!report.file)
        return;

    Clock::instance().ticked.connect(detached([](qint64 workNs, int frames) {
        const qint64 now = monotonicNs();
        std::fprintf(report.file, "tick %lld %lld %d\n", static_cast<long long>(now),
            static_cast<long long>(workNs), frames);
        // Checked only on ticks, so two count lines are at least a second apart and can be further
        // apart when ticks are rare.
        if (now - report.lastCount >= kCountEveryNs)
            report.writeCounts(now);
    }),
        &report);
    // Direct connections read the clock while the signal is being emitted; queued ones would add
    // the event loop's delay to the figures.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [] { report.syncStart = monotonicNs(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [] { report.syncNs = monotonicNs() - report.syncStart; }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::beforeRendering, window, [] { report.renderStart = monotonicNs(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            const qint64 now = monotonicNs();
            const int draws = Engine::exists() ? Engine::instance().drawCount() : 0;
            std::fprintf(report.file, "frame %lld %lld %lld %d\n", static_cast<long long>(now),
                static_cast<long long>(report.syncNs), static_cast<long long>(now - report.renderStart),
                draws);
            // Cleared so that a frame swapped without a new sync reports 0, not the previous
            // sync's time again.
            report.syncNs = 0;
        },
        Qt::DirectConnection);
}

} // namespace platform
