// The check with the server well: the app settles, the covers the member opened close, and
// the member reaches the app, signing in again when they were signed out.
#include "RandomDriver.h"

#include <cstdio>

#include "DemoServer.h"
#include "DriverStage.h"
#include "app/controllers/InvokeController.h"
#include "app/controllers/ProjectController.h"
#include "app/screens/LoginScreen.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/LoadingIcon.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/menu/OrvelMenuState.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/services/remote/BaseService.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/ImageLoader.h"
#include "main/FrameworkStart.h"
#include "platform/native/AppLifecycle.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;
using testing_support::TestScene;

namespace driver {

namespace {

// Frames the app gets to settle once the server is well: a minute and a half of its time,
// past the time-out of any call still under way.
constexpr int kSettleFrames = 5400;
// Frames in a row with nothing under way that count as settled.
constexpr int kQuietFrames = 60;
constexpr int kBackPresses = 8;
// Past the picture loader's time-out.
constexpr int kPictureFrames = ImageLoader::kDefaultTimeoutMs * 60 / 1000 + 600;
// Frames past the link debounce, so that the check's own link is not dropped.
constexpr int kPastDebounceFrames = int(InvokeController::kDebounceMs * 60 / 1000) + 30;

const QStringList kEntryScreens{QStringLiteral("SplashScreen"), QStringLiteral("WelcomeScreen"),
    QStringLiteral("LoginScreen"), QStringLiteral("RegisterScreen"), QStringLiteral("ActivationScreen"),
    QStringLiteral("ForgotPasswordScreen"), QStringLiteral("SetMobileScreen"),
    QStringLiteral("WhyJoinScreen"), QStringLiteral("ChangePasswordScreen")};

// What the fault mode did to a request that still reached the server's state.
bool applied(const quillory::demo::ReceivedRequest& request)
{
    return request.status >= 200 && request.status < 300
        && (request.fault.empty() || request.fault == "stall" || request.fault == "mangle");
}

} // namespace

bool RandomDriver::signedIn() const
{
    return !RemoteService::session_token().isEmpty();
}

bool RandomDriver::landed() const
{
    const QString name = currentScreen();
    return name == QStringLiteral("ProjectListScreen")
        || (name == QStringLiteral("DashboardScreen") && projects && projects->getTotalProjects() == 0);
}

QString RandomDriver::quiet()
{
    int still = 0;
    QString why;
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        if (systemCameraOpen()) {
            // Well again, the member backs out of the system's camera or library.
            answerSystemCamera(true);
            still = 0;
        }
        if (const auto top = dialogs->top(); top && top->kind != ScriptedDialog::Kind::Progress) {
            // Well again, the member answers with the first choice (OK, or the re-send).
            note(QStringLiteral("settling: answer the %1 \"%2\"")
                     .arg(top->kind == ScriptedDialog::Kind::Alert ? "alert" : "dialog",
                         top->alert.message.left(60)));
            if (top->kind == ScriptedDialog::Kind::Alert)
                top->choose(0);
            else
                top->cancel();
            still = 0;
        }
        const auto manager = DisplayServices::screen_manager.lock();
        const auto view = manager ? manager->getCurrentScreen() : nullptr;
        const auto& app = manager ? manager->getApplicationContainer() : nullptr;
        if (dialogs->top())
            why = QStringLiteral("a spinner stays");
        else if (!manager || !view)
            why = QStringLiteral("no screen is shown");
        else if (manager->navigating() || view->transitioning())
            why = QStringLiteral("the screen change never ends");
        else if (!scene().stage().touchable())
            why = QStringLiteral("the stage stays locked");
        else if (app && app->childByName(BaseService::LOADING_OVERLAY_NAME))
            why = QStringLiteral("the loading cover stays");
        else if (!RemoteService::calls().empty())
            why = QStringLiteral("a call to the server never ends: ") + RemoteService::calls().front()->call;
        else
            why.clear();
        still = why.isEmpty() ? still + 1 : 0;
        if (still >= kQuietFrames)
            return {};
        pause(1);
    }
    return why;
}

QString RandomDriver::closeOverlays()
{
    // Covers the member opened go with the Back key, or on iOS, which has none, with their
    // own buttons (a close button sits at the top, at the right).
    settle();
    QString why;
    for (int i = 0; i < kBackPresses && why.isEmpty() && screens().hasUIOverlay(); ++i) {
        if (options().os != QStringLiteral("ios") && i < kBackPresses / 2) {
            note(QStringLiteral("check: Back"));
            AppLifecycle::instance().pressBack();
        } else if (const auto target = closeButtonOf(*screens().getCurrentUIOverlay())) {
            note(QStringLiteral("check: tap the overlay's button at ") + at(*target));
            scene().tap(*target);
        }
        why = quiet();
    }
    if (why.isEmpty() && screens().hasUIOverlay())
        why = QStringLiteral("an overlay stays over the screen through Back and its buttons: ")
            + lineage(screens().getCurrentUIOverlay().get());
    if (why.isEmpty())
        why = closeMenu();
    return why;
}

QString RandomDriver::closeMenu()
{
    // The slide menu goes with the Back key, or on iOS with a tap beside its panel.
    const auto menu = screens().getMenu();
    if (!menu || menu->state() == OrvelMenuState::CLOSED)
        return {};
    if (options().os != QStringLiteral("ios")) {
        note(QStringLiteral("check: Back to close the menu"));
        AppLifecycle::instance().pressBack();
    } else {
        const QRectF panel = menu->panel()->bounds(nullptr);
        const double left = panel.left() / 2;
        const double right = (panel.right() + TestScene::kWidth) / 2;
        const QPointF beside(
            panel.left() > TestScene::kWidth - panel.right() ? left : right, TestScene::kHeight / 2.0);
        note(QStringLiteral("check: tap beside the menu at ") + at(beside));
        scene().tap(beside);
    }
    if (QString why = quiet(); !why.isEmpty())
        return why;
    if (menu->state() != OrvelMenuState::CLOSED)
        return QStringLiteral("the slide menu stays out through ")
            + (options().os == QStringLiteral("ios") ? "a tap beside it" : "Back");
    return {};
}

QString RandomDriver::reachTheApp()
{
    if (!settle())
        return QStringLiteral("the screen never settles");
    if (kEntryScreens.contains(currentScreen()) || !signedIn()) {
        if (const QString why = signIn(); !why.isEmpty())
            return QStringLiteral("the demo member cannot sign in (on %1): %2").arg(currentScreen(), why);
        return {};
    }
    if (std::exchange(linkSent_, false))
        pause(kPastDebounceFrames);
    note(QStringLiteral("check: link to the project list"));
    handOverLink(QStringLiteral("quillory:?action=navTo&screen=projects"));
    if (!await([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }, kSettleFrames)
        || !settle())
        return QStringLiteral("the project list cannot be reached by a link (on %1)").arg(currentScreen());
    if (const QString cover = coverOver(*currentView(), screens().getCurrentUIOverlay().get());
        !cover.isEmpty())
        return QStringLiteral("a cover takes the touches over the project list: ") + cover;
    return {};
}

QString RandomDriver::picturesSettle()
{
    // Pictures come in their own time; one that never does gives up after the loader's
    // time-out, and its spinner goes with it.
    const auto spinning = [] {
        QStringList icons;
        for (const DisplayObject* object : shownObjects())
            if (dynamic_cast<const LoadingIcon*>(object))
                icons << lineage(object);
        return icons;
    };
    if (!await([&] { return spinning().isEmpty(); }, kPictureFrames))
        return QStringLiteral("loading icons keep spinning on the project list: ")
            + spinning().join(QStringLiteral("; "));
    return {};
}

void RandomDriver::followTheMember()
{
    const auto requests = server.requests();
    for (; requestsRead_ < requests.size(); ++requestsRead_) {
        const auto& request = requests[requestsRead_];
        if (request.apiPath != "users" || request.method != "PUT" || !applied(request))
            continue;
        if (!memberTokens_.contains(QString::fromStdString(request.header("Authorization"))))
            continue;
        if (const QString password = QString::fromStdString(request.field("password")); !password.isEmpty()) {
            password_ = password;
            note(QStringLiteral("check: the member's password is now the one they set"));
        }
        if (const QString email = QString::fromStdString(request.field("email")).trimmed(); !email.isEmpty())
            email_ = email;
    }
}

QString RandomDriver::signIn()
{
    followTheMember();
    note(QStringLiteral("check: sign in as ") + email_);
    screens().addScreenByName(QStringLiteral("LoginScreen"), QStringList{QStringLiteral("none")});
    if (!settle() || currentScreen() != QStringLiteral("LoginScreen"))
        return QStringLiteral("the login screen does not open");
    const auto login = std::dynamic_pointer_cast<LoginScreen>(currentView());
    if (!login)
        return QStringLiteral("the login screen is not shown");
    if (const QString cover = coverOver(*login, screens().getCurrentUIOverlay().get()); !cover.isEmpty())
        return QStringLiteral("a cover takes the touches over it: ") + cover;
    fill(*login->itf1(), email_);
    fill(*login->itf2(), password_);
    const auto asked = [&] {
        const auto top = dialogs->top();
        return top && top->kind != ScriptedDialog::Kind::Progress ? top : nullptr;
    };
    if (!tap(QStringLiteral("LOGIN")))
        return QStringLiteral("its button is not shown");
    const bool in = await([&] { return (landed() && signedIn()) || asked(); }, kSettleFrames);
    // The server is well: any alert here, a communications error too, is a finding.
    if (const auto top = asked())
        return QStringLiteral("a dialog answers: \"%1\"").arg(top->alert.message.left(80));
    if (!in || !settle())
        return QStringLiteral("the app does not land");
    memberTokens_.insert(RemoteService::session_token());
    return {};
}

bool RandomDriver::check()
{
    server.setWell();
    QString why = quiet();
    if (why.isEmpty())
        why = closeOverlays();
    if (why.isEmpty())
        why = reachTheApp();
    if (why.isEmpty())
        why = picturesSettle();
    if (!why.isEmpty()) {
        report(why);
        forgetSystemCamera();
        restartApp();
        if (!signedIn() || !landed())
            signIn();
    }
    trail_.clear();
    std::printf("%d actions, %d finding(s)\n", done, findings);
    std::fflush(stdout);
    server.setFaultMode({unsigned(rng_())});
    return why.isEmpty();
}

} // namespace driver
