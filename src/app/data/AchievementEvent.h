// Raised by the achievement store when celebrations are waiting; listeners read the counts
// from the store.
#pragma once

#include "platform/base/EventDispatcher.h"

class AchievementEvent : public platform::Event
{
public:
    static inline const QString NEW_ACHIEVEMENT{QStringLiteral("newAchievement")};
    using Event::Event;
};
