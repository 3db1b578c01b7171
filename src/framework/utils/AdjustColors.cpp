/*
 * Builds 4 x 5 colour matrices for hue, saturation, brightness and contrast, chains them into one
 * and applies the result to a colour; a separate multiplier-and-offset transform handles tinting.
 * Rows are the output red, green, blue and alpha, and the fifth column is an offset in channel
 * units of 0 to 255. Values are clamped and rounded only when a colour is computed, so chained
 * steps may pass beyond the range in between.
 */
#include "framework/utils/AdjustColors.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/Trig.h"

namespace {

// Luminance weights of the saturation and hue matrices, as SVG's colour matrix uses them.
constexpr double kLumR = 0.213;
constexpr double kLumG = 0.715;
constexpr double kLumB = 0.072;
constexpr double kChannelMax = 255;
constexpr double kMidGrey = 128;

// Where a row and column of the 4 x 5 matrix sit in the array.
constexpr std::size_t cell(int row, int col)
{
    return std::size_t(row) * 5 + std::size_t(col);
}

double clampChannel(double v)
{
    return std::clamp(v, 0.0, kChannelMax);
}

// Each row's colour weights sum to 1 at any angle, so greys keep their value; 0 degrees gives the
// identity.
ColorMatrix hueMatrix(double degrees)
{
    const double a = Trig::toRadians(degrees);
    const double c = std::cos(a), s = std::sin(a);
    return {
        kLumR + c * (1 - kLumR) - s * kLumR, kLumG - c * kLumG - s * kLumG,
        kLumB - c * kLumB + s * (1 - kLumB), 0, 0, //
        kLumR - c * kLumR + s * 0.143, kLumG + c * (1 - kLumG) + s * 0.140, kLumB - c * kLumB - s * 0.283, 0,
        0, //
        kLumR - c * kLumR - s * (1 - kLumR), kLumG - c * kLumG + s * kLumG,
        kLumB + c * (1 - kLumB) + s * kLumB, 0, 0, //
        0, 0, 0, 1, 0, //
    };
}

ColorMatrix saturationMatrix(double amount)
{
    const double s = 1 + amount / 100; // 0 is grey, 2 doubles the colour
    // The three weights sum to 1, so greys don't change. At -100 all rows become the bare weights,
    // and pure red (255, 0, 0) turns into about 54 in every channel.
    return {
        kLumR + (1 - kLumR) * s, kLumG - kLumG * s, kLumB - kLumB * s, 0, 0, //
        kLumR - kLumR * s, kLumG + (1 - kLumG) * s, kLumB - kLumB * s, 0, 0, //
        kLumR - kLumR * s, kLumG - kLumG * s, kLumB + (1 - kLumB) * s, 0, 0, //
        0, 0, 0, 1, 0, //
    };
}

ColorMatrix brightnessMatrix(double amount)
{
    // An amount of 20 adds 51 to red, green and blue; alpha is left alone.
    const double offset = amount / 100 * kChannelMax;
    ColorMatrix m = AdjustColors::identity();
    m[4] = m[9] = m[14] = offset;
    return m;
}

ColorMatrix contrastMatrix(double amount)
{
    // Around mid grey: -100 flattens everything to it, 100 doubles the distance from it.
    const double scale = 1 + amount / 100;
    // Chosen so that 128 maps to itself: an amount of 50 gives scale 1.5 and offset -64, so 128
    // stays 128 and 100 becomes 86.
    const double offset = kMidGrey * (1 - scale);
    return {
        scale, 0, 0, 0, offset, //
        0, scale, 0, 0, offset, //
        0, 0, scale, 0, offset, //
        0, 0, 0, 1, 0, //
    };
}

} // namespace

// The product applies b first and then a, so swapping the arguments changes the result. An offset
// of 51 in b under a scale of 2 and offset of -128 in a combines to 2 * 51 - 128 = -26.
ColorMatrix AdjustColors::multiply(const ColorMatrix& a, const ColorMatrix& b)
{
    // Both as 5 x 5 with a last row of (0, 0, 0, 0, 1).
    auto at = [](const ColorMatrix& m, int row, int col) {
        if (row == 4)
            return col == 4 ? 1.0 : 0.0;
        return m[cell(row, col)];
    };
    ColorMatrix out{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            double sum = 0;
            for (int k = 0; k < 5; ++k)
                sum += at(a, row, k) * at(b, k, col);
            out[cell(row, col)] = sum;
        }
    return out;
}

ColorMatrix AdjustColors::HSB(int hue, int saturation, int brightness, int contrast)
{
    // Each new matrix goes on the left, so the steps act in the order hue, saturation, brightness,
    // contrast. Contrast therefore also scales the brightness offset. Out-of-range input is
    // clamped, not wrapped: a hue of 270 acts as 180, not -90.
    ColorMatrix m = identity();
    if (hue != 0)
        m = multiply(hueMatrix(std::clamp(hue, -180, 180)), m);
    if (saturation != 0)
        m = multiply(saturationMatrix(std::clamp(saturation, -100, 100)), m);
    if (brightness != 0)
        m = multiply(brightnessMatrix(std::clamp(brightness, -100, 100)), m);
    if (contrast != 0)
        m = multiply(contrastMatrix(std::clamp(contrast, -100, 100)), m);
    return m;
}

QColor AdjustColors::applyMatrix(const ColorMatrix& m, const QColor& color)
{
    const double in[5]
        = {double(color.red()), double(color.green()), double(color.blue()), double(color.alpha()), 1.0};
    double out[4];
    for (int row = 0; row < 4; ++row) {
        double sum = 0;
        for (int col = 0; col < 4; ++col)
            sum += m[cell(row, col)] * in[col];
        // Clamping must precede building the QColor, which is invalid when a component lies
        // outside 0 to 255.
        out[row] = clampChannel(sum + m[cell(row, 4)]);
    }
    return QColor(Trig::roundToInt(out[0]), Trig::roundToInt(out[1]), Trig::roundToInt(out[2]),
        Trig::roundToInt(out[3]));
}

ColorTransform AdjustColors::getColor(quint32 tint, double alpha)
{
    ColorTransform t;
    // Blends toward the tint, with alpha as the strength: at 0.25, a red of 200 under a tint red
    // of 255 becomes 200 * 0.75 + 63.75 = 213.75. The colour's own opacity fields are not set
    // here, and tint bits above the lowest 24 are ignored.
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - alpha;
    t.redOffset = double((tint >> 16) & 0xFF) * alpha;
    t.greenOffset = double((tint >> 8) & 0xFF) * alpha;
    t.blueOffset = double(tint & 0xFF) * alpha;
    return t;
}

QColor ColorTransform::apply(const QColor& color) const
{
    auto channel = [](int c, double multiplier, double offset) {
        return Trig::roundToInt(clampChannel(c * multiplier + offset));
    };
    return QColor(channel(color.red(), redMultiplier, redOffset),
        channel(color.green(), greenMultiplier, greenOffset),
        channel(color.blue(), blueMultiplier, blueOffset),
        channel(color.alpha(), alphaMultiplier, alphaOffset));
}
