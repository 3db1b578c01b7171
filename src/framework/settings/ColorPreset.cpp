/*
 * Turns manifest values into 24-bit colours and holds the process-wide result of an import. An
 * import goes from the raw manifest through a colour section record into the presets, and keeps
 * the whole record so that palette names can be looked up later.
 */
#include "framework/settings/ColorPreset.h"

#include <QStringList>

#include "framework/data/manifest/ColorSection.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

constexpr quint32 kRgbMask = 0xFFFFFF;

ColorSection& imported()
{
    static ColorSection colors;
    return colors;
}

} // namespace

std::optional<quint32> ColorPreset::parseColor(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double n = value.toDouble();
        if (!std::isfinite(n) || n < 0)
            return std::nullopt;
        // The mask drops anything above 24 bits, so 0xFF336699 gives 0x336699; the text branch
        // does the same.
        return quint32(loose::int64(value)) & kRgbMask;
    }
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qint64 n = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        ? text.mid(2).toLongLong(&ok, 16)
        : text.toLongLong(&ok, 10);
    if (!ok || n < 0)
        return std::nullopt;
    return quint32(n) & kRgbMask;
}

void ColorPreset::importFromManifest(const QJsonObject& manifest)
{
    importColors(ColorSection::read(loose::object(manifest.value(QLatin1String("color")))));
}

void ColorPreset::importColors(const ColorSection& colors)
{
    // A missing key keeps the value now in force, which after an earlier import may be that
    // import's, while the palette is replaced as a whole.
    OVERLAY_COLOR = colors.overlay_color.value_or(OVERLAY_COLOR);
    OVERLAY_ALPHA = colors.overlay_alpha.value_or(OVERLAY_ALPHA);
    SCROLLBAR_COLOR = colors.scrollbar_color.value_or(SCROLLBAR_COLOR);
    imported() = colors;
}

quint32 ColorPreset::getColor(const QString& name)
{
    return imported().paletteColor(name).value_or(BLACK);
}

void ColorPreset::reset()
{
    OVERLAY_COLOR = DEFAULT_OVERLAY_COLOR;
    OVERLAY_ALPHA = DEFAULT_OVERLAY_ALPHA;
    SCROLLBAR_COLOR = DEFAULT_SCROLLBAR_COLOR;
    imported() = {};
}
