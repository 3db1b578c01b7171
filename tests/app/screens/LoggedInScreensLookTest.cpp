// The app's own manifest entries of the logged-in screens on a phone of 540 x 960 and on a
// tablet, before the components they name exist: every screen opens with its header and
// background and nothing in its place, and the slide menu lists its entries. Each case
// leaves a picture.
#include <QFile>
#include <QJsonDocument>

#include "framework/display/ScreenTestSupport.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/screens/ComponentStackClasses.h"
#include "app/screens/ComponentStackScreen.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/screen/HeaderTemplate.h"
#include "framework/settings/Language.h"
#include "framework/utils/ClassLookup.h"
#include "platform/art/ArtLibrary.h"
#include "support/AppAssets.h"
#include "support/LookDevices.h"

using namespace screens_test;

namespace {

using testing_support::Device;
using testing_support::kDevices;

// A manifest that cannot be opened records a failure but does not stop here: parsing no bytes
// gives an empty object, and the cases then run on that.
QJsonObject appManifest()
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/manifest.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Each case runs against the real manifest, art and texts at the size and dpi of one device. SetUp
// gives the stores and the screen manager a single known project, which the project screens then
// look up by its id.
class LoggedInScreens : public ScreensTest, public testing::WithParamInterface<Device>
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        testing_support::useAppArt();
        ASSERT_TRUE(testing_support::useAppTexts());
        registerFrameworkClasses();
        HeaderTemplate::registerClass();
        registerComponentStackClasses();
        // The size and dpi of the device have to stand in the app before the globals are built
        // from the manifest and before the screen manager is made with the same document.
        app->viewport_size = QSizeF(GetParam().size);
        app->screen_dpi = GetParam().dpi;
        OrvelGlobals::build(document);
        // This flag is static and outlives the fixture, so TearDown sets it back to false for the
        // tests that follow.
        TexturePack::context_controls_disposal = true;

        AppStores::setProjectController(projects);
        // The id "7" is the one valueObjectFor asks for, and the name comes back in capitals as
        // the title "MORNING ROAST" in kScreens. Changing either here means changing it there too.
        projects->importFromAPI(QJsonObject{{QStringLiteral("started"),
            QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("7")},
                {QStringLiteral("name"), QStringLiteral("Morning Roast")}}}}});
        manager(document);
    }
    void TearDown() override
    {
        // The project controller and the loaded texts are held statically, so they are dropped
        // here, before the base fixture takes down its own state.
        AppStores::reset();
        Language::reset();
        TexturePack::context_controls_disposal = false;
        ScreensTest::TearDown();
    }

    // Display frames, as the engine runs them, each drawn.
    void frames(int n)
    {
        // The framework and the scene advance in turn, one frame each, so frames(15) gives fifteen
        // drawn steps. Running all the framework frames first would leave the steps between
        // undrawn.
        for (int i = 0; i < n; ++i) {
            framework_test::stepFrames(1);
            scene().stepFrames(1);
        }
    }

    // Gives a screen the value object it opens with, or null for a screen that opens without one.
    // The project screens need it because their header comes from the project and not from a fixed
    // title.
    Ref<ValueObject> valueObjectFor(const QString& name)
    {
        if (name == QStringLiteral("ProjectDashboardScreen")) {
            auto vo = make<ProjectDashboardScreenVO>();
            vo->project_id = QStringLiteral("7");
            return vo;
        }
        // The suffix catches both "MessageScreen" and "ProjectMessageScreen", but not
        // "MessageListScreen", which gets null. Both receive a message with a project, yet
        // kScreens expects the project's name only on the second.
        if (name.endsWith(QStringLiteral("MessageScreen"))) {
            auto message = make<ProjectMessageData>();
            message->project_data = projects->getProjectById(QStringLiteral("7"));
            auto vo = make<ProjectMessageScreenVO>();
            vo->message = message;
            return vo;
        }
        return nullptr;
    }

    // The device name is part of the file name, so the runs of one case on different devices do
    // not overwrite each other's picture: the menu is saved as "stack_menu_" and the device.
    void shoot(const QString& what)
    {
        scene().saveScreenshot(
            QStringLiteral("stack_%1_%2").arg(what, QString::fromLatin1(GetParam().name)), GetParam().size);
    }

    // These initialisers run when the fixture is constructed, before SetUp, which already uses
    // both. Each case therefore reads the manifest afresh and starts with its own project
    // controller.
    QJsonObject document = appManifest();
    Ref<ProjectController> projects = make<ProjectController>();
};

// One row of the table: the name passed to show(), a text that must be visible on the scene, and
// the id the screen's background must report.
struct Expected
{
    const char* screen;
    const char* title;
    int background;
};

// The header each screen shows; a project's screens carry the project's name.
const Expected kScreens[] = {
    {"DashboardScreen", "Dashboard", 1},
    {"ProjectListScreen", "Projects", 1},
    {"ProjectDashboardScreen", "MORNING ROAST", 1},
    {"MissionScreen", "Mission", 1},
    {"MessageListScreen", "Messages", 1},
    {"MessageScreen", "Message", 1},
    {"ProjectMessageScreen", "MORNING ROAST", 1},
    {"NewsListScreen", "News", 1},
    {"HelpListScreen", "Help", 1},
    {"HelpItemScreen", "Help", 1},
    {"ProfileScreen", "My profile", 1},
    {"EditProfileScreen", "Edit profile", 0},
    {"SocialConnectorsScreen", "Social connections", 1},
    {"InfoScreen", "Info", 1},
    {"AchievementsScreen", "Achievements", 1},
    {"ContactScreen", "Contact us", 0},
};

} // namespace

TEST_P(LoggedInScreens, EveryScreenOpensWithItsHeaderAndBackgroundBeforeItsComponentsExist)
{
    for (const Expected& e : kScreens) {
        const QString name = QString::fromLatin1(e.screen);
        // The cast gives null both when no screen opened and when the entry opened as some other
        // class, so the assertion below covers the two.
        const auto view
            = std::dynamic_pointer_cast<ComponentStackScreen>(show(name, {}, valueObjectFor(name)));
        ASSERT_TRUE(view) << e.screen;
        frames(15);
        ASSERT_TRUE(view->header()) << e.screen;
        ASSERT_TRUE(view->background()) << e.screen;
        EXPECT_EQ(view->background()->id(), e.background) << e.screen;
        EXPECT_TRUE(scene().shows(QString::fromLatin1(e.title))) << e.screen << " shows " << e.title;
        EXPECT_EQ(view->body()->numChildren(), 0) << e.screen;
        // An empty body could also come from an entry that lists no components. The log has to
        // mention skipping as well, which ties the empty body to components that were named but
        // not made.
        EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("skipped"))) << e.screen;
        shoot(name);
    }
}

namespace {

// Walks the display tree depth first in child order, so the actions come out in the order the menu
// holds its buttons. It stops at a button and does not search that button's own children.
void collectActions(const platform::DisplayObject& object, QStringList& actions)
{
    if (const auto* button = dynamic_cast<const OrvelButton*>(&object)) {
        actions << button->action;
        return;
    }
    if (const auto* container = dynamic_cast<const platform::Container*>(&object))
        for (const auto& child : container->children())
            collectActions(*child, actions);
}

} // namespace

TEST_P(LoggedInScreens, TheSlideMenuListsItsEntriesUnderItsHeader)
{
    ASSERT_TRUE(show(QStringLiteral("DashboardScreen")));
    // The screen manager's own menu reads the running app's manifest, which a test has not.
    manager().removeMenu();
    // The menu is built from the "menu" object of the same document, added to the scene, and only
    // then initialised and opened.
    auto menu = make<OrvelMenu>(document.value(QStringLiteral("menu")).toObject());
    scene().root().addChild(menu);
    menu->init();
    menu->openMenu();
    frames(30);

    QStringList actions;
    collectActions(*menu, actions);
    // The whole list is compared, so a missing, extra, repeated or reordered entry fails. Logout
    // is the one entry that runs a service flow instead of naming a screen.
    EXPECT_EQ(actions,
        QStringList({"DashboardScreen", "ProjectListScreen", "NewsListScreen", "MessageListScreen",
            "AchievementsScreen", "ProfileScreen", "SocialConnectorsScreen", "HelpListScreen", "InfoScreen",
            "[SERVICE_FLOW]Logout"}));
    // These components are not registered here, so their names must turn up in the log while the
    // buttons above are still listed.
    for (const char* missing :
        {"SlideMenuHeader", "NewsMenuIndicator", "MessagesMenuIndicator", "AchievementsMenuIndicator"})
        EXPECT_TRUE(DebugUtils::logText().contains(QString::fromLatin1(missing))) << missing;
    EXPECT_TRUE(scene().shows(QStringLiteral("Dashboard")));
    shoot(QStringLiteral("menu"));
    // The test put this menu on the scene root itself, outside the screen manager, so it also
    // takes it off.
    menu->removeFromParent();
}

// Runs every case of the fixture once for each entry of kDevices, with deviceName supplying the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Devices, LoggedInScreens, testing::ValuesIn(kDevices), testing_support::deviceName);
