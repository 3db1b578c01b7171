/*
 * Touch events only record where the content should go and which gesture is under way; the stage's
 * enter-frame event does the moving. While a finger is down, step turns the gap between the
 * content and destination_ into velocity_. On release, ended turns the last velocity_ into
 * momentum_, which multiplier_ wears down frame by frame. moveTarget applies that speed to y for a
 * scroll or to x for a swipe, and once the finger is up springBack eases x back to start_ and
 * decides whether a swipe is reported. init has to come first, since it supplies the target and
 * the rest position.
 */
#include "framework/controllers/ui/SwipeScrollControl.h"

#include <algorithm>
#include <cmath>

#include "framework/controllers/ui/SwipeScrollHead.h"
#include "platform/scene/Container.h"
#include "platform/scene/Stage.h"

using platform::DisplayObject;
using platform::Ref;
using platform::Touch;
using platform::TouchEvent;

namespace {

// Release values that shape the glide: the first frame keeps 0.99 of the speed; a swipe's
// factor then falls to 0.8, a scroll's creeps down, and at an edge it drops to 0.65 so that
// the content comes back like a rubber band.
constexpr double kReleaseMultiplier = 0.99;
constexpr double kSwipeMultiplierFloor = 0.8;
constexpr double kSwipeMultiplierFall = 0.01;
constexpr double kScrollMultiplierDecay = 0.999;
constexpr double kEdgeMultiplier = 0.65;
// A flick throws a swipe further than it moved under the finger.
constexpr double kSwipeThrow = 4;
// Below this a glide component has died.
constexpr double kRestingSpeed = 0.1;
// The horizontal spring-back covers this part of the way home each frame.
constexpr double kSpringBackShare = 1.0 / 3;

} // namespace

SwipeScrollControl::SwipeScrollControl(double pixel_sensitivity, double pixel_trigger, const QString& type)
    : type_(type)
{
    set_pixel_sensitivity(pixel_sensitivity);
    set_pixel_trigger(pixel_trigger);
}

SwipeScrollControl::~SwipeScrollControl()
{
    pruneRegistry();
}

void SwipeScrollControl::init(const Ref<DisplayObject>& target, const QRectF& viewPort_)
{
    // The old listeners go first, because removeListeners finds them through target_ and stage_,
    // which still refer to the previous content here. Enrolling does not depend on the stage: a
    // control whose target is off it is registered and enabled, but hears no touches until
    // reInitialize or another init finds the target on it.
    removeListeners();
    enrol();

    enabled_ = true;
    viewPort = viewPort_;
    target_ = target;
    initialised_ = true;
    // The content's place at init is its rest position: springBack returns x to it, and moved
    // judges the allowed directions from it.
    start_ = destination_ = target ? QPointF(target->x(), target->y()) : QPointF();
    offset_ = velocity_ = momentum_ = {};
    multiplier_ = 1;
    gesture_ = Gesture::None;
    touching_ = false;
    swipeMuted_ = false;
    interacted_ = false;
    last_.reset();

    if (!target || !target->stage()) {
        log(QStringLiteral(
            "Tesslow - SwipeScrollControl :: Error. The target must be on the stage before calling to init"));
        return;
    }
    addListeners();
    bounds_ = target->bounds(target->parent());
    // Comes last because a default for the head's width or colour builds the head, which needs
    // initialised_ and target_ to be set.
    applyDefaults();
}

// Renews the listeners only. Rest position, settings and registry entry stay as they are, so a
// control that kill has unregistered is not enrolled again here.
void SwipeScrollControl::reInitialize()
{
    removeListeners();
    addListeners();
}

void SwipeScrollControl::disable()
{
    enabled_ = false;
    swipeMuted_ = true;
}

void SwipeScrollControl::kill()
{
    if (head_)
        head_->removeFromParent();
    head_.reset();
    removeListeners();
    unregister();
}

void SwipeScrollControl::set_pixel_sensitivity(double value)
{
    // Floored at 0.01, because at 0 the content would not follow the finger and below 0 it would
    // run away from it.
    sensitivity_ = std::max(value, 0.01);
}

void SwipeScrollControl::set_pixel_trigger(double value)
{
    trigger_ = std::max(value, 0.0);
}

void SwipeScrollControl::set_restrict_swipe_direction(int direction)
{
    restrictDirection_ = direction < 0 ? -1 : direction > 0 ? 1 : 0;
}

void SwipeScrollControl::set_swipe_end_trigger(double value)
{
    swipeEndTrigger_ = std::max(value, 0.01);
}

void SwipeScrollControl::set_scroll_head_width(int width)
{
    // Before init the width is kept but no head is made. init builds one only through a default
    // for the head's width or colour, so an owner without such defaults sets the width after init.
    headWidth_ = std::max(width, 0);
    buildScrollHead();
}

void SwipeScrollControl::set_scroll_head_color(quint32 rgb)
{
    headColor_ = rgb & 0xFFFFFF;
    buildScrollHead();
}

Ref<DisplayObject> SwipeScrollControl::scrollHead() const
{
    return head_;
}

// --- listening ---

void SwipeScrollControl::addListeners()
{
    auto target = target_.lock();
    platform::Stage* stage = target ? target->stage() : nullptr;
    if (!stage)
        return;
    // Remembered so that removeListeners can still reach this stage after the target has left it.
    stage_ = stage->weakSelf<platform::Stage>();
    stage->addEventListener(
        DisplayObject::kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
    stage->addEventListener(DisplayObject::kEnterFrame, guarded(this, [this] { step(); }));
    target->addEventListener(DisplayObject::kRemovedFromStage, guarded(this, [this] {
        // The head stays with the content's parent.
        removeListeners();
        unregister();
    }));
    listening_ = true;
}

void SwipeScrollControl::removeListeners()
{
    if (!listening_)
        return;
    listening_ = false;
    if (auto stage = stage_.lock())
        stage->removeEventListeners(this);
    if (auto target = target_.lock())
        target->removeEventListeners(this);
    stage_.reset();
}

// --- touches ---

void SwipeScrollControl::onTouch(const TouchEvent& event)
{
    auto stage = stage_.lock();
    auto target = target_.lock();
    if (!stage || !target || repeated_.repeats(event))
        return;
    const Touch* touch = event.touch(stage.get());
    if (!touch)
        return;
    switch (touch->phase) {
    case Touch::Phase::Began:
        if (enabled_)
            began(*touch, *target);
        break;
    case Touch::Phase::Moved:
        if (enabled_)
            moved(*touch, *target);
        break;
    case Touch::Phase::Ended:
        // Handled even when disabled; otherwise a control switched off in the middle of a drag
        // would keep touching_ set after the finger has gone.
        ended();
        break;
    default:
        break;
    }
}

void SwipeScrollControl::began(const Touch& touch, DisplayObject& target)
{
    const QPointF at = touch.location(target.parent());
    if (restrict_tap_area && !tap_area.value_or(viewPort).contains(at)) {
        offset_ = {};
        return;
    }
    interacted_ = true;
    // Keeps the grabbed point under the finger: with the finger at 120 and the content at 100 the
    // offset is 20, so a move to 150 asks for 130 and the content does not jump. Clearing the
    // speeds next stops a glide that is still running.
    offset_ = at - QPointF(target.x(), target.y());
    velocity_ = momentum_ = {};
    touching_ = true;
    gesture_ = Gesture::None;
    last_.reset();
    swipeMuted_ = false;
}

void SwipeScrollControl::moved(const Touch& touch, DisplayObject& target)
{
    const QPointF candidate = touch.location(target.parent()) - offset_;
    // On a refused axis the destination becomes the content's own position, so the gap, and with
    // it the speed, is zero there.
    const bool followX = restrictDirection_ == 0 || (restrictDirection_ == 1 && candidate.x() < start_.x())
        || (restrictDirection_ == -1 && candidate.x() > start_.x());
    destination_.setX(followX ? candidate.x() : target.x());
    // Content shorter than the viewport can only be pulled down.
    const bool followY = target.height() > viewPort.height() || candidate.y() > start_.y();
    destination_.setY(followY ? candidate.y() : target.y());

    if (gesture_ != Gesture::None)
        return;
    // The content does not follow until a gesture is chosen, so small movements leave it still.
    // Swipe is tested first: with a trigger of 10, a move of 12 across and 30 down starts a swipe
    // if the type allows one.
    if (std::abs(destination_.x() - target.x()) > trigger_ && allows(Gesture::Swipe))
        gesture_ = Gesture::Swipe;
    else if (std::abs(destination_.y() - target.y()) > trigger_ && allows(Gesture::Scroll))
        gesture_ = Gesture::Scroll;
}

void SwipeScrollControl::ended()
{
    // The last frame's speed becomes the glide: a velocity of (10, 6) gives a momentum of (40, 6).
    // It must be read before velocity_ is cleared, and all state is settled before the owner's
    // release callback runs.
    momentum_ = {kSwipeThrow * velocity_.x(), velocity_.y()};
    velocity_ = offset_ = {};
    destination_.setX(start_.x());
    touching_ = false;
    multiplier_ = kReleaseMultiplier;
    if (gesture_ == Gesture::Scroll)
        onScrollRelease();
    else if (gesture_ == Gesture::Swipe)
        onSwipeRelease();
}

bool SwipeScrollControl::allows(Gesture gesture) const
{
    if (gesture == Gesture::Swipe)
        return type_ != SCROLL_CONTROL_TYPE;
    return type_ != SWIPE_CONTROL_TYPE;
}

// --- frames ---

void SwipeScrollControl::step()
{
    auto target = target_.lock();
    // Frames leave the content alone until the first accepted touch, so springBack does not pull x
    // to start_ if the owner moves the content after init.
    if (!interacted_ || !target)
        return;
    if (touching_) {
        // Worked out anew each frame from what is left of the gap, so the content eases towards
        // the finger: at a sensitivity of 0.5, a gap of 40 is closed by 20, then 10, then 5.
        velocity_ = (destination_ - QPointF(target->x(), target->y())) * sensitivity_;
    } else if (!momentum_.isNull()) {
        momentum_ *= multiplier_;
        // Zeroing each slow component lets isNull become true, which moveTarget waits for before
        // it ends the gesture.
        if (std::abs(momentum_.x()) < kRestingSpeed)
            momentum_.setX(0);
        if (std::abs(momentum_.y()) < kRestingSpeed)
            momentum_.setY(0);
    }
    if (enabled_)
        moveTarget(*target);
    else
        momentum_ = velocity_ = {};
    // moveTarget runs the owner's callbacks, which may have ended this control or removed its
    // head, so both are checked before the head is used.
    if (!alive() || !head_)
        return;
    placeScrollHead();
    if (touching_ && scrolling())
        head_->showStep();
    else if (!touching_ && !scrolling())
        head_->fadeStep();
}

void SwipeScrollControl::moveTarget(DisplayObject& target)
{
    // Measured before the move; scrollStep relies on this older position for its edge correction.
    bounds_ = target.bounds(target.parent());
    if (!last_)
        last_ = QPointF(target.x(), target.y());
    const double measuredX = target.x();

    if (gesture_ == Gesture::Swipe)
        swipeStep(target);
    else if (gesture_ == Gesture::Scroll)
        scrollStep(target);
    if (!alive() || touching_)
        return;

    // The gesture ends only when the glide has died. springBack still runs afterwards, because
    // easing x home does not depend on a gesture.
    if (velocity_.isNull() && momentum_.isNull()) {
        gesture_ = Gesture::None;
        last_.reset();
    }
    // Brings the measured box up to date sideways only, so that springBack judges a drag by where
    // the swipe step has just put the content.
    bounds_.translate(target.x() - measuredX, 0);
    springBack(target);
}

void SwipeScrollControl::swipeStep(DisplayObject& target)
{
    last_->setX(target.x());
    target.setX(target.x() + velocity_.x() + momentum_.x());
    // The 1e-9 keeps 0.99 - 19 x 0.01 from falling once more through rounding.
    if (!touching_ && multiplier_ > kSwipeMultiplierFloor + 1e-9)
        multiplier_ -= kSwipeMultiplierFall;
    onSwiping();
}

void SwipeScrollControl::scrollStep(DisplayObject& target)
{
    last_->setY(target.y());
    target.setY(target.y() + velocity_.y() + momentum_.y());
    // The overshoot is the one measured before this move, so content pulled past an edge
    // stretches rather than stops.
    const double bottom = viewPort.bottom() - footer_padding;
    // Taking off the previous overshoot makes a pull lag behind the finger. At a sensitivity of
    // 0.5, with the finger holding the top edge 60 too low, the overshoot runs 30, 15, 22.5 and
    // settles near 20; after release the same correction brings the content back.
    if (bounds_.top() > viewPort.top()) {
        target.setY(target.y() - (bounds_.top() - viewPort.top()));
        multiplier_ = kEdgeMultiplier;
    } else if (bounds_.bottom() < bottom && bounds_.height() > viewPort.height() - footer_padding) {
        // Reached only by content taller than the viewport less its footer. Shorter content cannot
        // fill that space, and pulling its end to the bottom would drag its top off the upper
        // edge.
        target.setY(target.y() + (bottom - bounds_.bottom()));
        multiplier_ = kEdgeMultiplier;
    } else if (!touching_) {
        multiplier_ *= kScrollMultiplierDecay;
    }
    onScroll();
}

void SwipeScrollControl::springBack(DisplayObject& target)
{
    // With no momentum left, content 90 from home goes to 60, 40, 26.7, 17.8, 11.9 and 7.9, where
    // a trigger of 10 snaps it home; thirds alone would keep creeping closer.
    target.setX(target.x() + (start_.x() - target.x()) * kSpringBackShare);
    if (std::abs(target.x() - start_.x()) < trigger_) {
        target.setX(start_.x());
        velocity_.setX(0);
        momentum_.setX(0);
    }
    // The snap above has already wiped the momentum of content near home, so a flick counts only
    // while x is at least trigger_ away. There, a release speed of 3 becomes 12, then 11.88 after
    // the first decay, which passes a trigger of 10.
    if (gesture_ == Gesture::Swipe && !swipeMuted_) {
        const double left = bounds_.left();
        const double width = bounds_.width();
        // A flick decides; without one, a drag far enough past an edge does.
        const int flick = momentum_.x() < -trigger_ ? -1 : (momentum_.x() > trigger_ ? 1 : 0);
        // With content and viewport both 300 wide from 0 and an end trigger of 0.5, a left edge
        // below -150 gives -1 and one above 150 gives 1.
        const int drag = left < viewPort.left() - width * swipeEndTrigger_ ? -1
            : left > viewPort.right() - width * (1 - swipeEndTrigger_)     ? 1
                                                                           : 0;
        if (const int direction = flick != 0 ? flick : drag; direction != 0)
            reportSwipe(direction);
    } else if (gesture_ == Gesture::Scroll && last_ && target.y() == last_->y()) {
        // The frame's movement and any edge correction left y where it was, so the glide is over;
        // the next frame then ends the gesture.
        momentum_ = {};
    }
}

void SwipeScrollControl::reportSwipe(int direction)
{
    // Muting comes before the callback for two reasons: the content may still be past the edge on
    // the next frames, and an owner that calls init from onSwipe must not have its fresh state
    // muted afterwards.
    momentum_.setX(0);
    velocity_.setX(0);
    swipeMuted_ = true;
    onSwipe(direction);
}

// --- the scroll head ---

void SwipeScrollControl::buildScrollHead()
{
    if (!initialised_) {
        log(QStringLiteral("SwipeScrollControl :: Error adding scroll head. You must call to init before "
                           "adding the scroll head"));
        return;
    }
    // The old head goes before the width is checked, so setting a width of 0 simply removes it.
    if (head_)
        head_->removeFromParent();
    head_.reset();
    auto target = target_.lock();
    platform::Container* parent = target ? target->parent() : nullptr;
    if (headWidth_ <= 0 || !parent)
        return;
    head_ = parent->addChildAt(
        platform::make<SwipeScrollHead>(headWidth_, headColor_), parent->childIndex(target.get()) + 1);
    placeScrollHead();
}

void SwipeScrollControl::placeScrollHead()
{
    if (!initialised_) {
        log(QStringLiteral(
            "SwipeScrollControl :: Error adjusting scroll head position. You must call to init "
            "before adjusting scroll head"));
        return;
    }
    auto target = target_.lock();
    if (!head_ || !target)
        return;
    head_->place({viewPort, custom_height > 0 ? custom_height : target->height(), target->y(), footer_padding,
        scroll_head_position});
}
