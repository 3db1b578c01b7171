// The four states of the slide menu.
#pragma once

#include <QString>

class OrvelMenuState
{
public:
    static inline const QString OPEN{QStringLiteral("open")};
    static inline const QString OPENING{QStringLiteral("opening")};
    static inline const QString CLOSED{QStringLiteral("closed")};
    static inline const QString CLOSING{QStringLiteral("closing")};
};
