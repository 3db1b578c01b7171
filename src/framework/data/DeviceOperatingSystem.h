// The operating systems the framework tells apart, and how the runtime's manufacturer text
// names them.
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

    // By substrings of the lower-cased text ("linux" is android, "iphone" ios); a text that
    // holds none of them is "unknown". When two systems match, the first in the order
    // android, ios, windows, macintosh wins.
    static QString fromManufacturer(const QString& manufacturer);

    // The runtime's manufacturer text, which the native layer sets before start-up (a
    // desktop build names the system it pretends to be). "Desktop" until then.
    static const QString& manufacturer();
    static void setManufacturer(const QString& text);
};
