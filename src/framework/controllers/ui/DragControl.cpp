/*
 * Turns touches on one object into an eased drag and a glide after release. Touch events only
 * record where the target should go; the movement happens in two handlers run on the stage's
 * frames. The follow step moves the target towards the finger, and the glide step, which must run
 * after it, measures that movement while the finger is down and repeats it, shrinking, once the
 * finger lifts. Whether offset_ holds a value tells both handlers which phase they are in.
 */
#include "framework/controllers/ui/DragControl.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

using platform::DisplayObject;
using platform::Ref;
using platform::Touch;
using platform::TouchEvent;

namespace {

// A glide whose step is smaller than this on both axes has come to rest.
constexpr double kRestingStep = 0.1;

// Keys that keep the two frame handlers of one control apart.
constexpr char kFollowKey = 0;
constexpr char kGlideKey = 1;

QPointF positionOf(const DisplayObject& object)
{
    return {object.x(), object.y()};
}

} // namespace

void DragControl::MoveCallback::operator()(QPointF step, DragControl& control) const
{
    // A callback taking a point wins; the others are kept in steps_, which also receives the
    // control.
    if (point_)
        point_(step);
    else
        steps_(step.x(), step.y(), control);
}

DragControl::~DragControl() = default;

void DragControl::init(
    const Ref<DisplayObject>& target, double speed, TouchCallback touchCallback, double triggeredAt)
{
    // Must come before target_ is replaced, because kill finds the old listeners through it.
    // Without it a second init would leave the former target still driving this control.
    kill();
    trigger_ = triggeredAt;
    target_ = target;
    onTouch_ = std::move(touchCallback);
    speed_ = std::max(speed, 1.0);
    if (!target)
        return;

    target->addEventListener(
        DisplayObject::kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
    target->addEventListener(DisplayObject::kRemovedFromStage, guarded(this, [this] { kill(); }));
    // The frames come from the stage; there is only one, whether or not the target is on it yet.
    platform::Stage* stage = target->stage();
    if (!stage && platform::Engine::exists())
        stage = &platform::Engine::instance().stage();
    if (!stage)
        return;
    stage_ = stage->weakSelf<platform::Stage>();
    stage->addEventListener(DisplayObject::kEnterFrame, guarded(this, [this] { followStep(); }), &kFollowKey);
}

void DragControl::set_momentum(double factor)
{
    momentum_ = std::clamp(factor, 0.0, 1.0);
}

std::optional<std::vector<Ref<DisplayObject>>> DragControl::anchors() const
{
    if (!anchorsSet_)
        return std::nullopt;
    std::vector<Ref<DisplayObject>> out;
    for (const auto& anchor : anchors_)
        if (auto a = anchor.lock())
            out.push_back(std::move(a));
    return out;
}

void DragControl::set_anchors(const std::vector<Ref<DisplayObject>>& anchors)
{
    anchors_.assign(anchors.begin(), anchors.end());
    anchorsSet_ = true;
}

void DragControl::disable()
{
    disabled_ = true;
    stopGlide();
    offset_.reset();
    follow_ = {};
    dragging_ = false;
}

// Resetting last_ to the present position makes the next frame of a held drag measure its speed
// from here, not across the movement just cancelled.
void DragControl::stopMomentum(bool x, bool y)
{
    auto target = target_.lock();
    if (x) {
        glide_.setX(0);
        if (target)
            last_.setX(target->x());
    }
    if (y) {
        glide_.setY(0);
        if (target)
            last_.setY(target->y());
    }
    if (x && y)
        offset_.reset();
}

void DragControl::kill()
{
    if (auto target = target_.lock())
        target->removeEventListeners(this);
    if (auto stage = stage_.lock())
        stage->removeEventListeners(this);
    stage_.reset();
}

void DragControl::onTouch(const TouchEvent& event)
{
    auto target = target_.lock();
    if (disabled_ || !target)
        return;
    const Touch* touch = event.touch(target.get());
    if (!touch)
        return;
    const QPointF at = touch->location(target->parent());
    const QPointF position = positionOf(*target);
    switch (touch->phase) {
    case Touch::Phase::Began:
        startGlide();
        // A finger at (120, 80) on a target at (100, 50) gives an offset of (20, 30); moving it to
        // (150, 90) then makes the destination (130, 60). The target keeps its place under the
        // finger instead of jumping to it.
        offset_ = at - position;
        origin_ = destination_ = last_ = position;
        follow_ = {};
        break;
    case Touch::Phase::Moved:
        // No offset means this touch was not seen from its start, or was dropped by stopMomentum
        // or disable, so its moves are ignored.
        if (offset_)
            destination_ = at - *offset_;
        break;
    case Touch::Phase::Ended:
        offset_.reset();
        follow_ = {};
        dragging_ = false;
        callMove();
        break;
    default:
        return;
    }
    // onMove may have made the owner drop this control during a release, so it is checked before
    // members are used again.
    if (alive())
        onTouch_(*touch);
}

void DragControl::followStep()
{
    auto target = target_.lock();
    if (!offset_ || !target)
        return;
    if (lockY)
        destination_.setY(origin_.y());
    if (lockX)
        destination_.setX(origin_.x());
    // The distance counts only until the drag starts; after that the finger may come back to the
    // origin. It must be exceeded: with a trigger of 10, a move of (6, 8) is exactly 10 and does
    // not start a drag.
    if (!dragging_ && QLineF(destination_, origin_).length() <= trigger_)
        return;
    dragging_ = true;
    const QPointF position = positionOf(*target);
    // Each frame covers one part in speed_ of the way left: at speed 5 and 50 pixels away the
    // steps are 10, then 8, then 6.4. A speed of 1 gets there in one frame.
    follow_ = {lockX ? 0 : (destination_.x() - position.x()) / speed_,
        lockY ? 0 : (destination_.y() - position.y()) / speed_};
    moveBy(*target, follow_);
}

void DragControl::glideStep()
{
    auto target = target_.lock();
    if (!target || !target->stage()) {
        stopGlide();
        return;
    }
    // Measured from real positions, not taken from follow_, so a target held back by its owner has
    // no false speed at release.
    if (offset_) {
        const QPointF position = positionOf(*target);
        glide_ = position - last_;
        last_ = position;
    } else {
        // A release at 8 pixels a frame with momentum 0.5 moves 8, 4, 2 and so on until both axes
        // fall under the limit. With momentum 0 it moves once more and rests.
        if (std::abs(glide_.x()) < kRestingStep && std::abs(glide_.y()) < kRestingStep) {
            stopGlide();
            return;
        }
        moveBy(*target, glide_);
        glide_ *= momentum_;
    }
    callMove();
}

// Called when a touch begins, not when it ends, so that a speed has already been measured by the
// time of release.
void DragControl::startGlide()
{
    auto stage = stage_.lock();
    if (!stage)
        return;
    // Added again, so that it runs after the follow step in every frame.
    stage->removeEventListener(DisplayObject::kEnterFrame, this, &kGlideKey);
    stage->addEventListener(DisplayObject::kEnterFrame, guarded(this, [this] { glideStep(); }), &kGlideKey);
    glide_ = {};
}

void DragControl::stopGlide()
{
    if (auto stage = stage_.lock())
        stage->removeEventListener(DisplayObject::kEnterFrame, this, &kGlideKey);
}

void DragControl::moveBy(DisplayObject& target, QPointF step)
{
    target.setPosition(target.x() + step.x(), target.y() + step.y());
    for (const auto& anchor : anchors_)
        if (auto a = anchor.lock())
            a->setPosition(a->x() + step.x(), a->y() + step.y());
}

void DragControl::callMove()
{
    onMove(glide_, *this);
}
