/*
 * Fetches fresh missions and points for a project in two chained server flows, then reloads the
 * screen, or takes the light way and calls two hooks. The viewer's closing and a newly added
 * moment both end in refreshAll, which picks between the two. Callbacks hold the value object
 * weakly and are guarded by the owner, so a late answer for a dashboard that is gone does nothing.
 */
#include "app/view/moments/MomentsRefresh.h"

#include "app/controllers/ApplicationController.h"
#include "app/controllers/MomentController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/services/remote/ServiceFlow.h"

using namespace platform;

namespace moments {

namespace {

void reloadWith(const Ref<ProjectDashboardScreenVO>& vo)
{
    if (const auto manager = DisplayServices::screen_manager.lock())
        manager->reloadCurrentScreen(vo);
}

} // namespace

const MomentList& barMoments(const ProjectData& project)
{
    // The shared empty list gives the returned reference something lasting to point at. Otherwise
    // the reference points into the project, so copy the list if the project may replace it while
    // you work.
    static const MomentList none;
    return project.moments_bar ? *project.moments_bar : none;
}

const MomentList& allMoments(const ProjectData& project)
{
    static const MomentList none;
    return project.moments ? *project.moments : none;
}

void refreshAll(const Object& owner, const Ref<ProjectDashboardScreenVO>& vo, bool refresh_feed)
{
    if (!vo)
        return;
    if (!refresh_feed) {
        // Copies: either hook may replace itself while it runs.
        if (auto bar = vo->refreshBar)
            bar();
        if (auto gallery = vo->refreshGallery)
            gallery();
        return;
    }
    const QString id = vo->project_id;
    // Held weakly because the answers may come after the dashboard has gone; reload then finds
    // nothing to lock and skips the screen.
    const Weak<ProjectDashboardScreenVO> weakVo = vo;
    const Object* self = &owner;
    const auto reload = [weakVo] {
        if (const auto vo = weakVo.lock())
            reloadWith(vo);
    };
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        guarded(self,
            [self, reload, id] {
                // The dashboard reloads once the points have answered, whichever way.
                if (!ServiceFlow::executeFlow(ServiceFlowMap::GET_PROJECT_POINTS, guarded(self, reload),
                        guarded(self, reload), BuildArguments::of(id)))
                    reload();
            }),
        {}, BuildArguments::of(id));
}

void openViewer(const Object& owner, const Ref<ProjectData>& project, int index,
    const Ref<ProjectDashboardScreenVO>& vo, const QString& context)
{
    const auto manager = DisplayServices::screen_manager.lock();
    if (!project || !manager)
        return;
    const Object* self = &owner;
    const Weak<ProjectDashboardScreenVO> weakVo = vo;
    manager->addCustomUI(QStringLiteral("moment_overlay"),
        BuildArguments::of(project, index,
            Callback<void(bool)>(guarded(
                self, [self, weakVo](bool refresh_feed) { refreshAll(*self, weakVo.lock(), refresh_feed); })),
            context));
}

void addMoment(const Object& owner, const Ref<ProjectData>& project, const Ref<ProjectDashboardScreenVO>& vo,
    Action onFailure)
{
    const auto app = ApplicationController::instance();
    const auto controller = app ? app->momentController() : nullptr;
    if (!project || !controller)
        return;
    const Object* self = &owner;
    const Weak<ProjectDashboardScreenVO> weakVo = vo;
    controller->requestAddMoment(project,
        guarded(self,
            [self, weakVo](const QString& id) {
                // An empty id stops here: nothing is marked for inspection and nothing reloads.
                if (id.isEmpty())
                    return;
                const auto vo = weakVo.lock();
                // inspect_id has to be set before refreshAll, since the reload hands this same
                // value object to the screen. If it is gone, refreshAll returns at its null check.
                if (vo)
                    vo->inspect_id = id;
                refreshAll(*self, vo, true);
            }),
        std::move(onFailure));
}

} // namespace moments
