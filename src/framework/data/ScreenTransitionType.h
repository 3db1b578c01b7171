// The names of the screen transitions, and RANDOM, a fresh pick of one of them on each read.
// The manifest names them by class path ("com.norvane.data.ScreenTransitionType.LEFT").
#pragma once

#include <QString>
#include <QStringList>

class StaticMembers;

class ScreenTransitionType
{
public:
    static inline const QString NONE{QStringLiteral("none")};
    static inline const QString UP{QStringLiteral("up")};
    static inline const QString DOWN{QStringLiteral("down")};
    static inline const QString LEFT{QStringLiteral("left")};
    static inline const QString RIGHT{QStringLiteral("right")};
    static inline const QString LEFT_AND_BACK{QStringLiteral("leftAndBack")};
    static inline const QString RIGHT_AND_BACK{QStringLiteral("rightAndBack")};
    static inline const QString UP_AND_BACK{QStringLiteral("upAndBack")};
    static inline const QString DOWN_AND_BACK{QStringLiteral("downAndBack")};
    static inline const QString FADE{QStringLiteral("fade")};

    // Every value above, "none" included, each as likely.
    static QString RANDOM();
    static const QStringList& all();

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.data.ScreenTransitionType")};
    static const StaticMembers statics;
};
