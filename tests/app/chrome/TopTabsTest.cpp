// The project tabs: which tabs a project's status and sharing settings give, how the
// selection is read from and written to the dashboard's value object, taps, changes from the
// dashboard body, and the unread badge on MESSAGES.
#include "NavigationTestSupport.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/TopTabEvent.h"
#include "app/view/chrome/MenuIndicator.h"
#include "app/view/chrome/TopTab.h"
#include "framework/display/screen/OrvelScreen.h"

using namespace navigation_test;

namespace {

// addProject fills the store with project 7, dashboardValues makes a value object that names it,
// and strip builds the tabs from the two. The selection lives in that value object, as a position
// counted from 1 (current_tab) and as the kind of tab (current_ref). The strip writes it on a tap
// and follows it when a TopTabEvent is sent there, so tests check both the object and the marked
// button.
class TopTabsTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        startChrome();
        show(QStringLiteral("ProjectDashboardScreen"));
    }

    // A project of that server group, with sharing and the gallery switch as given.
    void addProject(const char* group, bool sharing = true, bool hideGallery = false)
    {
        // The id has to match the project_id set in dashboardValues, or the strip would find no
        // project.
        QJsonObject project{{QStringLiteral("id"), 7},
            {QStringLiteral("name"), QStringLiteral("Morning Roast")},
            {QStringLiteral("sharing_enabled"), sharing}};
        // The key is added only when the gallery is hidden, so the other cases also cover a
        // project that does not mention the switch.
        if (hideGallery)
            project.insert(QStringLiteral("hide_moment_tab"), true);
        // The project's status comes from the name of the list it arrives in, not from a field of
        // its own.
        projects->importFromAPI(QJsonObject{{QString::fromLatin1(group), QJsonArray{project}}});
    }

    Ref<ProjectDashboardScreenVO> dashboardValues(int tab = 1, int ref = ProjectTabs::ABOUT)
    {
        auto vo = make<ProjectDashboardScreenVO>();
        vo->project_id = QStringLiteral("7");
        vo->current_tab = tab;
        vo->current_ref = ref;
        return vo;
    }

    Ref<TopTabsFactory> strip(const Ref<ProjectDashboardScreenVO>& vo)
    {
        // Made through its class path and group with the value object attached, so the factory
        // works out the tabs itself instead of being given labels.
        auto tabs = std::static_pointer_cast<TopTabsFactory>(CustomComponent::createInGroup(
            TopTabsFactory::CLASS_PATH, {}, QStringLiteral("content_header"), vo));
        manager().getCurrentScreen()->addChild(tabs);
        frames(1);
        return tabs;
    }

    // The 1-based position of the marked tab, 0 for none.
    static int marked(const TopTabsFactory& tabs)
    {
        int found = 0;
        // A marked tab is both disabled and on frame 2. Asking for the two keeps the count right
        // during a scroll lock, when the tabs at rest are disabled as well. The id property counts
        // from 0, hence the added 1.
        for (const auto& button : tabs.view()->buttons())
            if (button->isDisabled() && button->currentFrame() == 2)
                found = std::any_cast<int>(button->properties.value(QStringLiteral("id"))) + 1;
        return found;
    }
};

TEST_F(TopTabsTest, StatusAndSharingChooseTheTabsAndTheColour)
{
    struct Row
    {
        const char* group;
        bool sharing;
        bool hideGallery;
        std::vector<int> refs;
        quint32 color;
    };
    // The numbers are kinds of tab, in the order shown: 1 is ABOUT, 2 MISSIONS, 3 FEED, 4 MESSAGES
    // and 5 the gallery. Position and kind differ, as the gallery stands third. It needs sharing
    // switched on and the hide switch off, and is not offered for an applied or new project. A
    // completed project has no missions.
    const std::vector<Row> table{
        {"active", true, false, {1, 2, 5, 4, 3}, 0x4AB969},
        {"active", true, true, {1, 2, 4, 3}, 0x4AB969},
        {"active", false, false, {1, 2, 4, 3}, 0x4AB969},
        {"screenout", true, false, {1, 2, 5, 4, 3}, 0x4AB969},
        {"complete", true, false, {1, 5, 4, 3}, 0x000FD7},
        {"applied", true, false, {1, 4}, 0xFF8732},
        {"new_projects", true, false, {1, 4}, 0xFFD200},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(
            std::string(row.group) + (row.sharing ? " sharing" : "") + (row.hideGallery ? " hidden" : ""));
        // The rows reuse the same id in different lists, so the store is emptied before the next
        // import.
        projects->reset();
        addProject(row.group, row.sharing, row.hideGallery);
        const auto vo = dashboardValues();
        const auto tabs = strip(vo);
        // The strip writes the offered kinds and their number back into the value object it was
        // given.
        EXPECT_EQ(vo->explicit_references, row.refs);
        EXPECT_EQ(vo->total_tabs, int(row.refs.size()));
        EXPECT_EQ(quint32(tabs->tabValues().value(QStringLiteral("bg_colour")).toInteger()), row.color);
        ASSERT_EQ(tabs->view()->buttons().size(), row.refs.size());
        // Every tab is an equal share of the stage plus a pixel; neighbours overlap by one.
        const double share = double(testing_support::TestScene::kWidth) / row.refs.size() + 1;
        for (const auto& button : tabs->view()->buttons())
            EXPECT_NEAR(button->width(), share, 1.01);
        EXPECT_TRUE(scene().shows(QStringLiteral("ABOUT")));
        tabs->removeFromParent();
    }
}

TEST_F(TopTabsTest, TheReferenceWinsAndAnUnofferedOneFallsBackToAbout)
{
    struct Row
    {
        const char* group;
        bool hideGallery;
        int tab, ref;
        int expectTab, expectRef;
    };
    // The kind decides before the position. MESSAGES asked for with tab 1 on a new project, which
    // offers 1 and 4, ends up at position 2. A kind that is not offered, such as a hidden gallery,
    // gives 1 and ABOUT. With kind 0 the position decides, so tab 3 of an active project becomes
    // the gallery. Two zeros stay as they are and mark nothing.
    const std::vector<Row> table{
        {"new_projects", false, 1, ProjectTabs::MESSAGES, 2, ProjectTabs::MESSAGES},
        {"applied", false, 1, ProjectTabs::ABOUT, 1, ProjectTabs::ABOUT},
        {"active", true, 3, ProjectTabs::MOMENTS, 1, ProjectTabs::ABOUT},
        {"active", false, 2, ProjectTabs::LEADERBOARD, 1, ProjectTabs::ABOUT},
        {"active", false, 3, 0, 3, ProjectTabs::MOMENTS},
        {"active", false, 0, 0, 0, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.group) + " " + std::to_string(row.tab) + "/" + std::to_string(row.ref));
        projects->reset();
        addProject(row.group, true, row.hideGallery);
        const auto vo = dashboardValues(row.tab, row.ref);
        const auto tabs = strip(vo);
        EXPECT_EQ(vo->current_tab, row.expectTab);
        EXPECT_EQ(vo->current_ref, row.expectRef);
        EXPECT_EQ(marked(*tabs), row.expectTab);
        tabs->removeFromParent();
    }
}

TEST_F(TopTabsTest, TheStripMadeByItsClassPathShowsAStartedProjectsTabsWithTheFirstMarked)
{
    // Created from the registry with no project and no value object, so the view has to fall back
    // on a set of tabs of its own: four, without the gallery.
    const auto view = std::dynamic_pointer_cast<TopTab>(LibraryItemRegistry::create(TopTab::CLASS_PATH));
    ASSERT_TRUE(view);
    manager().getCurrentScreen()->addChild(view);
    frames(1);
    ASSERT_EQ(view->buttons().size(), 4u);
    EXPECT_TRUE(scene().shows(QStringLiteral("MISSIONS")));
    EXPECT_FALSE(scene().shows(QStringLiteral("GALLERY")));
    EXPECT_TRUE(view->buttons().front()->isDisabled()) << "the first tab is the marked one";
    EXPECT_FALSE(view->buttons().back()->isDisabled());
    view->removeFromParent();
}

TEST_F(TopTabsTest, ATapSelectsTheTabOnceAndAChangeFromTheBodyMovesTheMark)
{
    addProject("active");
    // Starting on the second tab gives the tap a previous selection to store, distinct from the
    // defaults of dashboardValues.
    const auto vo = dashboardValues(2, ProjectTabs::MISSIONS);
    const auto tabs = strip(vo);
    int changes = 0;
    framework_test::Owner owner;
    vo->addEventListener(TopTabEvent::CHANGE, platform::guarded(&owner, [&] { ++changes; }));

    ASSERT_TRUE(scene().tapText(QStringLiteral("GALLERY")));
    frames(1);
    EXPECT_EQ(changes, 1);
    // The old pair moves to last_tab and last_ref as the new one is written: 2 and MISSIONS are
    // kept, 3 and MOMENTS become current. One event covers the whole change.
    EXPECT_EQ(vo->last_tab, 2);
    EXPECT_EQ(vo->last_ref, ProjectTabs::MISSIONS);
    EXPECT_EQ(vo->current_tab, 3);
    EXPECT_EQ(vo->current_ref, ProjectTabs::MOMENTS);
    EXPECT_EQ(marked(*tabs), 3);
    EXPECT_EQ(tabs->view()->buttons().at(1)->currentFrame(), 0) << "the previous tab is back at rest";

    // The selected tab takes no taps.
    scene().tapText(QStringLiteral("GALLERY"));
    frames(1);
    EXPECT_EQ(changes, 1);

    // A swipe of the body.
    vo->current_tab = 5;
    // Position and kind are set together before the event is sent, because the strip reads the
    // value object when it hears the event. The mark has moved by the next line, without a frame.
    vo->current_ref = ProjectTabs::FEED;
    vo->dispatchEvent(TopTabEvent());
    EXPECT_EQ(marked(*tabs), 5);
    // A closed page with no earlier tab marks none.
    vo->current_tab = 0;
    vo->current_ref = 0;
    vo->dispatchEvent(TopTabEvent());
    EXPECT_EQ(marked(*tabs), 0);
    // With nothing marked, the tab that was selected must become tappable again along with the
    // others.
    for (const auto& button : tabs->view()->buttons())
        EXPECT_FALSE(button->isDisabled());
}

TEST_F(TopTabsTest, ASelectionCallbackHearsTheNewTabOnTheThirdFrame)
{
    addProject("active");
    const auto vo = dashboardValues();
    // These values offer two tabs, kinds 1 and 3, although the active project itself would give
    // five. The view has to go by what it is handed.
    const QJsonObject values{
        {QStringLiteral("labels"), QJsonArray{QStringLiteral("ABOUT"), QStringLiteral("FEED")}},
        {QStringLiteral("icons"), QJsonArray{1, 3}},
        {QStringLiteral("explicit_references"), QJsonArray{1, 3}}, {QStringLiteral("current_ref"), 1},
        {QStringLiteral("bg_colour"), 0x4AB969}};
    framework_test::Owner owner;
    int heard = 0;
    auto controller = make<TopTabController>();
    auto view = controller->createView(values, vo, projects->getProjectById(QStringLiteral("7")),
        platform::guarded(&owner, [&](int position) { heard = position; }));
    scene().root().addChild(view);
    ASSERT_EQ(view->buttons().size(), 2u);
    view->buttons().at(1)->triggerTouch();
    // The value object changes at once, whereas the callback is held back until the third frame.
    // The position it then receives counts from 1, so the second button reports 2.
    EXPECT_EQ(vo->current_ref, ProjectTabs::FEED);
    frames(2);
    EXPECT_EQ(heard, 0);
    frames(1);
    EXPECT_EQ(heard, 2);

    // Once the strip has left, the value object's changes reach it no more.
    view->removeFromParent();
    // Cleared after the view has left, so that any value found later must come from the event
    // below. The four frames that follow exceed the three a callback takes.
    heard = 0;
    vo->current_tab = 1;
    vo->dispatchEvent(TopTabEvent());
    frames(4);
    EXPECT_EQ(heard, 0);
}

TEST_F(TopTabsTest, AScrollLocksTheTabsAndKeepsTheMark)
{
    addProject("active");
    const auto tabs = strip(dashboardValues(4, ProjectTabs::MESSAGES));
    tabs->disable();
    EXPECT_TRUE(tabs->isDisabled());
    for (const auto& button : tabs->view()->buttons())
        EXPECT_TRUE(button->isDisabled());
    // Tab 4 is at index 3. It keeps its selected look although the whole strip is locked.
    EXPECT_EQ(tabs->view()->buttons().at(3)->currentFrame(), 2);
    tabs->enable();
    EXPECT_FALSE(tabs->isDisabled());
    // After the lock the selected tab must still be disabled, which marked() requires, while the
    // first one takes taps again.
    EXPECT_EQ(marked(*tabs), 4);
    EXPECT_FALSE(tabs->view()->buttons().at(0)->isDisabled());
}

TEST_F(TopTabsTest, TabsAtRestKeepTheirLabelsReadableOnTheStatusColour)
{
    // The share of dark pixels in the MESSAGES label of a strip whose ABOUT is selected.
    const auto darkShare = [&](const char* group) {
        addProject(group);
        const auto tabs = strip(dashboardValues());
        frames(2);
        const auto rect = scene().textRect(QStringLiteral("MESSAGES"));
        // The picture is taken while the strip is still on screen; it is removed afterwards so
        // that the next strip is measured alone.
        const QImage shot = scene().grab();
        tabs->removeFromParent();
        frames(1);
        if (!rect)
            return -1.0;
        // The text's rectangle is rounded outwards and then cut to the picture, which keeps the
        // pixel reads below within its bounds.
        const QRect box = rect->toAlignedRect().intersected(shot.rect());
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 110 ? 1 : 0;
        // The lower limit of 1 keeps an empty box from causing a division by zero.
        return double(dark) / std::max(1, box.width() * box.height());
    };
    // The two limits lie well apart. In a label box of 100 by 20 pixels, dark letters must give
    // more than 40 dark pixels and white ones fewer than 10.
    EXPECT_GT(darkShare("new_projects"), 0.02) << "dark letters on a new project's yellow";
    EXPECT_LT(darkShare("active"), 0.005) << "white letters on a started project's green";
}

TEST_F(TopTabsTest, TheMessagesBadgeCountsThatProjectAlone)
{
    addProject("complete");
    const auto project = projects->getProjectById(QStringLiteral("7"));
    QList<Ref<ProjectMessageData>> unread;
    for (int i = 0; i < 2; ++i)
        unread << make<ProjectMessageData>();
    project->messages = unread;
    // The store's total is set far from the project's two unread messages, so a badge that took
    // its number from the wrong place would show 40.
    messages->unread = 40;

    const auto tabs = strip(dashboardValues());
    const auto& badge = tabs->view()->messagesBadge();
    ASSERT_TRUE(badge && badge->image());
    EXPECT_TRUE(scene().shows(QStringLiteral("2")));
    // On MESSAGES, the third tab of a closed project.
    const QRectF tab = tabs->view()->buttons().at(2)->bounds(nullptr);
    EXPECT_TRUE(tab.contains(badge->bounds(nullptr).center()));

    messages->raise(MessageEvent::MESSAGE_READ, 39);
    EXPECT_TRUE(scene().shows(QStringLiteral("2"))) << "the store's events are not its own";
    // The project still holds its two messages, so the badge must take the new count, 0, from the
    // event. At 0 it has no picture, like the badges of the footer.
    project->dispatchEvent(MessageEvent(MessageEvent::MESSAGE_READ, 2, 0));
    EXPECT_FALSE(badge->image());
}

} // namespace
