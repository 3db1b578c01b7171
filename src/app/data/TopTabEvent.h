// Raised on the project dashboard's value object when the selected tab changed, by the tab
// strip (a tap) and by the dashboard body (a swipe, a closed page); the selection itself is
// in the value object.
#pragma once

#include "platform/base/EventDispatcher.h"

class TopTabEvent : public platform::Event
{
public:
    static inline const QString CHANGE{QStringLiteral("change")};

    explicit TopTabEvent(QString type = CHANGE)
        : Event(std::move(type))
    { }
};
