// The walk's stops among projects: the lists, a project's dashboard and tabs, its moments
// and a mission; and the lists of a member with nothing in them.
#include "Walk.h"

#include "WalkSupport.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/moments/ProjectMomentsBar.h"
#include "app/view/moments/ProjectMomentsGallery.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"

using namespace platform;

namespace shots {

void Walk::projects()
{
    shot(QStringLiteral("20-projects"));
    const QStringList tabs{
        QStringLiteral("New"), QStringLiteral("Applied"), QStringLiteral("Active"), QStringLiteral("Closed")};
    for (int i = 0; i < tabs.size(); ++i)
        if (tapText(tabs[i])) {
            settle();
            shot(QStringLiteral("2%1-projects-%2").arg(i + 1).arg(tabs[i].toLower()));
        } else {
            miss(QStringLiteral("projects-") + tabs[i].toLower(), QStringLiteral("no such tab shown"));
        }
    // A long list, scrolled.
    const auto& s = Engine::instance().stage();
    drag(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.75),
        QPointF(s.stageWidth() / 2, s.stageHeight() * 0.25));
    settle();
    shot(QStringLiteral("25-projects-scrolled"));
    if (open(QStringLiteral("DashboardScreen")))
        shot(QStringLiteral("30-member-dashboard"));
}

void Walk::dashboard(const QString& projectId, const QString& name, bool tabs)
{
    closeOverlays();
    // The screen manager keeps a screen that is asked to open over itself: another project's
    // dashboard is reached from the list.
    if (screen() == QStringLiteral("ProjectDashboardScreen"))
        open(QStringLiteral("ProjectListScreen"));
    bool fetched = false;
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        platform::detached([&fetched] { fetched = true; }), {}, BuildArguments::of(projectId));
    waitFor([&] { return fetched; });
    auto vo = platform::make<ProjectDashboardScreenVO>();
    vo->project_id = projectId;
    manager()->addScreenByName(
        QStringLiteral("ProjectDashboardScreen"), QStringList{QStringLiteral("none")}, vo);
    if (!waitFor([&] { return screen() == QStringLiteral("ProjectDashboardScreen"); })) {
        miss(name, QStringLiteral("the dashboard did not open"));
        return;
    }
    settle();
    shot(name);
    if (!tabs)
        return;
    // The tabs' labels as drawn, in capitals: a case-sensitive match finds the tab and not the
    // footer's "Messages" or the add button's "GALLERY" (the tabs are drawn after it).
    const QStringList labels{QStringLiteral("MISSIONS"), QStringLiteral("FEED"), QStringLiteral("MESSAGES"),
        QStringLiteral("GALLERY"), QStringLiteral("ABOUT")};
    for (const QString& label : labels)
        if (tapText(label) && screen() == QStringLiteral("ProjectDashboardScreen")) {
            settle();
            shot(name + QLatin1Char('-') + label.toLower());
            closeOverlays();
        }
}

void Walk::moments()
{
    // The dashboard of the active project: its moments bar on the first tab, the gallery on
    // the gallery tab, the viewer with its share tray on a tapped picture.
    dashboard(QStringLiteral("101"), QStringLiteral("41-moments"), false);
    if (auto* bar = findShown<ProjectMomentsBar>(); bar && !bar->thumbButtons().empty()) {
        tap(bar->thumbButtons().front()->bounds(nullptr).center());
        waitFor([&] { return overlayShown(); });
        pause(1500);
        shot(QStringLiteral("42-moment-viewer"));
        closeOverlays();
    } else {
        miss(QStringLiteral("42-moment-viewer"), QStringLiteral("no moments bar with pictures"));
    }
    settle();
    // The add tile leads the grid; the first moment follows it. The tabs may still be waking
    // from the viewer when the first tap comes: it is given a second time.
    const auto galleryWithPictures = [] {
        auto* gallery = findShown<ProjectMomentsGallery>();
        return gallery && gallery->tiles()->numChildren() > 1 ? gallery : nullptr;
    };
    for (int attempt = 0; attempt < 2 && !galleryWithPictures(); ++attempt)
        if (tapText(QStringLiteral("GALLERY")))
            settle();
    if (auto* gallery = galleryWithPictures()) {
        tap(gallery->tiles()->childAt(1)->bounds(nullptr).center());
        waitFor([&] { return overlayShown(); });
        pause(1500);
        shot(QStringLiteral("43-moment-viewer-from-gallery"));
        closeOverlays();
        return;
    }
    miss(QStringLiteral("43-moment-viewer-from-gallery"), QStringLiteral("no gallery with pictures"));
}

void Walk::mission()
{
    dashboard(QStringLiteral("101"), QStringLiteral("44-dashboard"), false);
    tapText(QStringLiteral("MISSIONS"));
    settle();
    shot(QStringLiteral("44-missions"));
    if (!tapText(QStringLiteral("Your first cup")) && !tapText(QStringLiteral("Brew at home"))) {
        miss(QStringLiteral("44-mission"), QStringLiteral("no mission row shown"));
        return;
    }
    if (!waitFor([&] { return screen() == QStringLiteral("MissionScreen"); })) {
        miss(QStringLiteral("44-mission"), QStringLiteral("the mission did not open"));
        return;
    }
    settle();
    shot(QStringLiteral("44-mission"));
    const auto& s = Engine::instance().stage();
    // A page at a time, held, so that no component is thrown past unseen.
    for (int page = 1; page <= 3; ++page) {
        drag(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.8),
            QPointF(s.stageWidth() / 2, s.stageHeight() * 0.3), Release::Hold);
        settle();
        shot(QStringLiteral("44-mission-scrolled-%1").arg(page));
    }
}

void Walk::projectMessage()
{
    // A message of the active project, opened from its dashboard's messages tab.
    dashboard(QStringLiteral("101"), QStringLiteral("46-dashboard-to-message"), false);
    tapText(QStringLiteral("MESSAGES"));
    settle();
    if (!tapTextStarting(QStringLiteral("Your Fernhill beans"))) {
        miss(QStringLiteral("46-project-message"), QStringLiteral("no message row shown"));
        return;
    }
    if (!waitFor([&] { return screen() == QStringLiteral("ProjectMessageScreen"); })) {
        miss(QStringLiteral("46-project-message"), QStringLiteral("the message did not open"));
        return;
    }
    settle();
    shot(QStringLiteral("46-project-message"));
}

void Walk::emptyLists()
{
    open(QStringLiteral("ProjectListScreen"));
    shot(QStringLiteral("20-projects-empty"));
    const QStringList tabs{
        QStringLiteral("New"), QStringLiteral("Applied"), QStringLiteral("Active"), QStringLiteral("Closed")};
    for (int i = 0; i < tabs.size(); ++i)
        if (tapText(tabs[i])) {
            settle();
            shot(QStringLiteral("2%1-projects-%2-empty").arg(i + 1).arg(tabs[i].toLower()));
        }
    if (open(QStringLiteral("DashboardScreen")))
        shot(QStringLiteral("30-member-dashboard-empty"));
    if (open(QStringLiteral("MessageListScreen")))
        shot(QStringLiteral("50-inbox-empty"));
    if (open(QStringLiteral("NewsListScreen")))
        shot(QStringLiteral("52-news-empty"));
    if (open(QStringLiteral("AchievementsScreen")))
        shot(QStringLiteral("67-achievements-empty"));
    if (open(QStringLiteral("ProfileScreen")))
        shot(QStringLiteral("60-profile-empty"));
}

} // namespace shots
