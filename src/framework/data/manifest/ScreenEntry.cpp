/*
 * Reads the list of screens with the presets their base classes use, and finds a screen by id or
 * name. ScreenEntry::read passes the presets to ScreenPresets::read, which reads background,
 * taskbar and header at once and keeps the whole object. Component groups and art items are read
 * from that kept object each time group or libraryItem is called.
 */
#include "framework/data/manifest/ScreenEntry.h"

#include "platform/base/Loose.h"

using namespace platform;

namespace {

std::optional<QString> classPath(const QJsonValue& v)
{
    // Empty text counts as absent, so callers need only test whether the optional is set.
    auto text = loose::maybeText(v);
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

TaskbarPreset TaskbarPreset::read(const QJsonValue& v)
{
    TaskbarPreset out;
    // A boolean picks a behaviour and anything else must read as a colour: the number 0 gives
    // Color with black, not Removed as false does. An unreadable value leaves Unchanged.
    if (v.isBool()) {
        out.kind = v.toBool() ? Kind::BackgroundColor : Kind::Removed;
    } else if (const auto c = manifest::color(v)) {
        out.kind = Kind::Color;
        out.color = *c;
    }
    return out;
}

HeaderPreset HeaderPreset::read(const QJsonObject& o)
{
    HeaderPreset out;
    out.type = manifest::id(o.value(QLatin1String("type")));
    out.label = loose::text(o.value(QLatin1String("label")));
    out.showLogo = loose::truth(o.value(QLatin1String("showLogo")));
    out.showBackButton = loose::truth(o.value(QLatin1String("showBackButton")));
    out.showMenuButton = loose::truth(o.value(QLatin1String("showMenuButton")));
    return out;
}

ComponentPreset ComponentPreset::read(const QJsonObject& o)
{
    return {manifest::asset(o.value(QLatin1String("asset"))).value_or(AssetName{}),
        loose::object(o.value(QLatin1String("values")))};
}

std::vector<ComponentPreset> ScreenPresets::group(const QString& name) const
{
    // The list is built anew at each call and returned by value, so a caller that needs it
    // repeatedly does better to keep it.
    return manifest::readList<ComponentPreset>(raw.value(name));
}

std::optional<AssetName> ScreenPresets::libraryItem(const QString& key) const
{
    return manifest::asset(raw.value(key));
}

ScreenPresets ScreenPresets::read(const QJsonObject& o)
{
    ScreenPresets out;
    out.raw = o;
    out.background = manifest::id(o.value(QLatin1String("background")));
    out.taskbar = TaskbarPreset::read(o.value(QLatin1String("taskbar")));
    // An empty header object still sets the optional, with no type and its flags off; only a value
    // that is no object leaves it unset.
    if (const auto header = o.value(QLatin1String("header")); header.isObject())
        out.header = HeaderPreset::read(header.toObject());
    return out;
}

ScreenEntry ScreenEntry::read(const QJsonObject& o)
{
    ScreenEntry out;
    out.id = manifest::id(o.value(QLatin1String("id")));
    out.name = loose::text(o.value(QLatin1String("name")));
    out.view = classPath(o.value(QLatin1String("view")));
    out.model = classPath(o.value(QLatin1String("model")));
    out.controller = classPath(o.value(QLatin1String("controller")));
    const auto presets = o.value(QLatin1String("presets"));
    out.hasPresets = presets.isObject();
    out.presets = ScreenPresets::read(loose::object(presets));
    return out;
}

const ScreenEntry* ScreensSection::byId(int id) const
{
    return manifest::findById(views, id, IdMatch::First);
}

// The comparison is exact, case included. The pointer leads into views and does not outlive a
// change to that list.
const ScreenEntry* ScreensSection::byName(const QString& name) const
{
    for (const auto& entry : views)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

ScreensSection ScreensSection::read(const QJsonObject& o)
{
    return {manifest::readList<ScreenEntry>(o.value(QLatin1String("views")))};
}
