// Flows over real HTTP: steps that hand over to each other, failures shown to the member or
// passed on, re-sends, the end of the session on a 401, and the loading cover taken down on
// every path.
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

using namespace platform;
using namespace remote_test;
using Kind = RemoteServiceBackgroundType;
using screens_test::screenEntry;
using testing_support::scene;

namespace {

// A step that posts its own name to its path and goes on as the base does. Tests hook in
// where a service would write the reply into a store.
template <class Route> class Fetch : public BaseService
{
public:
    static inline const QString CLASS_NAME{QString::fromLatin1(Route::name)};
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
        auto call
            = RemoteService::createCall(QString::fromLatin1(Route::path), QJsonValue(*payload), completion());
        return send(call, RemoteServiceCall::METHOD_POST, Route::kind(), CLASS_NAME);
    }
    void onComplete(const Ref<RemoteServiceCall>& call) override
    {
        BaseService::onComplete(call);
        if (call->success() && onImport)
            onImport();
        proceed(call);
    }
};

struct Login
{
    static constexpr const char* name = "LoginService";
    static constexpr const char* path = "auth/login";
    static QString kind() { return Kind::FOREGROUND; }
};
struct Profile
{
    static constexpr const char* name = "GetProfileService";
    static constexpr const char* path = "users";
    static QString kind() { return Kind::FOREGROUND; }
};
struct Stalled
{
    static constexpr const char* name = "GetProjectPointsService";
    static constexpr const char* path = "stall/points";
    static QString kind() { return Kind::FOREGROUND; }
};
struct PushToken
{
    static constexpr const char* name = "RegisterPushTokenService";
    static constexpr const char* path = "users/add-notifications-token";
    static QString kind() { return Kind::BACKGROUND_OVERRIDE; }
};
using LoginStep = Fetch<Login>;
using ProfileStep = Fetch<Profile>;
using StalledStep = Fetch<Stalled>;
using PushTokenStep = Fetch<PushToken>;

// What a run handed its callbacks.
struct Ended
{
    int successes = 0;
    int failures = 0;
    QJsonValue data;
    int code() const { return loose::int32(data.toObject()["error"].toObject()["code"], -999); }
};

QJsonObject screensManifest()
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

} // namespace

TEST_F(Flows, TwoStepsHandOverAndTheRunCallsBackOnceWithTheLastReply)
{
    withDialogs();
    registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"));
    server.answer("/auth/login", {200, R"({"access_token":"t0k3n"})"});
    server.answer("/users", {200, R"({"first_name":"Maya","projects":2})"});

    const auto run = start(QStringLiteral("Login"));
    ASSERT_TRUE(run);
    EXPECT_TRUE(covered()) << "the first step's spinner";
    EXPECT_EQ(dialogs->open().value(0)->progressRequest.message, QStringLiteral("LoginService"));
    waitForRequests(2);
    waitUntilIdle();

    const auto seen = server.seen();
    EXPECT_EQ(seen.at(0).body, "step=LoginService");
    EXPECT_EQ(seen.at(1).target, "/api/users");
    EXPECT_EQ(seen.at(1).header("Authorization"), "Bearer t0k3n") << "the token from the first reply";
    EXPECT_EQ(ended.successes, 1);
    EXPECT_EQ(ended.failures, 0);
    EXPECT_EQ(ended.data.toObject()["first_name"].toString(), QStringLiteral("Maya"));
    EXPECT_FALSE(covered());
    EXPECT_FALSE(run->onSuccess || run->onFailure) << "a finished run calls nothing more";
}

TEST_F(Flows, AFailingStepShowsItsErrorOrCountsAsSuccessOrPassesOnSilently)
{
    struct Case
    {
        const char* what;
        bool dialogs;
        bool breaksOnFail;
        QString expectedAlert; // empty: none
        int successes, failures;
    };
    const QString refused = QStringLiteral("That code is not valid");
    for (const Case& c : {
             Case{"shown, then the failure callback", true, true, refused + " (422)", 0, 1},
             Case{"counted as success, no dialog", true, false, {}, 1, 0},
             Case{"no dialogs on this device: failed at once", false, true, {}, 0, 1},
         }) {
        SCOPED_TRACE(c.what);
        nextCase();
        if (c.dialogs)
            withDialogs();
        registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"), c.breaksOnFail);
        server.answer("/users", {422, R"({"error":{"message":"That code is not valid"}})"});

        ASSERT_TRUE(start(QStringLiteral("Login")));
        EXPECT_TRUE(covered());
        waitForRequests(2);
        waitUntilIdle();

        EXPECT_FALSE(covered());
        const auto shown = alert();
        EXPECT_EQ(shown ? shown->alert.message : QString(), c.expectedAlert);
        if (shown) {
            EXPECT_EQ(shown->alert.title, QStringLiteral("Error encountered"));
            ASSERT_EQ(shown->alert.options.size(), 1);
            EXPECT_EQ(shown->alert.options[0].label, QStringLiteral("OK"));
            EXPECT_EQ(ended.failures, 0) << "the member reads it first";
            shown->choose(0);
        }
        EXPECT_EQ(ended.successes, c.successes);
        EXPECT_EQ(ended.failures, c.failures);
        EXPECT_EQ(ended.code(), 422) << "the failed reply is handed over";
    }
}

TEST_F(Flows, ABackgroundStepFailsWithoutADialog)
{
    withDialogs();
    registerFlow<PushTokenStep>(QStringLiteral("RegisterPushToken"));
    server.answer({500, R"({"error":{"message":"Down for maintenance","code":2}})"});

    ASSERT_TRUE(start(QStringLiteral("RegisterPushToken")));
    EXPECT_FALSE(covered());
    waitForRequests(1);
    waitUntilIdle();

    EXPECT_FALSE(alert());
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), 2);
}

TEST_F(Flows, ATimeOutOffersToSendAgainAndCancelHandsOverTheTimeOut)
{
    withDialogs();
    RemoteService::set_request_timeout(5000);
    registerFlow<StalledStep>(QStringLiteral("getProjectPoints"));
    ASSERT_TRUE(start(QStringLiteral("getProjectPoints")));
    waitForRequests(1);
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
    EXPECT_FALSE(covered());
    const QString expected = RemoteServicesErrorCode::describe(RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT)
        + ". Do you want to try again?";
    EXPECT_EQ(alert()->alert.message, expected) << "its code is in the message already";
    ASSERT_EQ(alert()->alert.options.size(), 2);
    EXPECT_EQ(alert()->alert.options[0].label, QStringLiteral("Yes"));
    EXPECT_EQ(alert()->alert.options[1].style, ActionStyle::Cancel);

    alert()->choose(0);
    EXPECT_TRUE(covered()) << "the same request, sent again";
    ASSERT_TRUE(framework_test::runUntil([&] { return server.count() == 2; }));
    EXPECT_EQ(server.seen().at(1).body, "step=GetProjectPointsService");
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(ended.failures, 0);

    alert()->choose(1);
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_FALSE(covered());
}

TEST_F(Flows, ALaterStepRefusedTakesTheSpinnerDownAndFailsTheRun)
{
    withDialogs();
    registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"));
    // What the first reply is written into starts another foreground call at once.
    Outcome other;
    LoginStep::onImport = [&] {
        ASSERT_TRUE(RemoteService::execute(callFor("stall/news", other), RemoteServiceCall::METHOD_GET));
    };

    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitForRequests(2);

    EXPECT_EQ(ProfileStep::executed, 1);
    EXPECT_FALSE(covered());
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.successes, 0);
    EXPECT_TRUE(ended.data.isUndefined()) << "no reply of its own";
    EXPECT_FALSE(alert());
}

TEST_F(Flows, ARefusedResendTakesTheSpinnerDownAndFailsTheRun)
{
    withDialogs();
    RemoteService::set_request_timeout(5000);
    registerFlow<StalledStep>(QStringLiteral("getProjectPoints"));
    ASSERT_TRUE(start(QStringLiteral("getProjectPoints")));
    waitForRequests(1);
    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));

    Outcome other;
    ASSERT_TRUE(RemoteService::execute(callFor("stall/news", other), RemoteServiceCall::METHOD_GET));
    DialogBridge::instance()->addLoadingOverlay({}, QStringLiteral("Loading"));
    alert()->choose(0);

    EXPECT_FALSE(covered());
    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_EQ(StalledStep::executed, 1);
}

TEST_F(Flows, A401EndsTheSessionClosesWhatCoversTheAppAndOpensTheLoginScreen)
{
    struct Case
    {
        const char* what;
        bool dialogs;
        bool background;
    };
    for (const Case& c : {Case{"a foreground step under the moment viewer", true, false},
             Case{"a background step on a device without dialogs", false, true}}) {
        SCOPED_TRACE(c.what);
        nextCase();
        freshScreens();
        if (c.dialogs)
            withDialogs();
        show(QStringLiteral("DashboardScreen"));
        ASSERT_TRUE(manager->addPrompt(QStringLiteral("Moment"), {}, {QStringLiteral("Share")}));
        int uiRemoved = 0;
        scene().root().addEventListener(UIEvent::UI_REMOVED, guarded(owner, [&] { ++uiRemoved; }));
        RemoteService::set_session_token(QStringLiteral("expired"));
        server.answer({401, R"({"error":{"message":"Unauthenticated."}})"});
        if (c.background)
            registerFlow<PushTokenStep>(QStringLiteral("flow"));
        else
            registerFlow<ProfileStep>(QStringLiteral("flow"));

        ASSERT_TRUE(start(QStringLiteral("flow")));
        waitUntilIdle();
        EXPECT_TRUE(RemoteService::session_token().isNull());
        if (c.dialogs) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->alert.title, QStringLiteral("Session ended"));
            EXPECT_EQ(history(), QStringList{QStringLiteral("DashboardScreen")})
                << "the member reads it first";
            alert()->choose(0);
        }
        settleNavigation();

        EXPECT_EQ(manager->getCurrentScreenName(), QStringLiteral("LoginScreen"));
        EXPECT_EQ(history(),
            (QStringList{QStringLiteral("DashboardScreen"), QStringLiteral("WelcomeScreen"),
                QStringLiteral("LoginScreen")}));
        EXPECT_FALSE(manager->hasUIOverlay()) << "nothing lies over the login screen";
        EXPECT_EQ(uiRemoved, 1) << "hidden text fields come back";
        EXPECT_FALSE(covered());
        EXPECT_EQ(ended.successes + ended.failures, 0);
    }
}

TEST_F(Flows, A401ThatSpeaksOfASessionOverAlreadyLeavesTheNewSessionStanding)
{
    struct Case
    {
        const char* what;
        bool signedInBeforeTheReply; // else before the alert is answered
    };
    for (const Case& c : {Case{"the member signs in again while the call is under way", true},
             Case{"the member signs in again before answering the alert", false}}) {
        SCOPED_TRACE(c.what);
        nextCase();
        freshScreens();
        withDialogs();
        show(QStringLiteral("DashboardScreen"));
        RemoteService::set_session_token(QStringLiteral("expired"));
        server.answer({401, R"({"error":{"message":"Unauthenticated."}})"});
        registerFlow<ProfileStep>(QStringLiteral("flow"));

        ASSERT_TRUE(start(QStringLiteral("flow")));
        if (c.signedInBeforeTheReply)
            RemoteService::set_session_token(QStringLiteral("fresh"));
        waitUntilIdle();
        if (!c.signedInBeforeTheReply) {
            ASSERT_TRUE(alert());
            RemoteService::set_session_token(QStringLiteral("fresh"));
            alert()->choose(0);
        }
        settleNavigation();

        EXPECT_FALSE(alert());
        EXPECT_EQ(RemoteService::session_token(), QStringLiteral("Bearer fresh"));
        EXPECT_EQ(history(), QStringList{QStringLiteral("DashboardScreen")});
        EXPECT_FALSE(covered());
        EXPECT_EQ(ended.failures, 1) << "the run learns it failed";
    }
}

TEST_F(Flows, TheEndOfTheSessionStopsWhatItHadUnderWaySoTheSignInThatFollowsIsNotRefused)
{
    withDialogs();
    show(QStringLiteral("DashboardScreen"));
    RemoteService::set_session_token(QStringLiteral("expired"));
    Outcome held;
    ASSERT_TRUE(RemoteService::execute(callFor("stall/news", held), RemoteServiceCall::METHOD_GET));
    server.answer("users/add-notifications-token", {401, R"({"error":{"message":"Unauthenticated."}})"});
    registerFlow<PushTokenStep>(QStringLiteral("push"));
    registerFlow<LoginStep>(QStringLiteral("Login"));
    ASSERT_TRUE(start(QStringLiteral("push")));
    ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
    alert()->choose(0);
    settleNavigation();

    EXPECT_EQ(manager->getCurrentScreenName(), QStringLiteral("LoginScreen"));
    EXPECT_TRUE(RemoteService::calls().empty()) << "the held call went with the session";
    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitUntilIdle();
    EXPECT_EQ(LoginStep::executed, 1);
    EXPECT_EQ(ended.successes, 1) << "the sign-in was not refused";
    server.release();
}

TEST_F(Flows, A401OnTheLoginScreenFailsTheRunWithoutData)
{
    withDialogs();
    show(QStringLiteral("LoginScreen"));
    server.answer({401, R"({"error":{"message":"Wrong password"}})"});
    registerFlow<LoginStep, ProfileStep>(QStringLiteral("Login"));

    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitUntilIdle();
    ASSERT_TRUE(alert());
    alert()->choose(0);
    settleNavigation();

    EXPECT_EQ(ended.failures, 1);
    EXPECT_TRUE(ended.data.isUndefined());
    EXPECT_EQ(history(), QStringList{QStringLiteral("LoginScreen")});
    EXPECT_EQ(ProfileStep::executed, 0);
}

TEST_F(Flows, ASessionEndWhileASignInIsUnderWayFailsTheSignInSoItsFormUnlocks)
{
    struct Case
    {
        const char* what;
        const char* tokenOfTheOtherCall;
    };
    for (const Case& c : {Case{"a call of the session signed out on opening the form", "old"},
             Case{"a call sent without a token", ""}}) {
        SCOPED_TRACE(c.what);
        nextCase();
        freshScreens();
        withDialogs();
        show(QStringLiteral("LoginScreen"));
        server.answer("users/add-notifications-token", {401, R"({"error":{"message":"Unauthenticated."}})"});
        registerFlow<PushTokenStep>(QStringLiteral("push"));
        registerFlow<StalledStep>(QStringLiteral("Login"));
        RemoteService::set_session_token(QString::fromLatin1(c.tokenOfTheOtherCall));
        ASSERT_TRUE(start(QStringLiteral("push")));
        RemoteService::set_session_token({});
        int signInFailures = 0;
        ASSERT_TRUE(
            ServiceFlow::executeFlow(QStringLiteral("Login"), {}, guarded(owner, [&] { ++signInFailures; })));

        ASSERT_TRUE(framework_test::runUntil([&] { return alert() != nullptr; }));
        alert()->choose(0);
        settleNavigation();

        EXPECT_EQ(signInFailures, 1) << "the sign-in it stopped ends, so the form takes taps again";
        EXPECT_EQ(ended.failures, 1);
        EXPECT_TRUE(RemoteService::calls().empty());
        EXPECT_FALSE(covered());
        EXPECT_EQ(history(), QStringList{QStringLiteral("LoginScreen")});
    }
    server.release();
}

TEST_F(Flows, WithoutDialogsTheCoverIsOneHalfBlackRectangleAndFailuresEndAtOnce)
{
    RemoteService::set_request_timeout(5000);
    show(QStringLiteral("DashboardScreen"));
    registerFlow<LoginStep, StalledStep>(QStringLiteral("Login"));
    ASSERT_TRUE(start(QStringLiteral("Login")));
    waitForRequests(2);
    framework_test::stepFrames(1);
    scene().saveScreenshot(QStringLiteral("loading_cover"),
        QSize(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight));

    const auto& container = manager->getApplicationContainer();
    int covers = 0;
    for (const auto& child : container->children())
        covers += child->name == BaseService::LOADING_OVERLAY_NAME;
    EXPECT_EQ(covers, 1) << "however many steps ask for it";
    const auto cover
        = std::dynamic_pointer_cast<Quad>(container->childByName(BaseService::LOADING_OVERLAY_NAME));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->alpha(), 0.5);
    EXPECT_EQ(cover->color(), 0x000000u);
    EXPECT_EQ(cover->width(), ScreenManager::nativeStageSize().width());
    EXPECT_EQ(cover->height(), ScreenManager::nativeStageSize().height() - container->y());

    clock.advance(5000);
    ASSERT_TRUE(framework_test::runUntil([&] { return ended.failures > 0; }));
    EXPECT_EQ(ended.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_FALSE(covered());
}
