/*
 * Reads the colour presets into optionals and looks up palette names on demand; palette values
 * stay raw JSON until asked for.
 */
#include "framework/data/manifest/ColorSection.h"

#include "framework/data/manifest/ManifestValues.h"
#include "platform/base/Loose.h"

using namespace platform;

std::optional<quint32> ColorSection::paletteColor(const QString& name) const
{
    // QJsonObject's own lookup is case-sensitive, hence the scan. If keys differ only in case, the
    // first one reached decides, even when its value is no colour.
    for (auto it = palette.begin(); it != palette.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return manifest::color(it.value());
    return std::nullopt;
}

ColorSection ColorSection::read(const QJsonObject& color)
{
    ColorSection out;
    out.palette = loose::object(color.value(QLatin1String("palette")));
    const QJsonObject backdrop = loose::object(color.value(QLatin1String("ui_overlay_background")));
    out.overlay_color = manifest::color(backdrop.value(QLatin1String("color")));
    out.overlay_alpha = loose::maybeNumber(backdrop.value(QLatin1String("alpha")));
    out.scrollbar_color = manifest::color(color.value(QLatin1String("ui_scrollbar")));
    return out;
}
