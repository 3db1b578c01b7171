// The footer bar: which button looks pressed or takes no taps on each screen, where each
// button leads, the help overlay after a screen's entry, and a bar that holds still while its
// screen slides.
#include "app/view/chrome/Footer.h"
#include "NavigationTestSupport.h"
#include "app/data/OnboardingCollection.h"
#include "app/view/chrome/MenuIndicator.h"

using namespace navigation_test;

namespace {

// Each test puts a FooterFactory on the manager's current screen, runs frames, and then reads the
// view's buttons or the manager's history, names and overlay. The stores come from ChromeTest and
// live as long as the fixture object. A test that loops over cases therefore calls TearDown and
// SetUp itself to get a new manager, while whatever it put into a store stays there until it is
// reset or imported again.
class FooterTest : public ChromeTest
{
protected:
    // The footer on the named screen, reached from the screens before it.
    Ref<FooterFactory> footerOn(const QStringList& route, const Ref<ValueObject>& vo = {})
    {
        // The chrome is started in here, so a second call within one test comes after a TearDown
        // and SetUp. Stores whose counts the footer should show are filled before the call.
        startChrome();
        // The value object goes to the last screen of the route. For a route of A and B, A is
        // shown with a null one and B with vo, so B's is the one on top of the history.
        for (int i = 0; i < route.size(); ++i)
            show(route.at(i), {QStringLiteral("none")}, i + 1 == route.size() ? vo : Ref<ValueObject>());
        auto footer = make<FooterFactory>();
        manager().getCurrentScreen()->addChild(footer);
        frames(1);
        return footer;
    }

    // The look and the tap lock are kept as two values because they differ: on
    // ProjectDashboardScreen the projects button looks pressed (frame 1) and still takes taps,
    // which lead back to the list.
    struct State
    {
        bool disabled;
        int frame;
        // The defaulted comparison lets EXPECT_EQ compare whole vectors of states, so one check
        // covers the number of buttons, their order and both values.
        bool operator==(const State&) const = default;
    };
    static std::vector<State> states(const Footer& view)
    {
        std::vector<State> found;
        for (const auto& button : view.buttons())
            found.push_back({button->isDisabled(), button->currentFrame()});
        return found;
    }
};

TEST_F(FooterTest, EachScreenMarksItsButtonAndKeepsTheLookThroughAScroll)
{
    // A button is "own" on the very screen it leads to: pressed look, no taps. It is "pressed" on
    // a screen deeper in the same section, where a tap still has somewhere to go.
    const State rest{false, 0}, pressed{false, 1}, own{true, 1};
    const std::vector<std::pair<QString, std::vector<State>>> table{
        {QStringLiteral("NewsListScreen"), {own, rest, rest, rest}},
        {QStringLiteral("ProjectListScreen"), {rest, own, rest, rest}},
        {QStringLiteral("ProjectDashboardScreen"), {rest, pressed, rest, rest}},
        {QStringLiteral("ProjectMessageScreen"), {rest, pressed, rest, rest}},
        {QStringLiteral("MissionScreen"), {rest, pressed, rest, rest}},
        {QStringLiteral("MessageListScreen"), {rest, rest, own, rest}},
        {QStringLiteral("MessageScreen"), {rest, rest, pressed, rest}},
        {QStringLiteral("DashboardScreen"), {rest, rest, rest, own}},
        {QStringLiteral("OtherScreen"), {rest, rest, rest, rest}},
    };
    for (const auto& [screen, expected] : table) {
        SCOPED_TRACE(screen.toStdString());
        const auto footer = footerOn({screen});
        ASSERT_EQ(footer->view()->buttons().size(), 4u);
        EXPECT_EQ(states(*footer->view()), expected);

        // A scroll locks the whole bar through disable(). The buttons that were enabled must stop
        // taking taps without any of them changing frame.
        footer->disable();
        EXPECT_TRUE(footer->isDisabled());
        for (const auto& button : footer->view()->buttons())
            EXPECT_TRUE(button->isDisabled());
        // Just the frames are compared here, since disabling has turned the first value of each
        // State to true and a comparison with expected would fail for the buttons at rest.
        std::vector<int> shown;
        for (const auto& button : footer->view()->buttons())
            shown.push_back(button->currentFrame());
        std::vector<int> before;
        for (const auto& state : expected)
            before.push_back(state.frame);
        EXPECT_EQ(shown, before) << "a scroll does not change the look";

        // Enabling has to bring back the earlier mix rather than enable everything: on
        // NewsListScreen the first button must come back disabled, or it could reopen the screen
        // it stands for.
        footer->enable();
        EXPECT_FALSE(footer->isDisabled());
        EXPECT_EQ(states(*footer->view()), expected);
        TearDown();
        SetUp();
    }
}

TEST_F(FooterTest, LabelsComeFromTheLanguageFileAndTheRowIsCentred)
{
    const auto footer = footerOn({QStringLiteral("OtherScreen")});
    for (const char* label : {"News", "Projects", "Messages", "Dashboard"})
        EXPECT_TRUE(scene().shows(QString::fromLatin1(label))) << label;
    const auto& buttons = footer->view()->buttons();
    // The row runs from the left edge of the first button to the right edge of the last, so the
    // gaps between buttons count towards its width. The left margin should then be half of what
    // remains of the stage, rounded down.
    const double row = buttons.back()->x() + buttons.back()->width() - buttons.front()->x();
    EXPECT_NEAR(buttons.front()->x(), std::floor((testing_support::TestScene::kWidth - row) / 2), 1);
    EXPECT_NEAR(footer->view()->strip()->width(), testing_support::TestScene::kWidth, 1);
    EXPECT_NEAR(footer->height(), scaled(190), 2) << "the look's footer height";
}

TEST_F(FooterTest, ProjectsButtonGoesBackToTheListOrOpensItOnTheRightCategory)
{
    // From a dashboard reached from the list: back to the list, with its stored value object.
    auto listValues = make<ValueObject>();
    // The 3 matters less than the object holding it: the check after the tap compares pointers, so
    // a new value object with an equal category would not pass.
    listValues->set(QStringLiteral("category"), 3);
    startChrome();
    show(QStringLiteral("ProjectListScreen"), {QStringLiteral("none")}, listValues);
    show(QStringLiteral("ProjectDashboardScreen"));
    auto footer = make<FooterFactory>();
    manager().getCurrentScreen()->addChild(footer);
    frames(1);
    // Index 1 is the projects button. The history holds list and dashboard at this point, so going
    // back leaves one entry, while opening a second list would leave more.
    scene().tap(*footer->view()->buttons().at(1));
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectListScreen"));
    EXPECT_EQ(manager().screen_history()->size(), 1u) << "went back, not forward";
    EXPECT_EQ(manager().screen_history()->back().valueObject, listValues);

    // From elsewhere: a new list of the new projects while there are any, else of all.
    for (const bool anyNew : {true, false}) {
        TearDown();
        SetUp();
        // The project store is a member of the fixture and outlives the manual TearDown and SetUp.
        // Without the reset, the second round would depend on what the first had imported.
        projects->reset();
        if (anyNew)
            projects->importFromAPI(
                QJsonDocument::fromJson(R"({"new_projects": [{"id": 7, "name": "Seven"}]})").object());
        footer = footerOn({QStringLiteral("MessageListScreen")});
        footer->view()->buttons().at(1)->triggerTouch();
        settle();
        ASSERT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectListScreen"));
        const auto* category
            = manager().screen_history()->back().valueObject->get<int>(QStringLiteral("category"));
        // get returns a pointer that is null when the key is missing, so this stops the test
        // before the value is read through it.
        ASSERT_TRUE(category);
        // With the project "Seven" imported as new, the list opens on category 0. With the store
        // left empty it opens on 4.
        EXPECT_EQ(*category, anyNew ? 0 : 4);
    }
}

TEST_F(FooterTest, OtherButtonsOpenTheirScreensAndTheOwnButtonDoesNothing)
{
    // The indices follow the order of the buttons in the row. Index 1 is left out because the
    // projects button chooses between going back and opening, and has a test of its own.
    const std::vector<std::pair<int, QString>> targets{{0, QStringLiteral("NewsListScreen")},
        {2, QStringLiteral("MessageListScreen")}, {3, QStringLiteral("DashboardScreen")}};
    for (const auto& [index, target] : targets) {
        SCOPED_TRACE(target.toStdString());
        const auto footer = footerOn({QStringLiteral("OtherScreen")});
        scene().tap(*footer->view()->buttons().at(index));
        settle();
        EXPECT_EQ(manager().getCurrentScreenName(), target);
        TearDown();
        SetUp();
    }
    const auto footer = footerOn({QStringLiteral("MessageListScreen")});
    scene().tap(*footer->view()->buttons().at(2));
    settle();
    // One entry means that the tap on the messages button added no second MessageListScreen on top
    // of the first.
    EXPECT_EQ(manager().screen_history()->size(), 1u);
}

TEST_F(FooterTest, HelpOverlayOpensAfterTheEntryAndLeadsToTheProfileForANewMember)
{
    // The first page name is in lower case while the screen is DashboardScreen, so the lookup has
    // to ignore case for the overlay to open. The second collection is marked as viewed and must
    // stay silent.
    onboarding->importFromObject(QJsonDocument::fromJson(R"({"data": [
        {"id": 1, "page_name": "dashboardscreen", "description": "Your dashboard", "user_viewed": false},
        {"id": 2, "page_name": "NewsListScreen", "description": "News", "user_viewed": true}]})")
                                     .object());
    for (const bool newMember : {false, true}) {
        SCOPED_TRACE(newMember);
        startChrome();
        withTransitions(6);
        auto vo = make<ValueObject>();
        vo->set(QStringLiteral("show_profile"), newMember);
        // The screen is added through the manager directly, so that the footer can be put on it
        // while the entry is still running. The single frame after that falls within the
        // transition, which makes the check for no overlay meaningful.
        auto screen = manager().addScreenByName(QStringLiteral("DashboardScreen"), std::nullopt, vo);
        auto footer = make<FooterFactory>();
        screen->addChild(footer);
        frames(1);
        EXPECT_FALSE(manager().hasUIOverlay()) << "not while the screen comes in";
        settle();
        frames(2);
        // The cast gives null both when no overlay is open and when it is not the recording one
        // that chromeManifest registers, so the assertion below covers the two cases.
        const auto overlay
            = std::dynamic_pointer_cast<screens_test::TestOverlay>(manager().getCurrentUIOverlay());
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->args.value<Ref<OnboardingCollection>>(0),
            onboarding->getCollectionById(QStringLiteral("1")));
        // The second argument is the action that leads to the profile. It must be empty for a
        // member without show_profile, because its presence is what tells the overlay apart for a
        // new member.
        EXPECT_EQ(bool(overlay->args.value<platform::Action>(1)), newMember);
        TearDown();
        SetUp();
    }
    // A collection already seen opens nothing.
    onboarding->importFromObject(QJsonDocument::fromJson(R"({"data": [
        {"id": 2, "page_name": "NewsListScreen", "user_viewed": true}]})")
                                     .object());
    footerOn({QStringLiteral("NewsListScreen")});
    // Ten frames leave time for an overlay that opens late, so its absence is not just a matter of
    // looking too soon.
    frames(10);
    EXPECT_FALSE(manager().hasUIOverlay());
}

TEST_F(FooterTest, HoldsStillWhileItsScreenSlidesSideways)
{
    const auto footer = footerOn({QStringLiteral("OtherScreen")});
    manager().getCurrentScreen()->setX(120);
    frames(1);
    // The screen is now at x 120 and the view still has to sit at global x 0, so the footer makes
    // up for the shift with an offset of its own. That offset is applied by a frame, hence the
    // frames(1) before the check.
    EXPECT_NEAR(footer->view()->localToGlobal(QPointF(0, 0)).x(), 0, 0.01);
    manager().getCurrentScreen()->setY(80);
    frames(1);
    EXPECT_NEAR(footer->view()->localToGlobal(QPointF(0, 0)).y(), 80, 0.01)
        << "a vertical move takes it along";
}

TEST_F(FooterTest, OnATallPhoneEveryCellAndTheStripReachIntoTheBottomInset)
{
    startChrome();
    testing_support::scene().engine().setStageSize(1125, 2436);
    std::vector<double> cells, strips;
    // Android comes first, so index 0 holds its heights and index 1 those of iOS. The stage is the
    // same for both, which leaves the system as the one thing that differs between the two
    // footers.
    for (const QString& os : {DeviceOperatingSystem::ANDROID, DeviceOperatingSystem::IOS}) {
        app->system = os;
        auto footer = make<FooterFactory>();
        scene().root().addChild(footer);
        cells.push_back(footer->view()->buttons().front()->height());
        strips.push_back(footer->view()->strip()->height());
        footer->removeFromParent();
        frames(1);
    }
    // The stage belongs to the shared scene, so its usual size is put back before the checks are
    // made.
    testing_support::scene().engine().setStageSize(
        testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
    EXPECT_NEAR(cells.at(1) - cells.at(0), 40, 1);
    EXPECT_NEAR(strips.at(1) - strips.at(0), 40, 1);
}

TEST_F(FooterTest, BadgesSitOnNewsAndMessages)
{
    messages->unread = 3;
    news->unread = 0;
    const auto footer = footerOn({QStringLiteral("OtherScreen")});
    const auto& view = *footer->view();
    EXPECT_FALSE(view.newsBadge()->image()) << "nothing for 0";
    ASSERT_TRUE(view.messagesBadge()->image());
    EXPECT_TRUE(scene().shows(QStringLiteral("3")));
    const QRectF badge = view.messagesBadge()->bounds(nullptr);
    const QRectF button = view.buttons().at(2)->bounds(nullptr);
    EXPECT_TRUE(button.contains(badge.center())) << "on the messages button";
    EXPECT_FALSE(view.messagesBadge()->touchable());
    // raise() sends an event with a count of 5 while news->unread stays 0. The badge can appear
    // only if it takes the number from the event instead of asking the store again.
    news->raise(5);
    EXPECT_TRUE(view.newsBadge()->image());
}

} // namespace
