#include "platform/art/ColorTransform.h"

#include <algorithm>
#include <array>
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

void ColorTransform::applyTo(QImage& layer) const
{
    // A channel's result depends on that channel alone: a table of its 256 results, worked
    // out as apply() works them, rather than four products rounded for every pixel.
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer.convertTo(QImage::Format_ARGB32_Premultiplied);
    std::array<std::array<uchar, 256>, 4> table{};
    const double multipliers[] = {redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier};
    const double offsets[] = {redOffset, greenOffset, blueOffset, alphaOffset};
    for (std::size_t c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][std::size_t(v)] = uchar(channel(v * multipliers[c] + offsets[c]));
    const bool touchTransparent = alphaOffset > 0;
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (line[x] == 0 && !touchTransparent)
                continue;
            const QRgb p = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(table[0][std::size_t(qRed(p))], table[1][std::size_t(qGreen(p))],
                table[2][std::size_t(qBlue(p))], table[3][std::size_t(qAlpha(p))]));
        }
    }
}

} // namespace platform
