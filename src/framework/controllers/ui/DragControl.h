// Makes one display object draggable by a finger that lands on it: past a start threshold
// the target follows the finger with easing, anchors move along by the same steps, and on
// release the target glides on, each frame's step a fraction of the last.
//
// A plain object, owned by the view that drags something; it holds its target and anchors
// weakly, so a view may own a control that drags the view itself. It listens to touches on
// the target and steps on the stage's frames, and lets go of both when the target leaves the
// stage, when it is killed, or when its owner drops it.
//
//   drag_ = make<DragControl>();
//   drag_->init(strip_, 4);
//   drag_->lockY = true;
//   drag_->set_momentum(0.9);
//   drag_->onMove = guarded(this, [this](double mx) { clampStrip(mx); });
#pragma once

#include <QPointF>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/TouchEvent.h"

class DragControl : public platform::Object
{
public:
    using TouchCallback = platform::Callback<void(const platform::Touch&)>;

    // What the owner hears of each step: by what it declares, (), (QPointF step),
    // (mx, my) or (mx, my, DragControl&).
    class MoveCallback
    {
    public:
        MoveCallback() = default;
        MoveCallback(std::nullptr_t) { }
        template <class F> MoveCallback(platform::Guarded<F> fn)
        {
            if constexpr (std::is_invocable_v<F&, QPointF>)
                point_ = std::move(fn);
            else
                steps_ = std::move(fn);
        }
        explicit operator bool() const { return bool(point_) || bool(steps_); }
        void operator()(QPointF step, DragControl& control) const;

    private:
        platform::Callback<void(QPointF)> point_;
        platform::Callback<void(double, double, DragControl&)> steps_;
    };

    DragControl() = default;
    ~DragControl() override;

    // Starts following touches on target. speed below 1 is taken as 1; triggeredAt is the
    // distance the finger must pass before the target moves.
    void init(const platform::Ref<platform::DisplayObject>& target, double speed = 5,
        TouchCallback onTouch = nullptr, double triggeredAt = 10);

    platform::Ref<platform::DisplayObject> target() const { return target_.lock(); }
    double speed() const { return speed_; }

    // The factor each glide step keeps of the last one, within 0..1.
    double momentum() const { return momentum_; }
    void set_momentum(double factor);

    // Moves nothing on that axis, and it counts nothing towards the trigger distance.
    bool lockX = false;
    bool lockY = false;

    // Objects moved by the same steps as the target; none until set. Both copy the list.
    std::optional<std::vector<platform::Ref<platform::DisplayObject>>> anchors() const;
    void set_anchors(const std::vector<platform::Ref<platform::DisplayObject>>& anchors);

    // Every frame while the finger is down, once at release, and every frame of the glide.
    MoveCallback onMove;

    bool dragging() const { return dragging_; }
    bool disabled() const { return disabled_; }
    // The last frame's displacement, or the current glide step after release.
    QPointF velocity() const { return glide_; }

    void enable() { disabled_ = false; }
    // Back to idle at once: no glide, no held touch, no drag.
    void disable();
    // Stops the glide on the chosen axes; on both, the target also stops following the
    // finger until a new touch begins.
    void stopMomentum(bool x = true, bool y = true);
    // Lets go of every listener, as when the target leaves the stage.
    void kill();

private:
    void onTouch(const platform::TouchEvent& event);
    void followStep();
    void glideStep();
    void startGlide();
    void stopGlide();
    void moveBy(platform::DisplayObject& target, QPointF step);
    void callMove();

    platform::Weak<platform::DisplayObject> target_;
    platform::Weak<platform::Stage> stage_;
    std::vector<platform::Weak<platform::DisplayObject>> anchors_;
    bool anchorsSet_ = false;
    TouchCallback onTouch_;
    double speed_ = 5;
    double trigger_ = 10;
    double momentum_ = 0;
    bool dragging_ = false;
    bool disabled_ = false;

    // The touch point minus the target's position while a touch is held.
    std::optional<QPointF> offset_;
    // Where the target's origin should be to stay under the finger.
    QPointF destination_;
    QPointF origin_;
    QPointF follow_;
    QPointF glide_;
    QPointF last_;
};
