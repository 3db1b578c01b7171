/*
 * Turns design sizes into device sizes with the application's scale factors and two screen
 * densities, the device's and the design's. getScreenDPI feeds both the font scale and the
 * millimetre conversions, and font_scale in turn drives applyFontScale when no custom scale is
 * given. Nothing is cached here, so a changed viewport shows in the next call.
 */
#include "framework/data/globals/ScaleGlobals.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/core/IOrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/GetScaledAxis.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"

using namespace platform;

const FieldTable<ScaleGlobals> ScaleGlobals::fields{
    {"font_min", &ScaleGlobals::font_min},
    {"font_max", &ScaleGlobals::font_max},
};

namespace {

constexpr double kMillimetresPerInch = 25.4;
// The DPI of a design size that is in no table row.
constexpr double kFallbackBaseDpi = 132;
// The app's design screen (1242 pixels) when nothing else is known.
constexpr int kDesignShorterSide = 1242;
// Room that text fields keep around their text.
constexpr double kTextPadding = 10;
constexpr int kThousandths = 1000;

// Shorter side in pixels to the DPI of the phones and tablets of that size.
constexpr std::pair<int, double> kScreenDpi[] = {
    {320, 163},
    {480, 233},
    {540, 174},
    {640, 326},
    {720, 267},
    {750, 326},
    {768, 132},
    {800, 216},
    {1080, 432},
    {1125, 458},
    {1242, 401},
    {1440, 529},
    {1536, 264},
    {1600, 298},
    {1668, 264},
};

// Taking the shorter side makes the table lookup independent of rotation: 750 by 1334 and 1334 by
// 750 both look up 750.
double shorter(double a, double b)
{
    return std::min(a, b);
}

} // namespace

std::optional<double> ScaleGlobals::knownScreenDpi(double shorterSide)
{
    // Only an exact match counts, so a side of 751 finds nothing and the caller must have a
    // fallback.
    for (const auto& [side, dpi] : kScreenDpi)
        if (double(side) == shorterSide)
            return dpi;
    return std::nullopt;
}

double ScaleGlobals::getScaled(double value, const QString& axis) const
{
    const auto app = IOrvelApplication::current();
    const double width = app ? app->scaleWidth() : 1.0;
    const double height = app ? app->scaleHeight() : 1.0;

    QString along = axis;
    if (along.isEmpty()) {
        const QString orientation = app ? app->orientation() : QString();
        along = orientation == QLatin1String("landscape") ? GetScaledAxis::HEIGHT
            : orientation == QLatin1String("portrait")    ? GetScaledAxis::WIDTH
                                                          : GetScaledAxis::AUTO;
    }
    // MIN and MAX compare the factors, not the sides: with width 0.5 and height 0.6, a value of
    // 100 gives 50 on MIN and 60 on MAX.
    if (along == GetScaledAxis::MIN)
        along = width < height ? GetScaledAxis::WIDTH : GetScaledAxis::HEIGHT;
    else if (along == GetScaledAxis::MAX)
        along = width > height ? GetScaledAxis::WIDTH : GetScaledAxis::HEIGHT;

    if (along == GetScaledAxis::WIDTH || along == GetScaledAxis::AUTO)
        return value * width;
    return value * height;
}

double ScaleGlobals::getScreenDPI(bool base) const
{
    const auto app = IOrvelApplication::current();
    // The dereference relies on the table keeping its row for 1242, which gives 401 here.
    if (!app)
        return *knownScreenDpi(kDesignShorterSide);
    const double measure = base ? shorter(app->baseWidth(), app->baseHeight())
                                : shorter(app->viewport().width(), app->viewport().height());
    if (base || app->debugMode()) {
        if (const auto known = knownScreenDpi(measure))
            return *known;
        if (base)
            return kFallbackBaseDpi;
    }
    return app->reportedScreenDpi();
}

double ScaleGlobals::font_scale() const
{
    // Moving from a 1242 design (401 DPI) to a 640 screen (326 DPI) gives 326 / 0.515 / 401, about
    // 1.58; bounds of 1 and 1.5 cut that to 1.5. The lower bound is applied last and wins if the
    // two cross.
    const double physical = getScreenDPI() / getScaled() / getScreenDPI(true);
    return std::max(font_min, std::min(font_max, physical));
}

// Works in place and multiplies the scale the field already has, so a second call scales it again.
void ScaleGlobals::applyFontScale(TextField& field, double custom_scale) const
{
    const double scale = custom_scale != 0 ? custom_scale : font_scale();
    // A zero or broken scale would divide the box away; the field stays as designed.
    if (!std::isfinite(scale) || scale <= 0)
        return;

    const auto app = IOrvelApplication::current();
    const auto globals = OrvelGlobals::instance;
    if (app && globals && globals->layout) {
        // With a base width of 1242 and gutters of 40 each, a box of 1300 is narrowed to 1162,
        // while one of 900 is left alone.
        const double content
            = app->baseWidth() - globals->layout->gutter_left - globals->layout->gutter_right;
        // Without gutters in the manifest the content width is unknown and the box is kept.
        if (std::isfinite(content) && content < field.boxWidth())
            field.setWidth(content);
    }
    // Dividing first makes up for the later scaling: a box of 600 at scale 1.5 becomes 400 and is
    // drawn at 600. The text is then measured in that box, so the width must be settled before the
    // height is read.
    field.setWidth(field.boxWidth() / scale);
    field.setWidth(field.textWidth() + kTextPadding);
    double height = field.textHeight() + kTextPadding;
    // Leading counts at least once: 4 adds 6 at scale 1.5, but still 4 at scale 0.8.
    if (field.defaultFormat().leading != 0)
        height += field.defaultFormat().leading * std::max(1.0, scale);
    field.setHeight(height);
    field.setScaleX(field.scaleX() * scale);
    // Copies the X scale just updated, so both axes end up equal whatever the Y scale was.
    field.setScaleY(field.scaleX());
}

int ScaleGlobals::getMetricPixels(double mm, bool base) const
{
    // Floors to whole pixels: 10 mm at 326 DPI is 128.3, giving 128.
    return loose::toInt32(std::floor(mm / kMillimetresPerInch * getScreenDPI(base)));
}

double ScaleGlobals::getPixelsMetric(double pixels, bool base) const
{
    return std::trunc(pixels) / getScreenDPI(base) * kMillimetresPerInch;
}

double ScaleGlobals::getMetricScaled(double value) const
{
    // Works in thousandths so that whole-pixel rounding costs little: 1 becomes 1000 design
    // pixels, and from 401 to 326 DPI that is 812.9, floored to 812 and returned as 0.812.
    const double designPixels = std::trunc(value * kThousandths);
    const double mm = getPixelsMetric(designPixels, true);
    return double(getMetricPixels(mm)) / kThousandths;
}
