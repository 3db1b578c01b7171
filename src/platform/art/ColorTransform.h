// A colour transform of art: each channel is multiplied and then offset (offsets in
// 0..255). Tints, fades and whole-art recolouring are all made of it. A plain value.
#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>

namespace platform {

// The nearest of 0..255, halves away from zero: std::lround clamped, without a library call
// for each channel of each pixel. Below 0 and NaN give 0.
inline int channelOf(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    // Exact: value and its whole part lie within a factor of two of each other.
    const int whole = static_cast<int>(value);
    return whole + (value - whole >= 0.5 ? 1 : 0);
}

struct ColorTransform
{
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Paints towards the colour by strength 0..1; the art's own alpha is untouched.
    static ColorTransform tint(QColor color, double strength = 1);

    bool isIdentity() const;
    // This transform applied after `inner`.
    ColorTransform after(const ColorTransform& inner) const;
    // On an unpremultiplied pixel.
    QRgb apply(QRgb pixel) const;
    // On every pixel of a layer, as apply() on each one unpremultiplied; the layer comes out
    // premultiplied ARGB32, and fully transparent pixels stay so unless the alpha is offset.
    void applyTo(QImage& layer) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
