// Turns pointer input into touches on the stage. Private to the scene.
//
// The mouse is a finger; with simulated multitouch, Ctrl adds a second finger mirrored
// about the stage's centre; the wheel drags like a finger. Each change is dispatched at
// once, one event per touched target, carrying every current touch.
#pragma once

#include <QPointF>
#include <vector>

#include "platform/scene/TouchEvent.h"

namespace platform {

class Engine;
class Stage;

class TouchProcessor
{
public:
    explicit TouchProcessor(Engine& engine);

    void mousePress(QPointF at, bool ctrl);
    void mouseMove(QPointF at, bool ctrl);
    void mouseRelease(QPointF at);
    void hover(QPointF at);
    // A wheel turn moves a synthetic finger by delta (stage pixels); it lifts once the
    // wheel has rested a few frames.
    void wheel(QPointF at, QPointF delta);

    // Real touch points; flush() dispatches what they changed as one event.
    void fingerDown(int id, QPointF at);
    void fingerMove(int id, QPointF at);
    void fingerUp(int id, QPointF at);
    void flush();

    void onFrame();
    // Ends every touch (the engine stopped, the scene moved to another window).
    void cancelAll();
    const std::vector<Touch>& current() const { return touches_; }

    // How far one wheel notch drags.
    static double wheelStep(const Stage& stage);

private:
    static constexpr int kMouseId = 0;
    static constexpr int kMirrorId = 1;
    static constexpr int kWheelId = 2;
    static constexpr int kFingerIdBase = 10;
    static constexpr int kMaxFingers = 2;

    void begin(int id, QPointF at);
    void moveTo(int id, QPointF at);
    void end(int id, QPointF at);
    Touch* find(int id);
    QPointF mirrored(QPointF at) const;
    void dispatch();

    Engine& engine_;
    std::vector<Touch> touches_;
    bool changed_ = false;
    bool mirror_ = false;
    qint64 wheelLastFrame_ = -1;
    QPointF wheelAt_;
    qint64 lastTapMs_ = -1;
    QPointF lastTapAt_;
    int lastTapCount_ = 0;
};

} // namespace platform
