/*
 * Reads a colour and a thickness from the manifest values and draws one quad across the stage from
 * them.
 */
#include "app/view/chrome/DividerComponent.h"

#include <cmath>

#include "framework/settings/ColorPreset.h"
#include "platform/base/Loose.h"
#include "platform/scene/Quad.h"

using namespace platform;

DividerComponent::DividerComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void DividerComponent::construct()
{
    CustomComponent::construct();
    // A colour that cannot be parsed becomes white, and the mask keeps the 24 bits of RGB.
    const quint32 color
        = ColorPreset::parseColor(values().value(QStringLiteral("color"))).value_or(kDefaultColor) & 0xFFFFFF;
    // A height that is given and not 0 wins over the size.
    double thickness = loose::number(values().value(QStringLiteral("height")));
    if (thickness == 0)
        thickness = loose::number(values().value(QStringLiteral("size")), kDefaultSize);
    // Rounded up to whole pixels: 7.2 becomes 8. A thickness of 0 still draws 1 pixel.
    const double height = std::ceil(getMetricScaled(thickness));
    bar_ = addChild(make<Quad>(std::max(1.0, stage_width()), std::max(1.0, height), color));
}
