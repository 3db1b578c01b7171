/*
 * Plain arithmetic curves, several of them built from the quadratic easeIn() and easeOut(), and a
 * name table that known() and find() search. A tween looks its curve up by name when it is made
 * and then calls it with ratios up to 1.
 */
#include "framework/animation/Easing.h"

#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
// Period and shift of the elastic curves.
constexpr double kPeriod = 0.3;
constexpr double kShift = kPeriod / 4;
// Where the single elastic overshoot peaks, and how far.
constexpr double kOvershootAt = 0.65;
constexpr double kOvershoot = 1.5;
} // namespace

double Easing::linear(double r)
{
    return r;
}

double Easing::easeIn(double r)
{
    return r * r;
}

double Easing::easeOut(double r)
{
    return 1 - (r - 1) * (r - 1);
}

double Easing::easeInOut(double r)
{
    // Each half runs its curve at double speed and half height, meeting at 0.5: 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return r < 0.5 ? easeIn(2 * r) / 2 : easeOut(2 * r - 1) / 2 + 0.5;
}

double Easing::easeOutIn(double r)
{
    return r < 0.5 ? easeOut(2 * r) / 2 : easeIn(2 * r - 1) / 2 + 0.5;
}

double Easing::easeOutElastic(double r)
{
    // The formula alone would give about 1.0005 at 1, so both ends are pinned to land exactly.
    if (r == 0 || r == 1)
        return r;
    return std::pow(2, -10 * r) * std::sin((r - kShift) * 2 * kPi / kPeriod) + 1;
}

double Easing::easeInElastic(double r)
{
    if (r == 0 || r == 1)
        return r;
    // Mirror image of easeOutElastic(): the result equals 1 - easeOutElastic(1 - r), apart from
    // rounding.
    const double q = r - 1;
    return -(std::pow(2, 10 * q)) * std::sin((q - kShift) * 2 * kPi / kPeriod);
}

double Easing::singleElastic(double r)
{
    if (r == 0 || r == 1)
        return r;
    if (r < kOvershootAt)
        return easeOut(r / kOvershootAt) * kOvershoot;
    // Falls from 1.5 to 1 over the remaining 0.35; at 0.825, half-way down that stretch, it gives
    // 1.5 - 0.25 * 0.5 = 1.375.
    return kOvershoot - easeIn((r - kOvershootAt) / (1 - kOvershootAt)) * (kOvershoot - 1);
}

double Easing::easeInOutReturnToOrigin(double r)
{
    return r <= 0.5 ? easeInOut(2 * r) : easeInOut(2 - 2 * r);
}

double Easing::easeOutInReturnToOrigin(double r)
{
    // Quick to leave and slow to arrive in both directions: 0.25 gives 0.75, and 0.75 gives 0.25.
    return r <= 0.5 ? easeOut(2 * r) : easeIn(2 - 2 * r);
}

namespace {
struct Named
{
    QLatin1String name;
    Easing::Worker worker;
};
// The names are the transition texts of BTween; plain literals, so that the table is ready
// whichever static is initialised first.
const Named* table(std::size_t& count)
{
    static const Named entries[] = {
        {QLatin1String("linear"), &Easing::linear},
        {QLatin1String("easeIn"), &Easing::easeIn},
        {QLatin1String("easeOut"), &Easing::easeOut},
        {QLatin1String("easeInOut"), &Easing::easeInOut},
        {QLatin1String("easeOutIn"), &Easing::easeOutIn},
        {QLatin1String("easeOutElastic"), &Easing::easeOutElastic},
        {QLatin1String("easeInElastic"), &Easing::easeInElastic},
        {QLatin1String("singleElastic"), &Easing::singleElastic},
        {QLatin1String("loopsForever"), &Easing::linear},
        {QLatin1String("easeInOutReturnToOrigin"), &Easing::easeInOutReturnToOrigin},
        {QLatin1String("easeOutInReturnToOrigin"), &Easing::easeOutInReturnToOrigin},
        {QLatin1String("customTween"), nullptr},
    };
    count = std::size(entries);
    return entries;
}
} // namespace

bool Easing::known(const QString& name)
{
    std::size_t count = 0;
    const Named* entries = table(count);
    return std::any_of(entries, entries + count, [&](const Named& n) { return n.name == name; });
}

Easing::Worker Easing::find(const QString& name)
{
    std::size_t count = 0;
    const Named* entries = table(count);
    for (std::size_t i = 0; i < count; ++i)
        if (entries[i].name == name)
            return entries[i].worker;
    // "customTween" gives null too, so only known() tells it from an unknown name.
    return nullptr;
}
