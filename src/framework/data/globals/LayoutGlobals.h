// The manifest's layout spacings (globals.layout), in design pixels; views scale them with
// ScaleGlobals::getScaled. A spacing the manifest leaves out is NaN, so that arithmetic
// with it shows the omission rather than hiding it. Owned by OrvelGlobals.
#pragma once

#include <limits>

#include "platform/base/FieldTable.h"

class LayoutGlobals
{
public:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    double gutter_left = UNSET;
    double gutter_right = UNSET;
    double gutter_top = UNSET;
    double gutter_bottom = UNSET;
    double vertical_spacing_in_group = UNSET;
    double vertical_spacing = UNSET;
    double horizontal_spacing_in_group = UNSET;
    double horizontal_spacing = UNSET;

    static const platform::FieldTable<LayoutGlobals> fields;
};
