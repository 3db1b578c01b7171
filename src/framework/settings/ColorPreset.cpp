#include "framework/settings/ColorPreset.h"

#include <QStringList>

#include "platform/base/Loose.h"

using namespace platform;

namespace {

constexpr quint32 kRgbMask = 0xFFFFFF;

QJsonObject& palette()
{
    static QJsonObject names;
    return names;
}

// The value at a path of keys from the manifest's top, or nothing when a step is missing or null.
std::optional<QJsonValue> at(const QJsonObject& manifest, const QStringList& path)
{
    QJsonValue v = manifest;
    for (const QString& key : path) {
        if (!v.isObject() || !loose::given(v.toObject(), key))
            return std::nullopt;
        v = v.toObject().value(key);
    }
    return v;
}

} // namespace

std::optional<quint32> ColorPreset::parseColor(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double n = value.toDouble();
        if (!std::isfinite(n) || n < 0)
            return std::nullopt;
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
    if (const auto v = at(manifest,
            {QStringLiteral("color"), QStringLiteral("ui_overlay_background"), QStringLiteral("color")}))
        OVERLAY_COLOR = parseColor(*v).value_or(OVERLAY_COLOR);
    if (const auto v = at(manifest,
            {QStringLiteral("color"), QStringLiteral("ui_overlay_background"), QStringLiteral("alpha")}))
        OVERLAY_ALPHA = loose::number(*v, OVERLAY_ALPHA);
    if (const auto v = at(manifest, {QStringLiteral("color"), QStringLiteral("ui_scrollbar")}))
        SCROLLBAR_COLOR = parseColor(*v).value_or(SCROLLBAR_COLOR);
    palette() = loose::object(
        at(manifest, {QStringLiteral("color"), QStringLiteral("palette")}).value_or(QJsonValue()));
}

quint32 ColorPreset::getColor(const QString& name)
{
    const QJsonObject& names = palette();
    for (auto it = names.begin(); it != names.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return parseColor(it.value()).value_or(BLACK);
    return BLACK;
}

void ColorPreset::reset()
{
    OVERLAY_COLOR = DEFAULT_OVERLAY_COLOR;
    OVERLAY_ALPHA = DEFAULT_OVERLAY_ALPHA;
    SCROLLBAR_COLOR = DEFAULT_SCROLLBAR_COLOR;
    palette() = {};
}
