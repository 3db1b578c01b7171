/*
 * Runs the app's service flows against one demo server that the whole suite shares, with fresh
 * stores, scripted dialogs and recorded links for each test. Starting a flow clears the shared
 * record of the last run and hands over two callbacks that fill it; running one also steps frames
 * until there is a callback or an alert, then returns a copy of that record. Set-up wires the
 * stores into global hooks before a flow can write to them, and tear-down takes those hooks out
 * again.
 */
#include "ServiceTestSupport.h"

#include "app/net/AccountServices.h"
#include "app/net/ProfileServices.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/device/DeviceExtensions.h"
#include "support/AppAssets.h"

using namespace platform;

namespace service_test {

// Looks for error.code in the data. QJsonValue::toObject gives an empty object for anything that
// is not one, so a plain value or a reply without an error ends as an undefined value, with -999
// handed along beside it.
int Ended::code() const
{
    return loose::int32(data.toObject().value("error").toObject().value("code"), -999);
}

void ServiceTest::SetUpTestSuite()
{
    RemoteFixture::SetUpTestSuite();
    demoState = std::make_unique<QTemporaryDir>();
    // The fixture's demo reference is bound when a test object is constructed, which comes after
    // this, so the server must exist by the end of the suite set-up.
    demoServer = std::make_unique<DemoServer>();
    quillory::demo::DemoServerOptions options;
    options.stateDir = demoState->path().toStdString();
    options.console = [](const std::string&) {};
    ASSERT_TRUE(demoServer->start(options));
}

void ServiceTest::TearDownTestSuite()
{
    // The server goes first because its state lies in the temporary folder, which is deleted with
    // its QTemporaryDir.
    demoServer.reset();
    demoState.reset();
}

void ServiceTest::SetUp()
{
    RemoteFixture::SetUp();
    // Server and faults outlive a test, so leftovers of the one before would answer or be counted
    // here.
    demo.clearFaults();
    demo.clearRequests();
    RemoteService::init(QString::fromStdString(demo.gatewayUrl()));

    testing_support::useAppTexts();

    // The version 1.0.0 given here is what the status request sends and what the update tests
    // measure the server's version against.
    NativeApplicationUtils::setDescriptorProvider(detached([] {
        return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                              "<extensions><extensionID>%1</extensionID></extensions></application>")
            .arg(ExtensionId::Dialogs);
    }));
    // A borrowed pointer through which alert() reads the open dialogs; it does not keep them
    // alive.
    dialogs = DeviceExtensions::instance().useScripted().dialogs.get();
    DialogBridge::init();
    ASSERT_TRUE(DialogBridge::initialized());
    OutsideLinks::setWebViewOpener(guarded(owner, [this](const QUrl& url) { webViewOpened << url; }));
    OutsideLinks::setSystemOpener(guarded(owner, [this](const QUrl& url) { systemOpened << url; }));

    AppReach::setUserController(users);
    AppReach::setScreens(screens);
    presets = make<PresetController>();
    projects = make<ProjectController>();
    news = make<NewsController>();
    help = make<HelpController>();
    onboarding = make<OnboardingController>();
    // The presets must be made before this and the projects before the messages, or a null
    // reference would be passed in.
    achievements = make<AchievementController>(presets);
    messages = make<MessageController>(projects);
    AppStores::setPresetController(presets);
    AppStores::setProjectController(projects);
    AppStores::setNewsController(news);
    AppStores::setMessageController(messages);
    AppStores::setHelpController(help);
    AppStores::setOnboardingController(onboarding);
    AppStores::setAchievementController(achievements);
    AppStores::setPushPromptReset(guarded(owner, [this] { ++pushPromptResets; }));
}

void ServiceTest::TearDown()
{
    AppStores::reset();
    ServiceFlow::clearLibrary();
    AppReach::reset();
    DialogBridge::reset();
    OutsideLinks::setWebViewOpener({});
    OutsideLinks::setSystemOpener({});
    NativeApplicationUtils::setDescriptorProvider(nullptr);
    DeviceExtensions::instance().useDesktop();
    Language::reset();
    demo.clearFaults();
    RemoteFixture::TearDown();
    flushDeferredDeletes();
}

Ref<ServiceFlow> ServiceTest::start(const QString& name, const BuildArguments& values)
{
    // Cleared before the flow starts, not after, so a callback that comes during the call itself
    // is still counted.
    ended = {};
    return ServiceFlow::executeFlow(name,
        guarded(owner,
            [this](const QJsonValue& data) {
                ++ended.successes;
                ended.data = data;
            }),
        guarded(owner,
            [this](const QJsonValue& data) {
                ++ended.failures;
                ended.data = data;
            }),
        values);
}

Ended ServiceTest::run(const QString& name, const BuildArguments& values)
{
    // A refused flow is recorded as a failure but does not stop the test, since a function that
    // returns a value cannot use ASSERT.
    EXPECT_TRUE(start(name, values)) << name.toStdString();
    waitUntilIdle();
    return ended;
}

void ServiceTest::waitUntilIdle()
{
    // A flow may end with neither a callback nor an alert. The wait then uses up its 8000 ms and
    // still passes, because no call is left; it fails when a call is still under way at the end.
    EXPECT_TRUE(framework_test::runUntil(
                    [&] {
                        framework_test::stepFrames(1);
                        return RemoteService::calls().empty() && (ended.calls() > 0 || alert());
                    },
                    8000)
        || RemoteService::calls().empty());
    framework_test::settleEvents();
}

void ServiceTest::processFor(int ms)
{
    // The condition never holds, so the full time passes; the result is of no interest.
    framework_test::runUntil([] { return false; }, ms);
}

void ServiceTest::signInDemoMember()
{
    // Does nothing when a Login flow is registered already, so a suite with a longer sign-in chain
    // signs in through that one.
    flow<LoginService, GetProfileService>(QStringLiteral("Login"));
    const auto outcome = run(QStringLiteral("Login"),
        BuildArguments::of(QString::fromStdString(DemoServer::demoEmail()),
            QString::fromStdString(DemoServer::demoPassword())));
    ASSERT_EQ(outcome.successes, 1);
    // Leaves the requests and the record empty, so a test can count its own from zero.
    demo.clearRequests();
    ended = {};
}

Ref<ScriptedDialog> ServiceTest::alert() const
{
    // Takes the first open alert and passes over dialogs of other kinds.
    for (const auto& dialog : dialogs->open())
        if (dialog->kind == ScriptedDialog::Kind::Alert)
            return dialog;
    return nullptr;
}

bool ServiceTest::spinning() const
{
    const auto progress = DialogBridge::instance()->progressDialog();
    return progress && progress->isOpen();
}

bool ServiceTest::leaks(const QString& secret) const
{
    // Looks in three places: the stored files, the debug log and the trace output.
    return !filesHolding(secret).isEmpty() || DebugUtils::logText().contains(secret)
        || traced.contains(secret);
}

} // namespace service_test
