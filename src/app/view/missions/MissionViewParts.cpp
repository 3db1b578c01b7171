/*
 * Gives the mission views their texts, spacings, mission states and platform facts from one place.
 * The functions keep no state of their own: a call asks the language, layout, presets or
 * application as they are at that moment.
 */
#include "app/view/missions/MissionViewParts.h"

#include <QUrl>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/settings/Language.h"

namespace mission_parts {

QString text(const QString& id)
{
    return Language::getField(CATEGORY, id);
}

QString global(const QString& id)
{
    return Language::getField(QStringLiteral("global"), id);
}

QString labelOr(const QString& own, const QString& fallback_id)
{
    // The record's own label is escaped because it is plain text; the screen's text passes as it
    // stands, markup included.
    return own.isEmpty() ? text(fallback_id) : own.toHtmlEscaped();
}

platform::StyleSheet presetSheet()
{
    const auto presets = AppStores::presetController();
    return presets ? presets->getStylesheet() : platform::StyleSheet();
}

double halfGap()
{
    // Rounded down before a view scales it: a spacing of 25 gives 12, not 12.5.
    return std::floor(view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group) / 2);
}

double fontGap()
{
    return view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group) * chrome::fontScale();
}

double groupGap()
{
    return view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group);
}

bool isComplete(const ProjectMissionData* mission)
{
    // A missing mission counts as complete here and as not viewable below, so both tests come out
    // on the locked side.
    return !mission || mission->complete();
}

bool isViewable(const ProjectMissionData* mission)
{
    return mission && mission->viewable();
}

bool osIs(const QString& os)
{
    const auto app = IOrvelApplication::current();
    return app && app->os() == os;
}

bool isWebAddress(const QString& address)
{
    const QString scheme = QUrl(address.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace mission_parts
