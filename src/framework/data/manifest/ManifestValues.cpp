/*
 * Holds the conversions the section records share, so that ids, symbols, colours and class paths
 * follow one set of rules. Values that don't fit give nothing instead of an error.
 */
#include "framework/data/manifest/ManifestValues.h"

#include <cmath>
#include <limits>

#include "framework/settings/ColorPreset.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace manifest {

std::optional<int> id(const QJsonValue& v)
{
    if (!v.isDouble() && !v.isString())
        return std::nullopt;
    const auto n = loose::maybeNumber(v);
    // 7 passes; -1 and 2.5 don't. The upper bound keeps the cast to int within range.
    if (!n || *n < 0 || *n != std::floor(*n) || *n > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(*n);
}

std::optional<AssetName> asset(const QJsonValue& v)
{
    const auto text = loose::maybeText(v);
    if (!text || text->isEmpty())
        return std::nullopt;
    return AssetName{*text};
}

std::optional<quint32> color(const QJsonValue& v)
{
    return ColorPreset::parseColor(v);
}

std::optional<QString> templateClass(const QJsonValue& v, const QString& prefix)
{
    // With a prefix ending in "HeaderTemplate", the number 3 gives "HeaderTemplate3", but the text
    // "3" is returned as a path of its own.
    if (v.isDouble()) {
        const auto n = id(v);
        return n ? std::optional(prefix + QString::number(*n)) : std::nullopt;
    }
    if (v.isString() && !v.toString().isEmpty())
        return v.toString();
    return std::nullopt;
}

std::vector<QJsonObject> objects(const QJsonValue& list)
{
    std::vector<QJsonObject> out;
    // Items that aren't objects are dropped, so positions may differ from the JSON list, though
    // the order holds.
    for (const auto& item : loose::array(list))
        if (item.isObject())
            out.push_back(item.toObject());
    return out;
}

} // namespace manifest
