// The names of the operating systems the app runs on, as the application object reports them
// and as views branch on them.
#pragma once

#include <QString>

class DeviceOperatingSystem
{
public:
    static inline const QString IOS{QStringLiteral("ios")};
    static inline const QString ANDROID{QStringLiteral("android")};
    static inline const QString WINDOWS{QStringLiteral("windows")};
    static inline const QString UNKNOWN{QStringLiteral("unknown")};
    static inline const QString MACINTOSH{QStringLiteral("macintosh")};
};
