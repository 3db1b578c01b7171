#include "AppJourney.h"

#include <QJsonDocument>

#include "app/controllers/AppReach.h"
#include "app/controllers/ApplicationController.h"
#include "app/data/QuilloryUserData.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/DebugUtils.h"
#include "main/FrameworkStart.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/native/AppLifecycle.h"

using quillory::demo::Fault;

namespace {

// Each journey starts the app itself, after setting the server up for it.
struct StartupJourney : journeys::AppJourney
{
    // Only prepares and does not start the app, which leaves each test room to add faults before
    // it calls startApp().
    void SetUp() override { prepare(); }

    // The member signed in once, so that the next start signs in by itself.
    void signedInBefore()
    {
        // Leaves the app running and signed in. A test then goes on in that app, restarts it, or
        // quits it and adds a fault before the next start.
        startApp();
        ASSERT_TRUE(waitForScreen("WelcomeScreen"));
        signInOnLoginScreen();
    }

    ApplicationController& app() const { return *ApplicationController::instance(); }
    // The screen shown, or the null text while a navigation is under way.
    QString restingScreen() const { return screens().navigating() ? QString() : currentScreen(); }
    // The newest alert still open, under another dialog too, or null.
    platform::Ref<platform::ScriptedDialog> openAlert() const
    {
        const auto open = dialogs->open();
        // Walks from the back, where the newest dialog is, and passes over other kinds. With two
        // alerts open under a dialog of another kind, the second alert is returned.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it)->kind == platform::ScriptedDialog::Kind::Alert)
                return *it;
        return nullptr;
    }
    void frames(int count)
    {
        // The condition never holds, so until() uses up the whole count. Its result says nothing
        // here and is dropped.
        until([] { return false; }, count);
    }
};

} // namespace

TEST_F(StartupJourney, AFreshInstallGoesFromTheSplashToTheWelcome)
{
    startApp();
    ASSERT_TRUE(waitForScreen("WelcomeScreen"));
    // Compares the whole history, so an extra or repeated screen on the way fails the test too.
    EXPECT_EQ(history(), (QStringList{"SplashScreen", "WelcomeScreen"}));
    EXPECT_TRUE(DebugUtils::logText().contains("onLanguageFileLoaded :: File loaded"));
    EXPECT_TRUE(app().status().all());
}

TEST_F(StartupJourney, ARestartSignsTheMemberInAndLandsOnTheNewProjects)
{
    signedInBefore();
    restartApp();
    ASSERT_TRUE(waitForScreen("ProjectListScreen"));
    EXPECT_EQ(
        history(), (QStringList{"SplashScreen", "WelcomeScreen", "DashboardScreen", "ProjectListScreen"}));
    EXPECT_FALSE(server.requestsTo("all-projects/points").empty())
        << "the points were refreshed before landing";
    EXPECT_EQ(AppReach::currentMember()->email.toStdString(), quillory::demo::DemoServer::demoEmail());
}

TEST_F(StartupJourney, WithTheServerDownTheAppStillStartsOnItsOwnTexts)
{
    server.addFault(Fault{.kind = Fault::Kind::Drop, .pathRegex = "status/.*"});
    startApp();
    ASSERT_TRUE(waitForScreen("WelcomeScreen"));
    EXPECT_EQ(openAlert(), nullptr) << "the status call is quiet about failing";
}

TEST_F(StartupJourney, ACriticalUpdateKeepsTheSplashUnderTheAlert)
{
    // With status 200 and a body of its own, this fault gives the status call a well-formed answer
    // that announces a critical update, not an error.
    server.addFault(Fault{.kind = Fault::Kind::Fail,
        .pathRegex = "status/.*",
        .status = 200,
        .body = R"({"version": "99.0.0", "critical": true, "store_url": "https://store.quillory.example"})"});
    startApp();
    ASSERT_TRUE(until([&] { return bool(openAlert()); }));
    EXPECT_EQ(openAlert()->alert.options.size(), 1u) << "a critical update cannot be put off";
    // That the start goes no further can only be seen by letting time pass: after 120 frames the
    // splash must still be there and the remote services not yet started.
    frames(120);
    EXPECT_EQ(restingScreen(), "SplashScreen");
    EXPECT_FALSE(app().status().initRemoteServices);
}

TEST_F(StartupJourney, AnExpiredSessionLeadsToTheLoginWithTheWelcomeBehind)
{
    signedInBefore();
    // The running app is ended before the fault is added, so the 401 meets the stored session
    // during the next start.
    quitApp();
    server.addFault(Fault{.kind = Fault::Kind::Fail, .pathRegex = "users", .status = 401});
    startApp();
    ASSERT_TRUE(until([&] { return bool(openAlert()); })) << "the member is told the session has ended";
    openAlert()->choose(0);
    ASSERT_TRUE(waitForScreen("LoginScreen"));
    // Looks at the last two entries only. A history of splash, welcome and login has size 3, so
    // mid(1) gives welcome and login.
    EXPECT_EQ(history().mid(history().size() - 2), (QStringList{"WelcomeScreen", "LoginScreen"}));
    EXPECT_TRUE(RemoteService::session_token().isEmpty());
}

TEST_F(StartupJourney, ALinkHandedToTheRunningAppOpensItsScreenWhenTheAppComesToTheFront)
{
    signedInBefore();
    // Long enough on the list that the app no longer listens for a link.
    frames(240);
    auto& lifecycle = platform::AppLifecycle::instance();
    // The window is minimised before the link arrives. The link must then leave the list in place
    // for ten frames and take effect only once the window is restored.
    lifecycle.windowMinimized(true);
    lifecycle.invoke({QStringLiteral("quillory:?action=navTo&screen=messages")}, QStringLiteral("invoke"));
    frames(10);
    EXPECT_EQ(restingScreen(), "ProjectListScreen") << "a link from outside waits for the app to be in front";
    lifecycle.windowMinimized(false);
    ASSERT_TRUE(waitForScreen("MessageListScreen"));
    // Passes when at least one of the two requests was made; it fails only if both lists are
    // empty.
    EXPECT_FALSE(
        server.requestsTo("projects/update").empty() && server.requestsTo("all-projects/points").empty())
        << "the points were checked first";
}

TEST_F(StartupJourney, ALinkHandedToTheAppInFrontOpensItsScreenAtOnce)
{
    signedInBefore();
    frames(240);
    handOverLink(QStringLiteral("quillory:?action=navTo&screen=messages"));
    ASSERT_TRUE(waitForScreen("MessageListScreen"));
    EXPECT_FALSE(app().inBackground());
}

TEST_F(StartupJourney, APushNotificationOpensItsMessage)
{
    signedInBefore();
    auto& push = *platform::DeviceExtensions::instance().scripted()->push;
    ASSERT_TRUE(until([&] { return push.registrations > 0; }))
        << "the member is asked on the first arrival on the project list";
    // Sent only after the app has registered, and followed by a wait until the app has posted the
    // token to the server.
    push.tokenReceived.emit(QStringLiteral("token-7"), QStringLiteral("device-7"));
    ASSERT_TRUE(until([&] { return !server.requestsTo("users/add-notifications-token", "POST").empty(); }));

    frames(200);
    // The navigation action travels as JSON text inside the notification object, not as a nested
    // object, so it has to be parsed separately.
    push.notificationReceived.emit(
        QJsonObject{{"title", "A new message"}, {"u", R"({"action":"navTo","screen":"messages"})"}});
    ASSERT_TRUE(waitForScreen("MessageListScreen"));
}
