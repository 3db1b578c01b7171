/*
 * Lays a sideways swipe control over the body once the screen's entry has ended, and hands swipes
 * to a subclass. construct() leads to addSwipeControl(), on the next frame or on the screen's
 * transition event. While a swipe moves, onSwiping() sets protect_ and disables the component and
 * the other swipe controls; onSwipeRelease() undoes this. removeHandler() drops the listener and
 * kills the control.
 */
#include "app/view/chrome/SwipeComponent.h"

#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

const QString kBody = QStringLiteral("body");
const QString kFooter = QStringLiteral("footer");

} // namespace

SwipeComponent::SwipeComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void SwipeComponent::construct()
{
    CustomComponent::construct();
    const auto manager = DisplayServices::screen_manager.lock();
    const auto screen = manager ? manager->getCurrentScreen() : nullptr;
    if (!screen)
        return;
    screen_ = screen;
    // A body rebuilt on a screen that has already arrived hears no end of its entry.
    if (!screen->transitioning()) {
        BTween::callOnNextFrame(guarded(this, [this] { addSwipeControl(); }));
        return;
    }
    screen->addEventListener(
        UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] { addSwipeControl(); }));
}

// The height left for the body: a body top of 200 and a footer top of 1200 give 1000. Empty when
// the screen or its body group is gone.
std::optional<double> SwipeComponent::footerTopBelowBody() const
{
    const auto screen = screen_.lock();
    if (!screen)
        return std::nullopt;
    const auto body = screen->getComponentBounds(kBody);
    const auto footer = screen->getComponentBounds(kFooter);
    if (!body)
        return std::nullopt;
    // Without a footer the body reaches down to the bottom of the stage.
    const double footerTop = footer ? footer->top() : stage_height();
    return footerTop - body->top();
}

void SwipeComponent::addSwipeControl()
{
    const auto screen = screen_.lock();
    if (screen)
        screen->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    // Keeps a second call from laying another control over the first.
    if (control_)
        return;
    const auto room = footerTopBelowBody();
    // A screen without a body group has nothing to swipe.
    if (!room)
        return;
    control_ = make<SwipeScrollControl>(
        kPixelSensitivity, getMetricPixels(kTriggerMm), SwipeScrollControl::SWIPE_CONTROL_TYPE);
    // A footer at or above the body's top would give a height of 0 or less, so it is held at 1.
    control_->init(self<DisplayObject>(), QRectF(0, 0, stage_width(), std::max(1.0, *room)));
    control_->restrict_tap_area = true;
    updateTapArea();
    control_->onSwipe = guarded(this, [this](int dir) { onSwipe(dir); });
    control_->onSwipeRelease = guarded(this, [this] { onSwipeRelease(); });
    control_->onSwiping = guarded(this, [this] { onSwiping(); });
}

void SwipeComponent::updateTapArea(std::optional<QRectF> custom_rect)
{
    if (!control_)
        return;
    if (custom_rect) {
        control_->tap_area = custom_rect;
        return;
    }
    // Cancels the parent's own offset: with the parent at y -300 the area starts at 300 in its
    // coordinates.
    const double top = parent() ? -parent()->y() : 0;
    const double room = footerTopBelowBody().value_or(0);
    control_->tap_area = QRectF(0, top, stage_width(), std::max(height(), room));
}

void SwipeComponent::onSwipe(int dir)
{
    trace(QStringLiteral("SwipeComponent.onSwipe :: %1").arg(dir));
}

void SwipeComponent::onSwiping()
{
    // Acts once per swipe, since protect_ stays set until the release.
    if (protect_ || !control_ || !control_->touching())
        return;
    SwipeScrollControl::disableAll({control_});
    // Must be set before disable(), because disableSwipe() would otherwise disable the very
    // control that is following the finger.
    protect_ = true;
    disable();
}

void SwipeComponent::onSwipeRelease()
{
    // A release with no onSwiping() before it has nothing to restore.
    if (!protect_)
        return;
    protect_ = false;
    enable();
    SwipeScrollControl::enableAll();
}

void SwipeComponent::disable()
{
    CustomComponent::disable();
    disableSwipe();
}

void SwipeComponent::enable()
{
    CustomComponent::enable();
    enableSwipe();
}

void SwipeComponent::disableSwipe()
{
    if (control_ && !protect_)
        control_->disable();
}

void SwipeComponent::enableSwipe()
{
    if (control_)
        control_->enable();
}

void SwipeComponent::swipeOut(double target_x, Action onComplete)
{
    // An earlier slide of this component is dropped first, so that two tweens don't both set its
    // position.
    BTween::removeTargetFromCue(this);
    auto tween = BTween::create(self(), kSwipeOutFrames, BTween::EASE_OUT);
    tween->moveTo(target_x, y());
    tween->onComplete = guarded(this, [done = std::move(onComplete)]() mutable { done(); });
    tween->start();
}

void SwipeComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // The component can leave before the entry ends, with the listener still registered.
    if (const auto screen = screen_.lock())
        screen->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    if (control_) {
        control_->kill();
        control_.reset();
    }
}
