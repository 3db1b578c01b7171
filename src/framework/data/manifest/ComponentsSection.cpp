/*
 * Reads each widget list into typed entries, filling in defaults as it goes.
 * ComponentsSection::read hands every list to listOf, which has the matching entry type read each
 * item. The lookups by id then search those vectors and return pointers into them, so a result
 * lasts only as long as the section and its lists stay unchanged.
 */
#include "framework/data/manifest/ComponentsSection.h"

#include "platform/base/Loose.h"

using namespace platform;

namespace {

// A missing symbol becomes an empty AssetName, so an entry without art stays in the list and can
// still be found by id.
AssetName assetOf(const QJsonObject& o)
{
    return manifest::asset(o.value(QLatin1String("asset"))).value_or(AssetName{});
}

QString textOf(const QJsonObject& o, const char* key)
{
    return loose::text(o.value(QLatin1String(key)));
}

// A number that is absent, 0 or not a number keeps the default.
double nonZero(const QJsonValue& v, double fallback)
{
    // Only 0 is replaced; a negative number such as -3 passes through.
    const double n = loose::number(v, 0);
    return n != 0 ? n : fallback;
}

// Keeps a missing list apart from an empty one: [] gives an empty vector, while null, an object or
// no key gives nothing.
template <class Entry> std::optional<std::vector<Entry>> listOf(const QJsonObject& o, const char* key)
{
    const auto v = o.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    return manifest::readList<Entry>(v);
}

} // namespace

AssetEntry AssetEntry::read(const QJsonObject& o)
{
    return {manifest::id(o.value(QLatin1String("id"))), assetOf(o)};
}

DropDownEntry DropDownEntry::read(const QJsonObject& o)
{
    // The values fill the struct by position, so their order must follow the member declarations;
    // swapping two of the texts would still compile.
    return {manifest::id(o.value(QLatin1String("id"))), assetOf(o), textOf(o, "label_textfield"),
        textOf(o, "background_movieclip"), textOf(o, "arrow_movieclip")};
}

LoadingIconEntry LoadingIconEntry::read(const QJsonObject& o)
{
    LoadingIconEntry out;
    out.id = manifest::id(o.value(QLatin1String("id")));
    // An empty path counts as absent, so a reader need only test whether the optional is set.
    if (const auto c = textOf(o, "component"); !c.isEmpty())
        out.component = c;
    out.base_radius = nonZero(o.value(QLatin1String("base_radius")), DEFAULT_RADIUS);
    out.thickness = nonZero(o.value(QLatin1String("thickness")), DEFAULT_THICKNESS);
    out.speed = nonZero(o.value(QLatin1String("speed")), DEFAULT_SPEED);
    // The number 0 is "not set"; a text is taken as written, so "0x000000" is black.
    const auto color = o.value(QLatin1String("color"));
    // The number 0 leaves white in place, the text "0x000000" sets black, and a value that is no
    // colour also leaves white.
    if (const auto c = manifest::color(color); c && (color.isString() || *c != 0))
        out.color = *c;
    return out;
}

InputTextFieldEntry InputTextFieldEntry::read(const QJsonObject& o)
{
    InputTextFieldEntry out;
    out.id = manifest::id(o.value(QLatin1String("id")));
    out.asset = assetOf(o);
    out.fixed_width = loose::truth(o.value(QLatin1String("fixed_width")));
    out.font_name = textOf(o, "font_name");
    out.font_size = loose::number(o.value(QLatin1String("font_size")));
    // Any object counts as a gutter, even an empty one; only a value of another kind leaves the
    // optional unset.
    if (const auto g = o.value(QLatin1String("font_gutter")); g.isObject()) {
        const QJsonObject gutter = g.toObject();
        out.font_gutter = FontGutter{loose::number(gutter.value(QLatin1String("gutter_left"))),
            loose::number(gutter.value(QLatin1String("gutter_top"))),
            loose::number(gutter.value(QLatin1String("gutter_right"))),
            loose::number(gutter.value(QLatin1String("gutter_bottom")))};
    }
    out.text_replace_asset = manifest::asset(o.value(QLatin1String("text_replace_asset")));
    // A missing colour reads as 0, so it can't be told from black afterwards.
    out.font_color_off = manifest::color(o.value(QLatin1String("font_color_off"))).value_or(0);
    out.font_color_on = manifest::color(o.value(QLatin1String("font_color_on"))).value_or(0);
    // Here 0 means unset in either notation, so unlike the loading icon's colour the text
    // "0x000000" is dropped too.
    if (const auto c = manifest::color(o.value(QLatin1String("font_color_error"))); c && *c != 0)
        out.font_color_error = c;
    out.font_align = textOf(o, "font_align");
    out.multiline = loose::truth(o.value(QLatin1String("multiline")));
    out.returnKeyLabel = loose::maybeText(o.value(QLatin1String("returnKeyLabel")));
    out.autoCapitalize = loose::maybeText(o.value(QLatin1String("autoCapitalize")));
    return out;
}

ToggleSwitchEntry ToggleSwitchEntry::read(const QJsonObject& o)
{
    // Filled by position as well: the background, control and label texts must keep the order of
    // the members.
    return {manifest::id(o.value(QLatin1String("id"))), assetOf(o), textOf(o, "background_movieclip"),
        textOf(o, "control_movieclip"), textOf(o, "label_textfield"),
        loose::truth(o.value(QLatin1String("animated")))};
}

const LoadingIconEntry* ComponentsSection::loadingIcon(int id) const
{
    // With two entries of id 3 this returns the earlier one, where lastOf would return the later.
    return loading_icon ? manifest::findById(*loading_icon, id, IdMatch::First) : nullptr;
}

ComponentsSection ComponentsSection::read(const QJsonObject& o)
{
    ComponentsSection out;
    out.buttons = listOf<AssetEntry>(o, "buttons");
    out.tick_box = listOf<AssetEntry>(o, "tick_box");
    out.drop_down = listOf<DropDownEntry>(o, "drop_down");
    out.loading_icon = listOf<LoadingIconEntry>(o, "loading_icon");
    out.input_text_field = listOf<InputTextFieldEntry>(o, "input_text_field");
    out.toggle_switch = listOf<ToggleSwitchEntry>(o, "toggle_switch");
    out.pagenator = listOf<AssetEntry>(o, "pagenator");
    return out;
}
