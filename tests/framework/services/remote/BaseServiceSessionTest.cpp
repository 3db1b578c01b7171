// Flows over real HTTP when the session ends: a 401 closes what covers the app and opens the
// login screen, a session over already leaves the new one standing, what was under way stops,
// and a sign-in under way fails so that its form unlocks.
#include "BaseServiceSupport.h"

using namespace base_service_test;

// The two cases differ in how the end is announced. With dialogs, an alert holds the navigation
// back until it is answered; without them, the app goes to the login screen by itself. The prompt
// added in both stands for whatever covers the app at that moment.
TEST_F(Flows, A401EndsTheSessionClosesWhatCoversTheAppAndOpensTheLoginScreen)
{
    struct Case
    {
        const char* what;
        bool dialogs;
        bool background;
    };
    for (const Case& c : {Case{"a foreground step under the moment viewer", true, false},
             Case{"a background step on a device without dialogs", false, true}}) {
        SCOPED_TRACE(c.what);
        // Also resets the dialog bridge, so the second case really runs without dialogs after the
        // first has used them.
        nextCase();
        freshScreens();
        if (c.dialogs)
            withDialogs();
        show(QStringLiteral("DashboardScreen"));
        ASSERT_TRUE(manager->addPrompt(QStringLiteral("Moment"), {}, {QStringLiteral("Share")}));
        int uiRemoved = 0;
        scene().root().addEventListener(UIEvent::UI_REMOVED, guarded(owner, [&] { ++uiRemoved; }));
        RemoteService::set_session_token(QStringLiteral("expired"));
        server.answer({401, R"({"error":{"message":"Unauthenticated."}})"});
        // PushTokenStep's route is marked as override, which sends it as a background call;
        // ProfileStep goes out in the foreground.
        if (c.background)
            registerFlow<PushTokenStep>(QStringLiteral("flow"));
        else
            registerFlow<ProfileStep>(QStringLiteral("flow"));

        ASSERT_TRUE(start(QStringLiteral("flow")));
        waitUntilIdle();
        // The token is gone as soon as the reply is handled, before the member has answered the
        // alert.
        EXPECT_TRUE(RemoteService::session_token().isNull());
        if (c.dialogs) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->alert.title, QStringLiteral("Session ended"));
            EXPECT_EQ(history(), QStringList{QStringLiteral("DashboardScreen")})
                << "the member reads it first";
            alert()->choose(0);
        }
        settleNavigation();

        EXPECT_EQ(manager->getCurrentScreenName(), QStringLiteral("LoginScreen"));
        // WelcomeScreen is placed between the two, so it lies directly beneath the login screen in
        // the history.
        EXPECT_EQ(history(),
            (QStringList{QStringLiteral("DashboardScreen"), QStringLiteral("WelcomeScreen"),
                QStringLiteral("LoginScreen")}));
        EXPECT_FALSE(manager->hasUIOverlay()) << "nothing lies over the login screen";
        EXPECT_EQ(uiRemoved, 1) << "hidden text fields come back";
        EXPECT_FALSE(covered());
        // A run cut off by the end of its own session calls neither callback.
        EXPECT_EQ(ended.successes + ended.failures, 0);
    }
}

// What counts is the token the failed call was sent with, not the one held now. If the two differ,
// the 401 speaks of an earlier session and must not sign the member out. The comparison has to
// hold at two moments: when the reply arrives and when the alert is answered.
TEST_F(Flows, A401ThatSpeaksOfASessionOverAlreadyLeavesTheNewSessionStanding)
{
    struct Case
    {
        const char* what;
        bool signedInBeforeTheReply; // else before the alert is answered
    };
    for (const Case& c : {Case{"the member signs in again while the call is under way", true},
             Case{"the member signs in again before answering the alert", false}}) {
        SCOPED_TRACE(c.what);
        nextCase();
        freshScreens();
        withDialogs();
        show(QStringLiteral("DashboardScreen"));
        RemoteService::set_session_token(QStringLiteral("expired"));
        server.answer({401, R"({"error":{"message":"Unauthenticated."}})"});
        registerFlow<ProfileStep>(QStringLiteral("flow"));

        ASSERT_TRUE(start(QStringLiteral("flow")));
        // The call has already been started with the expired token, so changing it now leaves the
        // reply belonging to the earlier session.
        if (c.signedInBeforeTheReply)
            RemoteService::set_session_token(QStringLiteral("fresh"));
        waitUntilIdle();
        if (!c.signedInBeforeTheReply) {
            ASSERT_TRUE(alert());
            RemoteService::set_session_token(QStringLiteral("fresh"));
            alert()->choose(0);
        }
        settleNavigation();

        EXPECT_FALSE(alert());
        // The token is set bare and read back with its prefix: "fresh" becomes "Bearer fresh".
        EXPECT_EQ(RemoteService::session_token(), QStringLiteral("Bearer fresh"));
        EXPECT_EQ(history(), QStringList{QStringLiteral("DashboardScreen")});
        EXPECT_FALSE(covered());
        // Unlike a run whose session really ended, this one reports its failure, since the app
        // stays where it is and the caller must be told.
        EXPECT_EQ(ended.failures, 1) << "the run learns it failed";
    }
}

TEST_F(Flows, TheEndOfTheSessionStopsWhatItHadUnderWaySoTheSignInThatFollowsIsNotRefused)
{
    withDialogs();
    show(QStringLiteral("DashboardScreen"));
    RemoteService::set_session_token(QStringLiteral("expired"));
    // The held call gets an outcome of its own, so that ended counts only the flows.
    Outcome held;
    ASSERT_TRUE(RemoteService::execute(callFor("stall/news", held), RemoteServiceCall::METHOD_GET));
    server.answer("users/add-notifications-token", {401, R"({"error":{"message":"Unauthenticated."}})"});
    registerFlow<PushTokenStep>(QStringLiteral("push"));
    registerFlow<LoginStep>(QStringLiteral("Login"));
    ASSERT_TRUE(start(QStringLiteral("push")));
    // Waiting for idle would not work here: the held call keeps the list of calls from emptying
    // until the session end drops it.
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
    alert()->choose(0);
    settleNavigation();

    EXPECT_EQ(manager->getCurrentScreenName(), QStringLiteral("LoginScreen"));
    EXPECT_TRUE(RemoteService::calls().empty()) << "the held call went with the session";
    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitUntilIdle();
    // The fixture zeroes this counter, so 1 means that the step ran once, after the session had
    // ended.
    EXPECT_EQ(LoginStep::executed, 1);
    EXPECT_EQ(ended.successes, 1) << "the sign-in was not refused";
    server.release();
}

TEST_F(Flows, A401OnTheLoginScreenFailsTheRunWithoutData)
{
    withDialogs();
    show(QStringLiteral("LoginScreen"));
    server.answer({401, R"({"error":{"message":"Wrong password"}})"});
    // Both steps break the flow on failure. The sign-in fails first, so the profile step is never
    // executed, as the count of 0 at the end confirms.
    registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"));

    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitUntilIdle();
    ASSERT_TRUE(alert());
    alert()->choose(0);
    settleNavigation();

    EXPECT_EQ(ended.failures, 1);
    // A fresh Ended holds a null value, which is not undefined, so this also shows that the
    // failure callback itself passed the undefined value.
    EXPECT_TRUE(ended.data.isUndefined());
    // The member is on the login screen already, so no second one is opened on top.
    EXPECT_EQ(history(), QStringList{QStringLiteral("LoginScreen")});
    EXPECT_EQ(ProfileStep::executed, 0);
}

// Two runs are under way at once: a push token call that gets the 401, and a sign-in that gets no
// reply. Ending the session stops the sign-in too, and its failure callback must still run,
// because the form stays locked until it does.
TEST_F(Flows, ASessionEndWhileASignInIsUnderWayFailsTheSignInSoItsFormUnlocks)
{
    struct Case
    {
        const char* what;
        const char* tokenOfTheOtherCall;
    };
    for (const Case& c : {Case{"a call of the session signed out on opening the form", "old"},
             Case{"a call sent without a token", ""}}) {
        SCOPED_TRACE(c.what);
        nextCase();
        freshScreens();
        withDialogs();
        show(QStringLiteral("LoginScreen"));
        server.answer("users/add-notifications-token", {401, R"({"error":{"message":"Unauthenticated."}})"});
        registerFlow<PushTokenStep>(QStringLiteral("push"));
        // Registered under the sign-in's flow name but built from the stalled step, so it is still
        // waiting when the other call's 401 arrives.
        registerFlow<StalledStep>(QStringLiteral("Login"));
        RemoteService::set_session_token(QString::fromLatin1(c.tokenOfTheOtherCall));
        ASSERT_TRUE(start(QStringLiteral("push")));
        // The push call was started with the case's token; clearing it now means that the 401
        // finds the app signed out.
        RemoteService::set_session_token({});
        int signInFailures = 0;
        // The sign-in's failures are counted apart from ended, which belongs to the push run, so
        // each run can be seen to fail exactly once.
        ASSERT_TRUE(
            ServiceFlow::executeFlow(QStringLiteral("Login"), {}, guarded(owner, [&] { ++signInFailures; })));

        // The stalled sign-in keeps the calls from running empty, so the alert is what to wait
        // for.
        ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
        alert()->choose(0);
        settleNavigation();

        EXPECT_EQ(signInFailures, 1) << "the sign-in it stopped ends, so the form takes taps again";
        EXPECT_EQ(ended.failures, 1);
        // The stalled call is dropped along with the session, and with it the spinner, which would
        // otherwise keep covering the form.
        EXPECT_TRUE(RemoteService::calls().empty());
        EXPECT_FALSE(covered());
        EXPECT_EQ(history(), QStringList{QStringLiteral("LoginScreen")});
    }
    server.release();
}
