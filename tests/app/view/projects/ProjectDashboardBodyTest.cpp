// The dashboard's body on the real dashboard screen: which tab a project's status lets it
// show, swipes along the bar, the feed's page and what its closing leads back to, the pull
// band of the messages tab, each tab's help shown once, and pictures of the tabs.
#include <QJsonArray>

#include "ChromeTestSupport.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/OnboardingCollection.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/TopTabEvent.h"
#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/ChromeClasses.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/chrome/TopTab.h"
#include "app/view/moments/MomentClasses.h"
#include "app/view/moments/ProjectMomentsGallery.h"
#include "app/view/projects/ProjectClasses.h"
#include "app/view/projects/ProjectDashboardAbout.h"
#include "app/view/projects/ProjectDashboardComponent.h"
#include "app/view/projects/ProjectMessageList.h"
#include "app/view/projects/ProjectMissionList.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "platform/base/Clock.h"
#include "support/FindView.h"

using namespace chrome_test;

namespace {

const QString kStandIn = QStringLiteral("test.OverlayStandIn");

class DashboardBody : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerChromeClasses();
        registerProjectClasses();
        OverlayRegistry::add<OverlayStandIn>(kStandIn);
        // The list of opened overlays is static, so what an earlier test opened would otherwise be
        // counted here.
        OverlayStandIn::opened().clear();
        AppStores::setProjectController(projects);
        AppStores::setOnboardingController(onboarding);
        platform::Clock::instance().setWallClock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
        QJsonObject document = entry_test::appManifest();
        // Qt's JSON objects are copies: the changed overlays must be put back into the document,
        // and that must happen before start() takes it.
        QJsonObject overlays = document.value("overlays").toObject();
        overlays.insert("web_view", QJsonObject{{"template", kStandIn}});
        overlays.insert("onboarding_overlay", QJsonObject{{"template", kStandIn}});
        document.insert("overlays", overlays);
        start(document);
    }
    void TearDown() override
    {
        // The controller is shared through a static store; clearing it keeps this test's help
        // pages from reaching the next one.
        AppStores::setOnboardingController(nullptr);
        ChromeTest::TearDown();
    }

    // Project 7 of that server group, with missions and messages.
    Ref<ProjectData> hold(const char* group, bool sharing = true, bool hideGallery = false, int messages = 3)
    {
        QJsonObject p{{"id", 7}, {"name", "Morning Roast"}, {"sharing_enabled", sharing},
            {"feed_url", "https://brand.example/feed"},
            {"description", "Brew our new morning blend at home and tell us how it fits your mornings."}};
        if (hideGallery)
            p.insert("hide_moment_tab", true);
        // Some tests call this several times with the same id, so the controller is emptied first;
        // otherwise project 7 could remain from another group. A project returned by an earlier
        // call is no longer the one the controller holds.
        projects->reset();
        projects->importFromAPI(QJsonObject{{QString::fromLatin1(group), QJsonArray{p}}});
        auto project = projects->getProjectById(QStringLiteral("7"));
        QList<Ref<ProjectMissionData>> missions;
        for (int i = 1; i <= 3; ++i) {
            auto m = make<ProjectMissionData>(project);
            m->id = QString::number(i);
            m->name = QStringLiteral("Mission %1").arg(i);
            m->description = QStringLiteral("Share your first cup.");
            m->status = QStringLiteral("started");
            m->kv = 100 * i;
            missions << m;
        }
        // Missions and messages are attached by hand after the import, so a test that needs them
        // on screen calls this before open().
        project->missions = missions;
        QList<Ref<ProjectMessageData>> list;
        for (int i = 1; i <= messages; ++i) {
            auto m = make<ProjectMessageData>();
            m->subject = QStringLiteral("Welcome aboard, part %1").arg(i);
            m->body = QStringLiteral("Your samples are on their way.");
            m->date = QDateTime(QDate(2026, 11, 20), QTime(9, 0));
            m->project_data = project;
            list << m;
        }
        project->messages = list;
        return project;
    }

    // The tab is the position on the bar, counted from 1, while ref says which kind of content it
    // is. They can differ: with the gallery hidden, messages stand at position 3.
    Ref<ProjectDashboardComponent> open(int tab = 1, int ref = ProjectTabs::ABOUT)
    {
        vo = make<ProjectDashboardScreenVO>();
        vo->project_id = QStringLiteral("7");
        vo->current_tab = tab;
        vo->current_ref = ref;
        // If the dashboard is already up, another screen is shown in between, so that the new
        // value object gets a newly built dashboard.
        if (manager().getCurrentScreenName() == QStringLiteral("ProjectDashboardScreen"))
            show(QStringLiteral("WhyJoinScreen"), {QStringLiteral("none")});
        view = std::dynamic_pointer_cast<ComponentStackScreen>(
            show(QStringLiteral("ProjectDashboardScreen"), {QStringLiteral("none")}, vo));
        // Forty frames outlast the 30-frame wait for a tab's help, so a help page due on opening
        // has already been recorded when this returns.
        frames(40);
        return view ? findIn<ProjectDashboardComponent>(*view) : nullptr;
    }

    // The 1-based position of the tab the bar marks, 0 for none.
    int marked() const
    {
        // A missing bar gives -1, which keeps it apart from a bar that marks nothing, 0.
        const auto tabs = findIn<TopTabsFactory>(*view);
        if (!tabs || !tabs->view())
            return -1;
        int found = 0;
        // The marked button is both disabled and on frame 2. Its id counts from 0, so id 1 is
        // returned as position 2.
        for (const auto& button : tabs->view()->buttons())
            if (button->isDisabled() && button->currentFrame() == 2)
                found = std::any_cast<int>(button->properties.value(QStringLiteral("id"))) + 1;
        return found;
    }

    void swipe(double dx)
    {
        // The touch starts in the middle of the stage, 120 below the top of the canvas, and moves
        // level in eight steps: for -180 that is 22.5 to the left per frame. The frames after the
        // release let the body slide to rest.
        const QPointF from(testing_support::TestScene::kWidth / 2.0, view->canvas()->y() + 120);
        scene().press(from);
        frames(1);
        for (int i = 1; i <= 8; ++i) {
            scene().move(from + QPointF(dx * i / 8, 0));
            frames(1);
        }
        scene().release(from + QPointF(dx, 0));
        frames(40);
    }

    Ref<ProjectController> projects = make<ProjectController>();
    Ref<OnboardingController> onboarding = make<OnboardingController>();
    // Both are replaced by each open(), so a body obtained before that belongs to a screen no
    // longer shown.
    Ref<ProjectDashboardScreenVO> vo;
    Ref<ComponentStackScreen> view;
};

} // namespace

TEST_F(DashboardBody, TheStatusDecidesWhichTabsTheBodyMayShow)
{
    struct Row
    {
        const char* group;
        bool sharing;
        std::vector<int> allowed;
    };
    const int A = ProjectTabs::ABOUT, Mi = ProjectTabs::MISSIONS, F = ProjectTabs::FEED,
              Me = ProjectTabs::MESSAGES, Mo = ProjectTabs::MOMENTS;
    // The vectors are compared in order as well as content. Sharing adds moments to running and
    // finished projects only, and missions appear only for a running one.
    for (const Row& row : {Row{"active", true, {A, Mi, Mo, Me, F}}, Row{"active", false, {A, Mi, Me, F}},
             Row{"complete", true, {A, Mo, Me, F}}, Row{"complete", false, {A, Me, F}},
             Row{"applied", true, {A, Me}}, Row{"new_projects", true, {A, Me}}}) {
        SCOPED_TRACE(std::string(row.group) + (row.sharing ? " sharing" : ""));
        EXPECT_EQ(ProjectDashboardComponent::allowedReferences(*hold(row.group, row.sharing)), row.allowed);
    }

    // A new project opened on its missions (as a link may ask) and a leaderboard both show about.
    hold("new_projects");
    // The requested tab is not in the list for this status, so the body falls back to about
    // instead of staying empty.
    auto body = open(1, ProjectTabs::MISSIONS);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->local_tab(), ProjectTabs::ABOUT);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProjectDashboardAbout>(body->tabBody()));
    hold("active");
    body = open(2, ProjectTabs::LEADERBOARD);
    EXPECT_EQ(body->local_tab(), ProjectTabs::ABOUT);
    body = open(2, ProjectTabs::MISSIONS);
    EXPECT_TRUE(body->missionList());
    EXPECT_EQ(body->missionList()->rows().size(), 3u);
    EXPECT_EQ(body->getOnboardingTabId(), QStringLiteral("missions"));

    // A reload with the same value object shows the same tab.
    manager().reloadCurrentScreen();
    frames(40);
    // The reload builds a new screen, so the view has to be fetched again. The body must be a
    // different object, which shows that the tab was restored from the value object and not simply
    // left standing.
    view = std::dynamic_pointer_cast<ComponentStackScreen>(manager().getCurrentScreen());
    ASSERT_TRUE(view);
    const auto reloaded = findIn<ProjectDashboardComponent>(*view);
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, body);
    EXPECT_EQ(reloaded->local_tab(), ProjectTabs::MISSIONS);
    EXPECT_TRUE(reloaded->missionList());
}

TEST_F(DashboardBody, ASwipeMovesAlongTheBarAndStopsAtItsEnds)
{
    hold("active", true, true);
    const auto body = open();
    ASSERT_TRUE(body && body->swipeControl());
    // The references in bar order, with moments left out. Moving from position 2 to 3 therefore
    // reaches reference 4, the messages, and not the third kind of tab.
    ASSERT_EQ(vo->explicit_references, (std::vector<int>{1, 2, 4, 3}));

    // With nothing before the first tab, the drag must spring back: the position stays 1 and the
    // body returns to x 0.
    swipe(180);
    EXPECT_EQ(vo->current_tab, 1) << "nothing lies before the first tab";
    EXPECT_NEAR(body->x(), 0, 1);

    swipe(-180);
    EXPECT_EQ(vo->current_tab, 2);
    EXPECT_EQ(vo->current_ref, ProjectTabs::MISSIONS);
    EXPECT_EQ(vo->last_tab, 1);
    EXPECT_TRUE(body->missionList());
    EXPECT_EQ(marked(), 2);

    // The gallery tab is hidden from the bar: the third position is the messages.
    swipe(-180);
    EXPECT_EQ(vo->current_tab, 3);
    EXPECT_EQ(vo->current_ref, ProjectTabs::MESSAGES);
    EXPECT_TRUE(body->messageList());
    EXPECT_NEAR(body->x(), 0, 1);
}

TEST_F(DashboardBody, ClosingAFeedOpenedStraightAwayMarksTheAboutTab)
{
    hold("active");
    // The feed is a page laid over the dashboard, so opening on it records one overlay: argument 0
    // is the address and argument 1 the action to run on closing.
    const auto body = open(5, ProjectTabs::FEED);
    ASSERT_TRUE(body);
    ASSERT_EQ(OverlayStandIn::opened().size(), 1u);
    const auto& args = OverlayStandIn::opened().front();
    EXPECT_EQ(args.value<QString>(0), QStringLiteral("https://brand.example/feed"));
    EXPECT_TRUE(body->tabBody()) << "a white ground stands in while the page shows";
    const auto onClose = args.value<platform::Action>(1);
    ASSERT_TRUE(onClose);
    // No other tab was visited before the feed, so closing has nothing to go back to and falls
    // back to about, at position 1.
    onClose();
    frames(10);
    EXPECT_EQ(vo->current_ref, ProjectTabs::ABOUT);
    EXPECT_EQ(vo->current_tab, 1);
    EXPECT_EQ(body->local_tab(), ProjectTabs::ABOUT);
    EXPECT_EQ(marked(), 1);

    // Opened from the missions tab, closing it goes back there.
    vo->last_tab = 2;
    vo->last_ref = ProjectTabs::MISSIONS;
    vo->current_tab = 5;
    vo->current_ref = ProjectTabs::FEED;
    vo->dispatchEvent(TopTabEvent());
    frames(10);
    ASSERT_EQ(OverlayStandIn::opened().size(), 2u);
    OverlayStandIn::opened().back().value<platform::Action>(1)();
    frames(10);
    EXPECT_EQ(vo->current_ref, ProjectTabs::MISSIONS);
    EXPECT_EQ(marked(), 2);
}

TEST_F(DashboardBody, TheMessagesTabHasItsPullBandBehindTheBody)
{
    hold("active");
    // Sharing is on here and the gallery is not hidden, so moments take position 3 and the
    // messages stand at 4.
    const auto body = open(4, ProjectTabs::MESSAGES);
    ASSERT_TRUE(body && body->messageList());
    EXPECT_EQ(body->messageList()->rows().size(), 3u);
    // The test keeps its own reference to the band, so that after the tab change it can still ask
    // whether the band has left its parent.
    const auto strip = body->refreshStrip();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->config().color, ProjectDashboardComponent::kRefreshColor);
    EXPECT_EQ(strip->config().pull_copy, QStringLiteral("Pull to refresh"));
    ASSERT_TRUE(strip->parent());
    EXPECT_EQ(strip->parent()->children().front().get(), strip.get()) << "the lowest child, behind the body";

    // Another tab takes the band away.
    vo->current_tab = 1;
    vo->current_ref = ProjectTabs::ABOUT;
    vo->dispatchEvent(TopTabEvent());
    frames(5);
    EXPECT_FALSE(body->refreshStrip());
    EXPECT_FALSE(strip->parent());
}

TEST_F(DashboardBody, APullOnTheMomentsTabBlanksTheGridAndHasTheBarLoadAgain)
{
    // The gallery's classes are registered here because the shared setup covers only the chrome
    // and project classes, and it must happen before the moments tab is built.
    registerMomentClasses();
    const auto project = hold("active");
    QList<Ref<ProjectMomentData>> moments;
    for (int i = 0; i < 2; ++i) {
        auto m = make<ProjectMomentData>();
        m->id = QString::number(i);
        m->thumb = QStringLiteral("http://127.0.0.1/media/t%1.jpg").arg(i);
        moments << m;
    }
    project->moments = moments;
    const auto body = open(3, ProjectTabs::MOMENTS);
    ASSERT_TRUE(body);
    const auto gallery = std::dynamic_pointer_cast<ProjectMomentsGallery>(body->tabBody());
    ASSERT_TRUE(gallery && body->refreshStrip());
    int barLoads = 0;
    // The bar's reload is replaced after opening, so the count starts at zero and takes in only
    // what the pull causes.
    vo->refreshBar = platform::guarded(owner, [&barLoads] { ++barLoads; });
    // This is a copy of the list, so it still names the old tiles after the redraw; comparing the
    // two shows new tiles, although their number stays 2.
    const auto before = gallery->tiles();
    // The first call returns the band's action and the second runs it, so the effect of a pull is
    // tested without dragging the band.
    body->refreshStrip()->onTrigger()();
    EXPECT_EQ(barLoads, 1) << "the bar loads again with the grid";
    EXPECT_NE(gallery->tiles(), before) << "the grid is drawn again as placeholders";
    EXPECT_EQ(gallery->tileButtons().size(), 2u);
}

TEST_F(DashboardBody, ATabsHelpOpensOnceItHasNotBeenSeen)
{
    // The number after the bar in page_name picks the tab. The pages are imported before the
    // dashboard opens, so the one for about, marked as viewed, is already known when that tab
    // comes up.
    onboarding->importFromObject(QJsonDocument::fromJson(R"({"data": [
        {"id": 1, "page_name": "ProjectDashboardScreen|2", "description": "Missions", "user_viewed": false},
        {"id": 2, "page_name": "ProjectDashboardScreen|1", "description": "About", "user_viewed": true}]})")
                                     .object());
    hold("active");
    open();
    EXPECT_TRUE(OverlayStandIn::opened().empty()) << "the about tab's help was seen";
    vo->current_tab = 2;
    vo->current_ref = ProjectTabs::MISSIONS;
    vo->dispatchEvent(TopTabEvent());
    // Twenty frames fall short of the 30-frame wait and twenty more pass it, which brackets the
    // moment of opening without depending on the exact frame.
    frames(20);
    EXPECT_TRUE(OverlayStandIn::opened().empty()) << "30 frames after a tab change";
    frames(20);
    ASSERT_EQ(OverlayStandIn::opened().size(), 1u);
    const auto collection = OverlayStandIn::opened().front().value<Ref<OnboardingCollection>>(0);
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->description, QStringLiteral("Missions"));
}

TEST_F(DashboardBody, QuickTabChangesOpenOnlyTheLastTabsHelpAndOnlyOnce)
{
    onboarding->importFromObject(QJsonDocument::fromJson(R"({"data": [
        {"id": 1, "page_name": "ProjectDashboardScreen|2", "description": "Missions", "user_viewed": false},
        {"id": 2, "page_name": "ProjectDashboardScreen|4", "description": "Messages", "user_viewed": false}]})")
                                     .object());
    hold("active");
    open();
    const auto select = [&](int tab, int ref) {
        vo->current_tab = tab;
        vo->current_ref = ref;
        vo->dispatchEvent(TopTabEvent());
    };
    select(2, ProjectTabs::MISSIONS);
    // After 10 frames the missions' help is still waiting when the messages tab is chosen. Another
    // 45 frames would have outlasted both waits, so a single overlay shows that the first was
    // dropped.
    frames(10);
    select(4, ProjectTabs::MESSAGES);
    frames(45);
    ASSERT_EQ(OverlayStandIn::opened().size(), 1u);
    EXPECT_EQ(OverlayStandIn::opened().front().value<Ref<OnboardingCollection>>(0)->description,
        QStringLiteral("Messages"));

    // Seen elsewhere while the body waited: it stays closed.
    OverlayStandIn::opened().clear();
    select(2, ProjectTabs::MISSIONS);
    frames(10);
    // The page is marked as viewed 10 frames into the wait. That nothing opens shows that the mark
    // is looked at again when the wait ends, not only when the tab changes.
    onboarding->getCollectionByPageName(QStringLiteral("ProjectDashboardScreen|2"))->set_user_viewed(true);
    frames(45);
    EXPECT_TRUE(OverlayStandIn::opened().empty());
}

TEST_F(DashboardBody, TabsLookFullAndEmpty)
{
    hold("active");
    open();
    scene().saveScreenshot(QStringLiteral("dashboard_body_about"));
    open(2, ProjectTabs::MISSIONS);
    scene().saveScreenshot(QStringLiteral("dashboard_body_missions"));
    open(4, ProjectTabs::MESSAGES);
    scene().saveScreenshot(QStringLiteral("dashboard_body_messages"));
    // The project is replaced by one without messages, and the screen must be opened again to show
    // it; the list itself is still built, only without rows.
    hold("active", true, false, 0);
    const auto body = open(4, ProjectTabs::MESSAGES);
    ASSERT_TRUE(body && body->messageList());
    EXPECT_TRUE(body->messageList()->rows().empty());
    scene().saveScreenshot(QStringLiteral("dashboard_body_messages_empty"));
}
