// The display engine: one per process. It owns the stage and the root that views are
// built on, steps with the clock, and draws through one Qt Quick item that it places into
// a window owned by the native layer (or by a test).
//
// The stage is drawn only when something on it changed: a still screen costs no frames.
// Everything runs on the GUI thread, under Qt's basic render loop (prepareProcess()).
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

#include "platform/base/Object.h"
#include "platform/base/Signal.h"

class QQuickItem;

namespace platform {

class Container;
class Stage;
class SceneItem;
class StatsDisplay;
class TouchProcessor;

class Engine
{
public:
    static Engine& instance();
    static bool exists();
    // Before the application object: picks the render loop the scene is built for.
    static void prepareProcess();

    // The class of the root, made when the engine first starts.
    template <class Root> void setRootClass()
    {
        rootFactory_ = [] { return std::static_pointer_cast<Container>(make<Root>()); };
    }
    Ref<Container> root() const { return root_; }
    template <class Root> Ref<Root> rootAs() const { return std::dynamic_pointer_cast<Root>(root_); }
    Stage& stage() const { return *stage_; }

    // Places the scene item over parent, filling it.
    void attachTo(QQuickItem* parent);
    void detach();
    // The area of the item the stage is drawn into; the stage takes its size unless
    // setStageSize() gives another (device pixels on a HiDPI screen).
    void setViewport(const QRectF& viewport);
    QRectF viewport() const { return viewport_; }
    void setStageSize(double width, double height);

    // Makes the root on the first start (rootCreated), then runs frames and draws.
    void start();
    // Suspends drawing and "enterFrame" (the app in the background).
    void stop();
    bool running() const { return running_; }
    // Draws the next frame even when nothing changed.
    void forceRedraw();
    bool skipUnchangedFrames() const { return skipUnchanged_; }
    void setSkipUnchangedFrames(bool on);

    // The statistics display: frames a second, draw count, memory.
    void showStatistics(bool shown, QPointF at = {}, double scale = 1);
    bool statisticsShown() const;

    // Real multitouch (on phones) and the desktop's second finger under Ctrl.
    bool multitouch = false;
    bool simulateMultitouch = false;

    // What the GPU allows; known once the scene was drawn, sensible defaults before.
    int maxTextureSize() const { return maxTextureSize_; }
    QString gpuProfile() const { return gpuProfile_; }
    bool lowCapabilityGpu() const { return maxTextureSize_ < 4096; }
    bool contextAvailable() const { return contextAvailable_; }

    Signal<> rootCreated;
    // Raised after a lost GPU context came back; textures are uploaded again by then.
    Signal<> contextRestored;

    // Frames drawn since the process started, and the pictures and rectangles in the last.
    qint64 framesDrawn() const { return framesDrawn_; }
    int drawCount() const { return lastDrawCount_; }
    // A stage point in the coordinates of the window the scene is in.
    QPointF stageToWindow(QPointF stagePoint) const;
    QQuickItem* item() const;

    // Drops every GPU resource as a lost context does; the next frame restores them.
    void loseContext();

    // Ends every touch in progress (the app went to the background, a test resets).
    void cancelTouches();

    // --- used by the scene ---
    void requestDraw();

private:
    Engine();
    TouchProcessor& touches() { return *touches_; }
    friend class SceneItem;
    void onFrame();
    void afterFrame();
    void drawn(int drawCount, int generation);
    void updateStatistics();

    Ref<Stage> stage_;
    Ref<Container> root_;
    std::function<Ref<Container>()> rootFactory_;
    std::unique_ptr<TouchProcessor> touches_;
    Ref<StatsDisplay> stats_;
    SceneItem* item_ = nullptr;
    QRectF viewport_;
    bool running_ = false;
    bool stageSizeSet_ = false;
    bool needsDraw_ = true;
    bool skipUnchanged_ = true;
    bool contextAvailable_ = false;
    bool software_ = false;
    int maxTextureSize_ = 4096;
    QString gpuProfile_ = QStringLiteral("unknown");
    qint64 framesDrawn_ = 0;
    int lastDrawCount_ = 0;
    int lastGeneration_ = 0;
    qint64 statsSince_ = 0;
    qint64 statsFrames_ = 0;
};

} // namespace platform
