// The two colour effects that views put on vector art before it is drawn: a hue, saturation,
// brightness and contrast adjustment as a colour matrix, and a tint as a colour transform.
// Both are plain values; the art layer applies them.
#pragma once

#include <QColor>
#include <array>

// A 4 x 5 matrix, row by row (red, green, blue, alpha), over the channels red, green, blue,
// alpha and a constant; the fifth column is an offset in channel units of 0 to 255.
using ColorMatrix = std::array<double, 20>;

// Each channel c becomes c * multiplier + offset, offsets in channel units of 0 to 255.
struct ColorTransform
{
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    QColor apply(const QColor& color) const;
    bool operator==(const ColorTransform&) const = default;
};

class AdjustColors
{
public:
    // hue in degrees from -180 to 180, the others from -100 to 100; 0 leaves colours as they
    // are, saturation -100 gives grey.
    static ColorMatrix HSB(int hue = 0, int saturation = 0, int brightness = 0, int contrast = 0);
    // Tints towards the 24-bit colour with strength alpha from 0 (unchanged) to 1 (painted in
    // the colour); the art's own alpha is untouched.
    static ColorTransform getColor(quint32 tint, double alpha);

    static constexpr ColorMatrix identity()
    {
        return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    }
    // One colour through a matrix, clamped to the channel range.
    static QColor applyMatrix(const ColorMatrix& matrix, const QColor& color);
    // The matrix that applies b and then a.
    static ColorMatrix multiply(const ColorMatrix& a, const ColorMatrix& b);
};
