// How a call is admitted. The member waits for a foreground call, so only one runs at a
// time and a second is refused rather than queued; background calls always run beside it.
// A background override replaces the background calls of its own path and method, which
// are cancelled without a word.
#pragma once

#include <QString>

struct RemoteServiceBackgroundType
{
    static inline const QString FOREGROUND{QStringLiteral("foreground")};
    static inline const QString BACKGROUND{QStringLiteral("background")};
    static inline const QString BACKGROUND_OVERRIDE{QStringLiteral("backgroundOverride")};
};
