// The font family names that text formats and style sheets ask for. The art's font table
// maps each onto the embedded fonts.
#pragma once

#include <QString>

struct Fonts
{
    // Body text and the style sheet's default family.
    static inline const QString WORK_SANS_REGULAR{QStringLiteral("Work Sans")};
    // The welcome animation's heading.
    static inline const QString WORK_SANS_MEDIUM_REGULAR{QStringLiteral("Work Sans Medium")};
    static inline const QString WORK_SANS_SEMI_BOLD_REGULAR{QStringLiteral("WorkSansSemiBoldRegular")};
};
