// A body component of the project dashboard whose swipe area follows the body while it
// scrolls: the dashboard tells it after each clamp of a scroll frame.
#pragma once

class ScrollFollower
{
public:
    virtual ~ScrollFollower() = default;
    virtual void updateTapArea() = 0;
};
