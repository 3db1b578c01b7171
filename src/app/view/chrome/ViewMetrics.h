// The manifest's layout spacings in design pixels and its scaling globals, read the same way
// by every view of the app, with 0 (or none) before the globals exist.
#pragma once

#include <cmath>

#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"

namespace view_metrics {

inline double spacing(double LayoutGlobals::*field)
{
    const auto& globals = OrvelGlobals::instance;
    if (!globals || !globals->layout)
        return 0;
    const double value = (*globals->layout).*field;
    return std::isnan(value) ? 0 : value;
}

inline double gutters()
{
    return spacing(&LayoutGlobals::gutter_left) + spacing(&LayoutGlobals::gutter_right);
}

inline const ScaleGlobals* scaling()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? &*globals->scale : nullptr;
}

} // namespace view_metrics
