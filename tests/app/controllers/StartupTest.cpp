/*
 * Drives the application controller through its start and through the refresh that follows an
 * activation or a screen arrival. The start waits for the status flow, then picks the first screen
 * from the stored member, the session token and the result of the automatic sign-in. Later, stale
 * data is refreshed first, then the points, and at the end the screen reloads or a waiting link is
 * performed in its place. Tests answer the recorded flows by hand, so they can look at the state
 * between two replies. The last test covers flows that are refused before they send anything.
 */
#include "app/controllers/StartupTestSupport.h"

#include "app/data/ProjectListScreenVO.h"
#include "framework/animation/BTween.h"
#include "framework/extension/CameraController.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/ImageLoader.h"

using namespace startup_test;
using app_test::FakeScreens;

namespace {

// Its tab_id of 2 comes out as category 2 in the value object of the list screen, which is how the
// tests recognise that this link was performed.
const QString kLink = QStringLiteral("quillory?action=navTo&screen=projects&tab_id=2");

// Adds nothing to the base, as these tests start the app themselves: several must first store a
// member or a token for the start to find.
struct Startup : StartupTest
{
};

} // namespace

TEST_F(Startup, TheStepsRunInOrderAndCompleteOnceTheStatusHasAnswered)
{
    const auto app = start();
    EXPECT_TRUE(app->status().initNativeApplication);
    EXPECT_FALSE(app->status().initRemoteServices) << "the status flow still runs";
    EXPECT_TRUE(screens->opened.isEmpty());
    EXPECT_TRUE(app->activation_handled);

    status.answer();
    EXPECT_TRUE(app->status().all());
    EXPECT_EQ(screens->opened, QStringList{"WelcomeScreen"}) << "a fresh install welcomes the member";

    const QString log = DebugUtils::logText();
    QStringList order{"General Settings initialized", "Controllers initialized", "User Data initialized",
        "Native Extensions have been initialized", "Native Application initialized",
        "ApplicationController.checkStatus :: Load completed", "Remote Services initialized"};
    // Each search begins where the line before was found, so a line logged too early gives -1 and
    // fails. The maximum keeps that -1 from becoming the next starting point.
    qsizetype at = 0;
    for (const QString& line : order) {
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, 0) << line.toStdString();
        at = std::max(at, found);
    }
    EXPECT_TRUE(log.contains("No Local User Data Object"));
    // The search above would accept a repeated line, so the count makes sure that the load
    // completes once.
    EXPECT_EQ(log.count("Load completed"), 1);
    EXPECT_EQ(RemoteService::request_timeout(), 60000);
    EXPECT_EQ(ImageLoader::timeout(), 60000);
    EXPECT_EQ(CameraController::MAX_IMAGE_WIDTH, 0);
    EXPECT_EQ(CameraRollExtendedBridge::MAX_IMAGE_WIDTH, 0);
    EXPECT_TRUE(PushNotificationBridge::initialized());
    EXPECT_TRUE(scripted->push->ready);
    // The global stores must hand out the very objects of the running controller, or screens and
    // controller would work on different data.
    EXPECT_EQ(AppStores::projectController(), app->projectController());
    EXPECT_EQ(AppStores::presetController(), app->presetController());
}

TEST_F(Startup, AFailedStatusStillCompletesAndAnEmptyLanguageAddressLoadsNothing)
{
    start();
    status.answer(false);
    EXPECT_EQ(screens->opened, QStringList{"WelcomeScreen"});

    // Ends the first run so that the app can start a second time within this test. The recorded
    // flow stays in place and waits for its next answer.
    ApplicationController::reset();
    screens->opened.clear();
    start();
    status.answer();
    EXPECT_FALSE(DebugUtils::logText().contains("loadLanguageFile :: Loading from"));
    EXPECT_EQ(screens->opened, QStringList{"WelcomeScreen"});
}

// Where a stored member lands: by record, token and what the automatic sign-in brings.
TEST_F(Startup, TheFirstScreenFollowsTheStoredMember)
{
    struct Case
    {
        const char* name;
        bool record, email, token, activated, mobile, newPassword;
        // "opened" lists the screens that were opened, "behind" those placed beneath for the way
        // back.
        QStringList opened, behind;
    };
    // The rows show what outranks what. A record without e-mail counts as no member even with a
    // token, and without a token the member has to log in. After the sign-in, the "no mobile" row
    // is not activated either and still goes to SetMobileScreen, so the number comes before the
    // activation.
    const QList<Case> cases{
        {"no record", false, false, false, false, false, false, {"WelcomeScreen"}, {}},
        {"record without e-mail", true, false, true, true, true, false, {"WelcomeScreen"}, {}},
        {"no token", true, true, false, true, true, false, {"LoginScreen"}, {"WelcomeScreen"}},
        {"activated, no project", true, true, true, true, true, false, {"DashboardScreen"},
            {"WelcomeScreen"}},
        {"new password due", true, true, true, true, true, true, {"ChangePasswordScreen"}, {"WelcomeScreen"}},
        {"not activated", true, true, true, false, true, false, {"ActivationScreen"}, {"WelcomeScreen"}},
        {"no mobile", true, true, true, false, false, false, {"SetMobileScreen"},
            {"WelcomeScreen", "LoginScreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationController::reset();
        // Clears the member from memory and from the file, so a row sees no record but the one it
        // writes itself.
        users->set_current_user(nullptr);
        LocalFileUtils::deleteFile(QStringLiteral("profiles/user.json"));
        RemoteService::set_session_token(c.token ? QStringLiteral("token-1") : QString());
        screens->opened.clear();
        screens->behind.clear();
        if (c.record) {
            auto member = storedMember(c.activated, c.mobile ? QStringLiteral("0700 900 123") : QString());
            member->email = c.email ? member->email : QString();
            member->new_password_required = c.newPassword;
            // storedMember has already saved the record, so the changed fields need a second save
            // to reach the start.
            member->saveToLocalData();
        }
        // The count runs on over the rows, so a row compares with the number before its own start.
        const int signIns = autoLogin.count();
        startAndComplete();
        // An automatic sign-in needs both token and e-mail, and in the other rows no run is
        // waiting to be answered.
        if (c.token && c.email) {
            ASSERT_EQ(autoLogin.count(), signIns + 1);
            autoLogin.answer();
        }
        EXPECT_EQ(screens->opened, c.opened);
        EXPECT_EQ(screens->behind, c.behind);
    }
}

TEST_F(Startup, AFailedAutomaticSignInOpensTheLoginScreen)
{
    storedMember();
    RemoteService::set_session_token(QStringLiteral("token-1"));
    startAndComplete();
    autoLogin.answer(false);
    // The stored member and token alone are not enough: the outcome is the login screen, not the
    // dashboard.
    EXPECT_EQ(screens->opened, QStringList{"LoginScreen"});
}

TEST_F(Startup, AMemberWithProjectsLandsOnTheListAfterThePointsWhetherTheyCameOrNot)
{
    for (const bool pointsArrive : {true, false}) {
        for (const bool anyNew : {false, true}) {
            SCOPED_TRACE(testing::Message() << "points " << pointsArrive << " new " << anyNew);
            ApplicationController::reset();
            screens->opened.clear();
            screens->behind.clear();
            storedMember();
            RemoteService::set_session_token(QStringLiteral("token-1"));
            startAndComplete();
            // The projects have to be in the store before the sign-in is answered, because that
            // answer leads on to the points and the choice of screen.
            importProjects(
                anyNew ? QStringList{"active", "new_projects"} : QStringList{"active", "complete"});
            autoLogin.answer();
            EXPECT_TRUE(screens->opened.isEmpty()) << "the points come first";
            // A failed points request must lead to the same screen as a successful one, or the
            // member would be stuck at the start.
            points.answer(pointsArrive);

            ASSERT_EQ(screens->opened, QStringList{"ProjectListScreen"});
            EXPECT_EQ(screens->behind.last(), "DashboardScreen");
            const auto vo = std::dynamic_pointer_cast<ProjectListScreenVO>(screens->lastValueObject);
            ASSERT_TRUE(vo);
            // 0 when a new project is among them, 4 when there are just active and completed ones.
            EXPECT_EQ(vo->category, anyNew ? 0 : 4);
            // The value must be present and false. The first check keeps the second from reading
            // an unset one.
            ASSERT_TRUE(vo->get<bool>("show_profile"));
            EXPECT_FALSE(*vo->get<bool>("show_profile"));
        }
    }
}

TEST_F(Startup, AMemberWhoJustActivatedLandsWithTheProfileToShow)
{
    const auto app = startAndComplete();
    app->behaviourController()->authenticationEntry(true);
    EXPECT_EQ(screens->opened.last(), "DashboardScreen");
    ASSERT_TRUE(screens->lastValueObject && screens->lastValueObject->get<bool>("show_profile"));
    EXPECT_TRUE(*screens->lastValueObject->get<bool>("show_profile"));
}

// --- the refresh rule ---

struct Refresh : StartupTest
{
    void SetUp() override
    {
        StartupTest::SetUp();
        app = startAndComplete();
        // Set directly and not through arriveOn, which would run the refresh rule before the test
        // has set up its data.
        screens->current = QStringLiteral("ProjectListScreen");
    }
    // One minute more than the default refresh period of 900000 ms, which is 15 minutes.
    void goStale() { clock.advance(16 * DateUtils::ONE_MINUTE); }
    void activate()
    {
        // Activation is reported on the way back from the background, so the window has to be
        // minimized first.
        platform::AppLifecycle::instance().windowMinimized(true);
        platform::AppLifecycle::instance().windowMinimized(false);
    }
    void handLink(const QString& link)
    {
        platform::AppLifecycle::instance().invoke({link}, QStringLiteral("invoke"));
        // The link is handled through the event queue; without this the test would look before it
        // has arrived.
        framework_test::settleEvents();
    }
    Ref<ApplicationController> app;
};

TEST_F(Refresh, StaleDataIsRefreshedThenThePointsThenTheScreenReloads)
{
    importProjects({"active"});
    goStale();
    activate();
    ASSERT_EQ(refreshAll.count(), 1);
    // An empty reply does not say "no_update_required", so it counts as new data and the points
    // are asked for next.
    answerWith(refreshAll, QJsonObject{});
    ASSERT_EQ(points.count(), 1);
    points.answer();
    EXPECT_EQ(screens->reloads, 1);
}

TEST_F(Refresh, ALinkWaitingForTheRefreshIsPerformedInPlaceOfTheReload)
{
    importProjects({"active"});
    // Handed over while nothing is listening, so the payload is kept for the refresh below to
    // find.
    handLink(kLink);
    ASSERT_TRUE(app->invokeController()->payload()) << "a link from outside waits";
    goStale();
    screens->arriveOn("ProjectListScreen");
    answerWith(refreshAll, QJsonObject{});
    // The points fail here, and the waiting link is performed all the same.
    points.answer(false);
    EXPECT_EQ(screens->reloads, 1) << "reopening the list it shows is a reload";
    EXPECT_FALSE(app->invokeController()->payload());
    const auto vo = std::dynamic_pointer_cast<ProjectListScreenVO>(screens->lastValueObject);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->category, 2);
}

TEST_F(Refresh, WhenTheServerHasNothingNewAWaitingLinkIsStillPerformed)
{
    importProjects({"active"});
    handLink(kLink);
    goStale();
    screens->arriveOn("NewsListScreen");
    // The server's "no_update_required" ends the refresh early: no points request follows, yet the
    // link still gets its turn.
    answerWith(refreshAll, QJsonObject{{"no_update_required", true}});
    EXPECT_EQ(points.count(), 0);
    EXPECT_EQ(screens->opened.last(), "ProjectListScreen");
    EXPECT_EQ(std::dynamic_pointer_cast<ProjectListScreenVO>(screens->lastValueObject)->category, 2);
    EXPECT_FALSE(app->invokeController()->payload());
}

TEST_F(Refresh, AFailedRefreshReloadsNothingButPerformsTheWaitingLinkOrListensForOne)
{
    importProjects({"active"});
    handLink(kLink);
    goStale();
    screens->arriveOn("NewsListScreen");
    answerWith(refreshAll, QJsonObject{}, false);
    EXPECT_EQ(points.count(), 0);
    EXPECT_EQ(screens->reloads, 0);
    EXPECT_EQ(screens->opened.last(), "ProjectListScreen") << "the link does not wait for the next screen";
    EXPECT_FALSE(app->invokeController()->payload());

    // The failed refresh left the data stale, so the second arrival asks again. This time no link
    // is waiting, and the failure opens a listener instead.
    clock.advance(5000);
    screens->arriveOn("NewsListScreen");
    answerWith(refreshAll, QJsonObject{}, false);
    const auto opened = screens->opened.size();
    handLink(kLink);
    EXPECT_EQ(screens->reloads, 0);
    EXPECT_EQ(screens->opened.size(), opened + 1) << "a link coming just after is heard";
    EXPECT_FALSE(app->invokeController()->payload());
}

TEST_F(Refresh, ExcludedScreensAndOverlaysRefreshNothingAndKeepTheLink)
{
    importProjects({"active"});
    handLink(kLink);
    goStale();
    // Two separate reasons to do nothing: first a screen that is excluded, then a screen that
    // would refresh but has an overlay open.
    screens->arriveOn("MissionScreen");
    screens->overlay = true;
    screens->arriveOn("ProjectListScreen");
    activate();
    EXPECT_EQ(refreshAll.count(), 0);
    EXPECT_TRUE(app->invokeController()->payload());
}

TEST_F(Refresh, AnActivationWithFreshDataRefreshesThePointsAndReloadsOnlyWhenTheyChanged)
{
    importProjects({"active"});
    screens->current = QStringLiteral("ProjectDashboardScreen");
    activate();
    ASSERT_EQ(pointsFromActivate.count(), 1);
    // Nothing changed according to the reply, so the screen the member sees is left alone.
    answerWith(pointsFromActivate, QJsonObject{{"update_flag", false}});
    EXPECT_EQ(screens->reloads, 0);
    activate();
    answerWith(pointsFromActivate, QJsonObject{{"update_flag", true}});
    EXPECT_EQ(screens->reloads, 1);
    // The same positive reply as before on a different screen shows that the reload also depends
    // on where the member is.
    screens->current = QStringLiteral("NewsListScreen");
    activate();
    answerWith(pointsFromActivate, QJsonObject{{"update_flag", true}});
    EXPECT_EQ(screens->reloads, 1) << "the news are not reloaded";
}

TEST_F(Refresh, WithFreshDataAndNoProjectsALinkIsHeardFor200Frames)
{
    // No groups means no projects, so the activation has no points to ask for and goes straight to
    // listening for a link.
    importProjects({});
    screens->current = QStringLiteral("DashboardScreen");
    activate();
    EXPECT_EQ(pointsFromActivate.count(), 0) << "no project, no request";

    handLink(kLink);
    EXPECT_EQ(screens->opened.last(), "ProjectListScreen") << "the armed listener performs it";

    clock.advance(5000);
    screens->arriveOn("DashboardScreen");
    // Five frames beyond the 200 of the listening window, so a link that comes now is stored and
    // not performed.
    framework_test::stepFrames(205);
    handLink(kLink);
    EXPECT_TRUE(app->invokeController()->payload()) << "the window has closed; the link waits";
}

TEST_F(Refresh, ComingBackFromTheCameraRefreshesNothingAndIgnoresLinks)
{
    importProjects({"active"});
    // Puts the app in the state in which the next activation is not to be treated as a return by
    // the member.
    app->activation_handled = false;
    activate();
    handLink(kLink);
    EXPECT_EQ(pointsFromActivate.count(), 0);
    // The link is dropped, not kept: a waiting payload would otherwise be performed at some later
    // screen.
    EXPECT_FALSE(app->invokeController()->payload());
    EXPECT_FALSE(app->inBackground());
}

TEST_F(Refresh, TheAppIsInTheBackgroundBetweenDeactivationAndActivation)
{
    platform::AppLifecycle::instance().windowMinimized(true);
    EXPECT_TRUE(app->inBackground());
    platform::AppLifecycle::instance().windowMinimized(false);
    EXPECT_FALSE(app->inBackground());
}

// A flow refused before its first request never calls back: start-up must not wait on it.
TEST_F(Startup, ARefusedStatusOrAutomaticSignInDoesNotLeaveTheSplashForGood)
{
    // Builds a flow whose first call returns false. Such a run fires neither success nor failure,
    // so the starting code has to notice the refusal itself. The flow is registered under the name
    // of the real one, which is how the app comes to run it.
    const auto refusing = [](const QString& name) {
        auto flow = make<ServiceFlow>(name);
        flow->addCall(name, [](const Ref<ServiceFlow>&, const BuildArguments&) { return false; });
        flow->addToLibrary();
    };
    // Removes the fixture's recorded flows, so that the refusing one is found under the status
    // name.
    ServiceFlow::clearLibrary();
    refusing(ServiceFlowMap::GET_STATUS);
    start();
    EXPECT_EQ(screens->opened, QStringList{"WelcomeScreen"});

    ApplicationController::reset();
    ServiceFlow::clearLibrary();
    screens->opened.clear();
    // The library was cleared again, and the fixture's own status flow with it, so the second part
    // needs a new one that can be answered.
    app_test::RecordedFlow answeredStatus(ServiceFlowMap::GET_STATUS);
    refusing(ServiceFlowMap::AUTO_LOGIN);
    storedMember();
    RemoteService::set_session_token(QStringLiteral("token-1"));
    start();
    answeredStatus.answer();
    // A refused sign-in ends where a failed one does.
    EXPECT_EQ(screens->opened, QStringList{"LoginScreen"});
}
