// The walk's stops before sign-in, the sign-in itself, the member's own screens and the
// menu with its logout.
#include "Walk.h"

#include "WalkSupport.h"
#include "app/screens/LoginScreen.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/menu/OrvelMenu.h"
#include "platform/native/NativeTextField.h"

using namespace platform;

namespace shots {

void Walk::signedOut()
{
    if (go(QStringLiteral("Why join?"), QStringLiteral("WhyJoinScreen")))
        shot(QStringLiteral("03-why-join"));
    if (open(QStringLiteral("RegisterScreen")))
        shot(QStringLiteral("04-register"));
    if (open(QStringLiteral("ForgotPasswordScreen")))
        shot(QStringLiteral("05-forgot-password"));
    if (open(QStringLiteral("ContactScreen")))
        shot(QStringLiteral("06-contact-signed-out"));
    if (open(QStringLiteral("ActivationScreen")))
        shot(QStringLiteral("10-activation"));
    // The "Login" label is looked for on the welcome screen, so the walk returns there from the
    // activation stop first.
    open(QStringLiteral("WelcomeScreen"));
    if (!go(QStringLiteral("Login"), QStringLiteral("LoginScreen")))
        return;
    shot(QStringLiteral("07-login"));
    // A wrong password: the server's refusal in an alert.
    if (const auto login = std::dynamic_pointer_cast<LoginScreen>(manager()->getCurrentScreen())) {
        // type() sends its keys to the window and not to a field, so the field must have the focus
        // before each call.
        login->itf1()->assignFocus();
        type(options_.email);
        login->itf2()->assignFocus();
        type(QStringLiteral("not-my-password"));
        pause(200);
        shot(QStringLiteral("08-login-filled"));
        // findText() tries the exact case first, so the button's "LOGIN" is preferred to a "Login"
        // elsewhere on the screen.
        tapText(QStringLiteral("LOGIN"));
        pause(2500);
        shot(QStringLiteral("09-alert-wrong-password"));
        // Return answers the alert, so that it no longer lies over the login screen when signIn()
        // goes on there.
        key(Qt::Key_Return);
        pause(500);
    }
}

// Reports no result itself; run() asks signedIn() afterwards. After a refused sign-in the wait
// below runs its full 20 s and the remaining steps still run.
void Walk::signIn()
{
    open(QStringLiteral("LoginScreen"));
    const auto login = std::dynamic_pointer_cast<LoginScreen>(manager()->getCurrentScreen());
    if (!login)
        return;
    for (const auto& [field, text] :
        {std::pair{login->itf1(), options_.email}, {login->itf2(), options_.password}}) {
        // After signedOut() the login screen is usually still up, and open() does not build it
        // anew. The fields can then hold the refused attempt, and the typed text would be added to
        // it.
        if (const auto& native = field->native_field())
            native->setText(QString());
        field->assignFocus();
        type(text);
    }
    tapText(QStringLiteral("LOGIN"));
    // A member with projects lands on their list, one without on the dashboard.
    waitFor([&] { return signedIn(); }, 20000);
    settle();
    // The first landing asks whether the app may send notifications.
    pause(1500);
    shot(QStringLiteral("19-alert-notifications"));
    key(Qt::Key_Return);
    pause(500);
    // Settled a second time because a tour or a celebration can come up during the pauses above.
    settle();
}

// The profile is the way into this group, so when it cannot be opened the whole group is passed
// over.
void Walk::member()
{
    if (!open(QStringLiteral("ProfileScreen")))
        return;
    shot(QStringLiteral("60-profile"));
    if (go(QStringLiteral("Your details"), QStringLiteral("EditProfileScreen")))
        shot(QStringLiteral("61-edit-profile"));
    open(QStringLiteral("ProfileScreen"));
    // Here only the label is known and no screen name to wait for, so settle() does the waiting;
    // without the label there is no picture.
    if (tapText(QStringLiteral("Settings"))) {
        settle();
        shot(QStringLiteral("62-settings"));
    }
    if (open(QStringLiteral("SocialConnectorsScreen")))
        shot(QStringLiteral("63-social-connections"));
    if (open(QStringLiteral("ChangePasswordScreen")))
        shot(QStringLiteral("64-change-password"));
    if (open(QStringLiteral("ChangeMobileScreen")))
        shot(QStringLiteral("65-change-mobile"));
    if (open(QStringLiteral("SetMobileScreen")))
        shot(QStringLiteral("66-set-mobile"));
    if (open(QStringLiteral("AchievementsScreen")))
        shot(QStringLiteral("67-achievements"));
}

// Called last by run(), since the tap on "Sign out" can end the session that the other stops need.
void Walk::menuAndLogout()
{
    open(QStringLiteral("ProjectListScreen"));
    const auto menu = manager()->getMenu();
    if (!menu) {
        miss(QStringLiteral("90-menu"), QStringLiteral("the screen has no menu"));
        return;
    }
    bool opened = false;
    // The callback sets a local variable by reference; the wait below gives it up to 8 s to do so.
    menu->openMenu(platform::detached([&opened] { opened = true; }));
    waitFor([&] { return opened; });
    pause(600);
    shot(QStringLiteral("90-menu"));
    // "Sign out" is the menu's last entry, below the window's edge on a phone: the menu is
    // dragged up first.
    const auto& s = Engine::instance().stage();
    // On a stage of 360 x 640 the finger goes from (72, 576) to (72, 192), which is 384 up.
    drag(QPointF(s.stageWidth() * 0.2, s.stageHeight() * 0.9),
        QPointF(s.stageWidth() * 0.2, s.stageHeight() * 0.3));
    // The drag is a flick, so the menu may glide on after it. tapText() reads the position once
    // and then taps there, so the text has to be at rest by then.
    pause(800);
    if (tapText(QStringLiteral("Sign out"))) {
        pause(1200);
        shot(QStringLiteral("91-logout"));
    } else {
        miss(QStringLiteral("91-logout"), QStringLiteral("no \"Sign out\" in the menu"));
    }
    closeOverlays();
}

} // namespace shots
