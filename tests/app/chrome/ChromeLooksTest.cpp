// Pictures of the chrome for whoever looks at them (test-artifacts/chrome_*.png) at the
// scene's size, with the badges empty, at 1 and past 99; and the checks that hold at every
// size: the footer meets the bottom, the tabs span the stage and the texts stay inside.
#include "NavigationTestSupport.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectMessageData.h"
#include "app/view/chrome/Footer.h"
#include "app/view/chrome/TopTab.h"

using namespace navigation_test;

namespace {

// Builds the chrome around screens, saves pictures of it and measures where its parts and texts
// lie. dashboard() fills the stores, shows the screen and leaves its tabs and footer in the
// fixture, where checkInside() measures them, so it has to run first. The tests that loop over
// counts call TearDown and SetUp between passes to start each from a new fixture. A derived
// fixture further down reuses the helpers with the app's own manifest, where the screen brings its
// own header, tabs and footer.
class ChromeLooks : public ChromeTest
{
protected:
    // Part of each picture's file name, so that runs with another scene size don't overwrite each
    // other's pictures.
    QString size() const
    {
        return QStringLiteral("%1x%2")
            .arg(testing_support::TestScene::kWidth)
            .arg(testing_support::TestScene::kHeight);
    }
    void picture(const QString& name)
    {
        scene().saveScreenshot(QStringLiteral("chrome_") + name + u'_' + size());
    }

    // The dashboard of a started project with its tabs on top and the footer at the bottom.
    void dashboard(int unread)
    {
        startChrome();
        // The project has to be in the store before it is looked up and before the screen is given
        // its id. The JSON holds the id as the number 7, while the lookup takes the text "7".
        projects->importFromAPI(QJsonDocument::fromJson(
            R"({"active": [{"id": 7, "name": "Morning Roast", "sharing_enabled": true}]})")
                                    .object());
        const auto project = projects->getProjectById(QStringLiteral("7"));
        // The messages are empty: only how many there are matters, so that the project's own count
        // matches the two store counts below.
        QList<Ref<ProjectMessageData>> list;
        for (int i = 0; i < unread; ++i)
            list << make<ProjectMessageData>();
        project->messages = list;
        messages->unread = unread;
        news->unread = unread;
        auto vo = make<ProjectDashboardScreenVO>();
        vo->project_id = QStringLiteral("7");
        vo->current_ref = ProjectTabs::MISSIONS;
        const auto screen = show(QStringLiteral("ProjectDashboardScreen"), {QStringLiteral("none")}, vo);
        // The cast is unchecked and relies on CLASS_PATH naming the class that makes a
        // TopTabsFactory.
        tabs = std::static_pointer_cast<TopTabsFactory>(CustomComponent::createInGroup(
            TopTabsFactory::CLASS_PATH, {}, QStringLiteral("content_header"), vo));
        screen->addChild(tabs);
        footer = make<FooterFactory>();
        screen->addChild(footer);
        // The footer is placed by its own height, so its bottom edge lands on the stage's whatever
        // that height is.
        footer->setY(testing_support::TestScene::kHeight - footer->height());
        frames(2);
    }

    void checkInside()
    {
        // One unit of slack on each side allows for rounding in the measured rectangles.
        const QRectF stage(0, 0, testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        for (const auto& shown : scene().texts())
            EXPECT_TRUE(stage.adjusted(-1, -1, 1, 1).contains(shown.rect)) << shown.text.toStdString();
        // The tabs fill the stage; what rounding adds past its edge is masked off.
        EXPECT_EQ(tabs->view()->buttons().front()->bounds(nullptr).left(), 0);
        EXPECT_GE(tabs->view()->buttons().back()->bounds(nullptr).right(), stage.width() - 1);
        // Rounding may add up to one unit per tab: with five tabs the last may end up to 5 past
        // the stage's edge, and at most 1 short of it.
        EXPECT_LE(tabs->view()->buttons().back()->bounds(nullptr).right(),
            stage.width() + tabs->view()->buttons().size());
        EXPECT_NEAR(footer->bounds(nullptr).bottom(), stage.height(), 1);
        // Labels of the footer stay inside their buttons.
        for (const char* label : {"News", "Projects", "Messages", "Dashboard"}) {
            const auto rect = scene().textRect(QString::fromLatin1(label));
            // A failed ASSERT leaves only this helper, so the calling loop still goes on to its
            // TearDown and SetUp.
            ASSERT_TRUE(rect) << label;
            // Any button that holds the whole label will do; the check does not tie a label to a
            // certain button.
            bool inButton = false;
            for (const auto& button : footer->view()->buttons())
                inButton = inButton || button->bounds(nullptr).adjusted(-1, -1, 1, 1).contains(*rect);
            EXPECT_TRUE(inButton) << label;
        }
    }

    // Set by dashboard() and null before its first call. The references outlast TearDown, so a
    // pass's tabs and footer live until the next pass replaces them.
    Ref<TopTabsFactory> tabs;
    Ref<FooterFactory> footer;
};

TEST_F(ChromeLooks, DashboardChromeEmptyOneAndMany)
{
    for (const int unread : {0, 1, 120}) {
        SCOPED_TRACE(unread);
        dashboard(unread);
        picture(QStringLiteral("dashboard_") + QString::number(unread));
        checkInside();
        // The test framework makes its own SetUp call before the test and its TearDown call after
        // it. Ending each pass with this pair keeps the calls balanced: the last SetUp here is
        // matched by the framework's TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(ChromeLooks, SlideMenuWithTheMembersCard)
{
    for (const int count : {0, 1, 150}) {
        SCOPED_TRACE(count);
        startChrome();
        show(QStringLiteral("OtherScreen"));
        auto member = signIn();
        // At 0 the member stays as signIn() made it, which pictures a card with nothing filled in.
        // The other two passes give a short name with small numbers and a long name with large
        // ones, to try the room the texts have.
        if (count > 0) {
            member->alias
                = count == 1 ? QStringLiteral("Maya") : QStringLiteral("Maximiliana Lindqvist-Oberholzer");
            member->set_level(count == 1 ? 0 : 7);
            member->level_name = count == 1 ? QStringLiteral("Newcomer") : QStringLiteral("Trendsetter");
            member->member_since = QStringLiteral("2024-03-01");
            member->kp = count == 1 ? 250 : 1234567;
            member->kr = count == 1 ? 0.2 : 0.85;
            member->kr_trend = count == 1 ? -1 : 1;
        }
        messages->unread = count;
        news->unread = count;
        // The gauge gets 0 of 1, 1 of 20 and 18 of 20 in the three passes.
        achievements->achieved = count == 0 ? 0 : (count == 1 ? 1 : 18);
        achievements->total = count == 0 ? 1 : 20;
        // The menu is opened last because the values above are plain assignments that raise no
        // event, so a menu already showing would not be told of them.
        openMenu();
        picture(QStringLiteral("menu_") + QString::number(count));
        const QRectF stage(0, 0, testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        for (const auto& shown : scene().texts())
            EXPECT_TRUE(stage.adjusted(-1, -1, 1, 1).contains(shown.rect)) << shown.text.toStdString();
        TearDown();
        SetUp();
    }
}

} // namespace

#include "app/screens/ComponentStackClasses.h"
#include "app/screens/ComponentStackScreen.h"

namespace {

// The app's own logged-in screens, built from its manifest on their templates.
class AppScreensLook : public ChromeLooks
{
protected:
    void SetUp() override
    {
        ChromeLooks::SetUp();
        registerComponentStackClasses();
        // A static switch shared by all tests in the process, which is why TearDown has to turn it
        // off again.
        TexturePack::context_controls_disposal = true;
    }
    void TearDown() override
    {
        // Switched off before the base class tears down, so that its clean-up already runs with
        // the usual setting.
        TexturePack::context_controls_disposal = false;
        ChromeLooks::TearDown();
    }
};

TEST_F(AppScreensLook, TheTabsStandUnderTheHeaderAndTheFooterMeetsTheBottom)
{
    startChrome(appManifest());
    projects->importFromAPI(QJsonDocument::fromJson(
        R"({"active": [{"id": 7, "name": "Morning Roast", "sharing_enabled": true}]})")
                                .object());
    messages->unread = 3;
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = QStringLiteral("7");
    // Unlike the cast in dashboard(), this one is checked: it gives null when the manifest builds
    // the screen from another class, and the ASSERT below stops the test.
    const auto view = std::dynamic_pointer_cast<ComponentStackScreen>(
        show(QStringLiteral("ProjectDashboardScreen"), {}, vo));
    ASSERT_TRUE(view);
    frames(15);
    picture(QStringLiteral("app_dashboard"));
    // The test never writes this list, so both its content and its order come from the code under
    // test.
    EXPECT_EQ(vo->explicit_references, (std::vector<int>{1, 2, 5, 4, 3}));
    const auto about = scene().textRect(QStringLiteral("ABOUT"));
    ASSERT_TRUE(about);
    ASSERT_TRUE(view->header());
    EXPECT_GE(about->top(), view->header()->bounds(nullptr).bottom() - 1);
    const auto news = scene().textRect(QStringLiteral("News"));
    ASSERT_TRUE(news);
    // The label must start in the lowest fifth of the stage, a loose bound that leaves the
    // footer's exact height open.
    EXPECT_GT(news->top(), testing_support::TestScene::kHeight * 0.8);

    // The footer leads to the messages, which mark their own button.
    ASSERT_TRUE(scene().tapText(QStringLiteral("Messages")));
    // The tap starts a change of screen, which has to finish before the current screen's name is
    // read and the picture taken.
    settle();
    frames(15);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("MessageListScreen"));
    picture(QStringLiteral("app_messages"));
}

} // namespace
