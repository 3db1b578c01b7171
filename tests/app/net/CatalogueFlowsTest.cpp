// Flows of the catalogue run as registered, against the stand-in server.
#include "ServiceTestSupport.h"

#include "app/net/ServiceFlowMap.h"
#include "framework/display/menu/OrvelMenuController.h"

using namespace platform;
using namespace service_test;
using quillory::demo::Fault;

namespace {

// Registers the flows through ServiceFlowMap::init instead of building them in the test, so the
// order and the failure handling of the steps are those of the catalogue itself.
class CatalogueFlows : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        ServiceFlowMap::init();
    }
};

} // namespace

TEST_F(CatalogueFlows, ASignInFetchesTheMembersDataAndSurvivesAFailedListOfRecentAchievements)
{
    // The full tier list is answered; the recent ones, at the same address, fail.
    demo.addFault({Fault::Kind::Stall, "GET", "achievements", 200, {}, std::chrono::milliseconds(0), 1});
    // Order matters: the stall of zero milliseconds is used up by the first achievements request,
    // and this failure then meets the second.
    demo.addFault({Fault::Kind::Fail, "GET", "achievements", 503});
    ASSERT_TRUE(start(ServiceFlowMap::LOGIN,
        BuildArguments::of(QString::fromStdString(DemoServer::demoEmail()),
            QString::fromStdString(DemoServer::demoPassword()))));
    waitUntilIdle();
    EXPECT_EQ(ended.successes, 1);
    EXPECT_EQ(ended.failures, 0);
    EXPECT_FALSE(alert());

    std::vector<std::string> paths;
    for (const auto& request : demo.requests())
        paths.push_back(request.apiPath);
    // Only the first and the last request are pinned by position. The others are counted, so their
    // order among themselves is left open.
    EXPECT_EQ(paths.front(), "auth/login");
    for (const char* path : {"news", "messages", "help/overlay"})
        EXPECT_EQ(sent(path, "GET").size(), 1u) << path;
    EXPECT_EQ(sent("achievements", "GET").size(), 2u);
    EXPECT_EQ(paths.back(), "achievements");
}

TEST_F(CatalogueFlows, TheSlideMenuStartsAFlowByName)
{
    signInDemoMember();
    make<OrvelMenuController>()->onMenu(QStringLiteral("[SERVICE_FLOW]") + ServiceFlowMap::GET_NEWS_LIST);
    // A menu run gives no callback to wait for, so the test waits for the request to reach the
    // server and then lets the reply be handled.
    ASSERT_TRUE(demo.waitForRequest("news", "GET"));
    processFor(200);
    EXPECT_EQ(sent("news", "GET").size(), 1u);
    EXPECT_EQ(ended.successes + ended.failures, 0) << "a menu run has no callbacks";
    EXPECT_FALSE(alert());
}

TEST_F(CatalogueFlows, ARefreshOfAChangedProjectRunsEveryStepForTheProjectItWasStartedWith)
{
    signInDemoMember();
    // Despite its kind, this fault answers with status 200 and the given body, which reports the
    // project as changed.
    demo.addFault({Fault::Kind::Fail, "GET", "projects/103/update", 200, R"({"update_required":true})"});
    ASSERT_TRUE(start(ServiceFlowMap::REFRESH_DATA, BuildArguments::of(QStringLiteral("103"))));
    waitUntilIdle();
    EXPECT_EQ(ended.successes, 1);
    EXPECT_FALSE(alert());
    EXPECT_FALSE(spinning());

    std::vector<std::string> targets;
    for (const auto& request : demo.requests())
        targets.push_back(request.target);
    // Comparing the whole list fixes order and number at once. The two project requests at the end
    // must still carry 103, the id given at the start, after the general requests in between.
    EXPECT_EQ(targets,
        (std::vector<std::string>{"/api/projects/103/update", "/api/users", "/api/news", "/api/projects",
            "/api/messages?project=0", "/api/projects", "/api/projects/103", "/api/missions?project=103"}));
    ASSERT_TRUE(projects->getProjectById(QStringLiteral("103")));
    EXPECT_TRUE(projects->getProjectById(QStringLiteral("103"))->missions);
}
