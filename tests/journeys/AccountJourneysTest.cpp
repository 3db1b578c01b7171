// From the welcome screen a new member joins, asks for a second code, activates and lands; a member mistypes
// the password, then signs in and lands; a sign-in routes an unconfirmed member or one asked to change the
// password. Through the real screens against the stand-in server.
#include <QJsonDocument>
#include <QJsonObject>

#include "AppJourney.h"

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/screens/ActivationScreen.h"
#include "app/screens/LoginScreen.h"
#include "app/screens/RegisterScreen.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/UserController.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/settings/Language.h"

using namespace journeys;
using platform::Ref;
using testing_support::scene;

namespace {

const QString kMaya = QString::fromStdString(quillory::demo::DemoServer::demoEmail());
const QString kMayasPassword = QString::fromStdString(quillory::demo::DemoServer::demoPassword());

// Adds to the app fixture what these tests ask after a step: the shown screen as its own type,
// whether a sign-in has landed, and whether the form takes input again.
class AccountJourney : public AppJourney
{
protected:
    template <class Screen> Ref<Screen> shown(const QString& name)
    {
        // These are EXPECTs because an ASSERT cannot be used in a function that returns a value. A
        // late or different screen is recorded and the method goes on; the cast gives null for a
        // view of another type, so callers assert on the result.
        EXPECT_TRUE(until([&] { return currentScreen() == name; })) << name.toStdString();
        EXPECT_TRUE(settle());
        return std::dynamic_pointer_cast<Screen>(currentView());
    }
    bool landed() const
    {
        // Either screen counts as a landing, so a test need not settle which of them the app
        // picks.
        return currentScreen() == QStringLiteral("ProjectListScreen")
            || currentScreen() == QStringLiteral("DashboardScreen");
    }
    // The show_profile mark of the screen shown, none when it has no such mark.
    std::optional<bool> showProfile() const
    {
        const auto& entries = screens().screen_history();
        if (!entries || entries->empty() || !entries->back().valueObject)
            return std::nullopt;
        // get() gives a pointer, null when there is no such value. That keeps three answers apart:
        // true, false and no mark at all, so a test expecting false fails when the mark is
        // missing.
        const bool* show = entries->back().valueObject->get<bool>(QStringLiteral("show_profile"));
        return show ? std::optional<bool>(*show) : std::nullopt;
    }
    bool unlocked() const
    {
        // Judges by the first footer button alone and needs the form to have one. Another kind of
        // screen counts as locked.
        const auto view = std::dynamic_pointer_cast<AccountFormScreen>(currentView());
        return view && !view->footerButtons().front()->isDisabled();
    }
};

} // namespace

TEST_F(AccountJourney, ANewMemberRegistersAsksForANewCodeActivatesAndLands)
{
    const QString email = QStringLiteral("jo.baker@example.org");
    open(QStringLiteral("WelcomeScreen"));
    ASSERT_TRUE(tap(QStringLiteral("Register")));
    auto join = shown<RegisterScreen>(QStringLiteral("RegisterScreen"));
    ASSERT_TRUE(join);
    fill(*join->itf1(), email);
    fill(*join->itf2(), QStringLiteral("Morning-Roast-7"));
    fill(*join->itf3(), QStringLiteral("Morning-Roast-7"));
    fill(*join->itf4(), QStringLiteral("+44 7700 900123"));
    scene().tap(*join->tickbox());
    scene().tap(*join->age_gate());
    ASSERT_TRUE(tap(QStringLiteral("REGISTER")));

    auto activation = shown<ActivationScreen>(QStringLiteral("ActivationScreen"));
    ASSERT_TRUE(activation);
    // Read once the activation screen is up, so the registration has been answered. A size of 1
    // also shows that the form was not sent twice.
    const auto joined = server.requestsTo("users", "POST");
    ASSERT_EQ(joined.size(), 1u);
    // A bare plus sign in a form body reads as a space, so this holds only if the app encodes the
    // number properly.
    EXPECT_EQ(joined[0].form.find("mobile")->second, "+44 7700 900123");
    const auto member = AppReach::currentMember();
    ASSERT_TRUE(member);
    EXPECT_EQ(member->email, email);
    // Registering alone must not activate the account; the same flag is expected to be true once
    // the code has been sent.
    EXPECT_FALSE(member->activated);

    ASSERT_TRUE(tap(QStringLiteral("Send me a new code")));
    // Compared with the app's own text table, so a new wording there does not break the test.
    EXPECT_EQ(awaitAlert(),
        Language::getField(QStringLiteral("ActivationScreen"), QStringLiteral("resend_message")));
    closeAlert();
    // The form has to take input again after the alert, or the tap on ACTIVATE would meet a
    // disabled button.
    EXPECT_TRUE(until([&] { return unlocked(); }));
    EXPECT_EQ(server.requestsTo("users/resend-activation", "POST").size(), 1u);

    // Taken from the server directly, as no message is delivered in a test, and only after the
    // resend, so that a replaced code would be picked up.
    const QString code = QString::fromStdString(server.activationCode(email.toStdString()));
    ASSERT_EQ(code.size(), 6);
    fill(*activation->itf1(), code);
    scene().saveScreenshot(QStringLiteral("ActivationScreen-filled"));
    ASSERT_TRUE(tap(QStringLiteral("ACTIVATE")));
    // The stand-in server offers its new projects to a new member as well.
    ASSERT_TRUE(until([&] {
        return askedFor(QStringLiteral("ProjectListScreen")) || askedFor(QStringLiteral("DashboardScreen"));
    }));
    EXPECT_TRUE(AppReach::currentMember()->activated);
    // A new member's landing opens their profile once its welcome closes.
    ASSERT_TRUE(until([&] { return landed(); })) << currentScreen().toStdString();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(landed()) << currentScreen().toStdString();
    EXPECT_EQ(showProfile(), std::optional<bool>(true));
}

TEST_F(AccountJourney, AMemberMistypesThePasswordThenSignsInAndLandsOnTheirProjects)
{
    open(QStringLiteral("WelcomeScreen"));
    ASSERT_TRUE(tap(QStringLiteral("Login")));
    auto login = shown<LoginScreen>(QStringLiteral("LoginScreen"));
    ASSERT_TRUE(login);
    fill(*login->itf1(), kMaya);
    fill(*login->itf2(), QStringLiteral("Sunset-41"));
    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    // Stays empty when no alert comes in time, so the check on the next line covers a missing
    // alert as well as one without a message.
    const QString refusal = awaitAlert();
    EXPECT_FALSE(refusal.isEmpty());
    closeAlert();
    ASSERT_TRUE(until([&] { return unlocked(); }));
    EXPECT_EQ(login->itf1()->value(), kMaya) << "the fields keep what was typed";
    EXPECT_EQ(currentScreen(), QStringLiteral("LoginScreen"));

    // fill() empties the field first, so the right password replaces the wrong one and is not
    // added to it.
    fill(*login->itf2(), kMayasPassword);
    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    ASSERT_TRUE(until([&] { return askedFor(QStringLiteral("ProjectListScreen")); }))
        << currentScreen().toStdString();
    EXPECT_FALSE(RemoteService::session_token().isEmpty());
    EXPECT_TRUE(AppReach::currentMember()->activated);
    // One request for the refused try and one for the accepted one; a third would mean that the
    // app repeats a login by itself.
    EXPECT_EQ(server.requestsTo("auth/login", "POST").size(), 2u);
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));
    ASSERT_TRUE(settle());
    // The mark has to be there and say false; a screen opened without it would give no value and
    // fail.
    EXPECT_EQ(showProfile(), std::optional<bool>(false));
    // Goes one step back in the history, which shows what the landing put behind the project list.
    screens().addLastScreen();
    EXPECT_TRUE(until([&] { return currentScreen() == QStringLiteral("DashboardScreen"); }))
        << "the dashboard stands behind the project list";
}

TEST_F(AccountJourney, ASignInSendsAnUnconfirmedMemberToTheirCodeAndAnAskedForChangeToThePasswordScreen)
{
    struct Case
    {
        const char* name;
        const char* mobile; // the number on file; null: the account is confirmed
        bool new_password_required;
        const char* landing;
        const char* back; // where Back leads from the landing; null: not tried
    };
    // An empty number is not the same as null: "" is an unconfirmed account without a number,
    // which leads to SetMobileScreen with ActivationScreen behind it. The cases share one running
    // app, so each round opens the login screen anew, and a failed ASSERT in one round also ends
    // those after it.
    for (const Case& c :
        {Case{"unconfirmed with a number", "+44 7700 900123", false, "ActivationScreen", nullptr},
            Case{"unconfirmed without a number", "", false, "SetMobileScreen", "ActivationScreen"},
            Case{"asked to change the password", nullptr, true, "ChangePasswordScreen", nullptr}}) {
        // Adds the name of the case to each failure message of this round.
        SCOPED_TRACE(c.name);
        // A profile reply left over from the round before would send this one to the wrong screen.
        server.clearFaults();
        if (c.mobile) {
            // The stand-in server confirms its demo member; the profile says otherwise here.
            const QJsonObject profile{
                {"email", kMaya}, {"mobile", QString::fromUtf8(c.mobile)}, {"activated", false}};
            // Although its kind is Fail, the fault answers with status 200, so the app takes the
            // profile in the body for a good reply to its GET of users.
            server.addFault({quillory::demo::Fault::Kind::Fail, "GET", "users", 200,
                QJsonDocument(profile).toJson(QJsonDocument::Compact).toStdString(), {}, 1});
        }
        if (c.new_password_required) {
            // Here the condition is set on the app's side and not through a reply: the current
            // user carries the flag before LOGIN is tapped.
            auto member = platform::make<QuilloryUserData>();
            member->email = kMaya;
            member->new_password_required = true;
            AppReach::userController()->set_current_user(member);
        }
        open(QStringLiteral("LoginScreen"));
        auto login = shown<LoginScreen>(QStringLiteral("LoginScreen"));
        ASSERT_TRUE(login);
        fill(*login->itf1(), kMaya);
        fill(*login->itf2(), kMayasPassword);
        ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
        ASSERT_TRUE(until([&] { return currentScreen() == QLatin1String(c.landing); }))
            << currentScreen().toStdString();
        if (c.back) {
            ASSERT_TRUE(settle());
            // Only the case without a number names a screen behind its landing. From
            // SetMobileScreen the way back must lead to ActivationScreen.
            screens().addLastScreen();
            EXPECT_TRUE(until([&] { return currentScreen() == QLatin1String(c.back); }))
                << currentScreen().toStdString();
        }
        EXPECT_TRUE(settle());
    }
}
