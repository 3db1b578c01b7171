// Raised on the project dashboard's value object when the moments bar's or the moments
// gallery's data arrived; the moments themselves are in the project record.
#pragma once

#include "platform/base/EventDispatcher.h"

class MomentEvent : public platform::Event
{
public:
    static inline const QString MOMENT_BAR_DATA_UPDATED{QStringLiteral("momentBarDataUpdated")};
    static inline const QString MOMENT_DATA_UPDATED{QStringLiteral("momentDataUpdated")};

    explicit MomentEvent(QString type)
        : Event(std::move(type))
    { }
};
