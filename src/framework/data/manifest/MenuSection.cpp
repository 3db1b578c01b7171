/*
 * Turns the slide menu's JSON into plain records, and splits a button's action text into a kind
 * and a target. MenuSection::read builds its buttons through MenuButtonEntry::read, which keeps
 * the action as raw text; the split is made only when MenuAction::parse is called.
 */
#include "framework/data/manifest/MenuSection.h"

#include "platform/base/Loose.h"

using namespace platform;

MenuAction MenuAction::parse(const QString& action)
{
    if (action.isEmpty())
        return {};
    // Both prefixes match only at the start and with exact case: "[URL]shop" gives Url with the
    // target "shop", while "[url]shop" falls through and becomes a screen name.
    if (action.startsWith(SERVICE_FLOW_PREFIX))
        return {Kind::ServiceFlow, action.mid(SERVICE_FLOW_PREFIX.size())};
    if (action.startsWith(URL_PREFIX))
        return {Kind::Url, action.mid(URL_PREFIX.size())};
    return {Kind::Screen, action};
}

MenuButtonEntry MenuButtonEntry::read(const QJsonObject& o)
{
    MenuButtonEntry out;
    out.asset = manifest::asset(o.value(QLatin1String("asset"))).value_or(AssetName{});
    out.icon = loose::maybeInt32(o.value(QLatin1String("icon")));
    out.language_id = loose::text(o.value(QLatin1String("language_id")));
    out.action = loose::text(o.value(QLatin1String("action")));
    if (const auto overlay = loose::text(o.value(QLatin1String("overlay"))); !overlay.isEmpty())
        out.overlay = overlay;
    return out;
}

MenuSection MenuSection::read(const QJsonObject& o)
{
    MenuSection out;
    if (const auto c = loose::text(o.value(QLatin1String("controller"))); !c.isEmpty())
        out.controller = c;
    out.header = manifest::asset(o.value(QLatin1String("header")));
    out.footer = manifest::asset(o.value(QLatin1String("footer")));
    out.buttons = manifest::readList<MenuButtonEntry>(o.value(QLatin1String("buttons")));
    // Lower-cased, so "L" works as "l" does; a longer word such as "left" gives Unset.
    const QString align = loose::text(o.value(QLatin1String("align"))).toLower();
    out.align = align == QLatin1String("l") ? Side::Left
        : align == QLatin1String("r")       ? Side::Right
                                            : Side::Unset;
    out.background = manifest::color(o.value(QLatin1String("background"))).value_or(0);
    return out;
}
