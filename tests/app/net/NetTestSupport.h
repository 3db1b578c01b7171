// The app's services against the stand-in server over real HTTP: a running framework with
// the device's dialogs scripted, a screen manager for the application container, the demo
// member signed in, and the member's projects in the project store.
#pragma once

#include "../../framework/display/ScreenTestSupport.h"
#include "../../framework/services/remote/RemoteTestSupport.h"

#include <QJsonArray>

#include "DemoServer.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "framework/data/ScreenTransitionType.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/BaseService.h"
#include "framework/settings/Language.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "support/AppAssets.h"
#include "support/FakeApplication.h"

namespace net_test {

using quillory::demo::DemoServer;
using quillory::demo::ReceivedRequest;

// What a run handed its callbacks.
struct Ended
{
    // Counters rather than flags, so a callback that was run twice shows up as 2 and fails a check
    // for 1.
    int successes = 0;
    int failures = 0;
    QJsonValue data;
    // Reads error.code from the data, so {"error": {"code": 500}} gives 500. A missing level
    // becomes an empty object, and -999 then tells "no code" apart from the codes the tests
    // expect.
    int code() const { return platform::loose::int32(data.toObject()["error"].toObject()["code"], -999); }
};

class ServicesFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        testing_support::scene().reset();
        screens_test::registerTestClasses();
        app->viewport_size = QSizeF(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        // Only the screens are replaced. The login and social connectors screens are listed
        // because the flows can lead the member there.
        QJsonObject manifest = screens_test::testManifest();
        manifest[QStringLiteral("screens")] = QJsonObject{{QStringLiteral("views"),
            QJsonArray{screens_test::screenEntry(0, QStringLiteral("DashboardScreen")),
                screens_test::screenEntry(1, QStringLiteral("LoginScreen")),
                screens_test::screenEntry(2, QStringLiteral("WelcomeScreen")),
                screens_test::screenEntry(3, QStringLiteral("SocialConnectorsScreen"))}}};
        manager = platform::make<ScreenManager>(manifest);
        DisplayServices::screen_manager = manager;
        DisplayServices::application_container = manager->getApplicationContainer();
        manager->addScreenByName(QStringLiteral("DashboardScreen"), QStringList{ScreenTransitionType::NONE});
        testing_support::useAppTexts();
        // The descriptor names the dialogs extension. It and the scripted extensions are in place
        // before DialogBridge::init(), so the bridge starts with both.
        NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
            return QStringLiteral(
                "<application><id>app.quillory</id><extensions><extensionID>%1</extensionID>"
                "</extensions></application>")
                .arg(platform::ExtensionId::Dialogs);
        }));
        // A bare pointer for reading what is shown; the extensions instance keeps the ownership,
        // so it is not to be deleted here.
        dialogs = platform::DeviceExtensions::instance().useScripted().dialogs.get();
        DialogBridge::init();

        quillory::demo::DemoServerOptions options;
        options.stateDir = dir.filePath(QStringLiteral("demo")).toStdString();
        options.console = [](const std::string&) {};
        // The gateway address is asked for only once the server has started, and RemoteService
        // needs it before the sign-in can be sent.
        ASSERT_TRUE(demo.start(options));
        RemoteService::init(QString::fromStdString(demo.gatewayUrl()));
        signIn();
        loadProjects();
    }
    void TearDown() override
    {
        demo.stop();
        AppStores::reset();
        ServiceFlow::clearLibrary();
        DialogBridge::reset();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        platform::DeviceExtensions::instance().useDesktop();
        BTween::killCue();
        // The fixture and DisplayServices both hold references to the manager and its container,
        // so all of them are let go before the textures and the scene are cleared.
        manager.reset();
        DisplayServices::screen_manager.reset();
        DisplayServices::application_container.reset();
        TexturePack::deleteAllTexturePacks();
        testing_support::scene().reset();
        Language::reset();
        RemoteFixture::TearDown();
        // Comes last so that objects whose deletion was put off by the steps above are gone before
        // the next test begins.
        platform::flushDeferredDeletes();
    }

    // A one-step flow of the service, registered under its own name.
    template <class Service> void registerFlow(const QString& name)
    {
        auto flow = platform::make<ServiceFlow>(name);
        flow->addCall<Service>();
        flow->addToLibrary();
    }

    // Returns null when the flow could not start. The result is reset before the flow is executed,
    // so a callback that runs during the start is still counted.
    platform::Ref<ServiceFlow> start(const QString& name, const BuildArguments& values)
    {
        ended = {};
        return ServiceFlow::executeFlow(name,
            platform::guarded(owner,
                [this](const QJsonValue& data) {
                    ++ended.successes;
                    ended.data = data;
                }),
            platform::guarded(owner,
                [this](const QJsonValue& data) {
                    ++ended.failures;
                    ended.data = data;
                }),
            values);
    }
    // Runs the flow until it has ended, or until a dialog waits for the member.
    void runFlow(const QString& name, const BuildArguments& values)
    {
        // A failed ASSERT leaves only this function, not the test that called it, so callers still
        // check ended or alert() afterwards.
        ASSERT_TRUE(start(name, values)) << name.toStdString();
        waitUntilSettled();
    }
    // Settled means a callback has run, or no call is in flight and an alert is up. The second
    // case matters for a lost connection, where the run cannot end until the member chooses.
    // Remaining events are then run so that late effects can be checked.
    void waitUntilSettled()
    {
        ASSERT_TRUE(framework_test::runUntil([&] {
            return ended.successes + ended.failures > 0 || (RemoteService::calls().empty() && alert());
        }));
        framework_test::settleEvents();
    }

    // Gives the first open alert and skips progress and other dialogs. Null means none is open,
    // which lets the tests use it as a condition.
    platform::Ref<platform::ScriptedDialog> alert() const
    {
        for (const auto& dialog : dialogs->open())
            if (dialog->kind == platform::ScriptedDialog::Kind::Alert)
                return dialog;
        return nullptr;
    }
    // The bridge may have no progress dialog at all, so that is tested before asking whether it is
    // open.
    bool spinning() const
    {
        return DialogBridge::instance()->progressDialog()
            && DialogBridge::instance()->progressDialog()->isOpen();
    }
    QString spinnerText() const
    {
        const auto open = dialogs->open();
        for (const auto& dialog : open)
            if (dialog->kind == platform::ScriptedDialog::Kind::Progress)
                return dialog->progressRequest.message;
        return {};
    }

    // The one request that reached this api path, method and all.
    ReceivedRequest only(const std::string& apiPath, const std::string& method)
    {
        // Any count but one is a failure, but the test goes on: with none an empty request is
        // returned, so that reading its fields does not touch the front of an empty list.
        const auto seen = demo.requestsTo(apiPath, method);
        EXPECT_EQ(seen.size(), 1u) << method << " " << apiPath;
        return seen.empty() ? ReceivedRequest{} : seen.front();
    }

    // Looks in the same controller that loadProjects() gives to AppStores, so the tests see what
    // the services have stored.
    platform::Ref<ProjectData> project(const QString& id) { return projects->getProjectById(id); }

    // Installed while the fixture is being constructed, and so already there when SetUp() sets its
    // viewport size.
    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    DemoServer demo;
    platform::Ref<ScreenManager> manager;
    platform::ScriptedDialogs* dialogs = nullptr;
    platform::Ref<ProjectController> projects = platform::make<ProjectController>();
    Ended ended;

private:
    void signIn()
    {
        const auto reply = run(QStringLiteral("auth/login"), RemoteServiceCall::METHOD_POST,
            QJsonValue(QJsonObject{{"username", QString::fromStdString(DemoServer::demoEmail())},
                {"Password", QString::fromStdString(DemoServer::demoPassword())},
                {"grant_type", "password"}}),
            RemoteServiceCall::VARIABLES, BaseService::FORM_CONTENT_TYPE);
        const QString token = reply.data.toObject().value(QStringLiteral("access_token")).toString();
        ASSERT_FALSE(token.isEmpty());
        // Must be set before loadProjects(), so that the request for the member's projects is made
        // with a session.
        RemoteService::set_session_token(token);
    }
    void loadProjects()
    {
        const auto reply = run(QStringLiteral("projects"));
        ASSERT_TRUE(reply.success);
        // The projects sit one level down: the reply is an object whose "data" member is the
        // object to import.
        projects->importFromAPI(reply.data.toObject().value(QStringLiteral("data")).toObject());
        AppStores::setProjectController(projects);
        // Drops the login and the project request from the log, so that each test counts only the
        // requests it causes itself.
        demo.clearRequests();
    }
};

} // namespace net_test
