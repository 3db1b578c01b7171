#include "platform/art/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int channel(double value)
{
    return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

ColorTransform ColorTransform::tint(QColor color, double strength)
{
    strength = std::clamp(strength, 0.0, 1.0);
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - strength;
    t.redOffset = color.red() * strength;
    t.greenOffset = color.green() * strength;
    t.blueOffset = color.blue() * strength;
    return t;
}

bool ColorTransform::isIdentity() const
{
    return *this == ColorTransform{};
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const
{
    ColorTransform t;
    t.redMultiplier = redMultiplier * inner.redMultiplier;
    t.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    t.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    t.redOffset = redMultiplier * inner.redOffset + redOffset;
    t.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
    t.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
    t.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
    return t;
}

QRgb ColorTransform::apply(QRgb p) const
{
    return qRgba(channel(qRed(p) * redMultiplier + redOffset),
        channel(qGreen(p) * greenMultiplier + greenOffset), channel(qBlue(p) * blueMultiplier + blueOffset),
        channel(qAlpha(p) * alphaMultiplier + alphaOffset));
}

} // namespace platform
