/*
 * Runs the account screens inside a test process: SetUp starts the framework and then the app's
 * controllers, and TearDown clears the process-wide objects they leave behind. The waits poll a
 * condition and step a frame on each poll, because navigation, transitions and replies show their
 * effect only as frames pass. The helpers that tap, type and close alerts end with settle(), so
 * the next step meets a screen that has reacted. Nearly all of them go through manager_, which
 * startFramework() sets, so they need a finished SetUp.
 */
#include "AccountJourney.h"

#include "../framework/display/ScreenTestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ApplicationController.h"
#include "app/data/AppClasses.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/AccountFormScreen.h"
#include "framework/controllers/OrvelController.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/NativeStage.h"
#include "framework/display/components/ComponentArt.h"
#include "framework/display/components/ComponentManager.h"
#include "framework/display/screen/HeaderTemplate.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/ClassLookup.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/device/DeviceExtension.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/media/Sound.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/FrameClip.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "support/AppAssets.h"

using namespace platform;
using testing_support::scene;

namespace journey {

namespace {

// Screens of the app that other parts of it draw; here they only need to be there.
const QString kJourneyStart = QStringLiteral("JourneyStart");
// A name is added only if the manifest has no view called so. The first one must stay equal to
// kJourneyStart, which openWith() opens by name.
const QStringList kStandIns{"JourneyStart", "WelcomeScreen", "LoginScreen", "ActivationScreen",
    "RegisterScreen", "ContactScreen", "DashboardScreen", "ProjectListScreen"};

// Text that is no JSON object gives an empty object here, not a test failure.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The app's manifest, with a plain screen for each of the stand-ins it lacks.
QJsonObject manifestWithStandIns()
{
    QJsonObject manifest = readJson(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/manifest.json"));
    QJsonObject screens = manifest.value("screens").toObject();
    QJsonArray views = screens.value("views").toArray();
    QStringList names;
    // Ends one above the highest id in the manifest, so added screens get free ids: with 3 and 7
    // taken, the first gets 8. history() turns ids back into names, so a shared id would give the
    // wrong name.
    int nextId = 0;
    for (const QJsonValue view : views) {
        names << view.toObject().value("name").toString();
        nextId = std::max(nextId, view.toObject().value("id").toInt() + 1);
    }
    for (const QString& name : kStandIns)
        if (!names.contains(name))
            views.append(screens_test::screenEntry(nextId++, name));
    // Qt's JSON arrays and objects are values. The longer list has to be put back into screens,
    // and screens into the manifest, or the additions would be lost.
    screens.insert("views", views);
    manifest.insert("screens", screens);
    return manifest;
}

} // namespace

void AccountJourney::SetUp()
{
    JourneyFixture::SetUp();
    // A failed ASSERT in the base class leaves only that method, so the failure has to be asked
    // for before going on.
    if (HasFatalFailure())
        return;
    // The static's initialiser runs once per process, so later tests reuse the registered classes
    // and the art folder.
    static const bool registered = [] {
        registerFrameworkClasses();
        HeaderTemplate::registerClass();
        screens_test::registerTestClasses();
        ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_ASSETS_DIR "/art"));
        return true;
    }();
    (void)registered;
    startFramework();
    testing_support::useAppTexts();

    NativeApplicationUtils::setDescriptorProvider(detached([] {
        return QStringLiteral("<application><id>app.quillory</id><extensions><extensionID>%1</extensionID>"
                              "</extensions></application>")
            .arg(ExtensionId::Dialogs);
    }));
    // A plain pointer to an object that the device extensions own. alert() and toasts() read
    // through it.
    dialogs_ = DeviceExtensions::instance().useScripted().dialogs.get();
    DialogBridge::init();
    // Nothing is played: the player notes the file name and hands back an empty playback. It
    // captures this fixture, so TearDown has to take it out before the fixture goes.
    OrvelSound::setPlayer([this](const QUrl& url, double, int) {
        soundsPlayed << url.fileName();
        return make<SoundPlayback>();
    });

    registerAppClasses();
    startApp();
}

// The app's own start-up: its stores and controllers, the status call, the stored member
// and the first screen.
void AccountJourney::startApp()
{
    ApplicationController::init();
    ASSERT_TRUE(framework_test::runUntil([&] {
        frame();
        return !currentScreen().isEmpty() && !manager_->navigating();
    }));
    waitUntilIdle();
    // Frames run the clock much faster than the wire: a slow reply must not time out.
    RemoteService::set_request_timeout(3600000);
}

// The framework as the program starts it, from the app's manifest, on a stage the size of
// the test scene; its controller makes the screen manager and the component factory.
void AccountJourney::startFramework()
{
    SecretStore::app();
    QDomDocument configuration;
    // The address of this fixture's server goes in at %1, so the app's calls end up at the server
    // whose requests the test can read.
    configuration.setContent(QStringLiteral(R"(<data>
  <values><value name="environment">test</value><value name="test_gateway">%1</value></values>
  <assets/>
  <application>
    <base_width>1242</base_width>
    <base_height>2208</base_height>
    <api_enabled>true</api_enabled>
  </application>
</data>)")
                                 .arg(QString::fromStdString(server.gatewayUrl())));
    auto stage = make<NativeStage>();
    stage->stageWidth = stage->fullScreenWidth = testing_support::TestScene::kWidth;
    stage->stageHeight = stage->fullScreenHeight = testing_support::TestScene::kHeight;
    bool ready = false;
    const auto owner = make<framework_test::Owner>();
    // The returned reference is dropped at once; from here on the object is reached through
    // Orvel::core.
    make<Orvel>(stage, guarded(owner, [&] { ready = true; }), configuration, manifestWithStandIns());
    ASSERT_TRUE(framework_test::runUntil([&] {
        Clock::instance().stepFrames(1);
        return ready;
    }));
    const auto application = Orvel::core->application();
    // Asked link by link, so a start that made no controller fails here with a message and not
    // with a null pointer on the next line.
    ASSERT_TRUE(application && application->controller && application->controller->screen_manager());
    manager_ = application->controller->screen_manager();
}

void AccountJourney::TearDown()
{
    // What is cleared here is mostly shared by the whole process and would carry over into the
    // next test. The app's controllers go before the flows, calls and display objects, and the
    // base fixture's own teardown comes last.
    ApplicationController::reset();
    ServiceFlow::clearLibrary();
    RemoteService::reset();
    NativeApplicationUtils::setDescriptorProvider(nullptr);
    OrvelSound::setPlayer({});
    BTween::killCue();
    // This fixture shares ownership of the screen manager. If the reference stayed, the manager
    // would outlive the resets that follow.
    manager_.reset();
    DisplayServices::screen_manager.reset();
    DisplayServices::components.reset();
    DisplayServices::application_container.reset();
    OrvelGlobals::instance.reset();
    TexturePack::deleteAllTexturePacks();
    AppStores::reset();
    AppReach::reset();
    platform::AppLifecycle::instance().reset();
    scene().reset();
    // The core is missing when the start failed early. Its process engine has to be stopped while
    // the core still exists.
    if (Orvel::core)
        Orvel::core->stopProcessEngine();
    Orvel::core.reset();
    Language::reset();
    JourneyFixture::TearDown();
}

// --- the member ---

void AccountJourney::signInAsDemoMember()
{
    bool done = false;
    bool ok = false;
    const auto owner = make<framework_test::Owner>();
    // Success sets both flags and failure only done. The wait therefore ends either way, and ok
    // tells afterwards which of the two it was.
    ServiceFlow::executeFlow(ServiceFlowMap::LOGIN, guarded(owner, [&] { done = ok = true; }),
        guarded(owner, [&] { done = true; }),
        BuildArguments::of(QString::fromStdString(quillory::demo::DemoServer::demoEmail()),
            QString::fromStdString(quillory::demo::DemoServer::demoPassword())));
    ASSERT_TRUE(framework_test::runUntil([&] {
        frame();
        return done;
    }));
    ASSERT_TRUE(ok);
    member_ = AppReach::currentMember();
    ASSERT_TRUE(member_);
    waitUntilIdle();
    // Comes after the wait, so the calls that follow a login are in the list before it is emptied.
    // A test then counts only the requests it causes itself.
    server.clearRequests();
}

void AccountJourney::signInAutomatically()
{
    signInAsDemoMember();
    // The password lives in memory only: a new run of the app does not know it.
    member_->set_password(QString());
}

QJsonObject AccountJourney::storedRecord() const
{
    return QJsonDocument::fromJson(LocalFileUtils::loadString(QStringLiteral("profiles/user.json")).toUtf8())
        .object();
}

// --- screens ---

void AccountJourney::openWith(const QString& screen, const QStringList& behind)
{
    // The history starts with the first screen shown.
    if (!manager_->getCurrentScreen()) {
        manager_->addScreenByName(kJourneyStart, QStringList{QStringLiteral("none")});
        ASSERT_TRUE(waitForScreen(kJourneyStart));
    }
    // Put behind without being shown: a login screen shown would sign the member out.
    for (const QString& name : behind)
        manager_->setLastScreen(name);
    manager_->addScreenByName(screen, QStringList{QStringLiteral("none")});
    ASSERT_TRUE(waitForScreen(screen));
}

void AccountJourney::openStillFading(const QString& screen)
{
    manager_->addScreenByName(screen, QStringList{QStringLiteral("fade")});
    // waitForScreen() cannot serve here, as it waits for the transition to end. An alpha above 0
    // means that the fade has begun to show the screen.
    ASSERT_TRUE(framework_test::runUntil([&] {
        frame();
        const auto view = form();
        return view && manager_->getCurrentScreenName() == screen && view->stage() && view->alpha() > 0;
    }));
}

QString AccountJourney::currentScreen() const
{
    return manager_->getCurrentScreenName();
}

QStringList AccountJourney::history() const
{
    // An entry whose id the manifest does not know is left out, so the list can be shorter than
    // the history itself.
    QStringList names;
    if (manager_->screen_history())
        for (const auto& entry : *manager_->screen_history())
            if (const auto* found
                = manager_->manifest().screens ? manager_->manifest().screens->byId(entry.id) : nullptr)
                names << found->name;
    return names;
}

Ref<AccountFormScreen> AccountJourney::form() const
{
    // Null when no screen is shown or the one shown is not an account form, so callers have to
    // check.
    return std::dynamic_pointer_cast<AccountFormScreen>(manager_->getCurrentScreen());
}

void AccountJourney::frame()
{
    scene().stepFrames(1);
}

void AccountJourney::settle(int frames)
{
    // Events are delivered before each frame, so that a reply arriving in a round can take effect
    // in the frame of that round.
    for (int i = 0; i < frames; ++i) {
        framework_test::settleEvents();
        frame();
    }
}

bool AccountJourney::waitForScreen(const QString& name)
{
    const bool shown = framework_test::runUntil([&] {
        frame();
        const auto screen = manager_->getCurrentScreen();
        // The name alone is not enough: a screen can already be current while it still moves in.
        return currentScreen() == name && !manager_->navigating() && screen && !screen->transitioning();
    });
    settle(5);
    if (!shown) {
        const auto screen = manager_->getCurrentScreen();
        // Only records the failure with the state found. Callers that must stop wrap the call in
        // ASSERT_TRUE.
        ADD_FAILURE() << "waiting for " << name.toStdString() << ", shown: " << currentScreen().toStdString()
                      << (manager_->navigating() ? ", navigating" : "")
                      << (screen && screen->transitioning() ? ", transitioning" : "");
    }
    return shown;
}

void AccountJourney::waitUntilIdle()
{
    ASSERT_TRUE(framework_test::runUntil([&] {
        frame();
        // An empty list of calls ends the wait. The ten frames after it let the last reply's
        // consequences run.
        return RemoteService::calls().empty();
    }));
    settle(10);
}

void AccountJourney::tap(const QString& text)
{
    // A text that is not found ends this method but not the test that called it.
    ASSERT_TRUE(scene().tapText(text)) << text.toStdString() << " is not on the screen";
    settle(10);
}

void AccountJourney::typeInto(const Ref<InputTextField>& field, const QString& text)
{
    ASSERT_TRUE(field && field->native_field()) << "the field has no native field yet";
    // Keys go to the field that has the focus, so it is given first and gets two frames to take
    // effect before the typing starts.
    field->assignFocus();
    settle(2);
    scene().type(text);
    settle(2);
}

bool AccountJourney::marked(const Ref<InputTextField>& field)
{
    // Relies on the field's frame art being its first child. A null field, or one with another
    // kind of child there, counts as unmarked.
    const auto clip = field ? std::dynamic_pointer_cast<FrameClip>(field->childAt(0)) : nullptr;
    return clip && clip->currentFrame() == 1;
}

bool AccountJourney::locked() const
{
    const auto view = form();
    if (!view)
        return false;
    // One enabled button is enough to make the form unlocked. Without an account form on show the
    // answer is false as well.
    for (const auto& button : view->footerButtons())
        if (!button->isDisabled())
            return false;
    return true;
}

// --- dialogs ---

Ref<ScriptedDialog> AccountJourney::alert() const
{
    // Goes through all open dialogs and skips other kinds, so an alert is found even when it is
    // not the only dialog.
    for (const auto& dialog : dialogs_->open())
        if (dialog->kind == ScriptedDialog::Kind::Alert)
            return dialog;
    return nullptr;
}

void AccountJourney::closeAlert()
{
    const auto open = alert();
    ASSERT_TRUE(open) << "no alert is open";
    open->choose(0);
    settle(10);
}

void AccountJourney::withoutDialogs()
{
    // Takes back the DialogBridge::init() of SetUp, for tests of the app on a device without these
    // dialogs.
    DialogBridge::reset();
    ASSERT_FALSE(DialogBridge::initialized());
}

} // namespace journey
