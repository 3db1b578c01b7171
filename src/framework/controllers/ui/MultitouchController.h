// Reads two-finger gestures made anywhere on the stage for one display object: turns the
// target by the change of the angle between the fingers, reports the change of their
// distance as a ratio with their midpoint, and reports when either finger lifts. Scaling is
// the owner's: a photo viewer scales about the midpoint within its own limits.
//
// A plain object, owned by the view; it holds the target weakly and lets go of the stage
// when the target leaves it or the owner drops the controller. One process-wide switch
// silences every controller at once.
//
//   pinch_ = make<MultitouchController>();
//   pinch_->init(photo_);
//   pinch_->onScale = guarded(this, [this](double ratio, QPointF mid) { zoom(ratio, mid); });
#pragma once

#include <QPointF>

#include "framework/controllers/ui/RepeatedTouches.h"
#include "platform/base/Callback.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/TouchEvent.h"

class MultitouchController : public platform::Object
{
public:
    MultitouchController() = default;

    // Enables the controller and listens to every touch on the stage.
    void init(const platform::Ref<platform::DisplayObject>& target);

    platform::Ref<platform::DisplayObject> target() const { return target_.lock(); }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }

    // The next two-finger sample starts a new gesture (ratio 1, no turn).
    void resetTouchValues();

    // With the target, or with nothing; after the target has been turned.
    platform::Callback<void(platform::DisplayObject&)> onRotate;
    // The distance now over the distance at the last sample; the midpoint is in stage
    // coordinates and may be left out.
    platform::Callback<void(double, QPointF)> onScale;
    // Either finger of the pair lifted.
    platform::Action onRelease;

    static void disableAll() { allDisabled_ = true; }
    static void enableAll() { allDisabled_ = false; }
    static bool all_disabled() { return allDisabled_; }

private:
    void onTouch(const platform::TouchEvent& event);
    void stopListening();

    platform::Weak<platform::DisplayObject> target_;
    platform::Weak<platform::Stage> stage_;
    RepeatedTouches repeated_;
    bool enabled_ = false;
    // Degrees and pixels at the last sample; infinite until the first of a gesture.
    double referenceAngle_;
    double referenceDistance_;

    static inline bool allDisabled_ = false;
};
