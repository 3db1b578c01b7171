// The dashboard's status strip: what it shows for each status, where the points and shares
// sit, the mission progress and its count, long names, and the countdown that ticks while a
// project runs and stops when it ends. Also the dashboard's value object and its events.
// Pictures of the strip for each status go to test-artifacts/projects_status_*.png.
#include <QJsonArray>
#include <QJsonObject>

#include "app/data/MomentEvent.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/TopTabEvent.h"
#include "app/screens/ComponentStackClasses.h"
#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/TopTab.h"
#include "app/view/projects/ProjectClasses.h"
#include "app/view/projects/ProjectDashboardStatus.h"
#include "chrome/NavigationTestSupport.h"
#include "platform/base/Clock.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextBox.h"

using namespace navigation_test;
using platform::Clock;

namespace {

// The single point of time from which end dates and clock moves in the strip's tests are counted,
// so the remaining time is exact and the same on every run.
const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 0));

// A strip shows the project as it is when made, so tests change the project first and then call
// strip(). Tests that need several looks remove the old strip before making the next one. SetUp
// leaves a running project with points, shares and 3 of 8 missions done.
class ProjectDashboardStatusTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerProjectClasses();
        Clock::instance().setWallClock(kNow);
        startChrome();
        // strip() adds its result to the current screen, so there has to be one before any test
        // body runs.
        show(QStringLiteral("ProjectDashboardScreen"));
        projects->importFromAPI(QJsonDocument::fromJson(
            R"({"active": [{"id": 7, "name": "Morning Roast", "sharing_enabled": true}]})")
                                    .object());
        project = projects->getProjectById(QStringLiteral("7"));
        project->status = ProjectStatus::STARTED;
        // Nine days, five and a half hours ahead. Nine days are one week and two days, and the
        // half hour is dropped, which gives "Ends in 1w 02d 05h".
        project->end_date = kNow.addDays(9).addSecs(5 * 3600 + 1800);
        project->set_project_points(12480);
        // The strip shows the two networks as one sum: 1200 + 34 reads "1,234".
        project->share_data->facebook = 1200;
        project->share_data->instagram = 34;
        missions(3, 8);
    }

    // Replaces the project's whole mission list, with the first done missions complete and the
    // rest open. A total of 0 leaves an empty list. A strip already on the stage needs refresh()
    // to take up the change.
    void missions(int done, int total)
    {
        QList<Ref<ProjectMissionData>> list;
        for (int i = 0; i < total; ++i) {
            auto mission = make<ProjectMissionData>(project);
            mission->set_complete(i < done);
            list << mission;
        }
        project->missions = list;
    }

    // The strip as the dashboard's header group makes it, on the shown screen.
    Ref<ProjectDashboardStatus> strip()
    {
        auto vo = make<ProjectDashboardScreenVO>();
        vo->project_id = QStringLiteral("7");
        auto made = std::dynamic_pointer_cast<ProjectDashboardStatus>(CustomComponent::createInGroup(
            ProjectDashboardStatus::CLASS_PATH, {}, QStringLiteral("content_header"), vo));
        // The fatal ASSERT macros can't be used in a function that returns a value, so a failed
        // cast is recorded here and null goes back. That is why callers assert on the result
        // before using it.
        EXPECT_TRUE(made);
        if (!made)
            return nullptr;
        manager().getCurrentScreen()->addChild(made);
        frames(1);
        return made;
    }

    QString shownTime(const ProjectDashboardStatus& status) { return status.timeText()->text(); }

    Ref<ProjectData> project;
};

TEST_F(ProjectDashboardStatusTest, EachStatusShowsItsBadgeAndTextAndOnlyARunningProjectTicks)
{
    // An empty text means the case has no time line to look for, so the checks of visibility and
    // position are skipped. That case shares badge frame 1 with a running project, and only the
    // ticking tells them apart.
    struct Row
    {
        QString status;
        int frame;
        QString text;
        bool ticks;
    };
    const std::vector<Row> rows{
        {ProjectStatus::STARTED, 1, QStringLiteral("Ends in 1w 02d 05h"), true},
        {ProjectStatus::IMPENDING, 2, QStringLiteral("Application pending"), false},
        {ProjectStatus::CLOSED, 3, QStringLiteral("Closed"), false},
        {ProjectStatus::NEW, 4, QStringLiteral("Apply now"), false},
        {ProjectStatus::SCREEN_OUT, 1, QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status.toStdString());
        project->status = row.status;
        const auto status = strip();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->drawn().iconFrame, row.frame);
        // Checked twice on purpose: against the project's own wording here, and below against the
        // literal text found on the scene, so that the two can't drift together unnoticed.
        EXPECT_EQ(shownTime(*status), project->getTimeRemainingCopy());
        if (!row.text.isEmpty()) {
            EXPECT_TRUE(scene().textRect(row.text));
        }
        EXPECT_EQ(status->ticking(), row.ticks);
        // The time line ends at the right gutter, level with the strip's top row.
        if (!row.text.isEmpty()) {
            // Passing nullptr gives bounds on the stage and not in the parent, which is what the
            // comparison with the stage's width needs.
            const auto rect = status->timeText()->bounds(nullptr);
            EXPECT_NEAR(rect.right(), testing_support::TestScene::kWidth - scaled(50), 1.5);
            EXPECT_LT(rect.bottom(), status->picture()->bounds(nullptr).bottom());
        }
        // The picture spans the stage, white with the accent line at its foot.
        const auto picture = status->picture()->bounds(nullptr);
        EXPECT_NEAR(picture.left(), 0, 0.5);
        EXPECT_NEAR(picture.width(), testing_support::TestScene::kWidth, 1);
        status->removeFromParent();
        // Must hold at once, with no frame in between, so no timer from this status lives on into
        // the next row of the table.
        EXPECT_FALSE(status->ticking());
    }
}

TEST_F(ProjectDashboardStatusTest, PointsAndSharesEndTheRowAndTheSharesGoWhenSharingIsOff)
{
    const auto shared = strip();
    ASSERT_TRUE(shared);
    // A reference into the strip, not a copy. It is still read at the end of the test, after the
    // strip has left the stage, which works because shared keeps the strip alive.
    const auto& drawn = shared->drawn();
    EXPECT_EQ(drawn.points, QStringLiteral("12,480"));
    EXPECT_EQ(drawn.shares, QStringLiteral("1,234"));
    EXPECT_TRUE(drawn.sharesShown);
    // Whichever figure comes last ends flush with the usable width: the shares here, the points
    // once sharing is off. With both shown, the points end more than 30 to the left of the shares'
    // right edge.
    EXPECT_NEAR(drawn.sharesRight, drawn.usableWidth, 0.5);
    EXPECT_LT(drawn.pointsRight, drawn.sharesRight - 30);

    shared->removeFromParent();
    project->sharing_enabled = false;
    const auto alone = strip();
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->drawn().sharesShown);
    EXPECT_NEAR(alone->drawn().pointsRight, alone->drawn().usableWidth, 0.5);
    // The track reaches further when the shares are gone.
    EXPECT_GT(alone->drawn().trackWidth, drawn.trackWidth);
}

TEST_F(ProjectDashboardStatusTest, ProgressFillsByMissionsDoneAndTheCountMovesOutWhenTheFillIsShort)
{
    struct Row
    {
        int done, total;
        bool outside;
    };
    // The last case has no missions at all: the count must read "0/0" beside an empty track, and
    // the expected width avoids a division by zero. The second fills the track completely and
    // still keeps its count inside.
    for (const Row& row : std::vector<Row>{{6, 8, false}, {8, 8, false}, {1, 8, true}, {0, 0, true}}) {
        // Packs both numbers into one for the failure message: 6 of 8 reads 608.
        SCOPED_TRACE(row.done * 100 + row.total);
        missions(row.done, row.total);
        const auto status = strip();
        ASSERT_TRUE(status);
        const auto& drawn = status->drawn();
        EXPECT_EQ(drawn.count, QString::number(row.done) + u'/' + QString::number(row.total));
        // The fill runs inside a margin of 4 at each end of the track, hence the 8. For a track
        // 408 wide, 6 of 8 gives 400 * 6 / 8 = 300.
        const double expected = row.total ? (drawn.trackWidth - 8) * row.done / row.total : 0;
        EXPECT_NEAR(drawn.fillWidth, expected, 0.01);
        EXPECT_EQ(drawn.countOutside, row.outside);
        // The count starts at least 10 past the fill, which itself starts at 4. On a track 408
        // wide, 1 of 8 fills 50, so the count may begin at 64 or later; the 0.01 only absorbs
        // rounding.
        if (row.outside) {
            // Past the fill's end and clear of the rocket.
            EXPECT_GE(drawn.countLeft + 0.01, 4 + drawn.fillWidth + 10);
        }
        status->removeFromParent();
    }
}

TEST_F(ProjectDashboardStatusTest, TheNameReadsAsHtmlAndALongOneShrinksOnOneLine)
{
    project->name = QStringLiteral("Lumen &amp; <b>Oak</b>");
    auto status = strip();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->drawn().nameScale, 1);
    // The entity is decoded and the bold tags are dropped, while the short name keeps its full
    // scale.
    EXPECT_EQ(status->drawn().name, QStringLiteral("Lumen & Oak"));
    status->removeFromParent();

    project->name = QStringLiteral("The Great Northern Coffee Roasters Autumn Tasting Tour");
    status = strip();
    ASSERT_TRUE(status);
    // A long name is made smaller but never cut: the scale falls below 1 while the drawn text is
    // still the complete name.
    EXPECT_LT(status->drawn().nameScale, 1);
    EXPECT_GT(status->drawn().nameScale, 0);
    EXPECT_EQ(status->drawn().name, project->name);
}

TEST_F(ProjectDashboardStatusTest, TheCountdownTicksEachSecondAndStopsOnTheClosedTextWhenTheProjectEnds)
{
    // Three hours and two seconds. The text leaves the seconds out, so it reads "3h", and two
    // hours and two seconds later in the test reads "2h".
    project->end_date = kNow.addSecs(3 * 3600 + 2);
    const auto status = strip();
    ASSERT_TRUE(status);
    ASSERT_TRUE(status->ticking());
    EXPECT_EQ(shownTime(*status), QStringLiteral("Ends in 3h"));
    const double right = status->timeText()->bounds(nullptr).right();

    // The wall clock and the scene's time are moved separately: the first sets how much time is
    // left, the second lets the timer fire. Without the advance the strip would go on showing its
    // old text.
    Clock::instance().setWallClock(kNow.addSecs(3600));
    scene().advance(1000);
    EXPECT_EQ(shownTime(*status), QStringLiteral("Ends in 2h"));
    EXPECT_TRUE(status->ticking());

    // One second past the end, so this tick has to show the closed text and stop the timer as
    // well.
    Clock::instance().setWallClock(kNow.addSecs(3 * 3600 + 3));
    scene().advance(1000);
    EXPECT_EQ(shownTime(*status), QStringLiteral("Closed"));
    EXPECT_FALSE(status->ticking());
    // A shorter text keeps its right edge.
    EXPECT_NEAR(status->timeText()->bounds(nullptr).right(), right, 1);

    // Nothing ticks any more.
    project->end_date = kNow.addDays(3);
    scene().advance(3000);
    EXPECT_EQ(shownTime(*status), QStringLiteral("Closed"));
}

TEST_F(ProjectDashboardStatusTest, RefreshDrawsTheCurrentFiguresAndLeavingTheStageStopsTheTimer)
{
    const auto status = strip();
    ASSERT_TRUE(status);
    project->set_project_points(20000);
    missions(5, 8);
    // Taken while one strip is drawn, so it includes that strip's textures. An equal count after
    // refresh() means the new picture replaced the old one, and a higher one would mean that
    // textures pile up with each refresh.
    const int packs = TexturePack::count();
    status->refresh();
    // The old picture's textures went with it.
    EXPECT_EQ(TexturePack::count(), packs);
    EXPECT_EQ(status->drawn().points, QStringLiteral("20,000"));
    EXPECT_EQ(status->drawn().count, QStringLiteral("5/8"));
    EXPECT_TRUE(status->ticking());
    // One picture and one time line, as at first.
    EXPECT_EQ(status->numChildren(), 2);

    status->removeFromParent();
    frames(1);
    EXPECT_FALSE(status->ticking());
    // Leaving the stage has to free the strip's textures even though the test still holds the
    // strip.
    EXPECT_LT(TexturePack::count(), packs);
    // Gives a timer that was left behind two chances to fire on a strip that is off the stage.
    // Nothing is compared after it; the test just has to get through.
    scene().advance(2000);
}

TEST_F(ProjectDashboardStatusTest, AStripWithoutItsProjectDrawsNothing)
{
    auto vo = make<ProjectDashboardScreenVO>();
    // No project with this id was imported, so the lookup finds nothing. The strip must still be
    // created and accept being added to the screen, but stay without children and without a timer.
    vo->project_id = QStringLiteral("404");
    const auto made = CustomComponent::createInGroup(
        ProjectDashboardStatus::CLASS_PATH, {}, QStringLiteral("content_header"), vo);
    ASSERT_TRUE(made);
    manager().getCurrentScreen()->addChild(made);
    EXPECT_EQ(made->numChildren(), 0);
    EXPECT_FALSE(std::static_pointer_cast<ProjectDashboardStatus>(made)->ticking());
}

TEST_F(ProjectDashboardStatusTest, Pictures)
{
    // The stage's size goes into the file names, so runs at different sizes don't overwrite each
    // other's pictures.
    const QString size = QStringLiteral("%1x%2")
                             .arg(testing_support::TestScene::kWidth)
                             .arg(testing_support::TestScene::kHeight);
    // Each status is paired with the number of missions done out of 8, so the set also covers an
    // empty, a short and a full track.
    const std::vector<std::pair<QString, int>> looks{{ProjectStatus::STARTED, 3},
        {ProjectStatus::IMPENDING, 0}, {ProjectStatus::CLOSED, 8}, {ProjectStatus::NEW, 1}};
    project->name = QStringLiteral("Fernhill Coffee: Morning Ritual");
    for (const auto& [state, done] : looks) {
        project->status = state;
        project->sharing_enabled = state != ProjectStatus::NEW;
        missions(done, 8);
        const auto status = strip();
        ASSERT_TRUE(status);
        scene().saveScreenshot(QStringLiteral("projects_status_") + state + u'_' + size);
        status->removeFromParent();
    }
    project->status = ProjectStatus::STARTED;
    project->name = QStringLiteral("The Great Northern Coffee Roasters Autumn Tasting Tour");
    const auto status = strip();
    ASSERT_TRUE(status);
    scene().saveScreenshot(QStringLiteral("projects_status_long_") + size);
}

// The app's dashboard, built from its manifest, places the strip on top of its header
// group, above the tabs.
class ManifestDashboard : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerProjectClasses();
        registerComponentStackClasses();
        // A static switch shared by all tests in the process. It is set before the app is started
        // and put back in TearDown, before the base class tears down, so that later tests find it
        // off.
        TexturePack::context_controls_disposal = true;
    }
    void TearDown() override
    {
        TexturePack::context_controls_disposal = false;
        ChromeTest::TearDown();
    }
};

TEST_F(ManifestDashboard, PlacesTheStripAboveItsTabs)
{
    startChrome(appManifest());
    projects->importFromAPI(QJsonDocument::fromJson(
        R"({"active": [{"id": 7, "name": "Morning Roast", "sharing_enabled": true}]})")
                                .object());
    const auto project = projects->getProjectById(QStringLiteral("7"));
    project->status = ProjectStatus::STARTED;
    // This fixture doesn't fix the clock itself, so the end is counted from whatever the clock
    // says now. The project is then running at any time the test is run, which the check for
    // ticking relies on.
    project->end_date = platform::Clock::instance().wallClock().addDays(4);
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = QStringLiteral("7");
    const auto view = std::dynamic_pointer_cast<ComponentStackScreen>(
        show(QStringLiteral("ProjectDashboardScreen"), {}, vo));
    ASSERT_TRUE(view);
    frames(15);
    ASSERT_TRUE(view->contentHeader());
    Ref<ProjectDashboardStatus> status;
    Ref<TopTabsFactory> tabs;
    // The header group is built from the manifest, so its children are recognised by type and not
    // by position. The order on the stage is then checked by their bounds, with one pixel of slack
    // for rounding.
    for (const auto& child : view->contentHeader()->children()) {
        if (auto found = std::dynamic_pointer_cast<ProjectDashboardStatus>(child))
            status = found;
        if (auto found = std::dynamic_pointer_cast<TopTabsFactory>(child))
            tabs = found;
    }
    ASSERT_TRUE(status);
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(status->ticking());
    EXPECT_TRUE(scene().shows(QStringLiteral("Morning Roast")));
    EXPECT_LE(status->bounds(nullptr).bottom(), tabs->bounds(nullptr).top() + 1);
    EXPECT_GE(status->bounds(nullptr).top(), view->header()->bounds(nullptr).bottom() - 1);
    scene().saveScreenshot(QStringLiteral("projects_status_dashboard_%1x%2")
                               .arg(testing_support::TestScene::kWidth)
                               .arg(testing_support::TestScene::kHeight));
}

// A reload and a return through Back build the dashboard again around the same value
// object, so the selected tab and the moment to inspect carry over.
TEST_F(ManifestDashboard, AReloadAndABackKeepTheValueObjectWithItsSelection)
{
    startChrome(appManifest());
    projects->importFromAPI(QJsonDocument::fromJson(
        R"({"active": [{"id": 7, "name": "Morning Roast", "sharing_enabled": true}]})")
                                .object());
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = QStringLiteral("7");
    vo->current_tab = 2;
    vo->current_ref = ProjectTabs::MISSIONS;
    vo->inspect_id = QStringLiteral("m-12");
    ASSERT_TRUE(show(QStringLiteral("ProjectDashboardScreen"), {}, vo));
    frames(15);

    // Searches again on each call, because a reload or a return builds a new screen with a new
    // strip, and a strip kept from before would only prove what the old one held. If a step on the
    // way is missing it gives null, so the comparison fails without a crash.
    const auto heldBy = [this] {
        const auto view = std::dynamic_pointer_cast<ComponentStackScreen>(manager().getCurrentScreen());
        Ref<ValueObject> held;
        if (view && view->contentHeader())
            for (const auto& child : view->contentHeader()->children())
                if (auto status = std::dynamic_pointer_cast<ProjectDashboardStatus>(child))
                    held = status->value_object();
        return held;
    };
    // Settles that the strip holds this very object before anything is rebuilt; without it the
    // later checks would have no starting point. The comparisons are by identity, so a copy with
    // equal fields would fail.
    ASSERT_EQ(heldBy(), vo);

    manager().reloadCurrentScreen();
    settle();
    frames(15);
    EXPECT_EQ(heldBy(), vo);

    // Another screen has to be shown first, so that going back really returns to the dashboard and
    // rebuilds it.
    ASSERT_TRUE(show(QStringLiteral("ProjectListScreen")));
    frames(15);
    ASSERT_TRUE(manager().addLastScreen());
    settle();
    frames(15);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectDashboardScreen"));
    EXPECT_EQ(heldBy(), vo);
    // The fields are checked as well as the object, since a rebuild could keep the object yet
    // reset its tab to the first one.
    EXPECT_EQ(vo->current_tab, 2);
    EXPECT_EQ(vo->current_ref, ProjectTabs::MISSIONS);
    EXPECT_EQ(vo->inspect_id, QStringLiteral("m-12"));
}

// --- the dashboard's value object and its events ---

TEST(ProjectDashboardScreenVOTest, StartsOnTheAboutTabWithEmptyHooksAndCarriesTheEventsUnchanged)
{
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = QStringLiteral("7");
    EXPECT_EQ(vo->current_tab, 1);
    EXPECT_EQ(vo->current_ref, ProjectTabs::ABOUT);
    EXPECT_EQ(vo->last_tab, 0);
    EXPECT_EQ(vo->last_ref, 0);
    EXPECT_EQ(vo->total_tabs, 0);
    EXPECT_TRUE(vo->explicit_references.empty());
    EXPECT_FALSE(vo->refreshBar);
    EXPECT_FALSE(vo->refreshGallery);
    EXPECT_TRUE(vo->inspect_id.isEmpty());

    EXPECT_EQ(TopTabEvent::CHANGE, QStringLiteral("change"));
    EXPECT_EQ(MomentEvent::MOMENT_BAR_DATA_UPDATED, QStringLiteral("momentBarDataUpdated"));
    EXPECT_EQ(MomentEvent::MOMENT_DATA_UPDATED, QStringLiteral("momentDataUpdated"));

    auto listener = make<platform::Object>();
    QStringList heard;
    // One listener is attached per event type and all write to the same list, so the final
    // comparison covers the order and would also show an event delivered twice or under another
    // name.
    for (const QString& type :
        {TopTabEvent::CHANGE, MomentEvent::MOMENT_BAR_DATA_UPDATED, MomentEvent::MOMENT_DATA_UPDATED})
        vo->addEventListener(type, platform::guarded(listener.get(), [&heard](const platform::Event& event) {
            EXPECT_FALSE(event.bubbles);
            heard << event.type;
        }));
    // Made without a type, this event must still arrive as "change", while the two that follow
    // name their type themselves.
    vo->dispatchEvent(TopTabEvent());
    vo->dispatchEvent(MomentEvent(MomentEvent::MOMENT_BAR_DATA_UPDATED));
    vo->dispatchEvent(MomentEvent(MomentEvent::MOMENT_DATA_UPDATED));
    EXPECT_EQ(heard,
        (QStringList{QStringLiteral("change"), QStringLiteral("momentBarDataUpdated"),
            QStringLiteral("momentDataUpdated")}));
}

} // namespace
