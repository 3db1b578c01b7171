// Touches and the event that carries them.
//
// A touch stays with the object it began on (its target) until it ends; the event bubbles
// from each touched target up to the stage and carries every current touch, so a
// two-finger gesture arrives in one event.
#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "platform/base/EventDispatcher.h"

namespace platform {

class DisplayObject;

struct Touch
{
    enum class Phase
    {
        Began,
        Moved,
        Stationary,
        Ended,
        Hover
    };

    int id = 0;
    Phase phase = Phase::Began;
    // Stage coordinates.
    QPointF global;
    QPointF previous;
    int tapCount = 0;
    qint64 timestamp = 0;
    Weak<DisplayObject> target;

    // The position in the coordinates of space (nullptr: the stage).
    QPointF location(const DisplayObject* space = nullptr) const;
    QPointF previousLocation(const DisplayObject* space = nullptr) const;
    // How far the touch moved since the last event, in space's coordinates.
    QPointF movement(const DisplayObject* space = nullptr) const;
    // Whether the touch's target is object or lies below it.
    bool isTouching(const DisplayObject* object) const;
};

class TouchEvent : public Event
{
public:
    explicit TouchEvent(std::vector<Touch> touches);

    // Every current touch.
    const std::vector<Touch>& allTouches() const { return touches_; }
    // The first touch on target (or below it), in the phase when one is given.
    const Touch* touch(const DisplayObject* target, std::optional<Touch::Phase> phase = {}) const;
    std::vector<const Touch*> touches(
        const DisplayObject* target, std::optional<Touch::Phase> phase = {}) const;

private:
    std::vector<Touch> touches_;
};

} // namespace platform
