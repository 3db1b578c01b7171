// Raised on a paged list's display object when it moves to another page.
#pragma once

#include "platform/base/EventDispatcher.h"

class PageChangeEvent : public platform::Event
{
public:
    static inline const QString CHANGE{QStringLiteral("change")};

    explicit PageChangeEvent(int page = -1, QString type = CHANGE)
        : Event(std::move(type))
        , page(page)
    { }

    // The page moved to.
    int page = -1;
};
