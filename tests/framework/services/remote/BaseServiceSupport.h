// Flows over real HTTP under test: steps of the test's own that post their names and go on
// as the base does (a sign-in, a profile, a stalled step, a push token, a step that ends the
// session) and the fixture that runs them on a screen with the scripted dialogs.
#pragma once

#include "RemoteTestSupport.h"

#include "../../display/ScreenTestSupport.h"

#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/BaseService.h"
#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "framework/settings/Language.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "support/AppAssets.h"

#include <algorithm>
#include <cstddef>

namespace base_service_test {

using namespace platform;
using namespace remote_test;
using Kind = RemoteServiceBackgroundType;
using screens_test::screenEntry;
using testing_support::scene;

// A step's route: the service's name, the path it posts to, whether it runs as a background
// call that overrides the same call in flight.
template <std::size_t N> struct Text
{
    char text[N]{};
    // Implicit, so that a literal names the route.
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    constexpr Text(const char (&from)[N]) { std::copy_n(from, N, text); }
};
template <Text Name, Text Path, bool Override = false> struct Route
{
    static constexpr const char* name = Name.text;
    static constexpr const char* path = Path.text;
    static QString kind() { return Override ? Kind::BACKGROUND_OVERRIDE : Kind::FOREGROUND; }
};

// A step that posts its own name to its path and goes on as the base does. Tests hook in
// where a service would write the reply into a store.
template <class Target> class Fetch : public BaseService
{
public:
    static inline const QString CLASS_NAME{QString::fromLatin1(Target::name)};
    static inline std::function<void()> onImport;
    static inline int executed = 0;
    using BaseService::BaseService;

    bool execute(const BuildArguments&) override
    {
        ++executed;
        payload = QJsonObject{{QStringLiteral("step"), CLASS_NAME}};
        return callService();
    }

protected:
    bool callService() override
    {
        auto call = RemoteService::createCall(
            QString::fromLatin1(Target::path), QJsonValue(*payload), completion());
        return send(call, RemoteServiceCall::METHOD_POST, Target::kind(), CLASS_NAME);
    }
    void onComplete(const Ref<RemoteServiceCall>& call) override
    {
        BaseService::onComplete(call);
        if (call->success() && onImport)
            onImport();
        proceed(call);
    }
};

using LoginStep = Fetch<Route<"LoginService", "auth/login">>;
using ProfileStep = Fetch<Route<"GetProfileService", "users">>;
using StalledStep = Fetch<Route<"GetProjectPointsService", "stall/points">>;
using PushTokenStep = Fetch<Route<"RegisterPushTokenService", "users/add-notifications-token", true>>;

// What a run handed its callbacks.
struct Ended
{
    int successes = 0;
    int failures = 0;
    QJsonValue data;
    int code() const { return loose::int32(data.toObject()["error"].toObject()["code"], -999); }
};

inline QJsonObject screensManifest()
{
    QJsonObject manifest = screens_test::testManifest();
    manifest[QStringLiteral("screens")] = QJsonObject{{QStringLiteral("views"),
        QJsonArray{screenEntry(0, QStringLiteral("DashboardScreen")),
            screenEntry(1, QStringLiteral("LoginScreen")), screenEntry(2, QStringLiteral("WelcomeScreen"))}}};
    return manifest;
}

class Flows : public RemoteFixture
{
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        scene().reset();
        screens_test::registerTestClasses();
        app->viewport_size = QSizeF(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        freshScreens();
        testing_support::useAppTexts();
        NativeApplicationUtils::setDescriptorProvider(detached([] {
            return QStringLiteral(
                "<application><id>app.quillory</id><extensions><extensionID>%1</extensionID>"
                "</extensions></application>")
                .arg(ExtensionId::Dialogs);
        }));
        dialogs = DeviceExtensions::instance().useScripted().dialogs.get();
        startServer();
        for (auto* count : {&LoginStep::executed, &ProfileStep::executed, &StalledStep::executed})
            *count = 0;
        LoginStep::onImport = nullptr;
    }
    void TearDown() override
    {
        LoginStep::onImport = nullptr;
        ServiceFlow::clearLibrary();
        DialogBridge::reset();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        DeviceExtensions::instance().useDesktop();
        BTween::killCue();
        manager.reset();
        DisplayServices::screen_manager.reset();
        DisplayServices::application_container.reset();
        TexturePack::deleteAllTexturePacks();
        scene().reset();
        Language::reset();
        RemoteFixture::TearDown();
        flushDeferredDeletes();
    }

    // Each case of a table starts with no flows, no dialogs and nothing ended.
    void nextCase()
    {
        ServiceFlow::clearLibrary();
        DialogBridge::reset();
        ended = {};
    }

    void freshScreens()
    {
        scene().reset();
        manager = make<ScreenManager>(screensManifest());
        DisplayServices::screen_manager = manager;
        DisplayServices::application_container = manager->getApplicationContainer();
    }

    void withDialogs()
    {
        DialogBridge::init();
        ASSERT_TRUE(DialogBridge::initialized());
    }

    template <class... Steps> void registerFlow(const QString& name, bool lastBreaksOnFail = true)
    {
        auto flow = make<ServiceFlow>(name);
        int left = int(sizeof...(Steps));
        (flow->addCall<Steps>(--left > 0 || lastBreaksOnFail), ...);
        ASSERT_TRUE(flow->addToLibrary());
    }

    Ref<ServiceFlow> start(const QString& name)
    {
        return ServiceFlow::executeFlow(name,
            guarded(owner,
                [this](const QJsonValue& data) {
                    ++ended.successes;
                    ended.data = data;
                }),
            guarded(owner, [this](const QJsonValue& data) {
                ++ended.failures;
                ended.data = data;
            }));
    }

    void waitForRequests(int n)
    {
        ASSERT_TRUE(framework_test::runUntil([&] { return server.count() >= n; }));
    }
    void waitUntilIdle()
    {
        ASSERT_TRUE(framework_test::runUntil([&] { return RemoteService::calls().empty(); }));
        framework_test::settleEvents();
    }

    Ref<ScriptedDialog> alert() const
    {
        for (const auto& dialog : dialogs->open())
            if (dialog->kind == ScriptedDialog::Kind::Alert)
                return dialog;
        return nullptr;
    }
    // The spinner or the stand-in rectangle, whichever this device shows.
    bool covered() const
    {
        if (DialogBridge::initialized())
            return DialogBridge::instance()->progressDialog()
                && DialogBridge::instance()->progressDialog()->isOpen();
        return manager->getApplicationContainer()->childByName(BaseService::LOADING_OVERLAY_NAME) != nullptr;
    }
    void show(const QString& screen)
    {
        manager->addScreenByName(screen, QStringList{QStringLiteral("none")});
        settleNavigation();
    }
    void settleNavigation()
    {
        for (int i = 0; i < 200 && manager->navigating(); ++i)
            framework_test::stepFrames(1);
    }
    QStringList history() const
    {
        QStringList names;
        const QStringList byId{QStringLiteral("DashboardScreen"), QStringLiteral("LoginScreen"),
            QStringLiteral("WelcomeScreen")};
        if (manager->screen_history())
            for (const auto& entry : *manager->screen_history())
                names << byId.value(entry.id);
        return names;
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    Ref<ScreenManager> manager;
    ScriptedDialogs* dialogs = nullptr;
    Ended ended;
};

} // namespace base_service_test
