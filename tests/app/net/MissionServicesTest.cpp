// The mission services over real HTTP against the stand-in server: the mission list and one
// mission read again, answers (background ones replacing each other), photo and video
// uploads, the close that clears the mission's local media, the Instagram check, the share
// counts and the component share request.
#include "ServiceFixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonDocument>

#include "app/data/ProjectMissionData.h"
#include "app/net/FacebookPostComposer.h"
#include "app/net/MissionServices.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/DisplayServices.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/scene/Container.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace service_test;
using quillory::demo::Fault;

namespace {

// Starts each test with the projects loaded and the missions of project 101 in the store, using
// the real list service, so the tests work on records made from server replies.
class MissionServices : public ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        loadProjects();
        registerFlow<MissionListService>("GetMissionList");
        ASSERT_EQ(run("GetMissionList", BuildArguments::of(101)).successes, 1);
        // Drops the set-up's own requests, so counts and positions in the tests start from zero.
        server.clearRequests();
    }

    // Looks the mission up in the store on each call, which lets a test compare the object held
    // now with one it took earlier. It relies on project 101 having been loaded by SetUp.
    Ref<ProjectMissionData> mission(const QString& id)
    {
        return projects->getProjectById("101")->getMissionByID(id);
    }

    // Encodes a small one-colour image in memory. The upload test calls it once to write the file
    // and again for the expected bytes, so it has to give the same result each time.
    static QByteArray jpeg()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }
};

TEST_F(MissionServices, MissionListAsksByProjectOrForAllAndMergesIntoTheProject)
{
    ASSERT_TRUE(mission("1002"));
    const auto known = mission("1002");
    ASSERT_EQ(run("GetMissionList", BuildArguments::of(101)).successes, 1);
    // Loading the list again updates the mission in place. Were it replaced, code holding the
    // earlier reference would go on showing old data.
    EXPECT_EQ(mission("1002"), known);
    // Still three after the second load: missions already known are matched, not added again.
    EXPECT_EQ(projects->getProjectById("101")->missions->size(), 3);

    ASSERT_EQ(run("GetMissionList").successes, 1);
    const auto all = sent("missions", "GET");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].target, "/api/missions");

    registerFlow<GetMissionService>("getMission");
    // A value the server does not send, so a changed name afterwards proves that the reply was
    // applied.
    known->name = "stale";
    ASSERT_EQ(run("getMission", BuildArguments::of(known)).successes, 1);
    // One mission is read again by asking for the list of its project and picking it out by id.
    EXPECT_EQ(sent("missions").back().target, "/api/missions?project=101");
    EXPECT_NE(known->name, "stale");

    // A reply without the mission leaves it as it was, and still succeeds.
    known->name = "kept";
    // The list holds a mission with another id, a number and a string. Entries that are no objects
    // must be passed over, and none of the three may be taken for mission 1002.
    server.addFault({Fault::Kind::Fail, "GET", "missions", 200, R"({"data":[{"id":1}, 7, "x"]})", {}, 1});
    EXPECT_EQ(run("getMission", BuildArguments::of(known)).successes, 1);
    EXPECT_EQ(known->name, "kept");
}

TEST_F(MissionServices, AnAnswerWithoutLabelWaitsForTheOneBeforeAndReplacesTheOnesWaiting)
{
    registerFlow<MissionActionService>("actionMission");
    // All four answers go to one mission, so what decides whether they wait for each other is the
    // component id, 13 or 14.
    const auto answering = mission("1002");
    // While the first answer to 13 is on its way the next two wait, and only the newest goes,
    // after it: an older answer never lands after a newer one. The answer to 14 does not wait.
    Ended first, other, middle, second;
    ASSERT_TRUE(start("actionMission", first, BuildArguments::of(answering, 13, QStringLiteral("earlier"))));
    ASSERT_TRUE(start("actionMission", other, BuildArguments::of(answering, 14, QStringLiteral("#tag"))));
    ASSERT_TRUE(start("actionMission", middle, BuildArguments::of(answering, 13, QStringLiteral("middle"))));
    ASSERT_TRUE(start("actionMission", second, BuildArguments::of(answering, 13, QStringLiteral("later"))));
    // The newest answer to 13 goes out only after the first has finished, so waiting for it covers
    // the first as well.
    ASSERT_TRUE(waitFor(second));
    ASSERT_TRUE(waitFor(other));
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(other.successes, 1);
    EXPECT_EQ(second.successes, 1);
    waitUntilIdle();
    // The replaced answer reaches neither callback, even after everything else has finished.
    EXPECT_FALSE(middle.done());
    std::vector<std::string> answers;
    for (const auto& put : sent("missions/1002", "PUT"))
        if (put.field("component_id") == "13")
            answers.push_back(put.field("value"));
    EXPECT_EQ(answers, (std::vector<std::string>{"earlier", "later"}));
    // Two requests for component 13 and one for 14; the fourth answer was never sent.
    EXPECT_EQ(sent("missions/1002", "PUT").size(), 3u);

    // With a label the member waits: a foreground call, and the text says which answer.
    Ended labelled = run("actionMission",
        BuildArguments::of(
            answering, 13, QStringList{"Red", "Dark Red"}, QJsonObject{{"PROGRESS", "2 of 5"}}));
    EXPECT_EQ(labelled.successes, 1);
    const auto put = sent("missions/1002", "PUT").back();
    EXPECT_EQ(put.field("component_id"), "13");
    // A list of choices travels as one field joined by commas: "Red" and "Dark Red" become
    // "Red,Dark Red".
    EXPECT_EQ(put.field("value"), "Red,Dark Red");
    EXPECT_EQ(put.header("Authorization"), "Bearer " + token.toStdString());
}

TEST_F(MissionServices, APhotoGoesAsOneMultipartBodyAndAVideoIsStreamedFromItsFile)
{
    registerFlow<MissionMediaService>("actionMissionMedia");
    const QString folder = mission("1002")->mediaFolder();
    ASSERT_TRUE(LocalFileUtils::saveBytes(QString(folder + "shot.JPG"), jpeg()));
    const QJsonObject label{{"PROGRESS", "1 of 2"}};

    const Ended photo = run(
        "actionMissionMedia", BuildArguments::of(mission("1002"), 11, QString(folder + "shot.JPG"), label));
    ASSERT_EQ(photo.successes, 1) << QJsonDocument(photo.object()).toJson().toStdString();
    auto uploads = sent("missions/1002/upload", "POST");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].field("component_id"), "11");
    ASSERT_EQ(uploads[0].files.size(), 1u);
    EXPECT_EQ(uploads[0].files[0].name, "value");
    // The name on disk, shot.JPG, does not go out. The part has a fixed file name and type, while
    // its bytes are those of the file.
    EXPECT_EQ(uploads[0].files[0].filename, "image.jpg");
    EXPECT_EQ(uploads[0].files[0].contentType, "image/jpeg");
    EXPECT_EQ(QByteArray::fromStdString(uploads[0].files[0].content), jpeg());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The boundary after it is left unchecked.
    EXPECT_EQ(uploads[0].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);

    const QByteArray clip(200000, 'v');
    ASSERT_TRUE(LocalFileUtils::saveBytes(folder + "clip.mp4", clip));
    ASSERT_EQ(run("actionMissionMedia",
                  BuildArguments::of(mission("1002"), 12, QString(folder + "clip.mp4"), label))
                  .successes,
        1);
    uploads = sent("missions/1002/upload", "POST");
    // The photo's request is still in the log, so the video is the second entry.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1].field("component_id"), "12");
    ASSERT_EQ(uploads[1].files.size(), 1u);
    EXPECT_EQ(uploads[1].files[0].name, "value");
    EXPECT_EQ(uploads[1].files[0].content.size(), std::size_t(clip.size()));

    // A file that is not there starts nothing.
    Ended missing;
    EXPECT_FALSE(start("actionMissionMedia", missing,
        BuildArguments::of(mission("1002"), 11, QString(folder + "gone.jpg"), label)));
    // The count stays at two, so the refused start sent nothing to the server.
    EXPECT_EQ(sent("missions/1002/upload").size(), 2u);
}

TEST_F(MissionServices, ClosingClearsOnlyTheMissionsOwnMediaAndOnlyAfterSuccess)
{
    registerFlow<MissionCloseService>("closeMission");
    const auto closing = mission("1001");
    const QString folder = closing->mediaFolder();
    ASSERT_TRUE(LocalFileUtils::saveBytes(folder + "a.jpg", "x"));

    // Fails once only, so the same close can be repeated just below and succeed.
    server.addFault({Fault::Kind::Fail, "PUT", "missions/1001/status", 500, {}, {}, 1});
    EXPECT_EQ(run("closeMission", BuildArguments::of(closing)).failures, 1);
    // The media must outlive a failed close, because the mission is still open and its files may
    // be the only copies.
    EXPECT_TRUE(LocalFileUtils::fileExists(folder + "a.jpg"));

    ASSERT_EQ(run("closeMission", BuildArguments::of(closing)).successes, 1);
    EXPECT_EQ(sent("missions/1001/status", "PUT").back().field("status"), "COMPLETED");
    EXPECT_FALSE(LocalFileUtils::fileExists(folder + "a.jpg"));
    // A folder that is not there is no failure.
    EXPECT_EQ(run("closeMission", BuildArguments::of(closing)).successes, 1);

    // An id from the server that climbs out of its folder names one folder of its own, in
    // the path and on disk.
    ASSERT_TRUE(LocalFileUtils::saveBytes("profiles/4711/projects/keep.txt", "mine"));
    // This mission is built by hand and not added to the project's list; the close works from the
    // object it is given.
    auto hostile = make<ProjectMissionData>(projects->getProjectById("101"));
    hostile->id = "../..";
    ASSERT_TRUE(LocalFileUtils::saveBytes(hostile->mediaFolder() + "b.jpg", "x"));
    // The path is given as a pattern, so it matches however the odd id is written in the address.
    server.addFault({Fault::Kind::Fail, "PUT", "missions/.*", 200, R"({"status":"completed"})", {}, 1});
    ASSERT_EQ(run("closeMission", BuildArguments::of(hostile)).successes, 1);
    // The slash inside the id is escaped, turning "../.." into "..%2F..". That leaves one segment
    // between missions and status, where the raw id would have climbed out of the path.
    EXPECT_EQ(server.requests().back().target, "/api/missions/..%2F../status");
    // The kept file lies outside the mission's own folder, where a clear that followed the raw id
    // upwards could have reached it.
    EXPECT_TRUE(LocalFileUtils::fileExists("profiles/4711/projects/keep.txt"));
    // Shows that the clear did run, so the file above was not spared merely because nothing was
    // deleted.
    EXPECT_FALSE(LocalFileUtils::fileExists(hostile->mediaFolder() + "b.jpg"));
}

TEST_F(MissionServices, InstagramCheckAndShareCountsReachTheCaller)
{
    registerFlow<InstagramMissionCheckService>("checkInstagramForPost");
    Ended ended = run("checkInstagramForPost", BuildArguments::of(QStringLiteral("1003"), 24));
    ASSERT_EQ(ended.successes, 1);
    // The mission id and the component id both become parts of the path, here 1003 and 24,
    // although one is passed as text and the other as a number.
    EXPECT_EQ(server.requests().back().target, "/api/missions/1003/check-social/24");
    EXPECT_TRUE(ended.object().value("token_valid").toBool());
    EXPECT_TRUE(ended.object().contains("answer"));

    registerFlow<UpdateShareQuotaService>("updateShareQuota");
    const auto project = projects->getProjectById("101");
    // With no share data on the project, the request has to report zero as the current Instagram
    // count.
    project->share_data.reset();
    ASSERT_EQ(run("updateShareQuota", BuildArguments::of(101)).successes, 1);
    EXPECT_EQ(server.requests().back().target, "/api/projects/101/shares?current_instagram_shares=0");
    ASSERT_TRUE(project->share_data);
    // Copied before the next run, because that reply may change share_data while the expected
    // address needs the count that was sent.
    const int instagram = project->share_data->instagram;
    ASSERT_EQ(run("updateShareQuota", BuildArguments::of(101)).successes, 1);
    EXPECT_EQ(server.requests().back().target,
        "/api/projects/101/shares?current_instagram_shares=" + std::to_string(instagram));

    // A project the store does not hold: nothing changes and the run still succeeds.
    server.addFault(
        {Fault::Kind::Fail, "GET", "projects/999/shares", 200, R"({"data":{"items_shared":[]}})", {}, 1});
    EXPECT_EQ(run("updateShareQuota", BuildArguments::of(999)).successes, 1);
}

TEST_F(MissionServices, AComponentShareOpensTheComposerAndAFailedRequestFails)
{
    auto container = make<Container>();
    // This is shared by the whole process and the composer is added to it, so it has to be set
    // before the run and released at the end of the test.
    DisplayServices::application_container = container;
    std::vector<Ref<FacebookSharePayload>> made;
    // The maker records each payload and returns a plain display item, so the test can read what
    // would be shared without building the real composer.
    FacebookPostComposer::setMaker(
        [&](const Ref<FacebookSharePayload>& payload, const Action&, const Action&) {
            made.push_back(payload);
            return make<DisplayItem>();
        });
    registerFlow<RequestSocialMissionComponentService>("requestShareMissionComponent");

    ASSERT_EQ(
        run("requestShareMissionComponent", BuildArguments::of(QStringLiteral("1003"), QStringLiteral("23")))
            .successes,
        1);
    EXPECT_EQ(server.requests().back().target, "/api/missions/1003/share/23");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0]->title.isEmpty());
    EXPECT_EQ(made[0]->intent->type, FacebookShareIntent::MISSION);
    EXPECT_EQ(made[0]->intent->parent_id, "1003");
    EXPECT_EQ(made[0]->intent->item_id, "23");
    // The composer is found under its class name in the application container, so it was really
    // put on display and not just made.
    ASSERT_TRUE(container->childByName(FacebookPostComposer::CLASS_NAME));

    server.addFault({Fault::Kind::Fail, "GET", "missions/1003/share/23", 500, {}, {}, 1});
    // The component id is a number here and was text above; both lead to the same path, which is
    // how this call meets the failure set for it.
    const Ended failed = run("requestShareMissionComponent", BuildArguments::of(QStringLiteral("1003"), 23));
    EXPECT_EQ(failed.failures, 1);
    EXPECT_EQ(failed.code(), 500);
    // Still one payload: a failed request must not open a second composer.
    EXPECT_EQ(made.size(), 1u);

    // One composer was open, and closeAll returns how many it closed.
    EXPECT_EQ(FacebookPostComposer::closeAll(), 1);
    // The maker captures the local list by reference, so it must be taken out before the test
    // returns, or a later composer would write to a list that no longer exists.
    FacebookPostComposer::setMaker(nullptr);
    DisplayServices::application_container.reset();
}

} // namespace
