/*
 * The model looks the project up once, while it is populated, and the view reaches it through
 * project() to decide whether content is built and what title the header gets. Stacking and
 * scrolling come from the base under dashboardRules(). The later hooks keep swipe areas in step
 * with the scroll and re-lay the content header on request.
 */
#include "app/screens/ProjectDashboardScreen.h"

#include "app/controllers/AppStores.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/screens/ScrollFollower.h"
#include "framework/utils/DebugUtils.h"

using Rules = ComponentStackRules;

namespace {

Rules dashboardRules()
{
    Rules rules;
    rules.order = Rules::Order::HeaderBodyFooter;
    rules.clamp = Rules::Clamp::ElasticPerPreset;
    rules.locks = Rules::Locks::AllGroupsEnabledWhileGliding;
    rules.roundsContentHeaderTop = true;
    return rules;
}

} // namespace

void ProjectDashboardScreenModel::populateModel()
{
    OrvelScreenModel::populateModel();
    // A value object of another class, or no store, leaves project_data null, which
    // buildsContent() later turns into a screen without content.
    const auto values = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(vo());
    const auto store = AppStores::projectController();
    if (values && store)
        project_data = store->getProjectById(values->project_id);
}

ProjectDashboardScreen::ProjectDashboardScreen(int manifest_id)
    : ComponentStackScreen(manifest_id, dashboardRules())
{ }

platform::Ref<ProjectData> ProjectDashboardScreen::project() const
{
    const auto model = std::dynamic_pointer_cast<ProjectDashboardScreenModel>(getModel());
    return model ? model->project_data : nullptr;
}

// Every component of the dashboard reads the project; without it only the header with its
// back button and the footer stand, so the member can leave.
bool ProjectDashboardScreen::buildsContent() const
{
    if (project())
        return true;
    const auto values = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(valueObject());
    DebugUtils::log(QStringLiteral("ProjectDashboardScreen :: the project store holds no project '")
        + (values ? values->project_id : QString()) + QStringLiteral("'"));
    return false;
}

void ProjectDashboardScreen::afterBuild()
{
    if (const auto shown = project())
        addHeader(shown->name.toUpper());
}

void ProjectDashboardScreen::afterClamp()
{
    // Children that do not follow the scroll fail the cast and are passed over.
    for (const auto& child : body()->children())
        if (auto* follower = dynamic_cast<ScrollFollower*>(child.get()))
            follower->updateTapArea();
}

void ProjectDashboardScreen::adjustComponents()
{
    const auto& header = contentHeader();
    if (!header)
        return;
    // The first item keeps its place and each later one uses the already corrected position above
    // it. Heights of 40, 30 and 50 from y 0 give tops of 0, 40 and 70.
    for (int i = 1; i < header->numChildren(); ++i) {
        const auto above = header->childAt(i - 1);
        header->childAt(i)->setY(above->y() + above->height());
    }
    // The header's height is read after the re-stack, and the canvas moves before the viewport is
    // measured and the body clipped; an earlier reading would use the old layout.
    canvas()->setY(header->y() + header->height());
    if (ssc())
        ssc()->viewPort.setHeight(viewportHeight());
    clipBodyToViewport();
}
