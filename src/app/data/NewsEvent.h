// Raised by the news store: items were marked read, or an import left some unread. The
// counts are taken when it is raised.
#pragma once

#include "platform/base/EventDispatcher.h"

class NewsEvent : public platform::Event
{
public:
    static inline const QString ITEM_READ{QStringLiteral("itemRead")};
    static inline const QString NEW_ITEM{QStringLiteral("newItem")};

    NewsEvent(QString type, int total_items, int total_unread_items)
        : Event(std::move(type))
        , total_items(total_items)
        , total_unread_items(total_unread_items)
    { }

    int total_items = 0;
    int total_unread_items = 0;
};
