// The moment and social-share services against the stand-in server: what goes on the wire,
// what lands in the stores and in the share records, and what the member sees.
#include "NetTestSupport.h"

#include "app/data/ProjectMissionData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/FacebookPostServices.h"
#include "app/net/MomentServices.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/ShareHandOver.h"
#include "app/net/ShareServices.h"
#include "app/net/SocialShareMissionServices.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/scene/Quad.h"

using namespace platform;
using namespace net_test;
using quillory::demo::Fault;

namespace {

// The paths below spell this id out as "projects/101/...", so both must change together. The
// sign-in fixture has to have loaded this project already, because the tests dereference
// project(kProject) directly.
const QString kProject = QStringLiteral("101");

class MomentServices : public ServicesFixture
{
protected:
    // The base fixture must come first: it starts the server, signs in and fills the project
    // store. The flows are registered again for each test because TearDown() empties the flow
    // library, and runFlow() finds a flow by its name there.
    void SetUp() override
    {
        ServicesFixture::SetUp();
        ServiceFlowMap::init();
    }

    // A picture of the social-share component 21 of mission 1003.
    Ref<SocialShareMissionImageData> missionImage()
    {
        // Built on the stored project, so loadProjects() must have run. The ids set here come back
        // in the request paths: mission 1003, component 21 and image 7001 give
        // "missions/1003/facebook-share/21/7001".
        mission = make<ProjectMissionData>(project(kProject));
        mission->id = QStringLiteral("1003");
        component = make<SocialShareMissionComponentData>();
        component->importComponent(QJsonObject{{"id", 21}, {"type", "social_share"}}, mission);
        auto image = make<SocialShareMissionImageData>();
        image->id = 7001;
        image->image = QStringLiteral("http://example.org/media/cup.jpg");
        image->component_data = component;
        return image;
    }

    // Hands the path back so that the call can sit inside an argument list. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    QString savePicture(const QString& path)
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        EXPECT_TRUE(LocalFileUtils::saveImage(path, picture));
        return path;
    }

    // Kept in the fixture because missionImage() returns only the image, while the upload test
    // needs the mission itself. Both stay null until missionImage() has run.
    Ref<ProjectMissionData> mission;
    Ref<SocialShareMissionComponentData> component;
};

TEST_F(MomentServices, AllMomentsAsksForTheTopThenTheGalleryAndFillsBothLists)
{
    // TOP is the filter handed in, yet the one run makes two requests, first for the top list and
    // then for the whole gallery.
    runFlow(QStringLiteral("getAllMoments"), BuildArguments::of(kProject, ProjectMomentFilterType::TOP));

    const auto seen = demo.requestsTo("projects/101/moments", "GET");
    // Fatal on purpose, since the next lines index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, "/api/projects/101/moments?filter=top");
    EXPECT_EQ(seen[1].target, "/api/projects/101/moments?filter=all");
    EXPECT_EQ(ended.successes, 1);
    ASSERT_TRUE(project(kProject)->moments_bar && project(kProject)->moments);
    EXPECT_FALSE(project(kProject)->moments->isEmpty());
    // The success callback receives the gallery rather than the shorter bar list, so its length is
    // compared with moments.
    EXPECT_EQ(ended.data.toArray().size(), project(kProject)->moments->size());
    EXPECT_FALSE(spinning());
}

TEST_F(MomentServices, AFailedTopListFailsTheRunQuietlyAndAsksNoMore)
{
    // The fault names the path without its filter, so it fits either of the two requests. The
    // single request counted below therefore shows that the flow stopped after the first failure.
    demo.addFault({Fault::Kind::Drop, "GET", "projects/101/moments"});
    runFlow(QStringLiteral("getAllMoments"), BuildArguments::of(kProject, ProjectMomentFilterType::TOP));

    EXPECT_EQ(ended.failures, 1);
    EXPECT_EQ(ended.code(), -104);
    EXPECT_EQ(demo.requestsTo("projects/101/moments").size(), 1u);
    EXPECT_FALSE(alert());
}

TEST_F(MomentServices, AMomentListReplyThatIsNoListLeavesTheListsAsTheyWere)
{
    runFlow(QStringLiteral("getAllMoments"), BuildArguments::of(kProject, ProjectMomentFilterType::TOP));
    ASSERT_TRUE(project(kProject)->moments_bar && project(kProject)->moments);
    // Dereferenced into copies, so the later comparison is with the lists as they stood before the
    // second run and not with the same objects.
    const auto bar = *project(kProject)->moments_bar;
    const auto gallery = *project(kProject)->moments;
    ASSERT_FALSE(gallery.isEmpty());

    // The status is 200 but the body is an object where a list is expected. This is not treated as
    // an error: the run still succeeds, and only the stores are left alone.
    demo.addFault({Fault::Kind::Fail, "GET", "projects/101/moments", 200, R"({"message": "Back soon"})"});
    runFlow(QStringLiteral("getAllMoments"), BuildArguments::of(kProject, ProjectMomentFilterType::TOP));
    // One and not two, because start() resets the counters before each run. The server's log is
    // not reset, so it holds two requests from each run, four in all.
    EXPECT_EQ(ended.successes, 1);
    EXPECT_EQ(demo.requestsTo("projects/101/moments").size(), 4u);
    EXPECT_EQ(*project(kProject)->moments_bar, bar);
    EXPECT_EQ(*project(kProject)->moments, gallery);
}

TEST_F(MomentServices, APictureIsUploadedUnderValueAsAnImageAndAVideoIsStreamedAsOne)
{
    // The last argument is the progress text; the overlay shows it after "Uploading", as a later
    // test checks.
    runFlow(QStringLiteral("addMoment"),
        BuildArguments::of(
            savePicture(QStringLiteral("cache/moments/0_upload.jpg")), kProject, QStringLiteral("1 of 2")));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_FALSE(loose::text(ended.data.toObject().value("id")).isEmpty());
    auto upload = only("projects/101/moments/upload", "POST");
    ASSERT_EQ(upload.files.size(), 1u);
    EXPECT_EQ(upload.files[0].name, "value");
    // The name on the wire is a fixed one for the kind of file, not the local name: 0_upload.jpg
    // goes out as image.jpg, and clip.mp4 below as video.mp4.
    EXPECT_EQ(upload.files[0].filename, "image.jpg");
    EXPECT_EQ(upload.files[0].contentType, "image/jpeg");
    // Searching backwards from position 0 can only match at the very start, so this reads as
    // "starts with Bearer".
    EXPECT_EQ(upload.header("Authorization").rfind("Bearer ", 0), 0u);

    // These 300000 equal bytes are no real video, so the video/mp4 type expected below cannot have
    // been worked out from the content.
    const QByteArray clip(300000, 'v');
    LocalFileUtils::saveBytes(QStringLiteral("cache/clips/clip.mp4"), clip);
    // Without this the picture's POST would still be in the log, and only() would find two uploads
    // instead of one.
    demo.clearRequests();
    runFlow(QStringLiteral("addMoment"),
        BuildArguments::of(QStringLiteral("cache/clips/clip.mp4"), kProject, QStringLiteral("2 of 2")));
    ASSERT_EQ(ended.successes, 1);
    upload = only("projects/101/moments/upload", "POST");
    ASSERT_EQ(upload.files.size(), 1u);
    EXPECT_EQ(upload.files[0].filename, "video.mp4");
    EXPECT_EQ(upload.files[0].contentType, "video/mp4");
    // The full length must arrive, which would catch a stream that was cut short or sent only its
    // first block.
    EXPECT_EQ(upload.files[0].content.size(), std::size_t(clip.size()));
    EXPECT_FALSE(spinning());
}

TEST_F(MomentServices, ARefusedUploadShowsNothingAndAnUnreadableFileFailsTheRun)
{
    const QString picture = savePicture(QStringLiteral("cache/moments/0_upload.jpg"));
    // Holds an unrelated request open for three seconds. While it is in flight a new flow cannot
    // start, which is how the refusal below is brought about.
    demo.addFault({Fault::Kind::Stall, "GET", "projects", 200, {}, std::chrono::milliseconds(3000)});
    auto blocker = RemoteService::createCall(QStringLiteral("projects"));
    ASSERT_TRUE(RemoteService::execute(blocker, RemoteServiceCall::METHOD_GET));

    // A refused start returns a null flow and no callback is awaited, so start() is used here and
    // not runFlow(), which would fail the test on null.
    EXPECT_FALSE(
        start(QStringLiteral("addMoment"), BuildArguments::of(picture, kProject, QStringLiteral("1 of 1"))));
    EXPECT_FALSE(spinning());
    // The blocker has to go before the next run, or that run would be refused as well and never
    // get as far as reading the file.
    blocker->cancel();

    // This test never writes 9_upload.jpg, so the run starts but fails when the file is to be
    // read.
    runFlow(QStringLiteral("addMoment"),
        BuildArguments::of(QStringLiteral("cache/moments/9_upload.jpg"), kProject, QString()));
    EXPECT_EQ(ended.failures, 1);
    EXPECT_FALSE(spinning());
    // The log was not cleared in between, so this covers both attempts: neither the refused nor
    // the unreadable upload reached the server.
    EXPECT_TRUE(demo.requestsTo("projects/101/moments/upload").empty());
}

TEST_F(MomentServices, AnUploadSentAgainAfterALostConnectionShowsItsOverlayAgain)
{
    const QString picture = savePicture(QStringLiteral("cache/moments/0_upload.jpg"));
    // The closing 1 makes the fault strike once. The first POST is dropped and the one sent again
    // gets through without the fault being cleared.
    demo.addFault({Fault::Kind::Drop, "POST", "projects/101/moments/upload", 200, {}, {}, 1});
    runFlow(QStringLiteral("addMoment"), BuildArguments::of(picture, kProject, QStringLiteral("1 of 1")));
    // The run has not ended here. runFlow() returns because an alert is waiting and no call is in
    // flight, and the member's choice decides how it goes on.
    ASSERT_TRUE(alert());
    EXPECT_FALSE(spinning());

    // The first option sends the same request again. The overlay is checked at once, before any
    // events are waited for, so it must come up as part of the choice itself.
    alert()->choose(0);
    EXPECT_TRUE(spinning()) << "the member waits for the upload sent again";
    EXPECT_EQ(spinnerText(), QStringLiteral("Uploading 1 of 1"));
    waitUntilSettled();
    EXPECT_EQ(ended.successes, 1);
    EXPECT_FALSE(spinning());
    // The dropped attempt counts too: one lost POST and one that succeeded.
    EXPECT_EQ(demo.requestsTo("projects/101/moments/upload", "POST").size(), 2u);
}

TEST_F(MomentServices, IdsFromTheServerArePercentEncodedInPaths)
{
    // The slash is the dangerous character in this id. Left as it is, the path would climb from
    // moments/ to projects/101/users; encoded as %2F, the id stays a single path segment.
    runFlow(QStringLiteral("deleteMoment"), BuildArguments::of(kProject, QStringLiteral("../users")));
    std::vector<ReceivedRequest> seen;
    // Goes through every request by method instead of asking for one path, so a DELETE that landed
    // somewhere else would be counted as well.
    for (const auto& request : demo.requests())
        if (request.method == "DELETE")
            seen.push_back(request);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/api/projects/101/moments/..%2Fusers");
    // The server knows no such moment: the member is told so.
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->alert.message.contains(QStringLiteral("(404)")));
    // The failure callback is expected only after the alert has been answered, so the choice comes
    // first and the queued events are run before counting.
    alert()->choose(0);
    framework_test::settleEvents();
    EXPECT_EQ(ended.failures, 1);
}

TEST_F(MomentServices, AFacebookShareHandsOverItsPayloadAndAnEmptyCommentGoesAsNull)
{
    // Fills the gallery first, since the share needs the id and image of a moment the server
    // really has.
    runFlow(QStringLiteral("getAllMoments"), BuildArguments::of(kProject, ProjectMomentFilterType::ALL));
    const auto moment = project(kProject)->moments->first();
    runFlow(QStringLiteral("requestMomentShareFacebook"),
        BuildArguments::of(kProject, moment->id, moment->image, 420));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_EQ(spinnerText(), QString());
    // This payload object carries the share through both halves: the request fills it, the
    // resolving flow takes it as its argument and sets shared on it.
    const auto share = ShareHandOver::facebookPayload(ended.data);
    ASSERT_TRUE(share && share->api_payload);
    EXPECT_EQ(share->image_url, moment->image);
    EXPECT_EQ(share->share_points, 420);
    EXPECT_EQ(share->moment_id, moment->id);
    EXPECT_FALSE(share->api_payload->url.isEmpty());
    EXPECT_FALSE(share->api_payload->title.isEmpty());
    EXPECT_TRUE(ShareHandOver::tokenValid(ended.data)) << "the demo member's Facebook connection holds";

    runFlow(QStringLiteral("resolveMomentShareFacebook"), BuildArguments::of(share));
    ASSERT_EQ(ended.successes, 1);
    EXPECT_TRUE(share->shared);
    const auto resolve = only(
        QString(QStringLiteral("projects/101/moments/") + moment->id + QStringLiteral("/facebook-share"))
            .toStdString(),
        "POST");
    // No comment was set on the share, and the form field holds the four letters "null" rather
    // than being empty or left out.
    EXPECT_EQ(resolve.field("comment"), "null");
    EXPECT_EQ(resolve.field("share_points"), "420");
    EXPECT_FALSE(ended.data.toObject().value("message").toString().isEmpty());
}

TEST_F(MomentServices, AnInstagramShareNotFoundIsASuccessWithSharedFalse)
{
    runFlow(QStringLiteral("getAllMoments"), BuildArguments::of(kProject, ProjectMomentFilterType::ALL));
    const QString moment = project(kProject)->moments->first()->id;
    const std::string path
        = QString(QStringLiteral("projects/101/moments/") + moment + QStringLiteral("/instagram-share"))
              .toStdString();
    runFlow(QStringLiteral("requestMomentShareInstagram"), BuildArguments::of(kProject, moment, 300));
    auto share = ShareHandOver::instagramPayload(ended.data);
    ASSERT_TRUE(share);
    EXPECT_TRUE(share->hashtag.startsWith(QLatin1Char('#')));
    // Together with the line above this asks for exactly one leading '#', whether or not the tag
    // came with its own.
    EXPECT_FALSE(share->hashtag.startsWith(QStringLiteral("##")));
    EXPECT_FALSE(share->request_id.isEmpty());

    // Set to true beforehand, so that the false checked below can only come from the resolving
    // flow and not from a starting value.
    share->shared = true;
    // The request itself works, with status 200; only the body says that no share was found. That
    // makes it a success for the flow, with the answer left in shared.
    demo.addFault({Fault::Kind::Fail, "POST", path, 200, R"({"success": false, "total_shares": 3})"});
    runFlow(QStringLiteral("resolveMomentShareInstagram"), BuildArguments::of(share));
    EXPECT_EQ(ended.successes, 1);
    EXPECT_FALSE(share->shared);
    const auto resolve = only(path, "POST");
    EXPECT_EQ(resolve.field("request_id"), share->request_id.toStdString());
    EXPECT_EQ(resolve.field("share_points"), "300");
}

// Whatever goes wrong on the line, a resolution leaves the share unshared, tells the
// member, and fails the run.
TEST_F(MomentServices, AResolutionThatFailsLeavesTheShareUnshared)
{
    struct Case
    {
        // Names the case in a failure message, since all four run through the same lines.
        const char* what;
        Fault fault;
        // For an error status the expected code is that status, as with 500 and 422. The dropped
        // line and the HTML page have their own codes, -104 and 2.
        int code;
    };
    // The 1 in the path is the moment id given to each payload below; the two must agree or the
    // fault would not be met.
    const std::string path = "projects/101/moments/1/facebook-share";
    const std::vector<Case> cases{
        {"dropped", {Fault::Kind::Drop, "POST", path}, -104},
        {"html page", {Fault::Kind::Rubbish, "POST", path}, 2},
        {"server error", {Fault::Kind::Fail, "POST", path, 500, R"({"error": {"message": "Down"}})"}, 500},
        {"wrong types", {Fault::Kind::Fail, "POST", path, 422, R"({"errors": {"comment": [7]}})"}, 422},
    };
    for (const auto& c : cases) {
        // All the faults are for the same path, so the one from the case before has to go before
        // the next is added.
        demo.clearFaults();
        demo.addFault(c.fault);
        // The payload is made by hand, without the requesting flow, so the only request in each
        // case is the resolution. Starting with shared as true proves that the failure resets it.
        auto share = make<FacebookOverlayPayload>();
        share->project_id = kProject;
        share->moment_id = QStringLiteral("1");
        share->shared = true;
        // start() and waitUntilSettled() are called separately, instead of runFlow(), so that a
        // start that fails names its case.
        ASSERT_TRUE(start(QStringLiteral("resolveMomentShareFacebook"), BuildArguments::of(share))) << c.what;
        waitUntilSettled();
        EXPECT_FALSE(share->shared) << c.what;
        ASSERT_TRUE(alert()) << c.what;
        // The second option gives up and ends the run as a failure. The first would send a request
        // again after a lost connection, as the upload test shows.
        alert()->choose(1);
        framework_test::settleEvents();
        EXPECT_EQ(ended.failures, 1) << c.what;
        EXPECT_EQ(ended.code(), c.code) << c.what;
        EXPECT_FALSE(spinning()) << c.what;
    }
}

TEST_F(MomentServices, AMissionPictureIsSharedWithoutSharePoints)
{
    const auto image = missionImage();
    runFlow(QStringLiteral("requestSocialShareMissionFacebook"), BuildArguments::of(image));
    ASSERT_EQ(ended.successes, 1);
    const auto facebook = ShareHandOver::facebookPayload(ended.data);
    ASSERT_TRUE(facebook);
    EXPECT_EQ(facebook->mission_id, QStringLiteral("1003"));
    EXPECT_EQ(facebook->component_id, 21);
    EXPECT_EQ(facebook->image_id, 7001);
    EXPECT_EQ(facebook->share_points, 0);
    EXPECT_EQ(facebook->image_url, image->image);
    // Chosen for form encoding: a bare '+' would be read back as a space and a bare '&' would end
    // the field, so the text survives only if both are escaped.
    facebook->comment = QStringLiteral("Morning cup + friends & sun");
    runFlow(QStringLiteral("resolveSocialShareMissionFacebook"), BuildArguments::of(facebook));
    EXPECT_TRUE(facebook->shared);
    auto resolve = only("missions/1003/facebook-share/21/7001", "POST");
    EXPECT_EQ(resolve.field("comment"), "Morning cup + friends & sun");
    // The field must be missing altogether; sending it as 0 would fail this check.
    EXPECT_EQ(resolve.form.count("share_points"), 0u);

    // The same picture serves for both networks, with the last parts of the path again component
    // 21 and image 7001.
    runFlow(QStringLiteral("requestSocialShareMissionInstagram"), BuildArguments::of(image));
    const auto instagram = ShareHandOver::instagramPayload(ended.data);
    ASSERT_TRUE(instagram);
    runFlow(QStringLiteral("resolveSocialShareMissionInstagram"), BuildArguments::of(instagram));
    EXPECT_TRUE(instagram->shared);
    resolve = only("missions/1003/instagram-share/21/7001", "POST");
    EXPECT_EQ(resolve.field("request_id"), instagram->request_id.toStdString());
    EXPECT_EQ(resolve.form.count("share_points"), 0u);
}

TEST_F(MomentServices, AMissionPictureIsAddedWithItsComponentAndNetworkAndDeletedByQueryAndBody)
{
    // Called for what it stores in the fixture; the returned picture is not needed, but mission
    // would be null without it.
    missionImage();
    runFlow(QStringLiteral("uploadSocialShareMissionMedia"),
        BuildArguments::of(mission, 21, savePicture(QStringLiteral("cache/moments/0_upload.png")),
            QJsonObject{{"PROGRESS", "1 of 1"}}, QStringLiteral("instagram")));
    ASSERT_EQ(ended.successes, 1);
    const auto upload = only("missions/1003/media", "PUT");
    EXPECT_EQ(upload.field("component_id"), "21");
    EXPECT_EQ(upload.field("network"), "instagram");
    ASSERT_EQ(upload.files.size(), 1u);
    // The extension follows the local file: a .png goes out as image.png, where the .jpg of the
    // moment upload became image.jpg.
    EXPECT_EQ(upload.files[0].filename, "image.png");
    // The server chose this id, so the deletion below names a picture that was really added a
    // moment before.
    const int media = loose::int32(ended.data.toObject().value("id"));

    runFlow(QStringLiteral("deleteSocialShareMissionMedia"),
        BuildArguments::of(QStringLiteral("1003"), 21, media));
    EXPECT_EQ(ended.successes, 1);
    // The PUT went to the same path, but only() also filters by method, so the log need not be
    // cleared.
    const auto deletion = only("missions/1003/media", "DELETE");
    EXPECT_EQ(deletion.query.find("component_id")->second, "21");
    EXPECT_EQ(deletion.query.find("image_id")->second, std::to_string(media));
    // The ids travel twice, in the query checked above and in the body here, and both copies must
    // agree.
    EXPECT_NE(deletion.body.find("component_id=21"), std::string::npos);
    EXPECT_NE(deletion.body.find("image_id=" + std::to_string(media)), std::string::npos);
}

TEST_F(MomentServices, ARefreshReportingALapsedConnectionOffersToReconnectAndSucceeds)
{
    // Status 400 would normally fail the run, but refresh_status 0 marks a lapsed connection and
    // turns it into a success with an offer to reconnect. The 400 further down, with
    // refresh_status 2, stays a failure.
    demo.addFault({Fault::Kind::Fail, "GET", "missions/1003/refresh-shares/21", 400,
        R"({"data": {"refresh_status": 0, "message": "Your Instagram connection has expired."}})"});
    runFlow(
        QStringLiteral("refreshSocialShareMissionData"), BuildArguments::of(QStringLiteral("1003"), 21, 2));
    // Checked before the later runs, which ask for the same path again and would make only() see
    // more than one request. The last argument, 2, appears as the count of shares already known.
    EXPECT_EQ(only("missions/1003/refresh-shares/21", "GET").target,
        "/api/missions/1003/refresh-shares/21?current_instagram_shares=2");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alert.title, QStringLiteral("Token Expired!"));
    EXPECT_EQ(alert()->alert.message,
        QStringLiteral("Your Instagram connection has expired.\n\nDo you want to reconnect now?"));
    // Already a success while the alert is still open: the run does not wait for the member's
    // answer.
    EXPECT_EQ(ended.successes, 1);
    alert()->choose(0);
    // The screen changes over several frames, so frames are stepped by hand until the new screen
    // is the current one or the time is up.
    ASSERT_TRUE(framework_test::runUntil(
        [&] {
            framework_test::stepFrames(1);
            return manager->getCurrentScreenName() == QStringLiteral("SocialConnectorsScreen");
        },
        3000));

    // Any other bad request is a plain failure.
    demo.clearFaults();
    demo.addFault({Fault::Kind::Fail, "GET", "missions/1003/refresh-shares/21", 400,
        R"({"data": {"refresh_status": 2, "message": "Nope"}})"});
    runFlow(
        QStringLiteral("refreshSocialShareMissionData"), BuildArguments::of(QStringLiteral("1003"), 21, 2));
    ASSERT_TRUE(alert());
    alert()->choose(0);
    framework_test::settleEvents();
    EXPECT_EQ(ended.failures, 1);

    // Found shares are a toast; nothing shows without a message.
    demo.clearFaults();
    demo.addFault({Fault::Kind::Fail, "GET", "missions/1003/refresh-shares/21", 200,
        R"({"data": {"refresh_status": 1, "message": "We found 1 new Instagram share."}})"});
    runFlow(
        QStringLiteral("refreshSocialShareMissionData"), BuildArguments::of(QStringLiteral("1003"), 21, 2));
    // Compares the whole list, and toasts are not cleared in this test, so it also shows that the
    // two runs before raised none.
    EXPECT_EQ(dialogs->toasts, QStringList{QStringLiteral("We found 1 new Instagram share.")});
    EXPECT_EQ(ended.successes, 1);
}

// What the project's share counts tell the member: news of shares as a toast (only along
// with the counts), a lapsed connection as the offer to reconnect (with or without them).
TEST_F(MomentServices, ShareCountsTellOfNewSharesAndOfALapsedConnection)
{
    struct Case
    {
        const char* reply;
        // Null means that no toast may appear at all, not that one with an empty text does.
        const char* toast;
        bool reconnect;
    };
    // Read in pairs. The first two differ only in items_shared, and without the counts the news is
    // dropped. The third has counts but an empty message, so nothing shows. The fourth has no
    // counts and still offers to reconnect. In the last, refresh_status 2 still gives a toast, so
    // status 1 is not a condition for it.
    const std::vector<Case> cases{
        {R"({"data": {"items_shared": {"instagram": 4}, "refresh_status": 1, "message": "2 new shares"}})",
            "2 new shares", false},
        {R"({"data": {"refresh_status": 1, "message": "2 new shares"}})", nullptr, false},
        {R"({"data": {"items_shared": {"instagram": 4}, "refresh_status": 1, "message": ""}})", nullptr,
            false},
        {R"({"data": {"refresh_status": 0, "message": "Your Instagram connection has expired."}})", nullptr,
            true},
        {R"({"data": {"items_shared": {"instagram": 4}, "refresh_status": 2, "message": "Hello"}})", "Hello",
            false},
    };
    for (const auto& c : cases) {
        demo.clearFaults();
        demo.addFault({Fault::Kind::Fail, "GET", "projects/101/shares", 200, c.reply});
        // The scripted dialogs keep their toasts from one run to the next, so the list is emptied
        // for each case.
        dialogs->toasts.clear();
        runFlow(QStringLiteral("updateShareQuota"), BuildArguments::of(101));
        EXPECT_EQ(ended.successes, 1) << c.reply;
        EXPECT_EQ(dialogs->toasts, c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList())
            << c.reply;
        ASSERT_EQ(bool(alert()), c.reconnect) << c.reply;
        if (c.reconnect) {
            EXPECT_EQ(alert()->alert.title, QStringLiteral("Token Expired!"));
            EXPECT_EQ(alert()->alert.message,
                QStringLiteral("Your Instagram connection has expired.\n\nDo you want to reconnect now?"));
            EXPECT_EQ(alert()->alert.options[0].label, QStringLiteral("Reconnect"));
            // Answering also closes the alert; left open, it would be found by the next case,
            // which expects none.
            alert()->choose(0);
            EXPECT_TRUE(framework_test::runUntil(
                [&] {
                    framework_test::stepFrames(1);
                    return manager->getCurrentScreenName() == QStringLiteral("SocialConnectorsScreen");
                },
                3000));
        }
    }
    // Two of the five replies carry no counts, and the figure must have survived those as well as
    // been stored from the others.
    EXPECT_EQ(project(kProject)->share_data->instagram, 4);
}

TEST_F(MomentServices, APostWithoutWordsSendsNullAndASessionEndClosesEveryComposer)
{
    // The kind and the two ids make up the path: a mission with parent 1003 and item 15 posts to
    // missions/1003/share/15.
    auto intent = make<FacebookShareIntent>(FacebookShareIntent::MISSION);
    intent->parent_id = QStringLiteral("1003");
    intent->item_id = QStringLiteral("15");
    runFlow(QStringLiteral("postToFacebook"), BuildArguments::of(QJsonValue(QJsonValue::Null), intent));
    EXPECT_EQ(ended.successes, 1);
    EXPECT_EQ(only("missions/1003/share/15", "POST").field("comment"), "null");
    EXPECT_EQ(dialogs->toasts, QStringList{QStringLiteral("Success!")});

    // A bare display item stands in for the composer's view, which is enough to see whether a
    // composer is in the container.
    FacebookPostComposer::setMaker(
        [](const Ref<FacebookSharePayload>&, const Action&, const Action&) { return make<DisplayItem>(); });
    const auto container = manager->getApplicationContainer();
    auto post = make<FacebookSharePayload>();
    // Two are opened so that closing only the topmost would not do: childByName() finds nothing
    // only when both are gone.
    ASSERT_TRUE(FacebookPostComposer::open(post));
    ASSERT_TRUE(FacebookPostComposer::open(post));
    demo.addFault(
        {Fault::Kind::Fail, "POST", "missions/1003/share/15", 401, R"({"error": "Unauthenticated"})"});
    runFlow(QStringLiteral("postToFacebook"), BuildArguments::of(QStringLiteral("Lovely"), intent));
    ASSERT_TRUE(alert());
    EXPECT_FALSE(container->childByName(FacebookPostComposer::CLASS_NAME));
    EXPECT_TRUE(RemoteService::session_token().isEmpty());
    // The maker is set on the class and not on the test, and TearDown() does not reset it, so it
    // is taken back here.
    FacebookPostComposer::setMaker(nullptr);
}

TEST_F(MomentServices, ASessionEndMetByAnyOtherRequestClosesTheOpenComposersToo)
{
    // One counter serves both callbacks, so a final 0 rules out either of them being called when
    // the session end closes the composer.
    int callbacks = 0;
    FacebookPostComposer::setMaker(
        [](const Ref<FacebookSharePayload>&, const Action&, const Action&) { return make<DisplayItem>(); });
    const auto container = manager->getApplicationContainer();
    ASSERT_TRUE(FacebookPostComposer::open(make<FacebookSharePayload>(),
        detached([&callbacks] { ++callbacks; }), detached([&callbacks] { ++callbacks; })));
    // A news request has nothing to do with the open composer, so closing it must follow from the
    // session's end and not from the posting flow.
    demo.addFault({Fault::Kind::Fail, "GET", "news/5/share", 401, R"({"error": "Unauthenticated"})"});
    runFlow(QStringLiteral("requestShareNews"), BuildArguments::of(QStringLiteral("5")));
    ASSERT_TRUE(alert()) << "the session alert";
    EXPECT_FALSE(container->childByName(FacebookPostComposer::CLASS_NAME))
        << "no composer may stay above the alert and the login screen";
    EXPECT_EQ(callbacks, 0);
    FacebookPostComposer::setMaker(nullptr);
}

TEST_F(MomentServices, ANewsShareWithoutAFacebookConnectionOffersToConnectAndOpensNoComposer)
{
    // Counts the composers built, which also catches one that was opened and closed again before
    // the container was looked at.
    int made = 0;
    FacebookPostComposer::setMaker([&made](const Ref<FacebookSharePayload>&, const Action&, const Action&) {
        ++made;
        return make<DisplayItem>();
    });
    demo.addFault({Fault::Kind::Fail, "GET", "news/5/share", 200,
        R"({"token_valid": false, "title": "Harvest", "url": "http://example.org/n/5"})"});
    runFlow(QStringLiteral("requestShareNews"), BuildArguments::of(QStringLiteral("5")));
    EXPECT_EQ(ended.successes, 1);
    EXPECT_EQ(made, 0);
    ASSERT_TRUE(alert());
    EXPECT_FALSE(alert()->alert.title.isEmpty());

    // The first reply is still in force for this path and has to be removed before the valid one
    // is added.
    demo.clearFaults();
    demo.addFault({Fault::Kind::Fail, "GET", "news/5/share", 200,
        R"({"token_valid": true, "title": "Harvest", "url": "http://example.org/n/5"})"});
    alert()->choose(1);
    runFlow(QStringLiteral("requestShareNews"), BuildArguments::of(QStringLiteral("5")));
    // The count runs over both visits, so 1 means none for the missing connection and one for the
    // valid token.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(manager->getApplicationContainer()->childByName(FacebookPostComposer::CLASS_NAME));
    FacebookPostComposer::setMaker(nullptr);
}

} // namespace
