// A mission answered and submitted against the stand-in server: answers saved as they are
// given (a newer one replacing one still on its way), required answers enforced, the
// connection dropped at each step of the submission in turn without anything lost or the
// app left covered, and the submission sent again to the end: the server holds every answer
// and file byte for byte, the points rise and the celebration shows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "AppJourney.h"
#include "DemoServer.h"
#include "StandInViews.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/AchievementData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/AchievementUI.h"
#include "app/view/missions/MissionComponentClassesB.h"
#include "app/view/missions/MissionComponentClassesC.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "app/view/missions/NetworkPostMissionComponents.h"
#include "app/view/missions/ShareQuotaMissionComponent.h"
#include "app/view/missions/SocialShareMissionComponent.h"
#include "app/view/moments/MomentOverlay.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/native/AppLifecycle.h"

using namespace mission_test;
using platform::Ref;
using quillory::demo::Fault;
using testing_support::scene;

namespace {

// Encodes a 64 by 48 image of one colour as a JPEG, written through an in-memory buffer. Two calls
// with different colours give two different files, which lets a test tell by content alone which
// photo the server received.
QByteArray jpeg(QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The fixture signs in, loads the missions of project 101 and clears the celebrations, so a test
// starts with nothing lying over the app. A test then opens a mission, reaches its component views
// by position and submits it through the real button, while the helpers read the outcome from the
// server's request log and from the screen.
class MissionJourney : public journeys::AppJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        signInOnLoginScreen();
        registerStandInViews();
        bool loaded = false;
        // The flow reports its end through a callback that sets a local flag by reference, so
        // SetUp has to wait for the flag before it goes on or returns.
        ASSERT_TRUE(ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
            platform::detached([&] { loaded = true; }), {}, BuildArguments::of(101)));
        ASSERT_TRUE(until([&] { return loaded; }));
        ASSERT_TRUE(settle());
        dismissCelebrations();
    }

    // The member taps away what the landing celebrated.
    void dismissCelebrations()
    {
        // Celebrations can follow one another, so each round gives the next one a short while to
        // appear and the loop ends at the first round where none does. Twenty rounds is the limit;
        // one still showing after that fails the assertion below.
        for (int i = 0; i < 20 && until([] { return AchievementUI::showing(); }, 100); ++i) {
            // A celebration takes a tap only after it has been up for some frames, so the
            // dismissal waits until it is interactive.
            ASSERT_TRUE(until([] { return AchievementUI::current()->interactive(); }));
            AchievementUI::current()->dismiss();
            // The result is not checked: if another celebration takes the place of this one at
            // once, the next round deals with it.
            until([] { return !AchievementUI::showing(); });
            scene().stepFrames(2);
        }
        ASSERT_FALSE(AchievementUI::showing());
    }

    // The project and the mission are looked up on each call, so a check made after a refresh
    // reads what the controller holds at that moment and not an object kept from before.
    Ref<ProjectData> project() const { return projects->getProjectById(QStringLiteral("101")); }
    Ref<ProjectMissionData> mission(const QString& id = QStringLiteral("1002")) const
    {
        return project()->getMissionByID(id);
    }

    // The mission screen as the mission list opens it.
    Ref<MissionReviewComponent> openMission(const QString& id = QStringLiteral("1002"))
    {
        // The mission screen receives its mission and its project under these two keys. The body
        // is returned once the screen has settled, or null if none is found, so callers assert on
        // it before they use a view.
        auto vo = platform::make<ValueObject>();
        vo->set(QStringLiteral("mission_data"), mission(id));
        vo->set(QStringLiteral("project_data"), project());
        screens().addScreenByName(QStringLiteral("MissionScreen"), QStringList{QStringLiteral("none")}, vo);
        EXPECT_TRUE(settle());
        return body();
    }
    // Searched again on each call, since opening another screen replaces the view. Null when there
    // is no current view or it holds no mission body.
    Ref<MissionReviewComponent> body() const
    {
        const auto view = currentView();
        return view ? find(*view) : nullptr;
    }
    // Depth first, in child order: a child is tested itself before its own children are searched,
    // and the first match ends the search. Null when the whole tree holds none.
    static Ref<MissionReviewComponent> find(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto found = std::dynamic_pointer_cast<MissionReviewComponent>(child))
                return found;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto found = find(*box))
                    return found;
        }
        return nullptr;
    }
    // The index is the position among the mission's components, from 0, not a server id. In
    // mission 1002, positions 0 and 1 are the photos and the video, 2 is the text and 3 the
    // yes-or-no answer. A position past the end throws, and a view of another type gives null.
    template <class T> Ref<T> view(int i) const
    {
        return std::dynamic_pointer_cast<T>(body()->comps().at(std::size_t(i)));
    }

    void tapSubmit()
    {
        // The button lies below the fold on a phone: it is released as a finger would.
        const auto button = body()->submit_button();
        ASSERT_TRUE(button);
        button->triggerTouch();
        scene().stepFrames(1);
    }
    // Nothing lies over the app: no dialog, no spinner, no dimming.
    bool uncovered() const
    {
        if (!dialogs->open().isEmpty())
            return false;
        // The spinner and the dimming are recognised by name among the direct children of the
        // application container. If either name changes, this check has to change with it, or it
        // would no longer notice that layer.
        const auto container = screens().getApplicationContainer();
        for (int i = 0; i < container->numChildren(); ++i) {
            const QString name = container->childAt(i)->name;
            if (name == QStringLiteral("loading_overlay_quad") || name == MissionComponent::QUAD_NAME)
                return false;
        }
        return true;
    }
    // True once no remote call is outstanding; false if some are still running when the wait runs
    // out, which is why callers assert on it.
    bool idle()
    {
        return until([] { return RemoteService::calls().empty(); }, 20000);
    }

    // Needs an open mission, because the views are reached through its body. The files are written
    // straight into the folders of the first two components, under the names used for uploads.
    void storeFiles()
    {
        const auto photos = std::dynamic_pointer_cast<MediaUploadComponentData>(mission()->components->at(0));
        const auto videos = std::dynamic_pointer_cast<MediaUploadComponentData>(mission()->components->at(1));
        ASSERT_TRUE(photos && videos);
        photoBytes = {jpeg(QColor(0xC8, 0x8A, 0x4E)), jpeg(QColor(0x3B, 0x24, 0x16))};
        ASSERT_TRUE(LocalFileUtils::saveBytes(photos->path() + "0_upload.jpg", photoBytes[0]));
        ASSERT_TRUE(LocalFileUtils::saveBytes(photos->path() + "1_upload.jpg", photoBytes[1]));
        // The video is 150000 equal bytes and not a playable film; it is only ever compared byte
        // for byte.
        videoBytes = QByteArray(150000, 'v');
        ASSERT_TRUE(LocalFileUtils::saveBytes(videos->path() + "0_video.mp4", videoBytes));
        // Writing to the disk goes past the views, so they are told afterwards. Told earlier, they
        // would look before the files were there.
        view<StandInFiles>(0)->filesChanged();
        view<StandInFiles>(1)->filesChanged();
    }

    // The moment viewer open over the screen, or null.
    static Ref<MomentOverlay> viewer(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto found = std::dynamic_pointer_cast<MomentOverlay>(child))
                return found;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto found = viewer(*box))
                    return found;
        }
        return nullptr;
    }
    // The search starts at the scene's root and not at the current view, because the viewer lies
    // over the screen.
    Ref<MomentOverlay> viewer() const { return viewer(scene().root()); }

    // Shares the shown mission picture to Instagram from the viewer's tray and waits for the
    // celebration to pass.
    void shareShownToInstagram(platform::ScriptedExtensions& device)
    {
        const auto open = viewer();
        ASSERT_TRUE(open);
        // The counts before the share are kept because this helper runs twice in one test: the
        // second run must see a new share, not the first one again.
        const int before = int(device.share->shared.size());
        open->requestInstagramShare();
        // The request may bring up a dialog first. Each poll answers an open one with its first
        // option, until the device has recorded one more share.
        ASSERT_TRUE(until([&] {
            if (const auto a = alert())
                closeAlert(0);
            return int(device.share->shared.size()) > before;
        }));
        // Counts the share requests the server accepted: the path starts with the given prefix,
        // the method is not GET and the status is 200. A failed or refused request does not add to
        // the count.
        const auto recorded = [&] {
            int n = 0;
            for (const auto& r : server.requests())
                n += r.apiPath.rfind("missions/1003/instagram-share/", 0) == 0 && r.method != "GET"
                    && r.status == 200;
            return n;
        };
        // Taken before the share sheet is reported closed, because that signal is what sets off
        // the request to the server. Counted later, the new request could already be included and
        // the wait would never end.
        const int sharedBefore = recorded();
        device.share->shareClosed.emit();
        ASSERT_TRUE(until([&] { return recorded() > sharedBefore; }, 900)) << "the server counts the share";
        ASSERT_TRUE(idle());
        scene().stepFrames(200);
    }

    // Filled by storeFiles and compared with the uploads the server received.
    std::vector<QByteArray> photoBytes;
    QByteArray videoBytes;
};

} // namespace

TEST_F(MissionJourney, AnAnswerIsSavedAsItIsGivenAndTheNextComponentsAnswerLeavesItOnItsWay)
{
    ASSERT_TRUE(openMission());
    // The stall holds the first save for two seconds and applies once, so the second save is not
    // delayed by it.
    server.addFault({Fault::Kind::Stall, "PUT", "missions/1002", 200, {}, std::chrono::seconds(2), 1});
    view<StandInAnswer>(2)->give(QStringLiteral("A V60 and a slow pour"));
    // The condition never holds, so this is a plain pause with the app running, long enough for
    // the first save to set off before the second answer is given.
    until([] { return false; }, 50);
    view<StandInAnswer>(3)->give(true);
    EXPECT_EQ(RemoteService::calls().size(), 2u) << "the earlier save goes on";
    ASSERT_TRUE(idle());
    // Both saves must arrive. The id 14 belongs to the second answer and the text to the first,
    // whose own id is 13, so the two halves are met by two different requests.
    ASSERT_TRUE(until([&] {
        const auto puts = server.requestsTo("missions/1002", "PUT");
        const auto holds = [&](const char* field, const char* value) {
            return std::any_of(
                puts.begin(), puts.end(), [&](const auto& r) { return r.field(field) == value; });
        };
        return holds("component_id", "14") && holds("value", "A V60 and a slow pour");
    }));
    EXPECT_TRUE(uncovered()) << "a background save shows nothing";
}

TEST_F(MissionJourney, ASubmissionSurvivesADroppedConnectionAtEveryStepAndCompletesWhenSentAgain)
{
    ASSERT_TRUE(openMission());
    scene().saveScreenshot(QStringLiteral("mission_journey_open"));
    storeFiles();
    const double pointsBefore = project()->project_points();
    // Forgets what opening the mission sent, so the checks below see only the requests made from
    // here on.
    server.clearRequests();

    // The required text is missing: nothing is sent.
    tapSubmit();
    // Kept for the loop below, where an alert with any other text shows that the submission got
    // past the check for missing answers.
    const QString notReady = QStringLiteral(
        "A few answers are still missing. Complete every part without a tick, then submit again.");
    ASSERT_EQ(awaitAlert(), notReady);
    closeAlert();
    EXPECT_TRUE(server.requestsTo("missions/1002", "PUT").empty());

    view<StandInAnswer>(2)->give(QStringLiteral("A V60 and a slow pour"));
    // The save of this answer has to finish before the loop sets its faults, because it uses the
    // same PUT path as one of the steps and would be dropped in its place.
    ASSERT_TRUE(idle());
    scene().saveScreenshot(QStringLiteral("mission_journey_answered"));

    struct Step
    {
        const char* method;
        const char* path;
    };
    // Each step of the submission in turn: the uploads, the answers, the close and the
    // refreshes after it.
    for (const Step& step : {Step{"POST", "missions/1002/upload"}, Step{"PUT", "missions/1002"},
             Step{"PUT", "missions/1002/status"}, Step{"GET", "missions"}, Step{"GET", "projects/101.*"}}) {
        SCOPED_TRACE(std::string(step.method) + " " + step.path);
        // The previous step's fault is lifted, so this try runs through that step and stops at the
        // next one.
        server.clearFaults();
        // Every try at the step is dropped: the network layer sends a GET again by itself
        // when its connection goes before the reply is read, and a single drop would be
        // answered by that second try.
        server.addFault({Fault::Kind::Drop, step.method, step.path, 200, {}, {}, -1});
        tapSubmit();
        const QString message = awaitAlert();
        ASSERT_FALSE(message.isEmpty());
        ASSERT_NE(message, notReady);
        // The member declines to try again.
        const auto open = alert();
        // With several options the second one, index 1, declines; an alert with a single option
        // can only be closed with index 0.
        closeAlert(open->alert.options.size() > 1 ? 1 : 0);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(until([&] { return uncovered(); }));
        // For the last two steps the close has already gone through and a refresh is what fails.
        // Even then the app stays on the mission and celebrates nothing until a submission has run
        // to its end.
        EXPECT_EQ(currentScreen(), QStringLiteral("MissionScreen"));
        EXPECT_FALSE(AchievementUI::showing());
    }
    server.clearFaults();
    tapSubmit();
    // Back on the list, where the mission's celebration comes up (settling would tap it away).
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));

    // The server holds every answer and every file, byte for byte.
    const auto uploads = server.requestsTo("missions/1002/upload", "POST");
    std::vector<std::string> received;
    // The log holds the tries of the whole loop, so uploads that were not accepted are left out.
    // Integer division keeps 200 to 299: 201 / 100 is 2, while 503 / 100 is 5.
    for (const auto& upload : uploads)
        if (upload.status / 100 == 2)
            for (const auto& file : upload.files)
                received.push_back(file.content);
    for (const QByteArray& bytes : photoBytes)
        EXPECT_NE(std::find(received.begin(), received.end(), bytes.toStdString()), received.end());
    EXPECT_NE(std::find(received.begin(), received.end(), videoBytes.toStdString()), received.end());
    const auto answers = server.requestsTo("missions/1002", "PUT");
    // One request must carry the id, the text and the status 200 together; 13 is the id of the
    // text component at position 2.
    EXPECT_TRUE(std::any_of(answers.begin(), answers.end(), [](const auto& r) {
        return r.status == 200 && r.field("component_id") == "13"
            && r.field("value") == "A V60 and a slow pour";
    }));
    EXPECT_TRUE(mission()->complete());
    EXPECT_FALSE(LocalFileUtils::fileExists(mission()->mediaFolder() + "0/0_upload.jpg"))
        << "the files go once the server has them";
    EXPECT_GT(project()->project_points(), pointsBefore);

    ASSERT_TRUE(until([] { return AchievementUI::showing(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<MissionCompleteAlert>(AchievementUI::current()->record()))
        << "the mission's celebration comes first";
    scene().stepFrames(AchievementUI::kInteractiveAfterFrames);
    scene().saveScreenshot(QStringLiteral("mission_journey_celebration"));
    EXPECT_TRUE(scene().shows("You've completed a mission!"));
}

TEST_F(MissionJourney, APhotoMissionOpensWithItsOwnViewsUnderItsHead)
{
    // The app's own photo view, not the stand-in.
    registerMediaComponentClasses();
    auto vo = platform::make<ValueObject>();
    const auto picnic = projects->getProjectById(QStringLiteral("103"));
    ASSERT_TRUE(picnic);
    bool loaded = false;
    // SetUp loaded the missions of project 101 only, so those of project 103 have to be fetched
    // before mission 1022 can be looked up.
    ASSERT_TRUE(ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        platform::detached([&] { loaded = true; }), {}, BuildArguments::of(103)));
    ASSERT_TRUE(until([&] { return loaded; }));
    dismissCelebrations();
    vo->set(QStringLiteral("mission_data"), picnic->getMissionByID(QStringLiteral("1022")));
    vo->set(QStringLiteral("project_data"), picnic);
    screens().addScreenByName(QStringLiteral("MissionScreen"), QStringList{QStringLiteral("none")}, vo);
    ASSERT_TRUE(settle());
    scene().stepFrames(40);
    ASSERT_TRUE(body());
    EXPECT_TRUE(body()->submit_button());
    EXPECT_TRUE(scene().shows("Picnic photo"));
    scene().saveScreenshot(QStringLiteral("mission_journey_photo_mission"));
}

// The test plays the device's part itself: it emits the signals for the return to the app, for the
// picked photo and for the closed share sheet, each after the app has begun to wait for it.
TEST_F(MissionJourney, TheSocialViewsAnswerOnTheServerAndTheSubmissionSendsEachOfThem)
{
    // The app's own social views, not the stand-ins.
    registerSocialComponentClasses();
    auto* device = platform::DeviceExtensions::instance().scripted();
    ASSERT_TRUE(device);
    // Both the Android package and the iOS address are listed, so Instagram counts as installed
    // whichever of the two is looked up.
    device->share->installed << ShareBridge::instagram().androidPackage
                             << ShareBridge::instagram().iosAddress;
    ShareBridge::init();
    CameraRollExtendedBridge::init();
    ASSERT_TRUE(openMission(QStringLiteral("1003")));
    scene().stepFrames(40);
    scene().saveScreenshot(QStringLiteral("mission_journey_social_open"));
    const auto share = view<SocialShareMissionComponent>(0);
    const auto quota = view<ShareQuotaMissionComponent>(1);
    const auto facebook = view<FacebookMissionComponent>(2);
    const auto instagram = view<InstagramMissionComponent>(3);
    // A null here means the mission's order has changed or the app's own view was not registered
    // for that component.
    ASSERT_TRUE(share && quota && facebook && instagram);
    server.clearRequests();

    // Too few shares: the required social share holds the submission back.
    tapSubmit();
    ASSERT_FALSE(awaitAlert().isEmpty());
    closeAlert();
    EXPECT_TRUE(server.requestsTo("missions/1003/status", "PUT").empty());

    quota->button(ShareQuotaMissionComponent::ACTION_REFRESH)->triggerTouch();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(server.requestsTo("projects/101/shares", "GET").empty());

    // Facebook's part is ticked by the visit alone; Instagram's below also needs the member's
    // return and the server's answer.
    facebook->visit_button()->triggerTouch();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(facebook->validated());

    // Off to Instagram and back: the server finds the post.
    instagram->visit_button()->triggerTouch();
    // The return may be played only once the view is waiting for it; a signal emitted earlier
    // would find nobody listening.
    ASSERT_TRUE(until([&] { return instagram->waitingForReturn(); }));
    platform::AppLifecycle::instance().activated.emit();
    ASSERT_TRUE(until([&] { return instagram->validated(); }));
    ASSERT_TRUE(idle());

    // True when a single accepted PUT carried both the component's id and the value. It reads
    // everything since the log was cleared, so it serves both for answers saved at once and for
    // those sent with the submission.
    const auto saved = [&](const char* component, const char* value) {
        const auto puts = server.requestsTo("missions/1003", "PUT");
        return std::any_of(puts.begin(), puts.end(), [&](const auto& r) {
            return r.status == 200 && r.field("component_id") == component && r.field("value") == value;
        });
    };
    EXPECT_TRUE(saved("23", "true")) << "the Facebook tick is saved as it is given";
    EXPECT_TRUE(saved("24", "true")) << "so is the Instagram post found";

    // The member's own photo for Instagram: the viewer opens on it once it is up.
    const auto add = [&] {
        for (const auto& child : share->children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child);
                button && button->action == SocialShareMissionComponent::ACTION_INSTAGRAM_ADD)
                return button;
        return Ref<OrvelButton>();
    }();
    ASSERT_TRUE(add);
    add->triggerTouch();
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    // The second option leads to the gallery, which is why the camera roll's signals follow.
    alert()->choose(1);
    const platform::PickedAsset asset{platform::MediaKind::Image, QStringLiteral("gallery://cup")};
    // The gallery answers in two steps: first which asset was picked, then its pixels. Both
    // signals carry the same asset so that the picture can be matched to the pick.
    device->cameraRoll->selected.emit({asset});
    QImage cup(800, 600, QImage::Format_RGB32);
    cup.fill(QColor(0xC8, 0x8A, 0x4E));
    device->cameraRoll->assetLoaded.emit(asset, cup, platform::ImageOrientation::Normal);
    ASSERT_TRUE(until([&] { return bool(viewer()); }, 6000));
    const auto uploads = server.requestsTo("missions/1003/media", "PUT");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads.front().field("network"), "instagram");
    const auto shown = viewer()->currentMissionImage();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->user_uploaded) << "the viewer opens on the photo just added";
    scene().stepFrames(30);
    scene().saveScreenshot(QStringLiteral("mission_journey_social_viewer"));
    shareShownToInstagram(*device);
    ASSERT_FALSE(HasFatalFailure());
    viewer()->closeButton()->triggerTouch();
    ASSERT_TRUE(until([&] { return !viewer(); }));
    // The viewer's closing and any late calls are left to finish before the strip is looked up and
    // tapped.
    ASSERT_TRUE(idle());
    ASSERT_TRUE(settle());

    // And the mission's own Instagram picture: with it the shares reach the target.
    const auto strip = share->strip(SocialNetworkType::INSTAGRAM);
    ASSERT_TRUE(strip);
    // The button wanted is the strip's last child: with three children that is index 2.
    std::dynamic_pointer_cast<OrvelButton>(strip->childAt(strip->numChildren() - 1))->triggerTouch();
    ASSERT_TRUE(until([&] { return bool(viewer()); }));
    shareShownToInstagram(*device);
    ASSERT_FALSE(HasFatalFailure());
    viewer()->closeButton()->triggerTouch();
    // The same component held the submission back at the start; it validates now that the second
    // share has been counted.
    ASSERT_TRUE(until([&] { return share->validated(); }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(settle());
    scene().stepFrames(30);
    scene().saveScreenshot(QStringLiteral("mission_journey_social_answered"));

    tapSubmit();
    // The list appears only after the whole chain of requests has succeeded, so this wait is given
    // more time than the default.
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }, 6000));
    EXPECT_TRUE(saved("21", "true")) << "the submission sends the social share's targets met";
    // The quota goes up as false and the mission still completes, so an unmet quota does not hold
    // this submission back as the social share did.
    EXPECT_TRUE(saved("22", "false")) << "and the share quota's, met or not";
    EXPECT_TRUE(mission(QStringLiteral("1003"))->complete());
}
