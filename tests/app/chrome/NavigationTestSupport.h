// What the navigation chrome tests share (footer, tabs, badges, menu header): the app's art,
// texts and globals over the test scene, plain screens under the names the footer and the
// tabs know, stores the test fills, a help store that records the topics asked for, and a
// slide menu built from the app's menu block.
#pragma once

#include <QJsonArray>

#include "app/controllers/AchievementController.h"
#include "app/controllers/AppReach.h"
#include "app/controllers/HelpController.h"
#include "app/controllers/MessageController.h"
#include "app/controllers/NewsController.h"
#include "app/data/MessageEvent.h"
#include "app/data/NewsEvent.h"
#include "app/data/QuilloryUserData.h"
#include "app/view/chrome/ChromeClasses.h"
#include "framework/controllers/UserController.h"
#include "framework/display/menu/OrvelMenu.h"
#include "screens/EntryScreensSupport.h"

namespace navigation_test {

using entry_test::appManifest;
using platform::make;
using platform::Ref;
using testing_support::scene;

// chromeManifest makes its screens from this list, so a name that a test shows has to be in it.
// The position gives the id, counted from 100: NewsListScreen is 100 and OtherScreen, which
// belongs to no footer button, is 109.
inline const QStringList kScreens{QStringLiteral("NewsListScreen"), QStringLiteral("ProjectListScreen"),
    QStringLiteral("ProjectDashboardScreen"), QStringLiteral("ProjectMessageScreen"),
    QStringLiteral("MissionScreen"), QStringLiteral("MessageListScreen"), QStringLiteral("MessageScreen"),
    QStringLiteral("DashboardScreen"), QStringLiteral("HelpItemScreen"), QStringLiteral("OtherScreen")};

// The app's manifest with plain screens of those names and a recording onboarding overlay.
inline QJsonObject chromeManifest()
{
    QJsonObject manifest = appManifest();
    QJsonArray views;
    for (int i = 0; i < kScreens.size(); ++i)
        views.append(screens_test::screenEntry(100 + i, kScreens.at(i)));
    // value() and toObject() return copies, so the changed object has to be inserted back into the
    // manifest to take effect. The app's own list of views is replaced as a whole.
    QJsonObject screens = manifest.value(QStringLiteral("screens")).toObject();
    screens.insert(QStringLiteral("views"), views);
    manifest.insert(QStringLiteral("screens"), screens);
    QJsonObject overlays = manifest.value(QStringLiteral("overlays")).toObject();
    // The other overlays of the manifest stay. This one gets the recording template, which is what
    // lets a test read the arguments the overlay was opened with.
    overlays.insert(QStringLiteral("onboarding_overlay"),
        QJsonObject{{QStringLiteral("template"), QStringLiteral("test.TestOverlay")}});
    manifest.insert(QStringLiteral("overlays"), overlays);
    return manifest;
}

// The slide menu block: the member's card on top, badges on news, messages and achievements.
inline QJsonObject menuBlock(
    const QString& header = QStringLiteral("com.quillory.view.component.SlideMenuHeader"))
{
    const auto button = [](int icon, const char* id, const char* action, const char* overlay = nullptr) {
        QJsonObject entry{{QStringLiteral("asset"), QStringLiteral("mc_menu_button")},
            {QStringLiteral("icon"), icon}, {QStringLiteral("language_id"), QString::fromLatin1(id)},
            {QStringLiteral("action"), QString::fromLatin1(action)}};
        // Without an overlay the key is left out altogether, so the entry looks like that of a
        // menu button with no badge.
        if (overlay)
            entry.insert(QStringLiteral("overlay"),
                QString(QStringLiteral("com.quillory.view.component.") + QString::fromLatin1(overlay)));
        return entry;
    };
    return QJsonObject{{QStringLiteral("header"), header},
        {QStringLiteral("footer"), QStringLiteral("mc_menu_footer")},
        {QStringLiteral("align"), QStringLiteral("l")},
        {QStringLiteral("background"), QStringLiteral("0xFFFFFF")},
        {QStringLiteral("buttons"),
            QJsonArray{button(5, "dashboard", "DashboardScreen"), button(2, "projects", "ProjectListScreen"),
                button(1, "news", "NewsListScreen", "NewsMenuIndicator"),
                button(3, "messages", "MessageListScreen", "MessagesMenuIndicator"),
                button(4, "achievements", "AchievementsScreen", "AchievementsMenuIndicator"),
                button(8, "logout", "[SERVICE_FLOW]Logout")}}};
}

// Stores whose counts the test sets.
struct Messages : MessageController
{
    int unread = 0;
    int getTotalUnread(bool = true) const override { return unread; }
    // Sends the event without touching unread: raise(type, 39) reports a change from 40 to 39
    // while getTotalUnread still answers with the old number. A test can thus tell whether a badge
    // follows the event or the store.
    void raise(const QString& type, int total) { dispatchEvent(MessageEvent(type, total + 1, total)); }
};

struct News : NewsController
{
    int unread = 0;
    int getTotalUnread() override { return unread; }
    // Like the one above, this leaves unread alone: raise(5) reports 6 before and 5 after.
    void raise(int total) { dispatchEvent(NewsEvent(NewsEvent::ITEM_READ, total + 1, total)); }
};

struct Achievements : AchievementController
{
    int achieved = 0;
    int total = 1;
    int getTotalAchieved() const override { return achieved; }
    int getTotalAchievements() const override { return total; }
};

struct Help : HelpController
{
    QStringList topics;
    // Records the request and goes nowhere, so the screen and its history stay as they were.
    // Repeats are kept, which lets a test count the requests.
    void navToHelpTopic(const QString& tag) override { topics << tag; }
};

// The stores are created with the fixture and handed to the app's globals in SetUp, so a test can
// call TearDown and SetUp in its middle and carry on with the same stores and their contents. The
// usual order is to fill the stores, start the chrome, show a screen, and then add the part under
// test.
class ChromeTest : public entry_test::EntryScreensTest
{
protected:
    void SetUp() override
    {
        EntryScreensTest::SetUp();
        registerChromeClasses();
        AppStores::setMessageController(messages);
        AppStores::setNewsController(news);
        AppStores::setAchievementController(achievements);
        AppStores::setHelpController(help);
        AppStores::setProjectController(projects);
        AppStores::setOnboardingController(onboarding);
        AppReach::setUserController(users);
    }
    void TearDown() override
    {
        // Undone in reverse: the globals let go of the user controller set last in SetUp before
        // the base takes the scene's side down.
        AppReach::reset();
        EntryScreensTest::TearDown();
    }

    ScreenManager& startChrome(QJsonObject document = chromeManifest()) { return start(std::move(document)); }

    // A member signed in with these fields.
    Ref<QuilloryUserData> signIn()
    {
        auto member = make<QuilloryUserData>();
        // The controller shares this object with the caller, so fields set after the call are seen
        // by parts built later.
        users->set_current_user(member);
        return member;
    }

    // The slide menu of the block, on the manager's menu layer, open.
    Ref<OrvelMenu> openMenu(const QJsonObject& block = menuBlock())
    {
        manager().addMenu();
        // addMenu provides the layer; whatever it holds is cleared so that the menu of the given
        // block is alone on it. The new menu is then put on the layer before init and opened after
        // it.
        manager().menu_layer()->removeChildren();
        auto menu = make<OrvelMenu>(block);
        manager().menu_layer()->addChild(menu);
        menu->init();
        menu->openMenu();
        // A few frames more than the slide takes, so the menu is fully open when a test starts to
        // tap.
        frames(OrvelMenu::kSlideFrames + 4);
        return menu;
    }

    Ref<Messages> messages = make<Messages>();
    Ref<News> news = make<News>();
    Ref<Achievements> achievements = make<Achievements>();
    Ref<Help> help = make<Help>();
    Ref<ProjectController> projects = make<ProjectController>();
    Ref<OnboardingController> onboarding = make<OnboardingController>();
    Ref<UserController> users = make<UserController>();
};

} // namespace navigation_test
