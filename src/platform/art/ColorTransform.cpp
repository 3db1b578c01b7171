/*
 * Maps each colour channel to value times multiplier plus offset, for one pixel or a whole image.
 * apply() works on straight, not premultiplied, colour; applyTo() gets the same results from
 * tables and converts premultiplied pixels on the way in and out. Both finish through channelOf().
 * tint() and after() only build transforms.
 */
#include "platform/art/ColorTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

ColorTransform ColorTransform::tint(QColor color, double strength)
{
    strength = std::clamp(strength, 0.0, 1.0);
    ColorTransform t;
    // A blend towards the colour: at strength 0.25 with red 200, a pixel's red of 100 becomes 100
    // * 0.75 + 50 = 125. Alpha keeps its defaults.
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - strength;
    t.redOffset = color.red() * strength;
    t.greenOffset = color.green() * strength;
    t.blueOffset = color.blue() * strength;
    return t;
}

bool ColorTransform::isIdentity() const
{
    // An exact comparison: the slightest difference in a field makes ArtPaint use a layer.
    return *this == ColorTransform{};
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const
{
    ColorTransform t;
    t.redMultiplier = redMultiplier * inner.redMultiplier;
    t.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    t.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    // The outer multiplier also scales the inner offset. Inner 0.5 and 10 under outer 2 and 5
    // gives 2 * (0.5v + 10) + 5, which is multiplier 1 and offset 25.
    t.redOffset = redMultiplier * inner.redOffset + redOffset;
    t.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
    t.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
    t.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
    return t;
}

QRgb ColorTransform::apply(QRgb p) const
{
    return qRgba(channelOf(qRed(p) * redMultiplier + redOffset),
        channelOf(qGreen(p) * greenMultiplier + greenOffset),
        channelOf(qBlue(p) * blueMultiplier + blueOffset),
        channelOf(qAlpha(p) * alphaMultiplier + alphaOffset));
}

void ColorTransform::applyTo(QImage& layer) const
{
    // A channel's result depends on that channel alone: a table of its 256 results, worked
    // out as apply() works them, rather than four products rounded for every pixel.
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Rows are red, green, blue, alpha, in the order of the two arrays below.
    std::array<std::array<uchar, 256>, 4> table{};
    const double multipliers[] = {redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier};
    const double offsets[] = {redOffset, greenOffset, blueOffset, alphaOffset};
    for (std::size_t c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][std::size_t(v)] = uchar(channelOf(v * multipliers[c] + offsets[c]));
    // A fully transparent pixel is stored as 0, and only a positive alpha offset can make it
    // visible. Otherwise such pixels are skipped.
    const bool touchTransparent = alphaOffset > 0;
    const int width = layer.width();
    const int height = layer.height();
    if (redMultiplier == 0 && greenMultiplier == 0 && blueMultiplier == 0) {
        // A full recolour (a tint at full strength): the colour no longer depends on the
        // pixel's, so each alpha has one premultiplied result.
        std::array<QRgb, 256> byAlpha{};
        // With the colour multipliers at 0 every entry in a colour row is the same, so entry 0
        // serves for all.
        for (int a = 0; a < 256; ++a)
            byAlpha[std::size_t(a)]
                = qPremultiply(qRgba(table[0][0], table[1][0], table[2][0], table[3][std::size_t(a)]));
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
            // Alpha reads the same in premultiplied form, so the pixel needs no conversion before
            // the lookup.
            for (int x = 0; x < width; ++x)
                if (line[x] != 0 || touchTransparent)
                    line[x] = byAlpha[qAlpha(line[x])];
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == 0 && !touchTransparent)
                continue;
            // The tables expect straight colour: red 200 at alpha 128 is stored as about 100 and
            // would hit the wrong entry. The result is premultiplied again with the new alpha.
            const QRgb p = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(table[0][std::size_t(qRed(p))], table[1][std::size_t(qGreen(p))],
                table[2][std::size_t(qBlue(p))], table[3][std::size_t(qAlpha(p))]));
        }
    }
}

} // namespace platform
