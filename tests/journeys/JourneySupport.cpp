#include "JourneySupport.h"

#include "app/controllers/AppHooks.h"
#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/SettingsData.h"
#include "app/net/FacebookPostComposer.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "main/FrameworkStart.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/native/AppLifecycle.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "support/TestScene.h"
#include <QElapsedTimer>

using namespace platform;

namespace journey {

namespace {

// A screen that shows nothing of its own: its name in the history is what the journeys read.
class StandInScreen : public OrvelScreen
{
public:
    explicit StandInScreen(int id)
        : OrvelScreen(id)
    { }
};

class StandInModel : public OrvelScreenModel
{
public:
    StandInModel(
        const Ref<OrvelScreen>& view, const std::optional<ScreenEntry>& entry, const Ref<ValueObject>& vo)
        : OrvelScreenModel(view, entry, vo)
    { }
};

class StandInController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
};

// A name the built-in manifest already has is skipped by journeyManifest(), so it may stay in this
// list.
const QStringList kStandIns{"SplashScreen", "WelcomeScreen", "LoginScreen", "ActivationScreen",
    "SetMobileScreen", "ChangePasswordScreen", "DashboardScreen", "ProjectListScreen",
    "ProjectDashboardScreen", "MessageListScreen", "MessageScreen", "MissionScreen"};

// The built-in manifest with a stand-in for every screen it does not name yet.
QJsonObject journeyManifest()
{
    QJsonObject manifest = builtInManifest().value_or(QJsonObject());
    QJsonObject screens = manifest.value(QStringLiteral("screens")).toObject();
    QJsonArray views = screens.value(QStringLiteral("views")).toArray();
    QStringList named;
    int nextId = 0;
    for (const QJsonValue view : views) {
        named << view[QStringLiteral("name")].toString();
        nextId = std::max(nextId, view[QStringLiteral("id")].toInt() + 1);
    }
    for (const QString& name : kStandIns) {
        if (named.contains(name))
            continue;
        views.append(QJsonObject{{QStringLiteral("id"), nextId++}, {QStringLiteral("name"), name},
            {QStringLiteral("view"), QStringLiteral("journey.StandInScreen")},
            {QStringLiteral("model"), QStringLiteral("journey.StandInModel")},
            {QStringLiteral("controller"), QStringLiteral("journey.StandInController")},
            {QStringLiteral("presets"), QJsonObject()}});
    }
    // The JSON objects and arrays taken out above are copies, so the longer array has to be put
    // back into screens, and screens into the manifest, for the change to count.
    screens.insert(QStringLiteral("views"), views);
    manifest.insert(QStringLiteral("screens"), screens);
    return manifest;
}

// The test scene's stage: its window gives the display engine the GPU context it draws with.
Ref<NativeStage> phoneStage()
{
    auto stage = make<NativeStage>();
    stage->stageWidth = stage->fullScreenWidth = testing_support::TestScene::kWidth;
    stage->stageHeight = stage->fullScreenHeight = testing_support::TestScene::kHeight;
    return stage;
}

} // namespace

void AppJourney::SetUpTestSuite()
{
    framework_test::ensureApplication();
    registerFramework();
    // These names must match the view, model and controller entries that journeyManifest() writes.
    ScreenViewRegistry::add<StandInScreen>(QStringLiteral("journey.StandInScreen"));
    ScreenModelRegistry::add<StandInModel>(QStringLiteral("journey.StandInModel"));
    ScreenControllerRegistry::add<StandInController>(QStringLiteral("journey.StandInController"));
}

void AppJourney::SetUp()
{
    JourneyFixture::SetUp();
    // A failed ASSERT only returns from the function it stands in, so a server that did not start
    // has to be noticed here.
    if (HasFatalFailure())
        return;
    // The stand-in server dates its sample data from today; the app's clock reads today too.
    Clock::instance().setWallClock(QDateTime::currentDateTime());
    scripted = &DeviceExtensions::instance().useScripted();
}

void AppJourney::TearDown()
{
    // The app goes before the server it talks to. A test that has already quit the app may still
    // come here, since quitApp() returns at once when there is none.
    quitApp();
    JourneyFixture::TearDown();
}

void AppJourney::startApp()
{
    DebugUtils::reset();
    // The first argument takes the place of the program name, as in argv; the gateway is the
    // address of the server this fixture started.
    quillory = make<Quillory>(phoneStage(),
        LaunchOptions::parse({QStringLiteral("quillory"), QStringLiteral("--gateway"),
            QString::fromStdString(server.gatewayUrl())}),
        journeyManifest());
    ASSERT_TRUE(runUntil([&] { return quillory->ready(); }));
}

void AppJourney::quitApp()
{
    if (!quillory)
        return;
    ApplicationController::reset();
    BTween::killCue();
    // The engine is stopped while the core still exists; after the next reset there would be
    // nothing left to stop it through.
    if (Orvel::core)
        Orvel::core->stopProcessEngine();
    Orvel::core.reset();
    quillory.reset();
    DisplayServices::screen_manager.reset();
    DisplayServices::application_container.reset();
    OrvelGlobals::instance.reset();
    TexturePack::deleteAllTexturePacks();
    ServiceFlow::clearLibrary();
    RemoteService::reset();
    AppStores::reset();
    AppReach::reset();
    journey_devices::resetAll();
    // Statics outlive the program object, so these are cleared by hand or the next run would start
    // with what this one put there.
    SettingsData::pushRegistration = nullptr;
    AchievementController::celebration = {};
    FacebookPostComposer::setMaker(nullptr);
    AppLifecycle::instance().reset();
    Language::reset();
    ColorPreset::reset();
    // resetAll() has just put the device on its desktop extensions; a restarted app must find the
    // scripted ones, and the pointer must name the current set.
    scripted = &DeviceExtensions::instance().useScripted();
    // Pending events run first, so that whatever they put up for deletion is freed here and not
    // during the next run.
    framework_test::settleEvents();
    flushDeferredDeletes();
}

// The server answers on its own threads in real time: a frame is stepped only once its
// sixtieth of a second has passed, so time-outs mean what they say.
bool AppJourney::runUntil(const std::function<bool()>& done, int frames)
{
    // Integer division: at 60 frames a second this is 16 ms, so the default 3000 frames take at
    // least 48 seconds.
    constexpr qint64 kFrameMs = 1000 / Clock::kFramesPerSecond;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    // Counts stepped frames, not passes; many passes can go by before the next frame is due, so
    // the increment sits with the step.
    for (int i = 0; i < frames;) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (sinceFrame.elapsed() >= kFrameMs) {
            sinceFrame.restart();
            testing_support::scene().stepFrames(1);
            ++i;
        }
    }
    // The last frame may have brought the condition about, so it is asked once more.
    return done();
}

QString AppJourney::screen() const
{
    const auto application = Orvel::core ? Orvel::core->application() : nullptr;
    const auto manager = application ? application->screen_manager() : nullptr;
    // A screen change under way reads as no screen, so waitForScreen() holds on until the
    // transition is over.
    return manager && !manager->navigating() ? manager->getCurrentScreenName() : QString();
}

QStringList AppJourney::history() const
{
    QStringList names;
    // Needs a running app, unlike screen(), which gives an empty name when there is none.
    const auto manager = Orvel::core->application()->screen_manager();
    // Entries whose id the manifest does not know are left out.
    if (const auto& entries = manager->screen_history())
        for (const auto& entry : *entries)
            if (const ScreenEntry* screen = manager->manifest().screens->byId(entry.id))
                names << screen->name;
    return names;
}

Ref<ScriptedDialog> AppJourney::dialog() const
{
    if (!scripted)
        return nullptr;
    // Walked from the back so that the alert opened last wins. Other kinds are passed over: with
    // an alert and then a picker open, the alert is returned.
    const auto open = scripted->dialogs->open();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->kind == ScriptedDialog::Kind::Alert)
            return *it;
    return nullptr;
}

void AppJourney::signIn(const QString& email, const QString& password)
{
    bool done = false;
    // Success also starts the session, while failure only ends the wait. Passing the assert below
    // therefore does not mean that the member is signed in; a caller has to look at the screen for
    // that.
    ServiceFlow::executeFlow(ServiceFlowMap::LOGIN, detached([&done] {
        done = true;
        ApplicationController::startSession();
    }),
        detached([&done] { done = true; }), BuildArguments::of(email, password));
    ASSERT_TRUE(runUntil([&] { return done; }));
}

void AppJourney::signInAsDemoMember()
{
    signIn(QString::fromStdString(quillory::demo::DemoServer::demoEmail()),
        QString::fromStdString(quillory::demo::DemoServer::demoPassword()));
}

} // namespace journey
