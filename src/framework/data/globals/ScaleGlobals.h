// Scaling from the design size to the device (globals.scaling of the manifest): design
// pixels to device pixels along an axis, a font scale that keeps text at its physical size
// within the manifest's bounds, the screen DPI, and millimetres to pixels and back.
//
// Every operation reads the current application (IOrvelApplication) afresh, so it follows
// the viewport; without one the factors are 1 and the screen is taken at the design DPI.
// Owned by OrvelGlobals.
#pragma once

#include <QString>
#include <optional>

#include "platform/base/FieldTable.h"

namespace platform {
class TextField;
}

class ScaleGlobals
{
public:
    // Bounds of font_scale(); with both at 1 text is never rescaled.
    double font_min = 1;
    double font_max = 1;

    // value times the factor of an axis (GetScaledAxis); the empty axis follows the
    // orientation: height for landscape, width for portrait, else "auto" (the width).
    double getScaled(double value = 1, const QString& axis = {}) const;
    double font_scale() const;
    // Fits a text field to be drawn into a texture: narrowed to the content width and by the
    // scale, sized to its text, then scaled up by the scale (font_scale() when 0).
    void applyFontScale(platform::TextField& field, double custom_scale = 0) const;

    // The device's DPI, or with base the design screen's; a known screen size in debug mode
    // takes its phone's DPI, so that a desktop window keeps phone proportions.
    double getScreenDPI(bool base = false) const;
    int getMetricPixels(double mm, bool base = false) const;
    // pixels is cut toward zero to a whole number.
    double getPixelsMetric(double pixels, bool base = false) const;
    // A length at the design DPI moved to the device DPI, floored to thousandths.
    double getMetricScaled(double value = 1) const;

    // The DPI of a phone whose shorter side has this many pixels, if it is a known size.
    static std::optional<double> knownScreenDpi(double shorterSide);

    static const platform::FieldTable<ScaleGlobals> fields;
};
