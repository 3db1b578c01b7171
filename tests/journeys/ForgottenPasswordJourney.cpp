/*
 * Drives the forgotten-password form and compares three things: what the server received, what the
 * alert says, and whether the screen is locked afterwards. The tests that send something type into
 * the single e-mail field, tap the send button and wait until the app is idle before they read the
 * server's record. Where the login screen is put behind the form, a successful request leads back
 * to it, while a refused or failed one leaves the member on the form.
 */
#include "AccountJourney.h"

#include "app/screens/ForgotPasswordScreen.h"
#include "framework/display/components/InputTextFieldValidation.h"
#include "platform/native/NativeTextField.h"

using namespace journey;
using platform::Ref;
using testing_support::scene;

namespace {

const QString kDemoEmail = QString::fromStdString(quillory::demo::DemoServer::demoEmail());
const QString kSend = QStringLiteral("SEND RESET LINK");

// The screen and its field are looked up at every call, so a test never holds on to a view from an
// earlier screen.
class ForgottenPassword : public AccountJourney
{
protected:
    Ref<ForgotPasswordScreen> screen() const
    {
        return std::dynamic_pointer_cast<ForgotPasswordScreen>(form());
    }
    // Null when another screen is shown. The field can exist before its native field does, which
    // is why the two are checked separately below.
    Ref<InputTextField> email() const { return screen() ? screen()->itf1() : nullptr; }
    void replaceEmail(const QString& text)
    {
        // Emptied first, so that the new text replaces a stored address instead of joining it. The
        // native field must exist by now. With an empty text, the clearing is what counts.
        email()->native_field()->setText(QString());
        typeInto(email(), text);
    }
};

} // namespace

TEST_F(ForgottenPassword, TheStoredAddressIsFilledInAndTheLinkGoesToTheAddressAsEdited)
{
    // Signing in comes first because it leaves the address on the device; the test below without a
    // sign-in finds the field empty.
    signInAsDemoMember();
    openWith(QStringLiteral("ForgotPasswordScreen"), {QStringLiteral("LoginScreen")});
    EXPECT_EQ(email()->value(), kDemoEmail) << "a member who logged in here before finds the address";
    scene().saveScreenshot(QStringLiteral("forgot_password_filled"));

    replaceEmail(QStringLiteral("maya.l@quillory.example"));
    tap(kSend);
    waitUntilIdle();

    const auto sent = server.requestsTo("auth/forgot-password", "POST");
    // Exactly one request: a tap that sent the form twice would fail here.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(formField(sent[0], "email"), "maya.l@quillory.example");
    const auto message = alert();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->alert.title, QStringLiteral("Check your inbox"));
    EXPECT_TRUE(message->alert.message.contains(QStringLiteral("maya.l@quillory.example")))
        << message->alert.message.toStdString();
    EXPECT_EQ(currentScreen(), QStringLiteral("ForgotPasswordScreen")) << "the message is read here";
    // The screen stays locked while the message is open; closing the message is what leads back to
    // the login screen.
    EXPECT_TRUE(locked());

    closeAlert();
    EXPECT_TRUE(waitForScreen(QStringLiteral("LoginScreen")));
}

TEST_F(ForgottenPassword, AnAddressThatCannotBeSentIsMarkedAndSaysWhy)
{
    openWith(QStringLiteral("ForgotPasswordScreen"), {QStringLiteral("LoginScreen")});
    EXPECT_TRUE(email()->value().isEmpty()) << "nobody has logged in on this device";
    scene().saveScreenshot(QStringLiteral("forgot_password_empty"));

    struct Case
    {
        QString typed;
        QString message;
    };
    // Both cases run on the same open screen, so the second also shows that the form can be used
    // again after the first alert. "maya@quillory" has an @ but no dot in its domain.
    const std::vector<Case> cases{
        {QString(), QStringLiteral("Please enter your e-mail address.")},
        {QStringLiteral("maya@quillory"), QStringLiteral("That doesn't look like an e-mail address")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        replaceEmail(c.typed);
        tap(kSend);
        const auto open = alert();
        ASSERT_TRUE(open);
        EXPECT_EQ(open->alert.title, QStringLiteral("Error encountered"));
        EXPECT_TRUE(open->alert.message.startsWith(c.message)) << open->alert.message.toStdString();
        EXPECT_TRUE(marked(email()));
        if (c.typed.isEmpty())
            scene().saveScreenshot(QStringLiteral("forgot_password_alert"));
        closeAlert();
        EXPECT_FALSE(locked()) << "the screen unlocks when the alert closes";
        EXPECT_TRUE(email()->native_field()->visible());
    }
    // Checked once after the loop, so it covers both cases: neither input may reach the server.
    EXPECT_TRUE(server.requestsTo("auth/forgot-password").empty());
}

TEST_F(ForgottenPassword, ATapBeforeTheFieldIsReadyReportsCode100)
{
    openStillFading(QStringLiteral("ForgotPasswordScreen"));
    ASSERT_TRUE(screen());
    // The point of this test is the moment when the screen exists but its native field doesn't. If
    // the field were already there, the tap would test something else.
    ASSERT_FALSE(email()->native_field());
    ASSERT_TRUE(scene().tapText(kSend));
    settle(2);
    const auto open = alert();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->alert.message,
        QStringLiteral("The form is still getting ready. Please try again in a moment."));
}

TEST_F(ForgottenPassword, WithoutTheDialogServiceASuccessGoesBackWithoutAMessage)
{
    // Taken away before the screen opens. With no message to close, the way back to the login
    // screen must start by itself once the request succeeds.
    withoutDialogs();
    openWith(QStringLiteral("ForgotPasswordScreen"), {QStringLiteral("LoginScreen")});
    typeInto(email(), kDemoEmail);
    tap(kSend);
    waitUntilIdle();
    EXPECT_EQ(server.requestsTo("auth/forgot-password", "POST").size(), 1u);
    EXPECT_TRUE(waitForScreen(QStringLiteral("LoginScreen")));
}

TEST_F(ForgottenPassword, AFailedRequestKeepsTheAddressAndUnlocks)
{
    // The fault has to be in place before the tap. The text in the error body is the one the alert
    // must contain, so the member reads the server's own reason.
    server.addFault({quillory::demo::Fault::Kind::Fail, "POST", "auth/forgot-password", 503,
        R"({"error":{"message":"We could not send the link just now.","code":503}})"});
    openWith(QStringLiteral("ForgotPasswordScreen"), {QStringLiteral("LoginScreen")});
    typeInto(email(), kDemoEmail);
    tap(kSend);
    waitUntilIdle();
    const auto open = alert();
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->alert.message.contains(QStringLiteral("We could not send the link just now.")));
    closeAlert();
    EXPECT_EQ(currentScreen(), QStringLiteral("ForgotPasswordScreen"));
    EXPECT_FALSE(locked());
    // The typed address survives the failure, and with the screen unlocked the member can send it
    // again without retyping.
    EXPECT_EQ(email()->value(), kDemoEmail);
}
