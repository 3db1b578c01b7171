// The project and points services over real HTTP against the stand-in server: what goes
// on the wire, what reaches the project store, and how each chain goes on or ends.
#include "ServiceFixture.h"

#include "app/net/MissionServices.h"
#include "app/net/ProjectServices.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;
using namespace service_test;
using quillory::demo::Fault;

namespace {

// Adds nothing to the fixture; it gives these tests their suite name.
class ProjectServices : public ServiceFixture
{
};

TEST_F(ProjectServices, ProjectListFillsTheStoreByStatusAndAGarbledReplyLeavesItAlone)
{
    registerFlow<ProjectListService>("GetProjectList");
    const Ended ended = run("GetProjectList");
    ASSERT_EQ(ended.successes, 1);

    const auto requests = sent("projects", "GET");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/api/projects");
    // The token is the one the fixture's own login brought, so this also shows that the session
    // token goes out with the call.
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + token.toStdString());
    EXPECT_EQ(requests[0].header("Accept"), "application/json");
    EXPECT_EQ(projects->getTotalProjects(), 14);
    EXPECT_EQ(projects->getProjectById("101")->status_group(), "active");
    EXPECT_EQ(projects->getProjectById("104")->status_group(), "new_projects");

    // An HTML page under 200 fails; a 200 reply of no JSON keeps the stored projects and
    // their age.
    const qint64 fetched = projects->last_update;
    // A name the server does not send: any later import would overwrite it, so finding it again
    // proves that the stored project was not touched.
    projects->getProjectById("101")->name = "kept";
    server.addFault({Fault::Kind::Rubbish, "GET", "projects", 200, "not json at all", {}, 1});
    EXPECT_EQ(run("GetProjectList").successes, 1);
    server.addFault({Fault::Kind::Rubbish, "GET", "projects", 200, {}, {}, 1});
    EXPECT_EQ(run("GetProjectList").code(), 2);
    EXPECT_EQ(projects->getProjectById("101")->name, "kept");
    EXPECT_EQ(projects->last_update, fetched);
}

// Follows the three steps of the chain on the wire, one request each: the list for the project's
// status, the project itself, then its missions.
TEST_F(ProjectServices, MissionListChainRefreshesOneProjectAndItsMissions)
{
    // Has to come first: the steps look for project 102 in the store, and the requests made by the
    // loading are cleared so the counts below start at nothing.
    loadProjects();
    registerFlow<GetProjectStatusService, ProjectItemService, MissionListService>("GetMissionList");
    // Held across the run, so the checks below also show that the refresh changes this very object
    // instead of putting a new one in its place.
    const auto project = projects->getProjectById("102");
    project->name = "stale";

    const Ended ended = run("GetMissionList", BuildArguments::of(102));
    ASSERT_EQ(ended.successes, 1);
    // Still one, although projects/102 was fetched as well: the path is matched whole and not as a
    // prefix.
    EXPECT_EQ(sent("projects", "GET").size(), 1u);
    ASSERT_EQ(sent("projects/102", "GET").size(), 1u);
    const auto missions = sent("missions", "GET");
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].target, "/api/missions?project=102");
    EXPECT_EQ(project->name, "Kestrel Running: Run the City");
    EXPECT_EQ(project->status_group(), "active");
    // The list may be null, so it is checked before its size is read.
    ASSERT_TRUE(project->missions);
    EXPECT_EQ(project->missions->size(), 4);
}

TEST_F(ProjectServices, AProjectNoStatusListsIsRefreshedWithItsStatusKept)
{
    loadProjects();
    registerFlow<GetProjectStatusService, ProjectItemService>("GetMissionList");
    const auto project = projects->getProjectById("102");
    const QString status = project->status;
    project->name = "stale";
    // This list names only 101, and "applied" holds text where a list belongs. Project 102 is thus
    // found under no status, and the step has to get past the wrong type and let the chain go on.
    server.addFault({Fault::Kind::Fail, "GET", "projects", 200,
        R"({"data":{"active":[{"id":101}],"applied":"x"}})", {}, 1});
    ASSERT_EQ(run("GetMissionList", BuildArguments::of(102)).successes, 1);
    EXPECT_EQ(project->name, "Kestrel Running: Run the City");
    // The status from the first loading stays, while the name just above shows that the project
    // was refreshed all the same.
    EXPECT_EQ(project->status, status);
    EXPECT_EQ(project->status_group(), "active");
}

// Replies that cannot belong to the project leave it as it was, and the runs still end in success.
TEST_F(ProjectServices, AnUnreadableOrStrayReplyNeverBlanksAProjectOrItsPoints)
{
    loadProjects();
    registerFlow<GetProjectStatusService, ProjectItemService>("GetMissionList");
    registerFlow<GetProjectPointsService>("getProjectPoints");
    const auto project = projects->getProjectById("102");
    const QString name = project->name;
    // The third body is a sound project, but 103 where 102 was asked for. Taking it over would
    // give the stored object another id and name, so the lookup by "102" is checked along with the
    // name.
    for (const char* body : {"not json at all", "null", R"({"id":103,"name":"Another project"})"}) {
        SCOPED_TRACE(body);
        server.addFault({Fault::Kind::Fail, "GET", "projects/102", 200, body, {}, 1});
        EXPECT_EQ(run("GetMissionList", BuildArguments::of(102)).successes, 1);
        EXPECT_EQ(projects->getProjectById("102"), project) << "still found by its id";
        EXPECT_EQ(project->name, name);
    }

    // Figures that differ from zero, so a null reply read as zeros would show in both.
    project->set_project_points(321);
    project->share_points = 12;
    server.addFault({Fault::Kind::Fail, "GET", "projects/102/points", 200, "null", {}, 1});
    const Ended ended = run("getProjectPoints", BuildArguments::of(QStringLiteral("102")));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_EQ(ended.object().value("update_flag"), false);
    EXPECT_EQ(project->project_points(), 321);
    EXPECT_EQ(project->share_points, 12);
}

// The general limit is set to 5 seconds and the clock then jumps by 45, yet the list call lives
// on. A points call under the same limit ends in a time-out in a later test.
TEST_F(ProjectServices, TheProjectListWaitsLongerThanOtherCalls)
{
    registerFlow<ProjectListService>("GetProjectList");
    // The clock is in place before the call starts, so the time the call counts is the time the
    // test advances.
    framework_test::ManualClock clock;
    RemoteService::set_request_timeout(5000);
    // The reply is held back for 1.5 seconds, which leaves the call open while the clock jumps.
    server.addFault({Fault::Kind::Stall, "GET", "projects", 200, {}, std::chrono::milliseconds(1500), 1});
    Ended ended;
    ASSERT_TRUE(start("GetProjectList", ended));
    // Nine times the limit set above, in one step.
    clock.advance(45000);
    ASSERT_TRUE(waitFor(ended));
    EXPECT_EQ(ended.successes, 1) << "answered after 45 seconds";
    EXPECT_GT(projects->getTotalProjects(), 0);
}

// The id is the first value of the run and reaches the later steps too: here it is the text "103",
// while the mission list chain was given the number 102.
TEST_F(ProjectServices, ProjectStatusStepFindsItsProjectInTheRunsFirstValue)
{
    loadProjects();
    registerFlow<CheckProjectUpdateService, GetProjectStatusService, ProjectItemService>("refreshData");
    // The update check reports no change: one call, and the run ends with its reply.
    Ended ended = run("refreshData", BuildArguments::of(QStringLiteral("103")));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_FALSE(ended.object().value("update_required").toBool());
    EXPECT_EQ(server.requests().size(), 1u);

    // Now the check asks for an update, so the run goes on to the status and project steps, and
    // the stale name set below is replaced.
    server.addFault(
        {Fault::Kind::Fail, "GET", "projects/103/update", 200, R"({"update_required":true})", {}, 1});
    projects->getProjectById("103")->name = "stale";
    ended = run("refreshData", BuildArguments::of(QStringLiteral("103")));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_EQ(sent("projects/103", "GET").size(), 1u);
    EXPECT_EQ(projects->getProjectById("103")->name, "Tidewell: Summer Sips");
}

// The check may end the chain, but only when it gets an answer. If the check itself fails, the
// points are fetched anyway.
TEST_F(ProjectServices, AllProjectsUpdateCheckEndsEarlyWhenNothingChangedAndGoesOnWhenItFails)
{
    loadProjects();
    registerFlow<CheckAllProjectsUpdateService, GetAllProjectPointsService>(
        CheckAllProjectsUpdateService::POINTS_FLOW);
    Ended ended = run(CheckAllProjectsUpdateService::POINTS_FLOW);
    ASSERT_EQ(ended.successes, 1);
    EXPECT_TRUE(ended.object().value("no_update_required").toBool());
    // The first run ended with the check's own reply, so the second step sent nothing.
    EXPECT_TRUE(sent("all-projects/points").empty());

    // A 401 is treated like a 500 by this check: the chain goes on, and the session is still there
    // at the end. On the points call, a 401 ends the session.
    for (int status : {500, 401}) {
        server.addFault({Fault::Kind::Fail, "GET", "projects/update", status, {}, {}, 1});
        ended = run(CheckAllProjectsUpdateService::POINTS_FLOW);
        ASSERT_EQ(ended.successes, 1) << status;
        EXPECT_TRUE(ended.object().contains("update_flag"));
    }
    // One request for each of the two failed checks and none from the run before them.
    EXPECT_EQ(sent("all-projects/points").size(), 2u);
    EXPECT_FALSE(RemoteService::session_token().isEmpty());
}

TEST_F(ProjectServices, ApplyingSendsTheStateAndKeepsTheSurveyAddressWithTheMembersToken)
{
    loadProjects();
    registerFlow<ProjectActionService>("actionProject");
    registerFlow<CheckProjectServeyService>("checkProjectSurvey");
    const auto project = projects->getProjectById("105");
    // The second value is the choice: true sends APPLY, false sends REJECT.
    ASSERT_EQ(run("actionProject", BuildArguments::of(project, true)).successes, 1);

    const auto put = sent("projects/105", "PUT");
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0].field("state"), "APPLY");
    EXPECT_EQ(put[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // The address ends in the project's id and the web token the fixture gave the member,
    // webtoken42.
    EXPECT_TRUE(project->survey_url.endsWith("/pages/survey/105/webtoken42"))
        << project->survey_url.toStdString();

    // The survey check moves the project on to the impending status in the store.
    ASSERT_EQ(run("checkProjectSurvey", BuildArguments::of(QStringLiteral("105"))).successes, 1);
    EXPECT_EQ(project->status, ProjectStatus::IMPENDING);

    // Opting out: REJECT, and a reply without an address leaves the one held.
    ASSERT_EQ(run("actionProject", BuildArguments::of(project, false)).successes, 1);
    EXPECT_EQ(sent("projects/105", "PUT").back().field("state"), "REJECT");
    EXPECT_TRUE(project->survey_url.endsWith("webtoken42"));

    // The choice reads the same however the view holds it.
    for (const BuildArguments& values :
        {BuildArguments::of(project, 1), BuildArguments::of(project, QStringLiteral("true")),
            BuildArguments::of(project, QJsonValue(true))}) {
        // The requests pile up over the passes, so the last one is read each time. The choice was
        // given as 1, as the text "true" and as a JSON true.
        ASSERT_EQ(run("actionProject", values).successes, 1);
        EXPECT_EQ(sent("projects/105", "PUT").back().field("state"), "APPLY");
    }
}

TEST_F(ProjectServices, PointsRaiseTheUpdateFlagOnlyWhenAFigureChanged)
{
    loadProjects();
    registerFlow<GetProjectPointsService>("getProjectPoints");
    registerFlow<GetAllProjectPointsService>("updateAllProjectPoints");
    const auto project = projects->getProjectById("101");
    // A figure the reply will not repeat, so the first run has at least one change to report.
    project->share_points = -1;

    Ended ended = run("getProjectPoints", BuildArguments::of(QStringLiteral("101")));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_TRUE(ended.object().value("update_flag").toBool());
    EXPECT_EQ(project->project_points(), ended.object().value("total_kv").toInt());
    // The first run has stored the figures, so the same reply brings no change now.
    EXPECT_EQ(
        run("getProjectPoints", BuildArguments::of(QStringLiteral("101"))).object().value("update_flag"),
        false);

    // A list of ids goes one call at a time; the flag raised by any stays raised.
    projects->getProjectById("102")->share_points = -1;
    // The single id is empty and the list takes its place. Project 102 stands in the middle, so
    // the flag it raises has to outlast the call for 103.
    ended = run("getProjectPoints", BuildArguments::of(QString(), QStringList{"101", "102", "103"}));
    EXPECT_TRUE(ended.object().value("update_flag").toBool());
    EXPECT_EQ(sent("projects/102/points").size(), 1u);
    EXPECT_EQ(sent("projects/103/points").size(), 1u);

    // Brings the store level with the server; its result is not looked at. Only the run after it
    // can be expected to find nothing changed.
    run("updateAllProjectPoints");
    EXPECT_EQ(run("updateAllProjectPoints").object().value("update_flag"), false);
    project->set_project_points(1);
    EXPECT_EQ(run("updateAllProjectPoints").object().value("update_flag"), true);

    server.addFault({Fault::Kind::Fail, "GET", "all-projects/points", 500, {}, {}, 1});
    // A failed run still hands over an object: the flag is there and false, next to the error with
    // its code.
    ended = run("updateAllProjectPoints");
    ASSERT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.object().value("update_flag"), false);
    EXPECT_EQ(ended.code(), 500);
}

TEST_F(ProjectServices, IdsAreOneEncodedSegmentOfThePath)
{
    registerFlow<CheckProjectServeyService>("checkProjectSurvey");
    // The run's result does not matter here, only the address it asked for. Slashes, the question
    // mark and the equals sign in the id are encoded, so it stays one segment between "projects"
    // and "check".
    run("checkProjectSurvey", BuildArguments::of(QStringLiteral("7/../../users?x=1")));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/api/projects/7%2F..%2F..%2Fusers%3Fx%3D1/check");
}

TEST_F(ProjectServices, BrokenRepliesEndInTheLayersErrorsAndA401EndsTheSession)
{
    loadProjects();
    registerFlow<GetProjectPointsService>("getProjectPoints");
    const auto id = BuildArguments::of(QStringLiteral("101"));

    // Each fault serves one request, so every call below meets just the failure set up before it:
    // a dropped connection ends as -104, a page that is not JSON as 2.
    server.addFault({Fault::Kind::Drop, "GET", "projects/101/points", 200, {}, {}, 1});
    EXPECT_EQ(run("getProjectPoints", id).code(), -104);
    server.addFault({Fault::Kind::Rubbish, "GET", "projects/101/points", 200, {}, {}, 1});
    EXPECT_EQ(run("getProjectPoints", id).code(), 2);
    // Fields of the wrong type read as nothing rather than as a crash.
    server.addFault({Fault::Kind::Fail, "GET", "projects/101/points", 200,
        R"({"mission_points":"lots","total_kv":[1],"share_points":{}})", {}, 1});
    EXPECT_EQ(run("getProjectPoints", id).successes, 1);

    framework_test::ManualClock clock;
    RemoteService::set_request_timeout(5000);
    // Another project's points: on a busy machine the call may time out before it reached
    // the server, and its late arrival must take neither the stall nor the 401 below from
    // the next request.
    server.addFault({Fault::Kind::Stall, "GET", "projects/102/points", 200, {}, std::chrono::seconds(30), 1});
    Ended stalled;
    ASSERT_TRUE(start("getProjectPoints", stalled, BuildArguments::of(QStringLiteral("102"))));
    // The time-out counts from the moment the request is out, which a busy machine may
    // delay: the clock moves on while waiting instead of once beforehand.
    ASSERT_TRUE(framework_test::runUntil(
        [&] {
            // At half a second a step, the 5-second limit takes at least ten steps to pass.
            clock.advance(500);
            return stalled.done();
        },
        20000));
    // The time-out has a code of its own, and the failure still carries the flag as false.
    EXPECT_EQ(stalled.code(), -103);
    EXPECT_EQ(stalled.object().value("update_flag"), false);

    server.addFault({Fault::Kind::Fail, "GET", "projects/101/points", 401, {}, {}, 1});
    Ended ended;
    ASSERT_TRUE(start("getProjectPoints", ended, id));
    // Neither callback runs after this 401, so waiting for the run to end would only run into its
    // limit. The test waits for the calls to be gone instead.
    waitUntilIdle();
    EXPECT_FALSE(ended.done());
    EXPECT_TRUE(RemoteService::session_token().isNull());

    // After all these failures the token stands neither in the log nor in any file below the
    // storage folder.
    EXPECT_FALSE(DebugUtils::logText().contains(token));
    EXPECT_TRUE(filesHolding(token).isEmpty());
}

} // namespace
