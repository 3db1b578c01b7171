/*
 * Drives the change-password screen against a demo server, from the login that leads to it to the
 * screens the member reaches afterwards. The fixture marks the signed-in member's record, opens
 * the screen and fills its fields; the tests then submit, go back or block the request. They judge
 * the result in three places: what the server received, what the member object and its stored
 * record hold, and which screen, alert, toast or sound followed. Signing in comes first, because
 * the helpers work on the current member. How the member signed in decides whether the current
 * password is asked.
 */
#include "AccountJourney.h"

#include <QJsonDocument>

#include "app/controllers/AppReach.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/ChangePasswordScreen.h"
#include "app/screens/ForgotPasswordScreen.h"
#include "app/screens/MobileNumberScreens.h"
#include "framework/services/remote/RemoteService.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/NativeTextField.h"

using namespace journey;
using platform::Ref;
using testing_support::scene;

namespace {

const QString kCurrent = QString::fromStdString(quillory::demo::DemoServer::demoPassword());
const QString kNew = QStringLiteral("Moonrise-7");
const QString kSave = QStringLiteral("SAVE PASSWORD");

class PasswordChange : public AccountJourney
{
protected:
    // The stored record asks for a new password, as the server's tools leave it.
    void requireNewPassword()
    {
        // The flag is set in memory and then saved, so both copies start as true. A later false in
        // the stored record therefore proves that the app wrote the change back.
        member()->new_password_required = true;
        member()->saveToLocalData();
    }
    void openChangePassword()
    {
        requireNewPassword();
        openWith(QStringLiteral("ChangePasswordScreen"),
            {QStringLiteral("WelcomeScreen"), QStringLiteral("LoginScreen")});
        ASSERT_TRUE(screen());
    }
    // Null when the form on show is of another type. The field helpers below ask for the screen on
    // each call, so they follow a newly opened screen but need one to be open.
    Ref<ChangePasswordScreen> screen() const
    {
        return std::dynamic_pointer_cast<ChangePasswordScreen>(form());
    }
    Ref<InputTextField> newPassword() const { return screen()->itf1(); }
    Ref<InputTextField> confirmation() const { return screen()->itf2(); }
    // Null when the screen has no third field, which is the case after a login with a typed
    // password. Tests check it before they fill it.
    Ref<InputTextField> current() const { return screen()->itf3(); }
    void fill(const Ref<InputTextField>& field, const QString& text)
    {
        // Back to its placeholder, as a field the member has not typed into shows.
        field->native_field()->setText(field->default_text());
        // An empty text stops at the reset above, which is how a test leaves a field blank. Text
        // from an earlier case is gone by then too.
        if (!text.isEmpty())
            typeInto(field, text);
    }
    // The app can sign in with this password.
    bool signsInWith(const QString& password)
    {
        // Two flags, because the wait has to end on either outcome: success sets both, failure
        // sets done and leaves ok false.
        bool done = false;
        bool ok = false;
        // The callbacks write to done and ok by reference. The owner they are tied to is declared
        // after those two, so this function lets go of it before they disappear.
        const auto owner = platform::make<framework_test::Owner>();
        ServiceFlow::executeFlow(ServiceFlowMap::LOGIN, platform::guarded(owner, [&] { done = ok = true; }),
            platform::guarded(owner, [&] { done = true; }),
            BuildArguments::of(QString::fromStdString(quillory::demo::DemoServer::demoEmail()), password));
        // Each check also runs a frame, so the app keeps moving while the test waits for the
        // answer.
        framework_test::runUntil([&] {
            frame();
            return done;
        });
        waitUntilIdle();
        // A refused login can leave an alert open; it is closed here so that the next step doesn't
        // start behind it.
        if (alert())
            closeAlert();
        return ok;
    }
    // The member entered the app: the demo member has projects, so the project list with
    // the dashboard behind it.
    void expectLanded()
    {
        EXPECT_TRUE(waitForScreen(QStringLiteral("ProjectListScreen")));
        EXPECT_TRUE(history().contains(QStringLiteral("DashboardScreen")));
    }
};

} // namespace

TEST_F(PasswordChange, AfterALoginTheNewPasswordTwiceAndGoChangeItAndTheAppNoLongerAsks)
{
    signInAsDemoMember();
    openChangePassword();
    EXPECT_FALSE(current()) << "the password typed at login is still in memory";
    EXPECT_EQ(newPassword()->native_field()->returnKeyLabel(), platform::ReturnKeyLabel::Next);
    EXPECT_EQ(confirmation()->native_field()->returnKeyLabel(), platform::ReturnKeyLabel::Go);
    scene().saveScreenshot(QStringLiteral("change_password_empty"));

    fill(newPassword(), kNew);
    fill(confirmation(), kNew);
    scene().saveScreenshot(QStringLiteral("change_password_filled"));
    // Submits through the keyboard's Go key; the other tests that send the form tap the button
    // instead.
    confirmation()->native_field()->returnPressed.emit();
    settle(5);
    waitUntilIdle();

    const auto sent = server.requestsTo("users", "PUT");
    // Fatal on purpose: the lines below read sent[0], which exists only if a request was made.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(formField(sent[0], "password"), kNew.toStdString());
    // Nobody typed the old password on this screen, so it has to come from the one kept in memory
    // since the login.
    EXPECT_EQ(formField(sent[0], "password_old"), kCurrent.toStdString());
    EXPECT_EQ(formField(sent[0], "email"), quillory::demo::DemoServer::demoEmail());
    // The namespace is spelled out because the local variable sent hides the helper of the same
    // name.
    EXPECT_TRUE(journey::sent(sent[0], "mobile"));

    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Success!")});
    EXPECT_EQ(soundsPlayed, QStringList{QStringLiteral("twinkle.mp3")});
    EXPECT_EQ(member()->password(), kNew);
    // Left set, the change would be demanded again at every start.
    EXPECT_FALSE(member()->new_password_required);
    const QJsonObject stored = storedRecord();
    EXPECT_EQ(stored.value("new_password_required"), QJsonValue(false));
    // Searches the whole text of the record rather than one key, so the password is found under
    // whatever name it was stored. It holds no character that JSON escapes, so a plain search is
    // enough.
    EXPECT_FALSE(QJsonDocument(stored).toJson().contains(kNew.toUtf8()))
        << "the password never reaches the file";
    expectLanded();

    // Both checks are needed: the first shows that the server took the new password, the second
    // that it replaced the old one.
    EXPECT_TRUE(signsInWith(kNew));
    EXPECT_FALSE(signsInWith(kCurrent));
}

TEST_F(PasswordChange, AfterAnAutomaticLoginTheCurrentPasswordIsAskedFirstAndSent)
{
    signInAutomatically();
    openChangePassword();
    ASSERT_TRUE(current());
    // A smaller y is higher up, so the current password stands on top although it comes last in
    // the keyboard order.
    EXPECT_LT(current()->y(), newPassword()->y());
    EXPECT_LT(newPassword()->y(), confirmation()->y());
    // Attached after the other two, so the confirmation leads on to it.
    EXPECT_EQ(confirmation()->native_field()->returnKeyLabel(), platform::ReturnKeyLabel::Next);
    EXPECT_EQ(current()->native_field()->returnKeyLabel(), platform::ReturnKeyLabel::Go);

    fill(current(), kCurrent);
    fill(newPassword(), kNew);
    fill(confirmation(), kNew);
    tap(kSave);
    waitUntilIdle();

    const auto sent = server.requestsTo("users", "PUT");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(formField(sent[0], "password_old"), kCurrent.toStdString());
    EXPECT_EQ(formField(sent[0], "password"), kNew.toStdString());
    EXPECT_FALSE(member()->new_password_required);
    expectLanded();
}

TEST_F(PasswordChange, TheFirstFieldThatFailsIsTheOneMarkedAndNamed)
{
    signInAutomatically();
    openChangePassword();
    struct Case
    {
        QString current, fresh, confirmation;
        QString message;
        // Uses the order of the fields vector in the loop below; the two have to change together.
        int markedField; // 0 current, 1 new, 2 confirmation
    };
    // Each row breaks one rule first. "Moon7" twice matches but has five characters, so the length
    // rule answers. "Moonrise-8" is long enough but differs from "Moonrise-7". In the last row the
    // empty confirmation differs as well, yet the message about empty fields is expected, so that
    // check has to come before the comparison.
    const std::vector<Case> cases{
        {QString(), kNew, kNew, QStringLiteral("Please fill in every password field."), 0},
        {kCurrent, QStringLiteral("Moon7"), QStringLiteral("Moon7"),
            QStringLiteral("Your password needs at least six characters."), 1},
        {kCurrent, kNew, QStringLiteral("Moonrise-8"), QStringLiteral("The two new passwords don't match."),
            2},
        {kCurrent, kNew, QString(), QStringLiteral("Please fill in every password field."), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        fill(current(), c.current);
        fill(newPassword(), c.fresh);
        fill(confirmation(), c.confirmation);
        // A field checks itself as it loses the focus; what counts here is the screen's check.
        confirmation()->removeFocus();
        settle(2);
        // Wipes marks left by the fields' own checks, after the frames above gave those time to
        // run. Otherwise an old mark could pass for one set by the save.
        InputTextField::clearAllErrors();
        tap(kSave);
        ASSERT_TRUE(alert());
        EXPECT_TRUE(alert()->alert.message.startsWith(c.message)) << alert()->alert.message.toStdString();
        const std::vector<Ref<InputTextField>> fields{current(), newPassword(), confirmation()};
        // Compares all three fields, so a second mark fails the test just as a missing one does.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(marked(fields[i]), i == c.markedField) << "field " << i;
        if (c.markedField == 2)
            scene().saveScreenshot(QStringLiteral("change_password_alert"));
        closeAlert();
        EXPECT_FALSE(locked());
    }
    // Looked at after all the cases: none of them may have reached the server.
    EXPECT_TRUE(server.requestsTo("users", "PUT").empty());
}

TEST_F(PasswordChange, AWrongCurrentPasswordChangesNothingAndTheFormStaysFilled)
{
    signInAutomatically();
    openChangePassword();
    // Filled in and followed by two matching new passwords, so the form passes the rules tried
    // above and the current password itself is what gets refused.
    fill(current(), QStringLiteral("Sunset-41"));
    fill(newPassword(), kNew);
    fill(confirmation(), kNew);
    tap(kSave);
    waitUntilIdle();
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->alert.message.contains(QStringLiteral("Your current password isn't right.")));
    closeAlert();
    EXPECT_EQ(currentScreen(), QStringLiteral("ChangePasswordScreen"));
    EXPECT_FALSE(locked());
    EXPECT_EQ(newPassword()->value(), kNew);
    // After an automatic login no password is in memory, and a refused change must not put one
    // there.
    EXPECT_TRUE(member()->password().isEmpty());
    EXPECT_TRUE(member()->new_password_required);
}

TEST_F(PasswordChange, WithoutTheDialogServiceTheMemberEntersWithoutToastOrSound)
{
    signInAsDemoMember();
    withoutDialogs();
    openChangePassword();
    fill(newPassword(), kNew);
    fill(confirmation(), kNew);
    tap(kSave);
    waitUntilIdle();
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_TRUE(soundsPlayed.isEmpty());
    // The change itself must not depend on the toast: the flag is cleared and the member lands
    // without it.
    EXPECT_FALSE(member()->new_password_required);
    expectLanded();
}

TEST_F(PasswordChange, BackSignsTheMemberOutAndLeadsToTheWelcomeScreenWhateverTheServerSays)
{
    for (const bool serverFails : {false, true}) {
        SCOPED_TRACE(serverFails ? "the logout fails" : "the logout succeeds");
        // Signs in again on each pass, because the pass before ended signed out.
        signInAsDemoMember();
        if (serverFails)
            server.addFault({quillory::demo::Fault::Kind::Fail, "POST", "auth/logout", 500, {}, {}, 1});
        openChangePassword();
        platform::AppLifecycle::instance().pressBack();
        settle(5);
        waitUntilIdle();
        EXPECT_EQ(server.requestsTo("auth/logout", "POST").size(), 1u);
        EXPECT_TRUE(waitForScreen(QStringLiteral("WelcomeScreen")));
        // Expected on both passes: the app drops its session even when the server answers the
        // logout with an error.
        EXPECT_TRUE(RemoteService::session_token().isEmpty());
        EXPECT_TRUE(member()->new_password_required) << "the record stays for the next login";
    }
}

// A form locks itself before its flow starts; a flow that cannot start (another request
// in flight) never calls back, so the form must unlock at once.
TEST_F(PasswordChange, EveryFormUnlocksWhenItsFlowCannotStart)
{
    signInAsDemoMember();
    requireNewPassword();
    struct Case
    {
        QString screen;
        QString button;
        // Runs once the screen is open, since it looks up the fields of the form on show.
        std::function<void()> fillIn;
    };
    const std::vector<Case> cases{
        {QStringLiteral("ForgotPasswordScreen"), QStringLiteral("SEND RESET LINK"), [] {}},
        {QStringLiteral("ChangeMobileScreen"), QStringLiteral("UPDATE NUMBER"),
            [this] {
                typeInto(std::dynamic_pointer_cast<MobileNumberScreen>(form())->itf1(), "0412 345 678");
            }},
        {QStringLiteral("SetMobileScreen"), QStringLiteral("SEND MY CODE"),
            [this] {
                typeInto(std::dynamic_pointer_cast<MobileNumberScreen>(form())->itf1(), "0412 345 678");
                // Waits a little longer than kPollFrames, so the screen's polling has had its turn
                // before the button is tapped.
                settle(SetMobileScreen::kPollFrames + 3);
            }},
        {QStringLiteral("ChangePasswordScreen"), kSave,
            [this] {
                fill(newPassword(), kNew);
                fill(confirmation(), kNew);
            }},
    };
    // Holds back the profile answer for 1.5 seconds, which keeps that request in flight while the
    // button is tapped.
    server.addFault(
        {quillory::demo::Fault::Kind::Stall, "GET", "users", 500, {}, std::chrono::milliseconds(1500)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        openWith(c.screen, {QStringLiteral("LoginScreen")});
        c.fillIn();
        server.clearRequests();
        const auto owner = platform::make<framework_test::Owner>();
        // If this request didn't start, the tap would find the way free and the case would prove
        // nothing.
        ASSERT_TRUE(ServiceFlow::executeFlow(ServiceFlowMap::GET_PROFILE)) << "a request in flight";
        tap(c.button);
        // Checked before waiting for idle: the unlock has to come from the refusal, not from the
        // end of the stalled request.
        EXPECT_FALSE(locked()) << "the refused flow leaves the screen usable";
        for (const auto& field : form()->inputs())
            EXPECT_TRUE(field->native_field()->visible());
        EXPECT_EQ(currentScreen(), c.screen);
        // Lets the stalled request finish, so the next case starts its own and a form request sent
        // late would still show up below.
        waitUntilIdle();
        EXPECT_TRUE(server.requestsTo("users", "PUT").empty());
        EXPECT_TRUE(server.requestsTo("auth/forgot-password").empty());
    }
}
