/*
 * Changes premultiplied pixels in place. Glow and shadow take the same path: the layer's alpha is
 * copied out, blurred, filled with one colour and composed with the art, where the composition
 * mode decides what is kept. Colour adjustments are folded into a single matrix that is run over
 * the pixels. The layer never grows, so a caller needs room around the art for what spreads, as
 * told by filterReach.
 */
#include "platform/art/ArtFilter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/ColorTransform.h"

namespace platform {

namespace {

// The three weights add up to 1, so a grey built from them keeps white at 255 and black at 0.
constexpr double kLumRed = 0.3086;
constexpr double kLumGreen = 0.6094;
constexpr double kLumBlue = 0.0820;

using Matrix = std::array<double, 20>;

// Gives one matrix with the effect of inner followed by outer. Both are treated as having a fifth
// row of 0, 0, 0, 0, 1, which is why outer's own constant is added in the last column alone.
Matrix multiply(const Matrix& outer, const Matrix& inner)
{
    Matrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double sum = col == 4 ? outer[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k)
                sum += outer[row * 5 + k] * inner[k * 5 + col];
            out[row * 5 + col] = sum;
        }
    }
    return out;
}

// At 0 degrees the weights cancel out and the identity is left. The three colour factors of each
// row add up to 1 at every angle, so greys stay as they are; changing one factor alone would tint
// them.
Matrix hueMatrix(double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    return {kLumRed + c * (1 - kLumRed) + s * -kLumRed, kLumGreen + c * -kLumGreen + s * -kLumGreen,
        kLumBlue + c * -kLumBlue + s * (1 - kLumBlue), 0, 0, kLumRed + c * -kLumRed + s * 0.143,
        kLumGreen + c * (1 - kLumGreen) + s * 0.140, kLumBlue + c * -kLumBlue + s * -0.283, 0, 0,
        kLumRed + c * -kLumRed + s * -(1 - kLumRed), kLumGreen + c * -kLumGreen + s * kLumGreen,
        kLumBlue + c * (1 - kLumBlue) + s * kLumBlue, 0, 0, 0, 0, 0, 1, 0};
}

Matrix saturationMatrix(double amount)
{
    // At -100 s is 0 and all three rows equal the weights, which gives grey. At 100 s is 2, so red
    // keeps 2 - 0.3086 = 1.6914 of itself and loses shares of green and blue.
    const double s = 1 + amount / 100;
    const double r = (1 - s) * kLumRed, g = (1 - s) * kLumGreen, b = (1 - s) * kLumBlue;
    return {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
}

Matrix brightnessMatrix(double amount)
{
    // An amount of 20 adds 51 to each colour.
    const double o = amount / 100 * 255;
    return {1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0};
}

Matrix contrastMatrix(double amount)
{
    // The upper half is three times as steep: 50 gives a factor of 2.5, while -50 gives 0.5.
    const double k = amount >= 0 ? 1 + amount / 100 * 3 : 1 + amount / 100;
    // The offset keeps 128 fixed: for a factor of 2.5 it is -192, and 128 * 2.5 - 192 is 128
    // again.
    const double o = 128 * (1 - k);
    return {k, 0, 0, 0, o, 0, k, 0, 0, o, 0, 0, k, 0, o, 0, 0, 0, 1, 0};
}

void applyMatrix(const Matrix& m, QImage& layer)
{
    const int w = layer.width(), h = layer.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A clear pixel can gain only from the constants, so it is skipped unless one of them
            // is positive.
            if (line[x] == 0 && m[4] <= 0 && m[9] <= 0 && m[14] <= 0 && m[19] <= 0)
                continue;
            // The matrix is meant for plain colours, so alpha is divided out first and multiplied
            // back in at the end; otherwise the constants would weigh too much on half-clear
            // edges.
            const QRgb p = qUnpremultiply(line[x]);
            const double r = qRed(p), g = qGreen(p), b = qBlue(p), a = qAlpha(p);
            const QRgb q = qRgba(channelOf(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]),
                channelOf(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]),
                channelOf(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]),
                channelOf(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]));
            line[x] = qPremultiply(q);
        }
    }
}

// Alpha of the layer as floats, so that blurring does not band.
std::vector<float> alphaOf(const QImage& layer)
{
    const int w = layer.width(), h = layer.height();
    std::vector<float> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < w; ++x)
            a[static_cast<size_t>(y) * w + x] = qAlpha(line[x]) / 255.f;
    }
    return a;
}

// Averages along rows or columns with a running sum, so the work per pixel does not grow with the
// radius. The result goes to a second buffer because the sum still needs old values behind the
// current cell.
void boxBlurPass(std::vector<float>& a, int w, int h, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    std::vector<float> out(a.size());
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    // Cells beyond the edge count as 0 but the divisor stays the same: with radius 1 and alpha 1
    // throughout, the first cell becomes 2/3.
    const float scale = 1.f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? a[static_cast<size_t>(l) * w + i] : a[static_cast<size_t>(i) * w + l];
        };
        auto put = [&](int i, float v) {
            (horizontal ? out[static_cast<size_t>(l) * w + i] : out[static_cast<size_t>(i) * w + l]) = v;
        };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < len)
                sum += at(i);
        for (int i = 0; i < len; ++i) {
            put(i, sum * scale);
            // With radius 1, the step after cell 0 takes in cell 2, and there is no cell -1 to
            // drop.
            const int add = i + radius + 1, drop = i - radius;
            if (add < len)
                sum += at(add);
            if (drop >= 0)
                sum -= at(drop);
        }
    }
    a.swap(out);
}

// Three box passes each way come close to a Gaussian of the given width.
void blur(std::vector<float>& a, int w, int h, double width)
{
    constexpr double kWidest = 512;
    // A width of 10 gives 2.5, rounded to a radius of 3; the widest gives 128.
    const int radius
        = static_cast<int>(std::lround(std::isfinite(width) ? std::clamp(width, 0.0, kWidest) / 4 : 0));
    for (int pass = 0; pass < 3; ++pass) {
        // Widths such as 1.5 would round to radius 0, so anything above 1 gets at least 1.
        boxBlurPass(a, w, h, std::max(radius, width > 1 ? 1 : 0), true);
        boxBlurPass(a, w, h, std::max(radius, width > 1 ? 1 : 0), false);
    }
}

QImage colouredFromAlpha(
    const std::vector<float>& a, int w, int h, QColor color, double alpha, double strength)
{
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int red = color.red(), green = color.green(), blue = color.blue();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Strength acts before the clamp and alpha after it: at strength 2, coverage of 0.5 is
            // already full, yet the result never exceeds alpha.
            const double v = std::clamp(a[static_cast<size_t>(y) * w + x] * strength, 0.0, 1.0) * alpha;
            line[x] = qPremultiply(qRgba(red, green, blue, channelOf(v * 255)));
        }
    }
    return out;
}

QImage shifted(const QImage& image, QPointF by)
{
    QImage out(image.size(), image.format());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawImage(by, image);
    return out;
}

void applyGlow(const GlowFilter& f, QImage& layer)
{
    const int w = layer.width(), h = layer.height();
    std::vector<float> a = alphaOf(layer);
    // An inner glow spreads in from outside the shape, so the coverage is inverted before the
    // blur.
    if (f.inner)
        for (float& v : a)
            v = 1 - v;
    blur(a, w, h, f.blur);
    QImage glow = colouredFromAlpha(a, w, h, f.color, f.alpha, f.strength);
    QPainter p(&layer);
    if (f.inner) {
        // SourceAtop lays the glow over the art within its shape; SourceIn puts the glow there
        // instead of the art.
        p.setCompositionMode(
            f.knockout ? QPainter::CompositionMode_SourceIn : QPainter::CompositionMode_SourceAtop);
        p.drawImage(0, 0, glow);
        return;
    }
    // DestinationOver slips the glow under the art; SourceOut leaves only the glow outside it.
    p.setCompositionMode(
        f.knockout ? QPainter::CompositionMode_SourceOut : QPainter::CompositionMode_DestinationOver);
    p.drawImage(0, 0, glow);
}

void applyShadow(const DropShadowFilter& f, QImage& layer)
{
    const int w = layer.width(), h = layer.height();
    std::vector<float> a = alphaOf(layer);
    blur(a, w, h, f.blur);
    const double rad = f.angle * std::numbers::pi / 180;
    // With y pointing down, angle 45 and distance 4 move the shadow about 2.83 right and 2.83
    // down.
    QImage shadow = shifted(colouredFromAlpha(a, w, h, f.color, f.alpha, f.strength),
        QPointF(std::cos(rad) * f.distance, std::sin(rad) * f.distance));
    QPainter p(&layer);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    p.drawImage(0, 0, shadow);
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::adjust(double hue, double saturation, double brightness, double contrast)
{
    ColorMatrixFilter f;
    // The innermost matrix acts first: brightness, then contrast, saturation and hue. Contrast
    // therefore also scales what brightness added, and another order would give other colours.
    f.matrix = multiply(hueMatrix(std::clamp(hue, -180.0, 180.0)),
        multiply(saturationMatrix(std::clamp(saturation, -100.0, 100.0)),
            multiply(contrastMatrix(std::clamp(contrast, -100.0, 100.0)),
                brightnessMatrix(std::clamp(brightness, -100.0, 100.0)))));
    return f;
}

ColorMatrixFilter ColorMatrixFilter::after(const ColorMatrixFilter& inner) const
{
    return ColorMatrixFilter{multiply(matrix, inner.matrix)};
}

double filterReach(const ArtFilter& filter)
{
    // An inner glow stays within the art and needs no room. A shadow asks for its whole distance
    // on top of the blur, which serves for any angle.
    return std::visit(
        [](const auto& f) -> double {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, GlowFilter>)
                return f.inner ? 0 : f.blur;
            else if constexpr (std::is_same_v<F, DropShadowFilter>)
                return f.blur + f.distance;
            else
                return 0;
        },
        filter);
}

void applyFilter(const ArtFilter& filter, QImage& layer)
{
    if (layer.isNull())
        return;
    std::visit(
        [&layer](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, ColorMatrixFilter>)
                applyMatrix(f.matrix, layer);
            else if constexpr (std::is_same_v<F, GlowFilter>)
                applyGlow(f, layer);
            else
                applyShadow(f, layer);
        },
        filter);
}

} // namespace platform
