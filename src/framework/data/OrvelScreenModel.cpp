/*
 * Reads a screen's presets out of its manifest entry by following dotted paths, one object level
 * for each part.
 */
#include "framework/data/OrvelScreenModel.h"

#include "platform/base/Loose.h"

using namespace platform;

OrvelScreenModel::OrvelScreenModel(
    const Ref<OrvelScreen>& view, std::optional<ScreenEntry> manifest, Ref<ValueObject> vo)
    : view_(view)
    , manifest_(std::move(manifest))
    , vo_(std::move(vo))
{ }

void OrvelScreenModel::construct()
{
    OrvelModel::construct();
    // Not done in the constructor, where a virtual call would stop at this class's version.
    populateModel();
}

void OrvelScreenModel::populateModel()
{
    background = loose::int32(getPreset(QStringLiteral("background")));
}

QJsonValue OrvelScreenModel::getPreset(const QString& name) const
{
    return screen_presets::find(manifest_, name);
}

QJsonValue screen_presets::find(const std::optional<ScreenEntry>& entry, const QString& path)
{
    if (!entry)
        return QJsonValue(QJsonValue::Undefined);
    QJsonValue value = entry->presets.raw;
    // With presets {"grid":{"gap":8}}, "grid.gap" gives 8. Parts left over at an array, a number
    // or a null give undefined, but a null at the end of the path is returned as null.
    for (const QString& part : path.split(QLatin1Char('.'))) {
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(part);
        if (value.isUndefined())
            return value;
    }
    return value;
}
