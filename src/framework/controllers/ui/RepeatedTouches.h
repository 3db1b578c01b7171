// The stage hears one touch event for each touched object, and each of them carries every
// current touch. A controller that follows the whole stage keeps one of these to handle each
// change of the fingers once: a second finger on another object would otherwise end a
// gesture twice and lose its release speed.
#pragma once

#include <vector>

#include "platform/scene/TouchEvent.h"

class RepeatedTouches
{
public:
    // True when event carries the same touches, in the same phases and places, as the one
    // before it.
    bool repeats(const platform::TouchEvent& event)
    {
        const auto& touches = event.allTouches();
        bool same = touches.size() == last_.size();
        for (std::size_t i = 0; same && i < touches.size(); ++i)
            same = Key::of(touches[i]) == last_[i];
        if (same)
            return true;
        last_.clear();
        for (const auto& t : touches)
            last_.push_back(Key::of(t));
        return false;
    }

private:
    struct Key
    {
        int id;
        platform::Touch::Phase phase;
        QPointF global;
        qint64 timestamp;
        static Key of(const platform::Touch& t) { return {t.id, t.phase, t.global, t.timestamp}; }
        bool operator==(const Key& o) const
        {
            return id == o.id && phase == o.phase && global == o.global && timestamp == o.timestamp;
        }
    };
    std::vector<Key> last_;
};
