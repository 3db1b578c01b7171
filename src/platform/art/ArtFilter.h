// Filters that art nodes carry: a 4 x 5 colour matrix, a glow and a drop shadow. The
// renderer applies them to the node's pixels; plain values, copied freely.
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <variant>

namespace platform {

struct ColorMatrixFilter
{
    // Rows for red, green, blue and alpha; columns multiply red, green, blue, alpha and
    // add a constant in 0..255.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    // Hue in degrees (-180..180); saturation, brightness and contrast in -100..100; all 0
    // leaves colours unchanged and saturation -100 gives grey.
    static ColorMatrixFilter adjust(double hue, double saturation, double brightness, double contrast);
    // This matrix applied after `inner`.
    ColorMatrixFilter after(const ColorMatrixFilter& inner) const;
};

struct GlowFilter
{
    QColor color = QColor(255, 0, 0);
    double alpha = 1;
    double blur = 6; // width of the soft edge in pixels
    double strength = 2; // how much the edge is thickened before it fades
    bool inner = false;
    bool knockout = false; // only the glow, without the art
};

struct DropShadowFilter
{
    double distance = 4;
    double angle = 45; // degrees, clockwise from the x axis
    QColor color = QColor(0, 0, 0);
    double alpha = 1;
    double blur = 4;
    double strength = 1;
};

using ArtFilter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter>;

// How far beyond the art's bounds the filter paints, in pixels.
double filterReach(const ArtFilter& filter);
// Applies the filter to a premultiplied layer in place.
void applyFilter(const ArtFilter& filter, QImage& layer);

} // namespace platform
