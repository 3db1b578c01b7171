// The app's services against the stand-in server over real HTTP: a framework over a
// storage folder of the test's own, the demo member signed in with a session token, a
// project store, and flows registered from the services under test.
#pragma once

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>

#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/QuilloryUserData.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/controllers/UserController.h"
#include "framework/services/remote/ServiceFlow.h"

namespace service_test {

// What a run handed its callbacks.
struct Ended
{
    int successes = 0;
    int failures = 0;
    QJsonValue data;
    bool done() const { return successes + failures > 0; }
    QJsonObject object() const { return data.toObject(); }
    int code() const;
};

struct ServiceFixture : ::testing::Test
{
    static void SetUpTestSuite() { framework_test::ensureApplication(); }
    void SetUp() override;
    void TearDown() override;

    template <class... Steps> void registerFlow(const QString& name)
    {
        auto flow = platform::make<ServiceFlow>(name);
        (flow->addCall<Steps>(), ...);
        ASSERT_TRUE(flow->addToLibrary());
    }
    // Starts the flow and waits until it has ended; an unended run leaves ended.done() false.
    Ended run(const QString& name, const BuildArguments& values = {});
    // Starts the flow without waiting; null when its start was refused.
    platform::Ref<ServiceFlow> start(const QString& name, Ended& ended, const BuildArguments& values = {});
    bool waitFor(const Ended& ended);
    void waitUntilIdle();
    // The member's projects, as the project list brings them.
    void loadProjects();

    // The requests that reached the server for this api path and method.
    std::vector<quillory::demo::ReceivedRequest> sent(
        const std::string& apiPath, const std::string& method = {});
    // Every file below the storage folder that holds this text.
    QStringList filesHolding(const QString& text) const;

    QTemporaryDir dir;
    quillory::demo::DemoServer server;
    platform::Ref<ProjectController> projects = platform::make<ProjectController>();
    platform::Ref<UserController> users = platform::make<UserController>();
    platform::Ref<QuilloryUserData> member;
    platform::Ref<framework_test::Owner> owner = platform::make<framework_test::Owner>();
    QString token;
};

} // namespace service_test
