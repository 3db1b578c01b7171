/*
 * Reads background records leniently from JSON, replacing an unusable colour with the record's own
 * default.
 */
#include "framework/data/manifest/BackgroundEntry.h"

#include <algorithm>

#include "platform/base/Loose.h"

using namespace platform;

BackgroundEntry BackgroundEntry::read(const QJsonObject& o)
{
    BackgroundEntry out;
    out.id = manifest::id(o.value(QLatin1String("id")));
    out.color = manifest::color(o.value(QLatin1String("color"))).value_or(out.color);
    out.asset = manifest::asset(o.value(QLatin1String("asset")));
    // Both flags are kept as written; fit() settles which one counts.
    out.stretch = loose::truth(o.value(QLatin1String("stretch")));
    out.crop = loose::truth(o.value(QLatin1String("crop")));
    return out;
}

BackgroundSection BackgroundSection::read(const QJsonObject& o)
{
    BackgroundSection out;
    out.view = manifest::readList<BackgroundEntry>(o.value(QLatin1String("view")));
    // A negative count is raised to 0, so -5 means no fade.
    out.fade_frames = std::max(0, loose::int32(o.value(QLatin1String("fade_frames"))));
    return out;
}
