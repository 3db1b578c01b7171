// The axes along which ScaleGlobals::getScaled scales a design length.
#pragma once

#include <QString>

class GetScaledAxis
{
public:
    static inline const QString WIDTH{QStringLiteral("width")};
    static inline const QString HEIGHT{QStringLiteral("height")};
    // The width factor, whatever the orientation.
    static inline const QString AUTO{QStringLiteral("auto")};
    // The smaller (larger) of the two factors; equal factors give the height.
    static inline const QString MIN{QStringLiteral("min")};
    static inline const QString MAX{QStringLiteral("max")};
};
