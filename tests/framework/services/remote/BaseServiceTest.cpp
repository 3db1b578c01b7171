// Flows over real HTTP: steps that hand over to each other, failures shown to the member or
// passed on, re-sends, and the loading cover taken down on every path.
#include "BaseServiceSupport.h"

using namespace base_service_test;

// Answers are matched on the end of the path, so "/users" also serves "/api/users". The second
// request goes out only after the first reply has been read, which is why it can carry that
// reply's token and why the order of the recorded requests is fixed.
TEST_F(Flows, TwoStepsHandOverAndTheRunCallsBackOnceWithTheLastReply)
{
    withDialogs();
    registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"));
    server.answer("/auth/login", {200, R"({"access_token":"t0k3n"})"});
    server.answer("/users", {200, R"({"first_name":"Maya","projects":2})"});

    const auto run = start(QStringLiteral("Login"));
    ASSERT_TRUE(run);
    EXPECT_TRUE(covered()) << "the first step's spinner";
    // The cover shows the name of the step that asked for it, read here before any reply has been
    // processed.
    EXPECT_EQ(dialogs->open().value(0)->progressRequest.message, QStringLiteral("LoginService"));
    waitForRequests(2);
    waitUntilIdle();

    const auto seen = server.seen();
    EXPECT_EQ(seen.at(0).body, "step=LoginService");
    EXPECT_EQ(seen.at(1).target, "/api/users");
    EXPECT_EQ(seen.at(1).header("Authorization"), "Bearer t0k3n") << "the token from the first reply";
    EXPECT_EQ(ended.successes, 1);
    EXPECT_EQ(ended.failures, 0);
    // The run hands over the reply of its last step; the login reply with the token is not what
    // the caller sees.
    EXPECT_EQ(ended.data.toObject()["first_name"].toString(), QStringLiteral("Maya"));
    EXPECT_FALSE(covered());
    EXPECT_FALSE(run->onSuccess || run->onFailure) << "a finished run calls nothing more";
}

// Each row fails the second step with the same 422 reply and differs only in whether dialogs exist
// and whether the step breaks the run on failure. With dialogs and a breaking step the callback
// waits for the dialog; otherwise the run ends without asking anyone.
TEST_F(Flows, AFailingStepShowsItsErrorOrCountsAsSuccessOrPassesOnSilently)
{
    struct Case
    {
        const char* what;
        bool dialogs;
        bool breaksOnFail;
        QString expectedAlert; // empty: none
        int successes, failures;
    };
    // The refusal has a message but no code of its own, so the HTTP status stands in and the
    // dialog reads "That code is not valid (422)".
    const QString refused = QStringLiteral("That code is not valid");
    for (const Case& c : {
             Case{"shown, then the failure callback", true, true, refused + " (422)", 0, 1},
             Case{"counted as success, no dialog", true, false, {}, 1, 0},
             Case{"no dialogs on this device: failed at once", false, true, {}, 0, 1},
         }) {
        SCOPED_TRACE(c.what);
        // The counts checked below are exact, so every row needs its callbacks and its requests
        // counted from zero.
        nextCase();
        if (c.dialogs)
            withDialogs();
        registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"), c.breaksOnFail);
        // Just the path ending in /users is refused. The login gets the server's general answer,
        // so the run reaches its second step before it fails.
        server.answer("/users", {422, R"({"error":{"message":"That code is not valid"}})"});

        ASSERT_TRUE(start(QStringLiteral("Login")));
        // The cover is expected in the row without dialogs too, where it is drawn on the screen
        // itself.
        EXPECT_TRUE(covered());
        waitForRequests(2);
        waitUntilIdle();

        EXPECT_FALSE(covered());
        const auto shown = alert();
        EXPECT_EQ(shown ? shown->alert.message : QString(), c.expectedAlert);
        if (shown) {
            EXPECT_EQ(shown->alert.title, QStringLiteral("Error encountered"));
            ASSERT_EQ(shown->alert.options.size(), 1);
            EXPECT_EQ(shown->alert.options[0].label, QStringLiteral("OK"));
            EXPECT_EQ(ended.failures, 0) << "the member reads it first";
            // The failure callback is held back until the option is chosen: failures is 0 before
            // this line and 1 after it.
            shown->choose(0);
        }
        EXPECT_EQ(ended.successes, c.successes);
        EXPECT_EQ(ended.failures, c.failures);
        // This holds for the row counted as success as well: the caller gets onSuccess, yet the
        // data handed over is still the error reply.
        EXPECT_EQ(ended.code(), 422) << "the failed reply is handed over";
    }
}

// Dialogs are available here, so their absence comes from the step being a background one: it puts
// up no cover, and its failure goes straight to the callback. The code is the 2 from the body,
// which wins over the HTTP status 500.
TEST_F(Flows, ABackgroundStepFailsWithoutADialog)
{
    withDialogs();
    registerFlow<PushTokenStep>(QStringLiteral("RegisterPushToken"));
    server.answer({500, R"({"error":{"message":"Down for maintenance","code":2}})"});

    ASSERT_TRUE(start(QStringLiteral("RegisterPushToken")));
    EXPECT_FALSE(covered());
    waitForRequests(1);
    waitUntilIdle();

    EXPECT_FALSE(alert());
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), 2);
}

// Time is moved by hand. Each attempt has its own 5000 ms, so the clock is advanced by 5000 once
// for the first request and again for the one sent after "Yes".
TEST_F(Flows, ATimeOutOffersToSendAgainAndCancelHandsOverTheTimeOut)
{
    withDialogs();
    RemoteService::set_request_timeout(5000);
    registerFlow<StalledStep>(QStringLiteral("getProjectPoints"));
    ASSERT_TRUE(start(QStringLiteral("getProjectPoints")));
    // The request has to reach the server before the clock moves, so that what runs out is the
    // wait for a reply.
    waitForRequests(1);
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
    EXPECT_FALSE(covered());
    // The described text already ends in "(-103)", so the dialog reads "... (-103). Do you want to
    // try again?" and the code is not added a second time.
    const QString expected = RemoteServicesErrorCode::describe(RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT)
        + ". Do you want to try again?";
    EXPECT_EQ(alert()->alert.message, expected) << "its code is in the message already";
    ASSERT_EQ(alert()->alert.options.size(), 2);
    EXPECT_EQ(alert()->alert.options[0].label, QStringLiteral("Yes"));
    EXPECT_EQ(alert()->alert.options[1].style, ActionStyle::Cancel);

    alert()->choose(0);
    EXPECT_TRUE(covered()) << "the same request, sent again";
    ASSERT_TRUE(framework_test::runUntil([&] { return server.count() == 2; }));
    EXPECT_EQ(server.seen().at(1).body, "step=GetProjectPointsService");
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
    // Two time-outs have passed by now, but the run has not failed while the question is open;
    // only Cancel ends it.
    EXPECT_EQ(ended.failures, 0);

    alert()->choose(1);
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_FALSE(covered());
}

// One foreground call is allowed at a time. The other call takes that place between the first
// reply and the second step, so the second step is refused before it sends anything, and the run
// has to end without a reply to report.
TEST_F(Flows, ALaterStepRefusedTakesTheSpinnerDownAndFailsTheRun)
{
    withDialogs();
    registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"));
    // What the first reply is written into starts another foreground call at once.
    Outcome other;
    // The hook captures other by reference, and a failed ASSERT_TRUE inside it leaves only the
    // lambda, not the test.
    LoginStep::onImport = [&] {
        // The server holds back paths containing "/stall", so this call keeps the foreground
        // occupied for the rest of the test.
        ASSERT_TRUE(RemoteService::execute(callFor("stall/news", other), RemoteServiceCall::METHOD_GET));
    };

    ASSERT_TRUE(start(QStringLiteral("Login")));
    // The two requests are the login and stall/news; the profile step was executed but never
    // reached the server.
    waitForRequests(2);

    EXPECT_EQ(ProfileStep::executed, 1);
    EXPECT_FALSE(covered());
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.successes, 0);
    EXPECT_TRUE(ended.data.isUndefined()) << "no reply of its own";
    EXPECT_FALSE(alert());
}

// The time-out frees the foreground, so another call can take it while the question is still open.
// Choosing "Yes" then finds the place occupied, and the run ends with the time-out it already had.
TEST_F(Flows, ARefusedResendTakesTheSpinnerDownAndFailsTheRun)
{
    withDialogs();
    RemoteService::set_request_timeout(5000);
    registerFlow<StalledStep>(QStringLiteral("getProjectPoints"));
    ASSERT_TRUE(start(QStringLiteral("getProjectPoints")));
    waitForRequests(1);
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));

    Outcome other;
    ASSERT_TRUE(RemoteService::execute(callFor("stall/news", other), RemoteServiceCall::METHOD_GET));
    // The time-out has taken the cover down, so one is put up by hand; otherwise the check that
    // the refused re-send removes it would prove nothing.
    DialogBridge::instance()->addLoadingOverlay({}, QStringLiteral("Loading"));
    alert()->choose(0);

    EXPECT_FALSE(covered());
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    // Choosing "Yes" does not count as another execution of the step.
    EXPECT_EQ(StalledStep::executed, 1);
}

// With no dialogs the cover is a child of the application container, found by name. Both steps ask
// for it, and the second has to reuse the first one's rectangle, since two half-transparent covers
// would darken the screen twice.
TEST_F(Flows, WithoutDialogsTheCoverIsOneHalfBlackRectangleAndFailuresEndAtOnce)
{
    RemoteService::set_request_timeout(5000);
    show(QStringLiteral("DashboardScreen"));
    registerFlow<LoginStep, StalledStep>(QStringLiteral("Login"));
    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitForRequests(2);
    framework_test::stepFrames(1);
    scene().saveScreenshot(QStringLiteral("loading_cover"),
        QSize(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight));

    const auto& container = manager->getApplicationContainer();
    int covers = 0;
    // Counting by name catches a duplicate, which childByName alone would hide because it returns
    // a single child.
    for (const auto& child : container->children())
        covers += child->name == BaseService::LOADING_OVERLAY_NAME;
    EXPECT_EQ(covers, 1) << "however many steps ask for it";
    const auto cover
        = std::dynamic_pointer_cast<Quad>(container->childByName(BaseService::LOADING_OVERLAY_NAME));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->alpha(), 0.5);
    EXPECT_EQ(cover->color(), 0x000000u);
    EXPECT_EQ(cover->width(), ScreenManager::nativeStageSize().width());
    // The container's own offset is taken off so that the cover ends at the bottom of the stage:
    // on a stage 2208 high with the container at y 100 it would be 2108 high.
    EXPECT_EQ(cover->height(), ScreenManager::nativeStageSize().height() - container->y());

    // The same time-out that offers a second try when dialogs exist ends the run directly here.
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return ended.failures > 0; }));
    EXPECT_EQ(ended.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_FALSE(covered());
}
