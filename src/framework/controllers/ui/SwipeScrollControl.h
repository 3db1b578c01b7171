// Turns finger movement anywhere on the stage into two gestures on one piece of content:
// a vertical scroll with momentum and elastic edges inside a viewport, and a horizontal
// swipe that follows the finger, springs back and reports its direction. It moves the
// content itself, draws a scroll head beside the viewport, and tells its owner what happens
// through its callbacks.
//
// A plain object, owned by the view whose content it moves; it holds the content weakly.
// Every initialised control sits in one process-wide registry (held weakly) so that an
// overlay, the menu, a pinch or a transition can switch them all off and on at once.
//
//   scroll_ = make<SwipeScrollControl>(0.5);
//   scroll_->init(list_, QRectF(0, top, width, height));
//   scroll_->onScroll = guarded(this, [this] { loadMoreWhenNearTheEnd(); });
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "framework/controllers/ui/RepeatedTouches.h"
#include "platform/base/Callback.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/TouchEvent.h"

class SwipeScrollHead;

class SwipeScrollControl : public platform::Object
{
public:
    static inline const QString SWIPE_CONTROL_TYPE{QStringLiteral("swipeControlType")};
    static inline const QString SCROLL_CONTROL_TYPE{QStringLiteral("scrollControlType")};
    static inline const QString SWIPE_SCROLL_CONTROL_TYPE{QStringLiteral("swipeScrollControlType")};

    explicit SwipeScrollControl(double pixel_sensitivity = 1, double pixel_trigger = 10,
        const QString& type = SWIPE_SCROLL_CONTROL_TYPE);
    ~SwipeScrollControl() override;

    // Registers the control and, when target is on the stage, starts following touches.
    void init(const platform::Ref<platform::DisplayObject>& target, const QRectF& viewPort);
    // Assigns every key of the defaults to the setting of the same name.
    void applyDefaults();
    void reInitialize();
    void enable() { enabled_ = true; }
    // Freezes the content where it is; swipes stay muted until the next accepted touch.
    void disable();
    // Removes the scroll head and the listeners, and leaves the registry.
    void kill();

    // --- settings, in pixels of the target parent's space ---
    // The fraction of the gap to the finger that the content covers per frame.
    double pixel_sensitivity() const { return sensitivity_; }
    void set_pixel_sensitivity(double value);
    // The dead zone before a gesture; also the release speed that makes a swipe.
    double pixel_trigger() const { return trigger_; }
    void set_pixel_trigger(double value);
    // A gesture starts only from a touch inside tap_area (the viewport when none).
    bool restrict_tap_area = true;
    std::optional<QRectF> tap_area;
    // 1: the content follows leftwards only; -1: rightwards only; 0: both.
    int restrict_swipe_direction() const { return restrictDirection_; }
    void set_restrict_swipe_direction(int direction);
    // How far past the viewport's edge, as a fraction of the content's width, a slow drag
    // must go to count as a swipe.
    double swipe_end_trigger() const { return swipeEndTrigger_; }
    void set_swipe_end_trigger(double value);
    QRectF viewPort;
    // Room kept free below the content when scrolled to its end.
    double footer_padding = 0;
    // The content height the scroll head assumes, when above 0.
    double custom_height = 0;
    // 0 means no scroll head; a change rebuilds it.
    int scroll_head_width() const { return headWidth_; }
    void set_scroll_head_width(int width);
    quint32 scroll_head_color() const { return headColor_; }
    void set_scroll_head_color(quint32 rgb);
    // 0 at the viewport's left, 1 at its right.
    double scroll_head_position = 1;

    // --- what the owner hears ---
    // -1: swiped to the left, 1: to the right; at most once per gesture.
    platform::Callback<void(int)> onSwipe;
    platform::Action onSwiping;
    platform::Action onSwipeRelease;
    platform::Action onScroll;
    platform::Action onScrollRelease;

    bool enabled() const { return enabled_; }
    bool touching() const { return touching_; }
    bool scrolling() const { return gesture_ == Gesture::Scroll; }
    bool swiping() const { return gesture_ == Gesture::Swipe; }
    bool triggered() const { return gesture_ != Gesture::None; }
    const QString& type() const { return type_; }
    platform::Ref<platform::DisplayObject> target() const { return target_.lock(); }
    // The scroll head on screen, if there is one.
    platform::Ref<platform::DisplayObject> scrollHead() const;

    // --- every control at once ---
    static void setDefaults(const QJsonObject& defaults);
    // Disables every enabled control but those in ignore.
    static void disableAll(const std::vector<platform::Ref<SwipeScrollControl>>& ignore = {});
    static void enableAll();
    // The controls that move child or one of its ancestors below the stage (all of them for
    // none), in the order they were initialised; nothing rather than an empty list.
    static std::optional<std::vector<platform::Ref<SwipeScrollControl>>> getControls(
        const platform::DisplayObject* child = nullptr);

    // Where the control's lines go: the debug log once it is connected, the trace until then.
    static inline platform::Callback<void(const QString&)> log_hook;

private:
    enum class Gesture
    {
        None,
        Scroll,
        Swipe
    };

    void addListeners();
    void removeListeners();
    void enrol();
    void unregister();
    static std::vector<platform::Weak<SwipeScrollControl>>& registry();
    static void pruneRegistry();
    void onTouch(const platform::TouchEvent& event);
    void began(const platform::Touch& touch, platform::DisplayObject& target);
    void moved(const platform::Touch& touch, platform::DisplayObject& target);
    void ended();
    void step();
    void moveTarget(platform::DisplayObject& target);
    void swipeStep(platform::DisplayObject& target);
    void scrollStep(platform::DisplayObject& target);
    void springBack(platform::DisplayObject& target);
    void reportSwipe(int direction);
    void buildScrollHead();
    void placeScrollHead();
    bool allows(Gesture gesture) const;
    static void log(const QString& line);

    platform::Weak<platform::DisplayObject> target_;
    platform::Weak<platform::Stage> stage_;
    platform::Ref<SwipeScrollHead> head_;
    RepeatedTouches repeated_;
    QString type_;
    double sensitivity_ = 1;
    double trigger_ = 10;
    int restrictDirection_ = 0;
    double swipeEndTrigger_ = 0.5;
    int headWidth_ = 0;
    quint32 headColor_ = 0;

    bool initialised_ = false;
    bool listening_ = false;
    bool enabled_ = false;
    bool touching_ = false;
    bool swipeMuted_ = false;
    bool interacted_ = false;
    Gesture gesture_ = Gesture::None;
    QPointF offset_;
    QPointF destination_;
    QPointF velocity_;
    QPointF momentum_;
    QPointF start_;
    std::optional<QPointF> last_;
    QRectF bounds_;
    double multiplier_ = 1;
};
