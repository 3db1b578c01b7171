/*
 * Follows all touches on the stage and compares the first two with the sample before. The change
 * of angle is applied to the target directly, while the change of distance is only reported
 * through onScale. The reference angle and distance link one event to the next, and are cleared
 * whenever the pair breaks up so that a new pair starts without a jump.
 */
#include "framework/controllers/ui/MultitouchController.h"

#include <cmath>
#include <limits>

#include "framework/utils/Trig.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

using platform::DisplayObject;
using platform::Touch;
using platform::TouchEvent;

namespace {

// Never a real angle or distance, so a finite reference means that a sample was taken.
constexpr double kNoReference = std::numeric_limits<double>::infinity();

bool interactive(const Touch& touch)
{
    return touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved
        || touch.phase == Touch::Phase::Ended;
}

} // namespace

void MultitouchController::init(const platform::Ref<DisplayObject>& target)
{
    // Comes before target_ changes, as the old target's listener is removed through it.
    stopListening();
    target_ = target;
    enabled_ = true;
    resetTouchValues();
    if (!target)
        return;
    platform::Stage* stage = target->stage();
    if (!stage && platform::Engine::exists())
        stage = &platform::Engine::instance().stage();
    if (!stage)
        return;
    stage_ = stage->weakSelf<platform::Stage>();
    stage->addEventListener(
        DisplayObject::kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
    target->addEventListener(DisplayObject::kRemovedFromStage, guarded(this, [this] { stopListening(); }));
}

void MultitouchController::resetTouchValues()
{
    referenceAngle_ = kNoReference;
    referenceDistance_ = kNoReference;
}

void MultitouchController::stopListening()
{
    if (auto stage = stage_.lock())
        stage->removeEventListeners(this);
    if (auto target = target_.lock())
        target->removeEventListeners(this);
    stage_.reset();
}

void MultitouchController::onTouch(const TouchEvent& event)
{
    auto stage = stage_.lock();
    auto target = target_.lock();
    // The repeat test comes last, so events ignored while disabled are not remembered as handled.
    if (!enabled_ || allDisabled_ || !stage || !target || repeated_.repeats(event))
        return;
    const auto touches = event.touches(stage.get());
    if (touches.size() < 2) {
        resetTouchValues();
        return;
    }
    const Touch& first = *touches[0];
    const Touch& second = *touches[1];
    if (interactive(first) && interactive(second)) {
        const QPointF p1 = first.global;
        const QPointF p2 = second.global;
        const double angle = Trig::findAngle(p1, p2);
        const double distance = Trig::findDistance(p1, p2);
        double ratio = 1;
        // The first sample of a pair only sets the references. If the fingers then go from 100 to
        // 150 pixels apart and from 30 to 40 degrees, the target turns by 10 degrees and the ratio
        // is 1.5.
        if (std::isfinite(referenceAngle_)) {
            target->setRotation(target->rotation() + Trig::toRadians(angle - referenceAngle_));
            ratio = distance / referenceDistance_;
        }
        referenceAngle_ = angle;
        referenceDistance_ = distance;
        // Whole pixels, rounded down on either side of zero: a difference of 15 gives 7, and -15
        // gives -8.
        const QPointF half(
            std::floor(std::trunc(p2.x() - p1.x()) / 2), std::floor(std::trunc(p2.y() - p1.y()) / 2));
        onRotate(*target);
        onScale(ratio, p1 + half);
    }
    if (first.phase == Touch::Phase::Ended || second.phase == Touch::Phase::Ended) {
        // A pair that lost a finger is over, even when both lift in one event and no event
        // with a single touch follows.
        resetTouchValues();
        onRelease();
    }
}
