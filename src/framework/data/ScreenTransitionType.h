// The names of the screen transitions, and RANDOM, a fresh pick of one of them on each read.
// The manifest names them by class path ("com.norvane.data.ScreenTransitionType.LEFT").
#pragma once

#include <QPointF>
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

    // Where a list of transitions moves the two screens, on a stage of width w and height h:
    // positions of the screen view in the screens layer, whose origin is its resting place.
    struct Motion
    {
        // Where the outgoing screen tweens to, and where the new one starts from.
        QPointF outgoingTo;
        QPointF incomingFrom;
        // Both screens fade (the outgoing to alpha 0, the new one from it).
        bool fade = false;
        // The last listed transition is "none": the screens are swapped without a tween.
        bool atOnce = false;
    };
    // Directions apply in list order, a later one overriding an earlier; "fade" combines
    // with any direction; "none" and unknown names move nothing. An empty list still tweens,
    // without visible motion.
    static Motion motion(const QStringList& transitions, double w, double h);

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.data.ScreenTransitionType")};
    static const StaticMembers statics;
};
