/*
 * Drives the two mobile number screens, ChangeMobileScreen and SetMobileScreen, against the test
 * server, from a newly registered member to the request, the alerts and the screen history that
 * follow. Each test begins with join(), because the screens work on a signed-in member who is not
 * activated, and because it empties the request log and console that later checks read. A test
 * then opens a screen, fills the field with typeInto() or enter(), taps a button and compares what
 * the server received with what the app shows and keeps.
 */
#include "AccountJourney.h"

#include "app/controllers/AppReach.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/MobileNumberScreens.h"
#include "platform/native/NativeTextField.h"

using namespace journey;
using platform::Ref;
using testing_support::scene;

namespace {

const QString kNewMember = QStringLiteral("jonas.berg@example.org");
// The leading 0 matters: the test without a number on file looks for "Number on file: 0" to prove
// that this number is gone.
const QString kFirstNumber = QStringLiteral("0401 555 123");

class MobileNumber : public AccountJourney
{
protected:
    // A member who has just joined: signed in, not activated, with the number given then.
    void join()
    {
        // Both callbacks set this one flag, so the wait below ends whichever of them runs. The
        // member checks after it decide whether joining worked.
        bool done = false;
        const auto owner = platform::make<framework_test::Owner>();
        ServiceFlow::executeFlow(ServiceFlowMap::REGISTER, platform::guarded(owner, [&] { done = true; }),
            platform::guarded(owner, [&] { done = true; }),
            BuildArguments::of(kNewMember, QStringLiteral("Harbour-77"), kFirstNumber));
        ASSERT_TRUE(framework_test::runUntil([&] {
            frame();
            return done;
        }));
        waitUntilIdle();
        ASSERT_TRUE(AppReach::currentMember());
        ASSERT_FALSE(AppReach::currentMember()->activated);
        // Requests and console lines up to here belong to joining. With them gone, a test can
        // expect exactly one PUT, and consoleHas() finds only what came afterwards.
        server.clearRequests();
        console.clear();
    }
    // Looked up afresh on each call, so it follows screen changes. It is null while the form is of
    // another type.
    Ref<MobileNumberScreen> screen() const { return std::dynamic_pointer_cast<MobileNumberScreen>(form()); }
    Ref<InputTextField> phone() const { return screen() ? screen()->itf1() : nullptr; }
    // Null unless the form is a SetMobileScreen, so the ChangeMobileScreen tests tap their button
    // by its label instead.
    Ref<OrvelButton> submit() const
    {
        const auto view = std::dynamic_pointer_cast<SetMobileScreen>(form());
        return view ? view->submitButton() : nullptr;
    }
    // The number stands in the field when the next poll looks.
    void enter(const QString& number)
    {
        // Writes straight into the native field, so the wait below is what lets the screen notice
        // the text. It needs a number screen to be open, as phone() is not checked for null.
        phone()->native_field()->setText(number);
        settle(SetMobileScreen::kPollFrames + 3);
    }
    bool consoleHas(const std::string& text) const
    {
        for (const auto& line : console)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Compares beginnings only, so a label matches whatever follows it, including nothing.
    bool showsTextStarting(const QString& start) const
    {
        for (const auto& shown : scene().texts())
            if (shown.text.startsWith(start))
                return true;
        return false;
    }
};

} // namespace

TEST_F(MobileNumber, ANewNumberGoesToTheServerAndTheCodeIsSentThereThenTheMemberIsBackAtActivation)
{
    join();
    openWith(QStringLiteral("ChangeMobileScreen"),
        {QStringLiteral("LoginScreen"), QStringLiteral("ActivationScreen")});
    EXPECT_TRUE(showsTextStarting(QStringLiteral("Number on file: ") + kFirstNumber));
    scene().saveScreenshot(QStringLiteral("change_mobile_empty"));

    typeInto(phone(), QStringLiteral("+46 70 123 45 67"));
    scene().saveScreenshot(QStringLiteral("change_mobile_filled"));
    tap(QStringLiteral("UPDATE NUMBER"));
    waitUntilIdle();

    const auto sent = server.requestsTo("users", "PUT");
    ASSERT_EQ(sent.size(), 1u);
    // The number travels as typed, with its plus sign and spaces.
    EXPECT_EQ(formField(sent[0], "mobile"), "+46 70 123 45 67");
    EXPECT_EQ(formField(sent[0], "email"), kNewMember.toStdString());
    for (const char* other : {"password", "password_old", "first_name", "post_code"})
        EXPECT_FALSE(journey::sent(sent[0], other)) << other;
    EXPECT_TRUE(consoleHas("(+46 70 123 45 67)")) << "a new code went to the new number";
    // The new number has to reach both the member in memory and the stored record, so each is
    // checked.
    EXPECT_EQ(AppReach::currentMember()->mobile_phone, QStringLiteral("+46 70 123 45 67"));
    EXPECT_EQ(storedRecord().value("mobile_phone").toString(), QStringLiteral("+46 70 123 45 67"));
    EXPECT_TRUE(waitForScreen(QStringLiteral("ActivationScreen")));
}

TEST_F(MobileNumber, ChangingWithoutANumberOnFileLeavesItsPlaceEmpty)
{
    join();
    // Cleared after joining and before the screen opens, so the screen is built for a member
    // without a number.
    AppReach::currentMember()->mobile_phone.clear();
    openWith(QStringLiteral("ChangeMobileScreen"), {QStringLiteral("ActivationScreen")});
    EXPECT_TRUE(showsTextStarting(QStringLiteral("Number on file:")));
    // The check above would also pass with the old number still shown, since it tests only the
    // start of the text. This one rules out a number beginning with 0.
    EXPECT_FALSE(showsTextStarting(QStringLiteral("Number on file: 0")));
}

TEST_F(MobileNumber, ANumberWithLettersIsMarkedAndATapBeforeTheFieldIsReadyReportsCode100)
{
    join();
    // Opened without waiting for the fade to end, so that the tap comes while the field is not
    // ready yet.
    openStillFading(QStringLiteral("ChangeMobileScreen"));
    ASSERT_TRUE(scene().tapText(QStringLiteral("UPDATE NUMBER")));
    settle(2);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alert.message,
        QStringLiteral("The form is still getting ready. Please try again in a moment."));
    closeAlert();
    ASSERT_TRUE(waitForScreen(QStringLiteral("ChangeMobileScreen")));

    typeInto(phone(), QStringLiteral("0401 CALL ME"));
    tap(QStringLiteral("UPDATE NUMBER"));
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->alert.message.startsWith(QStringLiteral("A mobile number can hold digits")));
    EXPECT_TRUE(marked(phone()));
    scene().saveScreenshot(QStringLiteral("change_mobile_alert"));
    closeAlert();
    // Covers both taps: neither the early one nor the one with letters may send a request.
    EXPECT_TRUE(server.requestsTo("users", "PUT").empty());
}

TEST_F(MobileNumber, TheSetMobileButtonWaitsForTenDigits)
{
    join();
    openWith(QStringLiteral("SetMobileScreen"),
        {QStringLiteral("LoginScreen"), QStringLiteral("ActivationScreen")});
    ASSERT_TRUE(submit());
    EXPECT_TRUE(submit()->isDisabled());
    EXPECT_DOUBLE_EQ(submit()->alpha(), 0.25) << "it starts faded";
    scene().saveScreenshot(QStringLiteral("set_mobile_empty"));

    // One row of the table: the text put in the field and the button state expected after the
    // poll. Ten digits are a minimum and punctuation does not count: "(04) 1234-5678" has ten and
    // enables, "+61 412 345 678" has eleven and enables, while "04123a45678" has ten but is
    // refused for its letter. The order of rows matters, because "+(61) ( ) 123456", well formed
    // but too short, keeps the button enabled after a good number and disabled after an empty
    // field.
    struct Step
    {
        QString typed;
        bool enabled;
    };
    // Each step starts from where the one before left the button.
    const std::vector<Step> steps{
        {QStringLiteral("041234567"), false},
        {QStringLiteral("0412345678"), true},
        {QStringLiteral("+(61) ( ) 123456"), true}, // well formed, six digits: left as it was
        {QString(), false},
        {QStringLiteral("+(61) ( ) 123456"), false},
        {QStringLiteral("(04) 1234-5678"), true},
        {QStringLiteral("04123a45678"), false},
        {QStringLiteral("+61 412 345 678"), true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed.toStdString());
        enter(step.typed);
        EXPECT_EQ(!submit()->isDisabled(), step.enabled);
        EXPECT_DOUBLE_EQ(submit()->alpha(), step.enabled ? 1.0 : 0.25);
    }
    // Typed by hand, as a member would: the number shows in the text colour.
    enter(QString());
    typeInto(phone(), QStringLiteral("+61 412 345 678"));
    // typeInto() is used here instead of enter(), so the wait for the next poll has to be written
    // out.
    settle(SetMobileScreen::kPollFrames + 3);
    EXPECT_FALSE(submit()->isDisabled());
    scene().saveScreenshot(QStringLiteral("set_mobile_filled"));
}

TEST_F(MobileNumber, ASetNumberLeadsToActivationWithLoginAndWelcomeBehindIt)
{
    join();
    openWith(QStringLiteral("SetMobileScreen"),
        {QStringLiteral("LoginScreen"), QStringLiteral("ActivationScreen")});
    // A request that takes its time: the poll does not hold the button down meanwhile.
    server.addFault(
        {quillory::demo::Fault::Kind::Stall, "PUT", "users", 500, {}, std::chrono::milliseconds(1500), 1});
    enter(QStringLiteral("0412 345 678"));
    ASSERT_FALSE(submit()->isDisabled());
    ASSERT_TRUE(scene().tapText(QStringLiteral("SEND MY CODE")));
    // Two frames are meant to fall before the next poll, so the lock set by the tap can still be
    // seen.
    settle(2);
    EXPECT_TRUE(submit()->isDisabled()) << "locked while the number is sent";
    settle(SetMobileScreen::kPollFrames + 3);
    EXPECT_FALSE(submit()->isDisabled()) << "the poll gives the button back for a good number";
    ASSERT_TRUE(waitForScreen(QStringLiteral("ActivationScreen")));
    const auto sent = server.requestsTo("users", "PUT");
    // The button came back while the request was stalled, yet only one PUT may have gone out.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(formField(sent[0], "mobile"), "0412 345 678");
    EXPECT_TRUE(consoleHas("(0412 345 678)"));
    // The list ends with the screen shown, so the entry before it, LoginScreen, is where one step
    // back leads.
    EXPECT_EQ(history(),
        (QStringList{QStringLiteral("SetMobileScreen"), QStringLiteral("WelcomeScreen"),
            QStringLiteral("LoginScreen"), QStringLiteral("ActivationScreen")}));

    manager().addLastScreen();
    EXPECT_TRUE(waitForScreen(QStringLiteral("LoginScreen")))
        << "Back never leads to the set-mobile screen again";
}

TEST_F(MobileNumber, AFailedNumberKeepsTheHistoryAndTheTypedNumber)
{
    join();
    openWith(QStringLiteral("SetMobileScreen"),
        {QStringLiteral("LoginScreen"), QStringLiteral("ActivationScreen")});
    server.addFault({quillory::demo::Fault::Kind::Fail, "PUT", "users", 422,
        R"({"error":{"message":"That number is already on another account.","code":12}})"});
    // Taken before the tap, so that the comparison below shows the refused number added or removed
    // no screen.
    const QStringList before = history();
    enter(QStringLiteral("0412 345 678"));
    tap(QStringLiteral("SEND MY CODE"));
    waitUntilIdle();
    ASSERT_TRUE(alert());
    EXPECT_TRUE(
        alert()->alert.message.contains(QStringLiteral("That number is already on another account.")));
    closeAlert();
    EXPECT_EQ(currentScreen(), QStringLiteral("SetMobileScreen"));
    EXPECT_EQ(history(), before);
    EXPECT_EQ(phone()->value(), QStringLiteral("0412 345 678"));
    EXPECT_FALSE(submit()->isDisabled());
}
