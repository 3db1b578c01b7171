// The base of body components whose content changes when the member swipes sideways (the
// project list, the dashboard body, the profile and help bodies). Once the screen's entry
// has ended it lays a horizontal swipe control over the visible body, keeps that swipe and
// the screen's vertical scroll from moving the body at once, and offers the subclass a
// slide-out. What a swipe means is the subclass's: onSwipe, with -1 for a swipe to the left
// and +1 for one to the right; the new position is the current one minus that value.
//
// The component owns its control; the control holds the component weakly and is killed
// when the component leaves the stage.
#pragma once

#include <QRectF>
#include <optional>

#include "framework/display/components/CustomComponent.h"

class OrvelScreen;
class SwipeScrollControl;

class SwipeComponent : public CustomComponent
{
public:
    static constexpr double kPixelSensitivity = 0.5;
    static constexpr double kTriggerMm = 7;
    static constexpr int kSwipeOutFrames = 5;

    explicit SwipeComponent(const QJsonObject& values = {});
    void construct() override;

    // The area a swipe may begin in, in the coordinates of the component's parent; without
    // a rectangle the visible part of the body down to the footer (or the component's own
    // height, when taller). Nothing before the control exists.
    virtual void updateTapArea(std::optional<QRectF> custom_rect = std::nullopt);

    void disable() override;
    void enable() override;

    const platform::Ref<SwipeScrollControl>& swipeControl() const { return control_; }
    bool isProtected() const { return protect_; }

protected:
    virtual void addSwipeControl();
    virtual void onSwipe(int dir);
    virtual void disableSwipe();
    virtual void enableSwipe();
    // Slides the component to target_x in 5 frames (ease-out), then calls onComplete.
    virtual void swipeOut(double target_x, platform::Action onComplete);

    void removeHandler() override;

private:
    void onSwiping();
    void onSwipeRelease();
    std::optional<double> footerTopBelowBody() const;

    platform::Weak<OrvelScreen> screen_;
    platform::Ref<SwipeScrollControl> control_;
    bool protect_ = false;
};
