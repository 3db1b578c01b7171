// Signing in, registering, activating, signing out and the other account requests, against
// the stand-in server: what goes over the wire, and what the member record and session hold
// after the reply.
#include "ServiceTestSupport.h"

#include "app/net/AccountServices.h"
#include "app/net/ProfileServices.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;
using namespace service_test;
using quillory::demo::Fault;

namespace {

const QString kEmail = QString::fromStdString(DemoServer::demoEmail());
const QString kPassword = QString::fromStdString(DemoServer::demoPassword());

// Reads the member record back from its file, so a test can tell what was saved from what is only
// in memory. Text that is no JSON object gives an empty object, and a lookup in it fails the
// caller's comparison instead of crashing.
QJsonObject savedMember()
{
    return QJsonDocument::fromJson(LocalFileUtils::loadString(UserData::FILE_PATH).toUtf8()).object();
}

// Registers the account flows under the names the tests start them by. Login and Activate have two
// steps, so the profile is fetched in the same run once the first request has succeeded; the
// others are a single request.
class AccountServices : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        flow<LoginService, GetProfileService>(QStringLiteral("Login"));
        flow<RegisterService>(QStringLiteral("Register"));
        flow<ActivationService, GetProfileService>(QStringLiteral("Activate"));
        flow<ResendActivationService>(QStringLiteral("Resend Activation"));
        flow<ForgotPasswordService>(QStringLiteral("ForgotPassword"));
        flow<LogoutService>(QStringLiteral("Logout"));
        flow<DeleteProfileService>(QStringLiteral("deleteUserAccount"));
        flow<RegisterPushTokenService>(QStringLiteral("RegisterPushToken"));
    }

    // Asks AppReach again on each call instead of keeping a reference, because signing in and
    // registering put a new record in place and a kept one would go on showing the old.
    Ref<QuilloryUserData> member() const { return AppReach::currentMember(); }
};

} // namespace

TEST_F(AccountServices, SigningInMakesTheMemberAndKeepsThePasswordAndTokenOutOfFilesAndLogs)
{
    ASSERT_FALSE(member());
    ASSERT_TRUE(start(QStringLiteral("Login"), BuildArguments::of(kEmail, kPassword)));
    // The progress dialog has to be looked at before waitUntilIdle, since it is gone once the run
    // is over, as the last check of this test confirms.
    ASSERT_TRUE(spinning());
    EXPECT_EQ(dialogs->top()->progressRequest.message, QStringLiteral("Signing you in…"));
    EXPECT_TRUE(dialogs->top()->progressRequest.title.isEmpty());
    waitUntilIdle();
    ASSERT_EQ(ended.successes, 1);

    const auto login = sent("auth/login", "POST");
    ASSERT_EQ(login.size(), 1u);
    // The count is checked as well as the fields, so anything sent besides username, Password and
    // grant_type fails the test.
    EXPECT_EQ(login[0].form.size(), 3u);
    EXPECT_EQ(login[0].field("username"), kEmail.toStdString());
    EXPECT_EQ(login[0].field("Password"), kPassword.toStdString()) << "the server reads a capital P";
    EXPECT_EQ(login[0].field("grant_type"), "password");
    EXPECT_EQ(login[0].header("Accept"), "application/x-www-form-urlencoded");
    EXPECT_EQ(login[0].header("Content-Type"), "application/x-www-form-urlencoded");

    const auto profile = sent("users", "GET");
    ASSERT_EQ(profile.size(), 1u);
    // The session token is kept with its "Bearer " prefix, which is why it can be compared with
    // the whole Authorization header of the profile request. The match also shows that the token
    // was in place before the second step began.
    const QString token = RemoteService::session_token();
    ASSERT_TRUE(token.startsWith(QStringLiteral("Bearer ")));
    EXPECT_EQ(profile[0].header("Authorization"), token.toStdString()) << "the login reply's token";

    ASSERT_TRUE(member());
    EXPECT_EQ(member()->email, kEmail);
    EXPECT_EQ(member()->password(), kPassword);
    EXPECT_EQ(member()->first_name, QStringLiteral("Maya")) << "the profile step that follows";
    EXPECT_EQ(member()->alias, QStringLiteral("mayabrews"));
    EXPECT_EQ(savedMember().value("email").toString(), kEmail);
    EXPECT_FALSE(leaks(kPassword));
    // The prefix "Bearer " is seven characters long, so mid(7) leaves the bare token. Searching
    // for that also finds a token written without its prefix.
    EXPECT_FALSE(leaks(token.mid(7)));
    EXPECT_FALSE(spinning());
}

TEST_F(AccountServices, AWrongPasswordIsShownAndLeavesTheMemberAsTheyWere)
{
    const auto outcome = [&] {
        EXPECT_TRUE(start(QStringLiteral("Login"), BuildArguments::of(kEmail, QStringLiteral("nope"))));
        waitUntilIdle();
        const auto shown = alert();
        EXPECT_TRUE(shown);
        // An ASSERT macro returns without a value and so cannot be used in a lambda that returns
        // one. The plain if keeps a missing alert from being dereferenced after the EXPECT has
        // reported it.
        if (shown) {
            EXPECT_TRUE(shown->alert.message.endsWith(QStringLiteral("(422)")));
            shown->choose(0);
        }
        return ended;
    }();
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.code(), 422);
    EXPECT_FALSE(member());
    EXPECT_FALSE(LocalFileUtils::fileExists(UserData::FILE_PATH));
    // The failed first step ends the flow, so the profile step sends nothing.
    EXPECT_TRUE(sent("users", "GET").empty());
}

TEST_F(AccountServices, RegisteringReplacesTheMemberWithANewOneWaitingForItsCode)
{
    auto earlier = make<QuilloryUserData>();
    earlier->email = QStringLiteral("old@example.org");
    // Sound is switched off here because a new record has it on. If the earlier record, or its
    // settings, were carried over, the check of settings.sound below would see false.
    earlier->settings.sound = false;
    users->set_current_user(earlier);

    const auto outcome = run(QStringLiteral("Register"),
        BuildArguments::of(
            QStringLiteral("jo@example.org"), QStringLiteral("Tide-9"), QStringLiteral("+44 7700 900001")));
    // Checked ahead of the success count so that a failed run prints the error code it ended with.
    ASSERT_EQ(outcome.code(), -999) << "no error";
    ASSERT_EQ(outcome.successes, 1);

    const auto request = sent("users", "POST");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].field("email"), "jo@example.org");
    EXPECT_EQ(request[0].field("password"), "Tide-9");
    EXPECT_EQ(request[0].field("mobile"), "+44 7700 900001");
    ASSERT_TRUE(member());
    EXPECT_NE(member(), earlier);
    EXPECT_EQ(member()->email, QStringLiteral("jo@example.org"));
    EXPECT_EQ(member()->mobile_phone, QStringLiteral("+44 7700 900001"));
    EXPECT_FALSE(member()->activated);
    EXPECT_TRUE(member()->settings.sound) << "the earlier member's settings are gone";
    EXPECT_TRUE(member()->userId.isEmpty()) << "a registration reads no ids";
    EXPECT_EQ(savedMember().value("email").toString(), QStringLiteral("jo@example.org"));
    EXPECT_FALSE(leaks(QStringLiteral("Tide-9")));
}

TEST_F(AccountServices, ARegistrationReplyWithoutAddressOrClaimingActivationStillWaitsForTheCode)
{
    // The reply is a success, but it has no email and says the member is activated. The record
    // must take the address from the request and first_name from the reply, and must ignore the
    // claim, or a member could skip the code.
    demo.addFault({Fault::Kind::Rubbish, "POST", "users", 200, R"({"first_name":"Jo","activated":true})"});
    ASSERT_EQ(run(QStringLiteral("Register"),
                  BuildArguments::of(
                      QStringLiteral("rae@example.org"), QStringLiteral("Tide-9"), QStringLiteral("1")))
                  .successes,
        1);
    EXPECT_EQ(member()->email, QStringLiteral("rae@example.org")) << "the address that was sent";
    EXPECT_EQ(member()->first_name, QStringLiteral("Jo"));
    EXPECT_FALSE(member()->activated);
}

TEST_F(AccountServices, TheCodeSentByTextActivatesTheMemberAndAWrongOneIsExplained)
{
    ASSERT_EQ(run(QStringLiteral("Register"),
                  BuildArguments::of(
                      QStringLiteral("kit@example.org"), QStringLiteral("Tide-9"), QStringLiteral("+44 1")))
                  .successes,
        1);
    // The code belongs to the address registered just above, so the registration has to come
    // first.
    const QString code = QString::fromStdString(demo.activationCode("kit@example.org"));
    ASSERT_EQ(code.size(), 6);

    ASSERT_TRUE(start(QStringLiteral("Activate"), BuildArguments::of(QStringLiteral("000000"))));
    waitUntilIdle();
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->alert.message.contains(QStringLiteral("doesn't match")));
    alert()->choose(0);
    EXPECT_EQ(ended.failures, 1);
    // A refused code leaves the record as it was, and the same member can start the flow again
    // with the right one.
    EXPECT_FALSE(member()->activated);

    ASSERT_EQ(run(QStringLiteral("Activate"), BuildArguments::of(code)).successes, 1);
    // The refused attempt went to the same path, so the accepted one is the last in the list.
    EXPECT_EQ(sent("users/activate", "POST").back().field("code"), code.toStdString());
    EXPECT_TRUE(member()->activated);
    EXPECT_TRUE(savedMember().value("activated").toBool());
    // Activate ran twice but the profile was read once: the refused code stopped the first run
    // before its second step.
    EXPECT_EQ(sent("users", "GET").size(), 1u) << "the whole profile follows";
}

TEST_F(AccountServices, ResendingTheCodeSaysSoBeforeTheRunEndsOrAtOnceWithoutDialogs)
{
    signInDemoMember();
    ASSERT_TRUE(start(QStringLiteral("Resend Activation")));
    EXPECT_TRUE(spinning());
    waitUntilIdle();
    EXPECT_FALSE(spinning());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alert.title, QStringLiteral("Code on its way"));
    // The reply has arrived and the progress dialog is gone, yet the run stays open until the
    // alert is answered. Only choose(0) lets the success callback go.
    EXPECT_EQ(ended.calls(), 0) << "the member reads it first";
    alert()->choose(0);
    EXPECT_EQ(ended.successes, 1);
    EXPECT_TRUE(sent("users/resend-activation", "POST").at(0).body.empty()) << "no body";

    // With no dialogs there is nobody to answer the alert, so a run that still waited for it would
    // never end.
    DialogBridge::reset();
    EXPECT_EQ(run(QStringLiteral("Resend Activation")).successes, 1);
}

TEST_F(AccountServices, SigningOutEndsTheSessionOnTheDeviceWhateverTheServerAnswers)
{
    // One way the logout request can end. Without a fault the server answers normally; waitMs is
    // how far the manual clock is moved, and zero means the request ends without that.
    struct Case
    {
        const char* what;
        std::optional<Fault> fault;
        qint64 waitMs;
    };
    const Case cases[]{
        {"answered", std::nullopt, 0},
        {"connection dropped", Fault{Fault::Kind::Drop, "POST", "auth/logout"}, 0},
        {"session already over", Fault{Fault::Kind::Fail, "POST", "auth/logout", 401}, 0},
        {"no answer in time",
            Fault{Fault::Kind::Stall, "POST", "auth/logout", 0, {}, std::chrono::seconds(3)},
            RemoteService::request_timeout() + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round needs a new sign-in because the one before ended the session. Faults, opened
        // screens and the prompt counter are cleared too, or they would add up over the rounds.
        demo.clearFaults();
        signInDemoMember();
        // Any value but zero will do: the store's reset is recognised by last_update being zero
        // again.
        projects->last_update = 1;
        screens->opened.clear();
        pushPromptResets = 0;
        if (c.fault)
            demo.addFault(*c.fault);

        ASSERT_TRUE(start(QStringLiteral("Logout")));
        if (c.waitMs) {
            // Events run for a moment first so that the request is under way. Then the clock jumps
            // one millisecond past the request timeout, which ends the call without waiting out
            // the real time.
            processFor(300);
            clock.advance(c.waitMs);
        }
        // Logout reports to neither callback, as the check of ended.calls() shows, so the opened
        // screen is the sign that it has finished.
        ASSERT_TRUE(framework_test::runUntil([&] { return !screens->opened.isEmpty(); }, 8000));
        // Lets events still queued run, so that a late alert or a second screen would be there for
        // the checks below.
        framework_test::settleEvents();

        EXPECT_TRUE(RemoteService::session_token().isNull());
        EXPECT_EQ(pushPromptResets, 1);
        EXPECT_EQ(projects->last_update, 0) << "the project store was reset";
        EXPECT_EQ(screens->opened, QStringList{QStringLiteral("WelcomeScreen")});
        EXPECT_FALSE(alert()) << "no error and no end-of-session alert";
        EXPECT_FALSE(spinning());
        EXPECT_EQ(ended.calls(), 0);
        EXPECT_EQ(member()->email, kEmail) << "the member record stays";
    }
}

TEST_F(AccountServices, TheSmallerAccountRequestsSendTheirFieldsAndReportThroughTheRun)
{
    // A member of this test's own, since the last request deletes the account.
    ASSERT_EQ(run(QStringLiteral("Register"),
                  BuildArguments::of(
                      QStringLiteral("sam@example.org"), QStringLiteral("Fern-3"), QStringLiteral("+44 2")))
                  .successes,
        1);
    struct Case
    {
        // The name of the flow to start, followed by its arguments and the path, method and form
        // fields expected at the server. The form is a multimap, sorted by key, so the order in
        // which fields were sent does not matter.
        const char* flow;
        BuildArguments values;
        std::string path, method;
        std::multimap<std::string, std::string> form;
    };
    const Case cases[]{
        {"ForgotPassword", BuildArguments::of(kEmail), "auth/forgot-password", "POST",
            {{"email", kEmail.toStdString()}}},
        {"RegisterPushToken", BuildArguments::of(QStringLiteral("push+t/k=="), QStringLiteral("hw-1")),
            "users/add-notifications-token", "POST", {{"hwid", "hw-1"}, {"token", "push+t/k=="}}},
        {"deleteUserAccount", {}, "users", "DELETE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        // Forgets the requests of earlier rounds, so that exactly one is expected for each case.
        demo.clearRequests();
        // Registering a push token runs in the background and must show no progress dialog; the
        // other two do show one.
        const bool background = std::string(c.flow) == "RegisterPushToken";
        ASSERT_TRUE(start(QString::fromLatin1(c.flow), c.values));
        EXPECT_EQ(spinning(), !background);
        waitUntilIdle();
        EXPECT_EQ(ended.successes, 1);
        const auto seen = sent(c.path, c.method);
        ASSERT_EQ(seen.size(), 1u);
        // The push token holds a plus, a slash and equals signs. A plus sent unescaped in a form
        // would be read back as a space, so equality here also covers the escaping.
        EXPECT_EQ(seen[0].form, c.form);
    }
    EXPECT_FALSE(leaks(QStringLiteral("push+t/k==")));
}

TEST_F(AccountServices, ANewPushRegistrationReplacesOneStillInFlight)
{
    signInDemoMember();
    // The final 1 limits the stall to one request: the first registration hangs while the second
    // is answered normally.
    demo.addFault(
        {Fault::Kind::Stall, "POST", "users/add-notifications-token", 0, {}, std::chrono::seconds(2), 1});
    // The first run counts into its own object, so its callbacks cannot be mistaken for those of
    // the second.
    Ended first;
    ASSERT_TRUE(ServiceFlow::executeFlow(QStringLiteral("RegisterPushToken"),
        guarded(owner, [&first] { ++first.successes; }), guarded(owner, [&first] { ++first.failures; }),
        BuildArguments::of(QStringLiteral("old"), QStringLiteral("hw"))));
    // Confirms that the first call is still in flight; otherwise the second would have nothing to
    // replace.
    ASSERT_EQ(RemoteService::calls().size(), 1u);
    const auto later = run(
        QStringLiteral("RegisterPushToken"), BuildArguments::of(QStringLiteral("new"), QStringLiteral("hw")));
    EXPECT_EQ(later.successes, 1);
    // Gives the cancelled call time to report. It must reach neither callback, since a failure
    // reported here would tell the caller about a registration that has been replaced.
    processFor(300);
    EXPECT_EQ(first.successes + first.failures, 0) << "the earlier call was cancelled";
}
