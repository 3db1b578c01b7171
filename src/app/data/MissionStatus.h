// Where a mission stands. "submitted" is described by the mission's status line and its
// head, but nothing the app receives or does ever sets it.
#pragma once

#include <QString>

struct MissionStatus
{
    static inline const QString IMPENDING{QStringLiteral("impending")};
    static inline const QString STARTED{QStringLiteral("started")};
    static inline const QString SUBMITTED{QStringLiteral("submitted")};
    static inline const QString CONCLUDED{QStringLiteral("concluded")};
};
