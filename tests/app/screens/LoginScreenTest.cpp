// The login screen and the account form recipe it shares: the checks of its fields and
// their alert, the lock while a flow runs or a screen is asked for, the sign-out whenever it
// shows, the stored e-mail, the slide-in, and a flow that cannot start or that the end of a
// session stops.
#include "AppJourney.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

#include "app/controllers/AppReach.h"
#include "app/controllers/ProjectController.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/LoginScreen.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/FrameClip.h"

using namespace journeys;
using platform::Ref;
using testing_support::scene;

namespace {

const QString kMaya = QString::fromStdString(quillory::demo::DemoServer::demoEmail());

// Opens the login form through the shared journey support and reads its state from the outside:
// the lock from a footer button, and the expected wording from the language file.
class LoginScreenTest : public AppJourney
{
protected:
    // The default transition "none" leaves out the slide, so the form can be filled at once. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    Ref<LoginScreen> login(const QStringList& transitions = {QStringLiteral("none")})
    {
        open(QStringLiteral("LoginScreen"), transitions);
        auto view = std::dynamic_pointer_cast<LoginScreen>(currentView());
        EXPECT_TRUE(view && view->itf1() && view->itf2());
        return view;
    }
    static QString text(const char* id) { return Language::getField(QStringLiteral("LoginScreen"), id); }
    // The first footer button stands for the whole form: when it is disabled, the form counts as
    // locked.
    static bool locked(const LoginScreen& view) { return view.footerButtons().front()->isDisabled(); }
};

// The mark is read from the picture, not from a flag: the field's first child must be a frame clip
// standing on frame 1. A first child of another kind counts as unmarked.
bool marked(const InputTextField& field)
{
    const auto background = std::dynamic_pointer_cast<platform::FrameClip>(field.childAt(0));
    return background && background->currentFrame() == 1;
}

// One set of inputs with the text id of the alert it must raise and the fields that must be marked
// while that alert is open.
struct Check
{
    const char* name;
    QString email;
    QString password;
    const char* message;
    bool emailMarked;
    bool passwordMarked;
};

} // namespace

TEST_F(LoginScreenTest, EachCheckOfTheFieldsShowsItsAlertMarksItsFieldsAndUnlocksAfterOK)
{
    // The first three cases share one message but differ in their marks. A missing password is
    // marked when the e-mail is missing too, but with a good e-mail neither field is.
    // "maya@quillory" has an @ but no dot after it, and gets the message for a malformed address.
    const Check checks[] = {
        {"both empty", {}, {}, "error101", true, true},
        {"no e-mail", {}, QStringLiteral("secret"), "error101", true, false},
        {"no password", kMaya, {}, "error101", false, false},
        {"malformed e-mail", QStringLiteral("maya@quillory"), {}, "error103", true, false},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.name);
        const auto view = login();
        fill(*view->itf1(), check.email);
        fill(*view->itf2(), check.password);
        ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
        EXPECT_EQ(awaitAlert(), text(check.message));
        EXPECT_EQ(alert()->alert.title, QStringLiteral("Error encountered"));
        // The lock is read on both sides of closeAlert: the form has to stay locked while the
        // alert is open, and be free again once it is answered.
        EXPECT_TRUE(locked(*view));
        EXPECT_EQ(marked(*view->itf1()), check.emailMarked);
        EXPECT_EQ(marked(*view->itf2()), check.passwordMarked);
        if (check.emailMarked || check.passwordMarked)
            scene().saveScreenshot(QStringLiteral("LoginScreen-alert"));
        closeAlert();
        EXPECT_FALSE(locked(*view));
        // The checks run in the app, so a form that fails one must not reach the server at all.
        EXPECT_TRUE(server.requestsTo("auth/login").empty());
        // Moving to another screen makes the next pass open the login form anew, without the marks
        // and text of this one.
        screens().addScreenByName(QStringLiteral("RegisterScreen"), QStringList{QStringLiteral("none")});
        ASSERT_TRUE(settle());
    }
}

TEST_F(LoginScreenTest, AOneCharacterPasswordIsLeftForTheServerToJudge)
{
    const auto view = login();
    fill(*view->itf1(), kMaya);
    fill(*view->itf2(), QStringLiteral("x"));
    scene().saveScreenshot(QStringLiteral("LoginScreen-filled"));
    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    // The request leaves some time after the tap, so the test waits for the server to see it and
    // then makes sure that there was exactly one.
    ASSERT_TRUE(until([&] { return !server.requestsTo("auth/login", "POST").empty(); }));
    const auto sent = server.requestsTo("auth/login", "POST");
    ASSERT_EQ(sent.size(), 1u);
    // The form keys are matched as they are sent: "Password" with a capital, and "username", which
    // carries the e-mail.
    EXPECT_EQ(sent[0].form.find("Password")->second, "x");
    EXPECT_EQ(sent[0].form.find("username")->second, kMaya.toStdString());
}

TEST_F(LoginScreenTest, ShowingItSignsTheDeviceOutAndAReturningMemberFindsTheirEmail)
{
    // A session token and a project are planted first, so that finding both gone afterwards can be
    // put down to the screen being shown.
    RemoteService::set_session_token(QStringLiteral("token-of-yesterday"));
    projects->importFromAPI(
        QJsonObject{{"new_projects", QJsonArray{QJsonObject{{"id", 7}, {"name", "Fernhill Coffee"}}}}});
    // Without this check, a failed import would make the later count of zero pass for the wrong
    // reason.
    ASSERT_EQ(projects->getTotalProjects(), 1);

    auto view = login();
    EXPECT_TRUE(RemoteService::session_token().isEmpty());
    EXPECT_EQ(projects->getTotalProjects(), 0);
    EXPECT_EQ(view->itf1()->value(), QString()) << "a first-time member sees the placeholder";

    auto member = platform::make<QuilloryUserData>();
    member->email = kMaya;
    // The stored e-mail is looked for on a newly opened form, so the test leaves for the
    // registration screen and comes back. The address has to survive the sign-out which that
    // second showing brings.
    AppReach::userController()->set_current_user(member);
    screens().addScreenByName(QStringLiteral("RegisterScreen"), QStringList{QStringLiteral("none")});
    ASSERT_TRUE(settle());
    view = login();
    EXPECT_EQ(view->itf1()->value(), kMaya);
}

TEST_F(LoginScreenTest, AFlowThatCannotStartUnlocksTheScreenAtOnce)
{
    const auto view = login();
    fill(*view->itf1(), kMaya);
    fill(*view->itf2(), QString::fromStdString(quillory::demo::DemoServer::demoPassword()));
    // Another foreground request is still on its way, so the sign-in is refused.
    quillory::demo::Fault slow;
    // The stall keeps the first request under way for 1500 ms, long enough for the tap on LOGIN to
    // find it still running. The fault has to be in place before the flow starts.
    slow.kind = quillory::demo::Fault::Kind::Stall;
    slow.pathRegex = "auth/forgot-password";
    slow.stall = std::chrono::milliseconds(1500);
    server.addFault(slow);
    ASSERT_TRUE(
        ServiceFlow::executeFlow(QStringLiteral("ForgotPassword"), {}, {}, BuildArguments::of(kMaya)));

    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    // There is no waiting between the tap and this check: a refused flow has to release the form
    // straight away, since no answer will come later to do it.
    EXPECT_FALSE(locked(*view));
    // The streamed message is evaluated only if the expectation fails, that is when there is an
    // alert, so reading through alert() here does not touch a null one.
    EXPECT_FALSE(alert()) << alert()->alert.message.toStdString();
    EXPECT_TRUE(view->itf1()->native_field()->visible());
}

// Two requests overlap: the sign-in hangs for 1500 ms while a second flow is answered with 401.
// That answer ends the session, which stops the sign-in, and the stopped sign-in must still
// release the form.
TEST_F(LoginScreenTest, ASessionEndWhileTheSignInIsUnderWayUnlocksTheForm)
{
    const auto view = login();
    fill(*view->itf1(), kMaya);
    fill(*view->itf2(), QString::fromStdString(quillory::demo::DemoServer::demoPassword()));
    quillory::demo::Fault slow;
    slow.kind = quillory::demo::Fault::Kind::Stall;
    slow.pathRegex = "auth/login";
    slow.stall = std::chrono::milliseconds(1500);
    server.addFault(slow);
    quillory::demo::Fault refused;
    refused.status = 401;
    refused.pathRegex = "users/add-notifications-token";
    server.addFault(refused);

    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    ASSERT_TRUE(locked(*view));
    // Unlike the password request in the test above, this flow has to be able to start while the
    // sign-in is running. If it were refused, no 401 would arrive and the session would not end.
    ASSERT_TRUE(ServiceFlow::executeFlow(ServiceFlowMap::REGISTER_PUSH_TOKEN, {}, {},
        BuildArguments::of(QStringLiteral("push-token"), QStringLiteral("hwid"))));
    EXPECT_EQ(awaitAlert(), QStringLiteral("You have been signed out. Please log in again to carry on."));
    closeAlert();

    EXPECT_TRUE(until([&] { return !locked(*view); }, 60)) << "the stopped sign-in answers the form";
    EXPECT_EQ(currentScreen(), QStringLiteral("LoginScreen"));
    EXPECT_FALSE(alert());
    // The stalled sign-in must be gone from the list of running calls, not merely ignored by the
    // form.
    EXPECT_TRUE(RemoteService::calls().empty());
}

TEST_F(LoginScreenTest, ALinkIsFollowedFiveFramesAfterTheReleaseAndARefusedScreenUnlocks)
{
    const auto view = login();
    ASSERT_TRUE(tap(QStringLiteral("Forgot Password")));
    // The form locks as soon as the link is released, although the screen changes only some frames
    // later. This keeps a second tap from asking for another screen in between.
    EXPECT_TRUE(locked(*view));
    EXPECT_EQ(view->bodyButtons().front()->currentFrame(), 1) << "it shows pressed while the screen waits";
    // Three frames fall short of the five the link waits, so the login screen must still be the
    // current one.
    scene().stepFrames(3);
    EXPECT_EQ(currentScreen(), QStringLiteral("LoginScreen"));
    ASSERT_TRUE(until([&] { return askedFor(QStringLiteral("ForgotPasswordScreen")); }, 20));

    login();
    const auto control = std::dynamic_pointer_cast<LoginScreenController>(
        std::dynamic_pointer_cast<LoginScreen>(currentView())->controller());
    ASSERT_TRUE(control);
    // The lock is set by hand because navTo is called directly, without a tap. With a name no
    // screen has, navTo returns false and has to undo the lock itself.
    control->disableInteraction();
    EXPECT_FALSE(control->navTo(QStringLiteral("NoSuchScreen")));
    EXPECT_FALSE(locked(*std::dynamic_pointer_cast<LoginScreen>(currentView())));
}

TEST_F(LoginScreenTest, EnteringFromTheRightSlidesTheFieldsInOneAfterAnother)
{
    const auto view = login({QStringLiteral("left")});
    // Both fields rest at the same x, measured on a form that has finished entering. Later on, a
    // larger x in one field than in the other can therefore only mean that it is further behind in
    // its slide.
    const double resting = view->itf1()->x();
    EXPECT_DOUBLE_EQ(view->itf2()->x(), resting);

    screens().addScreenByName(QStringLiteral("RegisterScreen"), QStringList{QStringLiteral("none")});
    ASSERT_TRUE(settle());
    screens().addScreenByName(QStringLiteral("LoginScreen"), QStringList{QStringLiteral("left")});
    // Waits only until the login view is current, not until it has settled, so that the fields are
    // caught while they are still to the right of their resting place.
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("LoginScreen") && currentView(); }));
    const auto entering = std::dynamic_pointer_cast<LoginScreen>(currentView());
    ASSERT_TRUE(entering && entering->itf1());
    EXPECT_GT(entering->itf1()->x(), resting);
    scene().stepFrames(3);
    EXPECT_GT(entering->itf2()->x(), entering->itf1()->x()) << "the password field starts two frames later";
    ASSERT_TRUE(settle());
    // The slide of the form's elements is followed separately from the screen change: the test
    // waits until the first body button has no tween left, and then expects both fields exactly at
    // rest.
    ASSERT_TRUE(until([&] { return !BTween::targetExistsInCue(entering->bodyButtons().front().get()); }));
    EXPECT_DOUBLE_EQ(entering->itf1()->x(), resting);
    EXPECT_DOUBLE_EQ(entering->itf2()->x(), resting);
}

TEST_F(LoginScreenTest, TheAlertOfAFailedCheckIsTheAppsOwnDialogOverTheForm)
{
    // The bridge is reset and initialised again after the desktop extensions are chosen, so that
    // the alert appears as a dialog drawn in the scene, where it can be photographed and answered
    // by key.
    platform::DeviceExtensions::instance().useDesktop();
    DialogBridge::reset();
    DialogBridge::init();
    const auto view = login();
    // The fields are left empty, which is enough to fail the first check and raise the alert.
    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    scene().stepFrames(20);
    const QString picture = scene().saveScreenshot(QStringLiteral("LoginScreen-alert-dialog"));
    EXPECT_TRUE(locked(*view)) << "the form waits for the dialog: " << picture.toStdString();
    // The dialog is answered with Return, sent to the window as a press and a release, the way a
    // real key arrives.
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        QGuiApplication::sendEvent(scene().window(), &key);
    }
    EXPECT_TRUE(until([&] { return !locked(*view); }, 60)) << "OK closes it and the form unlocks";
}
