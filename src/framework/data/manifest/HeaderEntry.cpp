/*
 * Reads header entries and finds the one to show by id. Entries without a template are kept when
 * read and skipped only by find.
 */
#include "framework/data/manifest/HeaderEntry.h"

#include "platform/base/Loose.h"

using namespace platform;

namespace {

Alignment alignment(const QJsonValue& v)
{
    // Only the sign matters: -5 is left, 5 is right, and a missing value is centred.
    const int n = loose::int32(v, 0);
    return n < 0 ? Alignment::Left : n > 0 ? Alignment::Right : Alignment::Center;
}

} // namespace

HeaderEntry HeaderEntry::read(const QJsonObject& o)
{
    HeaderEntry out;
    out.id = manifest::id(o.value(QLatin1String("id")));
    out.templateClass = manifest::templateClass(o.value(QLatin1String("template")), TEMPLATE_PREFIX);
    out.asset = manifest::asset(o.value(QLatin1String("asset"))).value_or(AssetName{});
    const auto align = o.value(QLatin1String("alignment"));
    // Recorded separately because a missing alignment object otherwise looks the same as one that
    // centres all three buttons.
    out.hasAlignment = align.isObject();
    const QJsonObject a = loose::object(align);
    out.back_button = alignment(a.value(QLatin1String("back_button")));
    out.menu_button = alignment(a.value(QLatin1String("menu_button")));
    out.logo_button = alignment(a.value(QLatin1String("logo_button")));
    return out;
}

const HeaderEntry* HeaderSection::find(int id) const
{
    // An entry without an id never matches, and one without a template doesn't hide a later entry
    // with the same id.
    for (const auto& entry : view)
        if (entry.id == id && entry.templateClass)
            return &entry;
    return nullptr;
}

HeaderSection HeaderSection::read(const QJsonObject& o)
{
    return {manifest::readList<HeaderEntry>(o.value(QLatin1String("view")))};
}
