/*
 * Holds one loaded result in a variant whose empty state means there is no content. A null
 * document, undefined JSON, a null text and a null sound leave that state in place, and each
 * getter answers only for the kind actually held. truthy is stricter than a check for presence,
 * since a stored value can still count as false.
 */
#include "framework/data/AssetContent.h"

#include "framework/sound/LoadedSound.h"

using namespace platform;

AssetContent::AssetContent(const QDomDocument& xml)
{
    if (!xml.isNull())
        value_ = xml;
}
AssetContent::AssetContent(QJsonValue json)
{
    // JSON null is stored, so isNull() is false for it while truthy() is false as well.
    if (!json.isUndefined())
        value_ = std::move(json);
}
AssetContent::AssetContent(QString text)
{
    if (!text.isNull())
        value_ = std::move(text);
}
// An empty list is stored like any other, so a file without rows is still truthy.
AssetContent::AssetContent(Rows rows)
    : value_(std::move(rows))
{ }
AssetContent::AssetContent(Ref<LoadedSound> sound)
{
    if (sound)
        value_ = std::move(sound);
}

bool AssetContent::truthy() const
{
    if (const auto* json = std::get_if<QJsonValue>(&value_)) {
        switch (json->type()) {
        case QJsonValue::Bool:
            return json->toBool();
        case QJsonValue::Double:
            // NaN counts as false, just as 0 does.
            return json->toDouble() != 0 && !std::isnan(json->toDouble());
        case QJsonValue::String:
            return !json->toString().isEmpty();
        case QJsonValue::Array:
        case QJsonValue::Object:
            return true;
        default:
            return false;
        }
    }
    if (const auto* text = std::get_if<QString>(&value_))
        return !text->isEmpty();
    return !isNull();
}

std::optional<QDomDocument> AssetContent::xml() const
{
    if (const auto* v = std::get_if<QDomDocument>(&value_))
        return *v;
    return std::nullopt;
}
std::optional<QJsonValue> AssetContent::json() const
{
    if (const auto* v = std::get_if<QJsonValue>(&value_))
        return *v;
    return std::nullopt;
}
std::optional<QString> AssetContent::text() const
{
    if (const auto* v = std::get_if<QString>(&value_))
        return *v;
    return std::nullopt;
}
std::optional<AssetContent::Rows> AssetContent::rows() const
{
    if (const auto* v = std::get_if<Rows>(&value_))
        return *v;
    return std::nullopt;
}
Ref<LoadedSound> AssetContent::sound() const
{
    if (const auto* v = std::get_if<Ref<LoadedSound>>(&value_))
        return *v;
    return nullptr;
}
