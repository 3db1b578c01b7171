// The named easing curves of tweens: each maps the ratio of a run (0 to 1) to the share of
// the way travelled. Pure functions, so a tween can keep a plain pointer to one.
#pragma once

#include <QString>

class Easing
{
public:
    using Worker = double (*)(double ratio);

    static double linear(double r);
    static double easeIn(double r);
    static double easeOut(double r);
    static double easeInOut(double r);
    static double easeOutIn(double r);
    static double easeOutElastic(double r);
    static double easeInElastic(double r);
    // Rises to 1.5 at 0.65 and settles at 1.
    static double singleElastic(double r);
    // There and back: the target half-way, the start again at the end.
    static double easeInOutReturnToOrigin(double r);
    static double easeOutInReturnToOrigin(double r);

    // Whether the name is one of the twelve transitions, and its curve. "customTween" is a
    // transition without a curve of its own (null); "loopsForever" moves linearly.
    static bool known(const QString& name);
    static Worker find(const QString& name);
};
