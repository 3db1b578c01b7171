/*
 * Starts the whole app from its launch options inside a test and drives it frame by frame. SetUp
 * prepares what outlasts a run, starts the app and waits for the welcome screen; restartApp() ends
 * that run and starts another in the same process, with the same server and storage folder. The
 * waits rest on until(), which tests a condition, steps a frame and leaves the server's thread a
 * moment to answer. settle() builds on it and also clears away overlays, so most steps end with
 * it.
 */
#include "AppJourney.h"

#include "app/controllers/AchievementController.h"
#include "app/controllers/AppHooks.h"
#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/HelpController.h"
#include "app/controllers/MessageController.h"
#include "app/controllers/NewsController.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/AppClasses.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/missions/AchievementUI.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/NativeStage.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "main/FrameworkStart.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/LaunchOptions.h"
#include "platform/native/NativeTextField.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"

#include <QThread>

#include "app/controllers/ApplicationController.h"
#include "app/screens/LoginScreen.h"
#include "app/screens/WelcomeScreen.h"
#include "main/Quillory.h"

using namespace platform;
using testing_support::scene;
using testing_support::TestScene;

namespace journeys {

namespace {

// More celebrations than the store serves in one go.
constexpr int kCelebrationsBound = 20;

Ref<NativeStage> sceneStage()
{
    auto stage = make<NativeStage>();
    stage->stageWidth = stage->fullScreenWidth = TestScene::kWidth;
    stage->stageHeight = stage->fullScreenHeight = TestScene::kHeight;
    return stage;
}

} // namespace

void AppJourney::SetUp()
{
    prepare();
    if (HasFatalFailure())
        return;
    startApp();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitForScreen(QStringLiteral("WelcomeScreen")));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(DialogBridge::initialized());
}

void AppJourney::prepare()
{
    JourneyFixture::SetUp();
    if (HasFatalFailure())
        return;
    static bool registered = false;
    // exchange() gives back the old value while setting the new one: false on the first call,
    // which registers the classes, and true on later ones, which skip it.
    if (!std::exchange(registered, true))
        registerFramework();
    // The stand-in server dates its sample projects and missions from today, so the app's
    // clock reads today too (the test scene's clock would otherwise start in 1970).
    Clock::instance().setWallClock(QDateTime::currentDateTime());
    dialogs = DeviceExtensions::instance().useScripted().dialogs.get();
}

void AppJourney::startApp()
{
    // Lies in the fixture's folder and has the same path on each start, so a restarted app finds
    // what the run before it stored.
    const QString storage = dir.filePath(QStringLiteral("storage"));
    const auto launch = LaunchOptions::parse({QStringLiteral("quillory"), QStringLiteral("--gateway"),
        QString::fromStdString(server.gatewayUrl()), QStringLiteral("--storage"), storage});
    const auto app = make<Quillory>(sceneStage(), launch);
    // Kept before the wait, so that quitApp() also takes down an app that never became ready;
    // without this reference it would return at once.
    quillory_ = app;
    ASSERT_TRUE(until([&] { return app->ready(); }));
    projects = ApplicationController::instance()->projectController();
}

void AppJourney::quitApp()
{
    // Without a running app there is nothing to take down. This lets TearDown call it even when
    // the start was never reached.
    if (!quillory_)
        return;
    // Running tweens are cut first, and the shown screen leaves the stage while its manager still
    // exists. The app object goes only after the flows, calls and controllers that work for it.
    BTween::killCue();
    if (const auto manager = DisplayServices::screen_manager.lock())
        if (const auto shown = manager->getCurrentScreen())
            shown->removeFromParent();
    ServiceFlow::clearLibrary();
    RemoteService::reset();
    ApplicationController::reset();
    quillory_.reset();
    // The fixture shares ownership of the project controller, which would otherwise live on into
    // the next run.
    projects.reset();
    AppStores::reset();
    AppReach::reset();
    if (Orvel::core)
        Orvel::core->stopProcessEngine();
    Orvel::core.reset();
    DisplayServices::screen_manager.reset();
    DisplayServices::application_container.reset();
    OrvelGlobals::instance.reset();
    Language::reset();
    ColorPreset::reset();
    scene().reset();
    TexturePack::deleteAllTexturePacks();
    // The hooks the start installed, and the device as the run left it.
    AppHooks::reset();
    AppLifecycle::instance().reset();
    journey_devices::resetAll();
    SecretStore::resetApp();
    // Pending events are delivered before the deferred deletes are carried out, so that objects
    // released by those events go in this run too.
    framework_test::settleEvents();
    flushDeferredDeletes();
    // The devices have been reset above, so the plain pointer is fetched anew; the old one
    // belonged to the run that has ended.
    dialogs = DeviceExtensions::instance().useScripted().dialogs.get();
}

void AppJourney::TearDown()
{
    quitApp();
    // The server stops and the device bridges go back last.
    JourneyFixture::TearDown();
}

void AppJourney::signInOnLoginScreen()
{
    // Opens the welcome screen itself, so it can be called from whichever screen the test has
    // reached.
    open(QStringLiteral("WelcomeScreen"));
    ASSERT_TRUE(tap(QStringLiteral("Login")));
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("LoginScreen"); }));
    ASSERT_TRUE(settle());
    const auto login = std::dynamic_pointer_cast<LoginScreen>(currentView());
    ASSERT_TRUE(login);
    fill(*login->itf1(), QString::fromStdString(quillory::demo::DemoServer::demoEmail()));
    fill(*login->itf2(), QString::fromStdString(quillory::demo::DemoServer::demoPassword()));
    ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));
    ASSERT_TRUE(settle());
}

std::string AppJourney::formOf(const quillory::demo::ReceivedRequest& request, const std::string& key)
{
    // A field that was not sent gives a marker text, so a test can tell it from a field sent
    // empty.
    const auto it = request.form.find(key);
    return it == request.form.end() ? std::string("<none>") : it->second;
}

ScreenManager& AppJourney::screens() const
{
    // The manager is held weakly here and the lock ends with this method. The reference is good
    // only while the app runs and must not be kept across quitApp() or restartApp().
    const auto manager = DisplayServices::screen_manager.lock();
    EXPECT_TRUE(manager);
    return *manager;
}

QString AppJourney::currentScreen() const
{
    const auto manager = DisplayServices::screen_manager.lock();
    // Gives an empty name when there is no manager, so it can be polled while the app is still
    // starting.
    return manager ? manager->getCurrentScreenName() : QString();
}

bool AppJourney::waitForScreen(const QString& name)
{
    // The name is compared first: before there is a manager it is empty and does not match, so
    // screens() is not reached too early.
    return until([&] { return currentScreen() == name && !screens().navigating(); });
}

QStringList AppJourney::history() const
{
    QStringList names;
    if (const auto& entries = screens().screen_history())
        for (const auto& entry : *entries)
            if (const ScreenEntry* screen = screens().manifest().screens->byId(entry.id))
                names << screen->name;
    return names;
}

Ref<OrvelScreen> AppJourney::currentView() const
{
    return screens().getCurrentScreen();
}

bool AppJourney::until(const std::function<bool()>& done, int boundFrames)
{
    // The condition is tested before each frame and once more after the last one, so a bound of 0
    // still tests it once. The pauses alone make 6000 frames last at least 1.2 seconds.
    for (int i = 0; i < boundFrames; ++i) {
        if (done())
            return true;
        scene().stepFrames(1);
        // The server answers on its own thread; give it a moment between frames.
        QThread::usleep(200);
    }
    return done();
}

bool AppJourney::settle()
{
    // A screen can be past its transition and still be moved by a tween of its own, so the cue is
    // asked as well.
    const auto resting = [this] {
        const auto view = currentView();
        return !screens().navigating() && view && !view->transitioning()
            && !BTween::targetExistsInCue(view.get());
    };
    if (!until(resting))
        return false;
    // A celebration that came up on the way (the achievements of a first landing) is tapped
    // away as the member would, so that it lies over nothing the journey goes on to use.
    for (int shown = 0; shown < kCelebrationsBound && AchievementUI::showing(); ++shown) {
        // Kept to compare with later. It can be dismissed only once it takes input, and it is gone
        // when another has taken its place or none is showing. The next pass then handles the one
        // that followed, up to the bound.
        const auto celebration = AchievementUI::current();
        if (!until([&] { return celebration->interactive(); }))
            return false;
        celebration->dismiss();
        if (!until([&] { return AchievementUI::current() != celebration || !AchievementUI::showing(); }))
            return false;
    }
    // So is a guided tour that a screen's first visit opened.
    if (const auto tour = std::dynamic_pointer_cast<OnboardingOverlay>(screens().getCurrentUIOverlay())) {
        // Handled in the same way: wait until the tour has arrived, press its button, then wait
        // until it is no longer the overlay.
        if (!until([&] { return tour->arrived(); }))
            return false;
        tour->buttonHandler();
        if (!until([&] { return screens().getCurrentUIOverlay() != tour; }))
            return false;
    }
    // Closing an overlay may set the screen moving again, so the rest is awaited a second time.
    return until(resting);
}

void AppJourney::open(const QString& name, const QStringList& transitions)
{
    screens().addScreenByName(name, transitions);
    ASSERT_TRUE(settle());
    // Checked after settling, so it also catches an app that moved on to another screen by itself.
    ASSERT_EQ(currentScreen(), name);
}

void AppJourney::fill(InputTextField& field, const QString& text)
{
    // Emptied first, so the typed text replaces what the field held.
    if (const auto& native = field.native_field())
        native->setText(QString());
    field.assignFocus();
    scene().type(text);
    scene().stepFrames(1);
}

bool AppJourney::tap(const QString& text)
{
    // Steps a single frame and leaves the waiting to the caller, who knows what the tap should
    // bring. The result tells only whether the text was found.
    const bool found = scene().tapText(text);
    scene().stepFrames(1);
    return found;
}

Ref<ScriptedDialog> AppJourney::alert() const
{
    // Looks at the topmost dialog alone; an alert with another dialog over it counts as none.
    const auto top = dialogs->top();
    return top && top->kind == ScriptedDialog::Kind::Alert ? top : nullptr;
}

QString AppJourney::awaitAlert()
{
    // Empty text means that no alert came within the bound. An alert that did come stays open
    // until closeAlert() is called.
    if (!until([this] { return bool(alert()); }))
        return {};
    return alert()->alert.message;
}

void AppJourney::closeAlert(int choice)
{
    if (const auto open = alert())
        open->choose(choice);
    scene().stepFrames(2);
}

bool AppJourney::askedFor(const QString& screen) const
{
    if (currentScreen() == screen)
        return true;
    // A screen missing from the manifest never becomes current, but the request for it leaves this
    // line in the log. The text has to match the framework's message word for word.
    return DebugUtils::logText().contains(QStringLiteral("Error loading screen with name '") + screen
        + QStringLiteral("' - Please check the manifest declaration"));
}

void AppJourney::restartApp()
{
    // Only the app goes down. The base fixture is left alone, so the server keeps running with
    // what it knows.
    quitApp();
    startApp();
    ASSERT_FALSE(HasFatalFailure());
    // The start may pass through the splash and a screen put behind the landing one: it has
    // landed once the shown screen stays the same for a while.
    QString landed;
    // Counts the tests in a row that found the same resting screen; a new name or any movement
    // sets it back to 0. A screen first seen at test 1 gives 0, test 2 gives 1, and test 122 gives
    // 121, which is above 120 and ends the wait.
    int still = 0;
    ASSERT_TRUE(until(
        [&] {
            const QString name = currentScreen();
            // Name and view are read separately because the name may already say WelcomeScreen
            // while the view is another one.
            const auto view = currentView();
            // The welcome screen is put behind the landing screen before the sign-in ends.
            const bool shown
                = name != QStringLiteral("WelcomeScreen") || std::dynamic_pointer_cast<WelcomeScreen>(view);
            const bool resting = !name.isEmpty() && name != QStringLiteral("SplashScreen") && shown
                && !screens().navigating() && view && !view->transitioning();
            still = resting && name == landed ? still + 1 : 0;
            landed = name;
            return still > 120;
        },
        6000));
    ASSERT_TRUE(settle());
}

} // namespace journeys
