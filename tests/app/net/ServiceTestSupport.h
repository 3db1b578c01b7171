// The app's services against the stand-in server over real HTTP: a framework and a storage
// folder of the test's own, the app's real stores wired in where the services write, a
// signed-in member when the test wants one, scripted dialogs, and flows registered by name
// from the services under test.
#pragma once

#include "../../framework/services/remote/RemoteTestSupport.h"
#include "../AppTestSupport.h"

#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "DemoServer.h"
#include "app/controllers/AchievementController.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/HelpController.h"
#include "app/controllers/MessageController.h"
#include "app/controllers/NewsController.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "platform/device/ScriptedExtensions.h"

namespace service_test {

using quillory::demo::DemoServer;

// What a run handed its callbacks.
struct Ended
{
    int successes = 0;
    int failures = 0;
    QJsonValue data;
    int code() const;
    int calls() const { return successes + failures; }
};

class ServiceTest : public remote_test::RemoteFixture
{
public:
    // One server for the suite, since stopping one waits for the connections it keeps open;
    // each test starts with no faults and no requests, and takes e-mail addresses of its own.
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a flow of these steps; the last one breaks on failure unless told not to.
    template <class... Steps> void flow(const QString& name, bool lastBreaksOnFail = true)
    {
        ServiceFlow::getFlowByName(name) ? void() : registerFlow<Steps...>(name, lastBreaksOnFail);
    }
    // Starts the flow; null when it was refused.
    platform::Ref<ServiceFlow> start(const QString& name, const BuildArguments& values = {});
    // Starts the flow and waits until it has called back or, with its calls answered,
    // waits on the member (an alert) or has ended without a callback.
    Ended run(const QString& name, const BuildArguments& values = {});
    void waitUntilIdle();
    // Lets replies and events arrive for a while.
    static void processFor(int ms);

    // Signs the demo member in through the real sign-in and profile steps.
    void signInDemoMember();

    std::vector<quillory::demo::ReceivedRequest> sent(
        const std::string& apiPath, const std::string& method = {})
    {
        return demo.requestsTo(apiPath, method);
    }
    // The alert open now, or null.
    platform::Ref<platform::ScriptedDialog> alert() const;
    // True while the loading spinner shows.
    bool spinning() const;
    // Every file below the storage folder that holds this text in the clear, and whether
    // the debug log or the trace output does.
    bool leaks(const QString& secret) const;

    static inline std::unique_ptr<DemoServer> demoServer;
    static inline std::unique_ptr<QTemporaryDir> demoState;
    DemoServer& demo = *demoServer;
    platform::ScriptedDialogs* dialogs = nullptr;
    platform::Ref<UserController> users = platform::make<UserController>();
    platform::Ref<app_test::FakeScreens> screens = platform::make<app_test::FakeScreens>();
    platform::Ref<PresetController> presets;
    platform::Ref<ProjectController> projects;
    platform::Ref<NewsController> news;
    platform::Ref<HelpController> help;
    platform::Ref<OnboardingController> onboarding;
    platform::Ref<AchievementController> achievements;
    platform::Ref<MessageController> messages;
    int pushPromptResets = 0;
    QList<QUrl> webViewOpened;
    QList<QUrl> systemOpened;
    Ended ended;

private:
    template <class... Steps> void registerFlow(const QString& name, bool lastBreaksOnFail)
    {
        auto registered = platform::make<ServiceFlow>(name);
        int left = int(sizeof...(Steps));
        (registered->template addCall<Steps>(--left > 0 || lastBreaksOnFail), ...);
        registered->addToLibrary();
    }
};

} // namespace service_test
