/*
 * Drives the whole path of a photo: a request opens a dialog, the choice leads to camera or
 * gallery, the picture is written to a queue folder, and an upload flow sends it and answers the
 * callbacks. The fixture scripts the device side and records both upload flows, so a test decides
 * when a picture arrives and how the server replies. Callbacks belong to the request that was
 * made, while queued photos live on disk and can outlast both the request and the controller.
 * Later uploads of a waiting photo therefore tell nobody. The order of the steps matters, since
 * one upload runs at a time and file numbers depend on what the queue still holds.
 */
#include "app/controllers/MomentController.h"
#include "app/AppTestSupport.h"

#include <QFile>

#include "framework/DeviceBridges.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "framework/settings/Language.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/media/ImageCodec.h"
#include "platform/scene/Quad.h"
#include "support/AppAssets.h"
#include "support/FakeApplication.h"

using namespace platform;
using namespace app_test;
using framework_test::resetBridges;

namespace {

// The screen system with an application container under a status bar.
struct ScreensWithContainer : FakeScreens
{
    // A real container, so that the tests can find the dimmer as a child of it by name.
    Ref<Container> container = make<Container>();
    Ref<Container> applicationContainer() override { return container; }
};

struct Moments : AppTest
{
    static constexpr double kStatusBar = 60;

    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(testing_support::useAppTexts());
        // Names the three extensions the bridges stand for, before any of them is initialised
        // below.
        NativeApplicationUtils::setDescriptorProvider(guarded(owner, [] {
            using namespace ExtensionId;
            return QStringLiteral(
                "<application><id>app.quillory</id><extensions><extensionID>%1</extensionID>"
                "<extensionID>%2</extensionID><extensionID>%3</extensionID></extensions>"
                "</application>")
                .arg(Dialogs, Camera, CameraRoll);
        }));
        device = &DeviceExtensions::instance().useScripted();
        // The bridges keep static state, so what an earlier test left is cleared before they are
        // initialised again on the scripted device.
        resetBridges();
        DialogBridge::init();
        CameraUIBridge::init();
        CameraRollExtendedBridge::init();
        CameraRollExtendedBridge::MAX_IMAGE_WIDTH = CameraRollExtendedBridge::MAX_IMAGE_HEIGHT = 0;
        // Without all three bridges the tests would fail later in confusing places, so the setup
        // stops here.
        ASSERT_TRUE(DialogBridge::initialized() && CameraUIBridge::initialized()
            && CameraRollExtendedBridge::initialized());

        // The offset of 60 is what the dimmer's height is checked against: 2208 - 60 = 2148.
        withContainer->container->setPosition(0, kStatusBar);
        AppReach::setScreens(withContainer);
        member = signIn(QStringLiteral("m-1"));
        projects->importFromAPI(object(R"({"active": [
            {"id": 7, "name": "Seven", "missions": [{"id": 31, "name": "Share your cup"}]}]})"));
        project = projects->getProjectById(QStringLiteral("7"));
        ASSERT_TRUE(project);
        mission = project->getMissionByID(QStringLiteral("31"));
        ASSERT_TRUE(mission);
        // Collects the activation signals in order: false when the member leaves for camera or
        // gallery, true when the app has them back.
        moments->onActivationHandled = guarded(owner, [this](bool handled) { gate << handled; });
    }
    void TearDown() override
    {
        // The bridges are reset while the scripted device is still in use, and the base class is
        // torn down last, after everything this fixture put on top of it.
        resetBridges();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        DeviceExtensions::instance().useDesktop();
        AppTest::TearDown();
    }

    // The member asks to add a moment to the project; the callbacks count what they hear.
    void addMoment() { moments->requestAddMoment(project, momentAdded(), failed()); }
    void addMissionImage(const QString& network)
    {
        // The mission, the number 5 and the network travel with the photo, and the tests look for
        // the same three values in the upload's arguments.
        moments->requestAddMoment(project, imageAdded(), failed(), mission, 5, network);
    }
    MomentController::Added momentAdded()
    {
        return guarded(owner, [this](const QString& id) { ids << id; });
    }
    MomentController::Added imageAdded()
    {
        // This callback takes no argument, unlike the one for a moment. The fixed text records
        // that it ran, and how often, in the same list as the ids.
        return guarded(owner, [this] { ids << QStringLiteral("(none)"); });
    }
    Action failed()
    {
        return guarded(owner, [this] { ++failures; });
    }

    // The dialog on top of the stack, or null when none is open, which the test without a dialog
    // bridge relies on.
    Ref<ScriptedDialog> alert() const { return device->dialogs->top(); }
    // The member picks one photo in the gallery.
    void pickFromGallery(QSize size = {40, 30})
    {
        ASSERT_TRUE(alert());
        alert()->choose(MomentController::kGalleryChoice);
        ASSERT_FALSE(device->cameraRoll->browses.isEmpty());
        // The counter gives each pick its own address, so two picks in one test are different
        // assets.
        const PickedAsset asset{MediaKind::Image, QStringLiteral("gallery://%1").arg(++picks)};
        // A pick comes in two steps: first the selection, then the loaded image of that same
        // asset. The controller has to be waiting for the second by the time the first returns.
        device->cameraRoll->selected.emit({asset});
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        device->cameraRoll->assetLoaded.emit(asset, photo, ImageOrientation::Normal);
    }
    // The oldest waiting upload ends with the reply, or fails with that HTTP status.
    static void succeed(RecordedFlow& flow, const char* reply = "{}")
    {
        // The counter of answered runs is also the index of the oldest run still open. Checking
        // for a pending run first keeps that index inside the list.
        ASSERT_GT(flow.pending(), 0);
        (*flow.runs)[flow.answered++].flow->onSuccess.fireOnce(QJsonValue(object(reply)));
    }
    static void fail(RecordedFlow& flow, int status)
    {
        ASSERT_GT(flow.pending(), 0);
        // The status sits in "code" inside a nested "error" object, and it decides whether the
        // photo stays in the queue.
        const QJsonObject error{{"message", "Not now"}, {"code", status}};
        (*flow.runs)[flow.answered++].flow->onFailure.fireOnce(QJsonObject{{"error", error}});
    }
    static QStringList queueFolder()
    {
        QStringList names;
        // A folder that cannot be listed counts as empty, so a queue that was never created passes
        // the same checks as one that has been emptied.
        for (const FileEntry& entry :
            LocalFileUtils::listDirectory(MomentUploadQueue::FOLDER).value_or(QList<FileEntry>()))
            names << entry.name;
        return names;
    }
    Ref<DisplayObject> dimmer() const
    {
        return withContainer->container->childByName(MomentController::DIMMER_NAME);
    }

    // Points at the object that useScripted hands out by reference; the fixture does not own it.
    ScriptedExtensions* device = nullptr;
    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    Ref<ScreensWithContainer> withContainer = make<ScreensWithContainer>();
    Ref<QuilloryUserData> member;
    Ref<ProjectController> projects = make<ProjectController>();
    Ref<ProjectData> project;
    Ref<ProjectMissionData> mission;
    // Built from the project store above, so the two must keep this order. One test replaces it
    // with a second controller over the same store to act out a restart.
    Ref<MomentController> moments = make<MomentController>(projects);
    RecordedFlow addMomentFlow{MomentController::ADD_MOMENT_FLOW};
    RecordedFlow missionMediaFlow{MomentController::UPLOAD_MISSION_MEDIA_FLOW};
    QStringList ids;
    int failures = 0;
    int picks = 0;
    QList<bool> gate;
};

} // namespace

TEST_F(Moments, ACameraPhotoGoesUpAsAMomentAndTheMomentsBarGetsItsId)
{
    addMoment();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alert.title, QStringLiteral("Add a photo"));
    QStringList labels;
    for (const auto& option : alert()->alert.options)
        labels << option.label;
    EXPECT_EQ(labels, QStringList({"Take a photo", "Choose from gallery", "Cancel"}));
    // Cancel is the option at index 2, the number another test chooses to back out.
    EXPECT_EQ(alert()->alert.options[2].style, ActionStyle::Cancel);

    alert()->choose(MomentController::kCameraChoice);
    ASSERT_EQ(device->camera->launches.size(), 1);
    ASSERT_TRUE(dimmer());
    const auto quad = std::dynamic_pointer_cast<Quad>(dimmer());
    // The dimmer covers the container below the status bar, which makes it 1242 by 2148.
    EXPECT_EQ(quad->size(), QSizeF(1242, 2208 - kStatusBar));
    EXPECT_EQ(quad->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.8);
    EXPECT_EQ(gate, QList<bool>({false}));

    // The camera reports only a path, so there has to be a real JPEG at that place for the
    // controller to read.
    const QString shot = dir.filePath(QStringLiteral("shot.jpg"));
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QFile file(shot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ImageCodec::encodeJpeg(photo, 95));
    file.close();
    device->camera->completed.emit(CaptureResult{MediaKind::Image, shot, ImageOrientation::Normal});
    // The picture is not ready when the signal returns, so the test runs the event loop until the
    // upload has started.
    ASSERT_TRUE(framework_test::runUntil([&] { return addMomentFlow.count() == 1; }));

    EXPECT_FALSE(dimmer());
    EXPECT_EQ(gate, QList<bool>({false, true}));
    const BuildArguments& sent = addMomentFlow.values(0);
    EXPECT_EQ(sent.value<QString>(0), QStringLiteral("cache/moments/0_upload.jpg"));
    EXPECT_EQ(sent.value<QString>(1), QStringLiteral("7"));
    EXPECT_EQ(sent.value<QString>(2), QStringLiteral("1 of 1"));
    // The file must outlast the start of the upload, because only the reply settles whether it can
    // go.
    EXPECT_TRUE(LocalFileUtils::fileExists(QStringLiteral("cache/moments/0_upload.jpg")));

    succeed(addMomentFlow, R"({"id": 812})");
    // The reply carries the id as a number, while the callback receives it as text.
    EXPECT_EQ(ids, QStringList({"812"}));
    EXPECT_EQ(device->dialogs->toasts, QStringList({"Thank you!"}));
    EXPECT_EQ(failures, 0);
    // The folder is checked as a whole, so the stored target has to go along with the picture.
    EXPECT_TRUE(queueFolder().isEmpty()) << "sent photos leave the queue";
}

TEST_F(Moments, AGalleryPickForAMissionGoesToItsComponentAndNetwork)
{
    addMissionImage(QStringLiteral("instagram"));
    pickFromGallery();
    // Unlike the camera path this needs no waiting: the image arrives already decoded with the
    // second signal.
    EXPECT_EQ(gate, QList<bool>({false, true}));
    EXPECT_FALSE(dimmer());
    ASSERT_EQ(device->cameraRoll->browses.size(), 1);
    EXPECT_EQ(device->cameraRoll->browses[0].maximumCount, 1);

    ASSERT_EQ(missionMediaFlow.count(), 1);
    // A photo for a mission takes the mission flow alone and never the one for moments.
    EXPECT_EQ(addMomentFlow.count(), 0);
    const BuildArguments& sent = missionMediaFlow.values(0);
    EXPECT_EQ(sent.value<Ref<ProjectMissionData>>(0), mission);
    EXPECT_EQ(sent.value<int>(1), 5);
    EXPECT_EQ(sent.value<QString>(2), QStringLiteral("cache/moments/0_upload.jpg"));
    EXPECT_EQ(sent.value<QJsonValue>(3), QJsonValue(QJsonObject{{"PROGRESS", "1 of 1"}}));
    EXPECT_EQ(sent.value<QString>(4), QStringLiteral("instagram"));

    succeed(missionMediaFlow, R"({"id": "m-77"})");
    EXPECT_EQ(ids, QStringList({"(none)"})) << "the component takes no id and is called once";

    // A reply without an id: no thanks, and the moments bar hears of no id.
    addMoment();
    pickFromGallery();
    // Cleared so that the check below sees only what the reply without an id brings up.
    device->dialogs->toasts.clear();
    succeed(addMomentFlow, R"({"message": "ok"})");
    ASSERT_EQ(ids.size(), 2);
    // The callback still runs, with a null string, so a caller can tell success without an id from
    // no success at all.
    EXPECT_TRUE(ids[1].isNull());
    EXPECT_TRUE(device->dialogs->toasts.isEmpty());
}

TEST_F(Moments, AFailedUploadIsNoSuccessAndThePhotoWaitsForTheNextRun)
{
    addMoment();
    pickFromGallery();
    fail(addMomentFlow, RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_TRUE(ids.isEmpty()) << "nothing was uploaded";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(addMomentFlow.count(), 1) << "tried once in this run";
    // A timeout says nothing against the photo itself, so it stays on disk under its number.
    EXPECT_TRUE(LocalFileUtils::fileExists(QStringLiteral("cache/moments/0_upload.jpg")));

    // The next photo takes the waiting one along, oldest first; success is this request's own.
    addMoment();
    pickFromGallery();
    // The new request starts a run over both files: number 0 goes as "1 of 2" and, once that is
    // answered, number 1 as "2 of 2".
    ASSERT_EQ(addMomentFlow.count(), 2);
    EXPECT_EQ(addMomentFlow.values(1).value<QString>(0), QStringLiteral("cache/moments/0_upload.jpg"));
    EXPECT_EQ(addMomentFlow.values(1).value<QString>(2), QStringLiteral("1 of 2"));
    succeed(addMomentFlow, R"({"id": 1})");
    EXPECT_TRUE(ids.isEmpty()) << "the waiting photo was not this request's";
    ASSERT_EQ(addMomentFlow.count(), 3);
    EXPECT_EQ(addMomentFlow.values(2).value<QString>(0), QStringLiteral("cache/moments/1_upload.jpg"));
    EXPECT_EQ(addMomentFlow.values(2).value<QString>(2), QStringLiteral("2 of 2"));
    succeed(addMomentFlow, R"({"id": 2})");
    EXPECT_EQ(ids, QStringList({"2"}));
    // The first request was already told of its failure, and the later upload of its photo changes
    // nothing for it.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(queueFolder().isEmpty());
}

TEST_F(Moments, OnlyAServerRefusalDropsAPhoto)
{
    // True means the photo is kept. Connection errors, the 5xx statuses and 408 and 429 may pass
    // with time; 400, 403, 404 and 413 would meet the same photo again, so it is dropped.
    const std::vector<std::pair<int, bool>> statuses{{RemoteServicesErrorCode::ERROR_IO, true}, {500, true},
        {503, true}, {408, true}, {429, true}, {400, false}, {403, false}, {404, false}, {413, false}};
    for (const auto& [status, kept] : statuses) {
        addMoment();
        pickFromGallery();
        fail(addMomentFlow, status);
        EXPECT_EQ(LocalFileUtils::fileExists(QStringLiteral("cache/moments/0_upload.jpg")), kept) << status;
        if (kept) {
            // Sends the kept photo so that the queue is empty for the next status. Numbering then
            // starts at 0 again, which the fixed file name above depends on.
            moments->uploadPending();
            succeed(addMomentFlow);
        }
        EXPECT_TRUE(queueFolder().isEmpty()) << status;
    }
    // One failure for each of the nine requests. The five retries of kept photos succeed without a
    // request to report to.
    EXPECT_EQ(failures, int(statuses.size()));
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(Moments, TheQueueSurvivesARestartAndGoesUpForItsOwnMember)
{
    addMissionImage(QStringLiteral("facebook"));
    pickFromGallery();
    addMoment();
    pickFromGallery();
    ASSERT_EQ(missionMediaFlow.count(), 1);
    EXPECT_EQ(addMomentFlow.count(), 0) << "one upload at a time";
    // Filtered by extension because the folder also holds a target file for each photo.
    EXPECT_EQ(queueFolder().filter(QStringLiteral(".jpg")), QStringList({"0_upload.jpg", "1_upload.jpg"}))
        << "two photos in the same millisecond";

    // The app dies with both photos waiting.
    missionMediaFlow.runs->clear();
    // The project store stays, so the mission stored with the first photo can be found in it
    // again.
    moments = make<MomentController>(projects);

    // Somebody else signs in on the device: the photos are not theirs to send.
    signIn(QStringLiteral("m-2"));
    moments->uploadPending();
    EXPECT_EQ(missionMediaFlow.count(), 0);
    EXPECT_EQ(addMomentFlow.count(), 0);

    // Back to the first member, whose photos were left untouched while the other one was signed
    // in.
    users->set_current_user(member);
    moments->uploadPending();
    ASSERT_EQ(missionMediaFlow.count(), 1);
    const BuildArguments& sent = missionMediaFlow.values(0);
    EXPECT_EQ(sent.value<Ref<ProjectMissionData>>(0), mission) << "found again in the project store";
    EXPECT_EQ(sent.value<int>(1), 5);
    EXPECT_EQ(sent.value<QString>(2), QStringLiteral("cache/moments/0_upload.jpg"));
    EXPECT_EQ(sent.value<QString>(4), QStringLiteral("facebook"));
    succeed(missionMediaFlow);
    ASSERT_EQ(addMomentFlow.count(), 1);
    EXPECT_EQ(addMomentFlow.values(0).value<QString>(1), QStringLiteral("7"));
    // The count covers the whole run, so the moment is the second of two although it uses another
    // flow.
    EXPECT_EQ(addMomentFlow.values(0).value<QString>(2), QStringLiteral("2 of 2"));
    succeed(addMomentFlow);
    EXPECT_TRUE(queueFolder().isEmpty());
    EXPECT_TRUE(ids.isEmpty()) << "the requests died with the app";
    EXPECT_EQ(failures, 0);
}

TEST_F(Moments, AnUploadCutShortByAnExpiredSignInTellsNobodyAndWaitsForTheNextRun)
{
    addMoment();
    pickFromGallery();
    ASSERT_EQ(addMomentFlow.count(), 1);
    // The server turns the sign-in down: the session ends and the run goes without a word.
    addMomentFlow.runs->clear();
    // Letting go of the flow is enough to end the run. If it still counted as uploading, the next
    // run could not start.
    EXPECT_FALSE(moments->uploading());

    moments->uploadPending();
    ASSERT_EQ(addMomentFlow.count(), 1);
    EXPECT_EQ(addMomentFlow.values(0).value<QString>(2), QStringLiteral("1 of 1")) << "counted afresh";
    succeed(addMomentFlow, R"({"id": 812})");
    EXPECT_TRUE(ids.isEmpty()) << "the request ended with the session";
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(queueFolder().isEmpty());
}

TEST_F(Moments, StrayFilesInTheQueueAreNeverSent)
{
    LocalFileUtils::saveString(QStringLiteral("cache/moments/Thumbs.db"), QStringLiteral("x"));
    // A target whose picture is not there; the file after it is the reverse, a picture without a
    // target.
    LocalFileUtils::saveString(
        QStringLiteral("cache/moments/4_upload.json"), QStringLiteral(R"({"project_id": "7"})"));
    LocalFileUtils::saveString(QStringLiteral("cache/moments/2_upload.jpg"), QStringLiteral("no target"));
    moments->uploadPending();
    EXPECT_EQ(addMomentFlow.count(), 0);
    // The run removes the foreign file and the lone target, but keeps the picture, which cannot be
    // brought back once deleted.
    EXPECT_EQ(queueFolder(), QStringList({"2_upload.jpg"})) << "a photo without a target is left alone";

    addMoment();
    pickFromGallery();
    ASSERT_EQ(addMomentFlow.count(), 1);
    // The new number is one above the highest in the folder: 2 is taken, so 3 comes next. The
    // target numbered 4 is already gone and no longer counts.
    EXPECT_EQ(addMomentFlow.values(0).value<QString>(0), QStringLiteral("cache/moments/3_upload.jpg"))
        << "a new photo never takes a name in use";
}

TEST_F(Moments, BackingOutAnywhereCallsNobody)
{
    addMoment();
    alert()->choose(2);
    EXPECT_TRUE(device->camera->launches.isEmpty());
    EXPECT_TRUE(device->cameraRoll->browses.isEmpty());
    // The dialog alone does not send the app away, so no activation signal has been raised so far.
    EXPECT_TRUE(gate.isEmpty());

    addMoment();
    alert()->choose(MomentController::kCameraChoice);
    device->camera->cancelled.emit();
    EXPECT_FALSE(dimmer());
    EXPECT_EQ(gate, QList<bool>({false, true}));

    // The gallery can be left in two ways, by cancelling or by confirming an empty selection, and
    // both have to remove the dimmer.
    for (bool cancel : {true, false}) {
        addMoment();
        alert()->choose(MomentController::kGalleryChoice);
        ASSERT_TRUE(dimmer());
        if (cancel)
            device->cameraRoll->cancelled.emit();
        else
            device->cameraRoll->selected.emit({});
        EXPECT_FALSE(dimmer());
    }

    // Without the dialog bridge the request ends at once: there is nothing to choose from and
    // neither callback runs.
    DialogBridge::reset();
    addMoment();
    EXPECT_FALSE(alert());
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(addMomentFlow.count(), 0);
    EXPECT_TRUE(queueFolder().isEmpty());
}

TEST_F(Moments, AnUploadThatCannotStartWaitsOnDiskWithoutACallback)
{
    // Empties the flow library, so the photo reaches the queue but no upload flow can be created
    // for it.
    ServiceFlow::clearLibrary();
    addMoment();
    pickFromGallery();
    EXPECT_FALSE(moments->uploading());
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(failures, 0);
    // The photo has to survive here, as a later run is its only way to the server.
    EXPECT_TRUE(LocalFileUtils::fileExists(QStringLiteral("cache/moments/0_upload.jpg")));
}

TEST_F(Moments, APhotoThatCannotBeWrittenIsAFailedUpload)
{
    // A file where the queue's folder should be.
    LocalFileUtils::saveString(QStringLiteral("cache/moments"), QStringLiteral("in the way"));
    addMoment();
    pickFromGallery();
    EXPECT_EQ(addMomentFlow.count(), 0);
    EXPECT_EQ(device->dialogs->toasts, QStringList({"Upload Failed"}));
    // Here the request does hear of the failure, unlike an upload that cannot start, because no
    // photo is left on disk to try again.
    EXPECT_EQ(failures, 1);
}

TEST_F(Moments, AWindowsDesktopWithoutACameraTakesItsTestPhoto)
{
    CameraUIBridge::reset();
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(LocalFileUtils::saveImage(MomentController::DESKTOP_TEST_PHOTO, photo));

    // The same choice is made on both systems, so a photo taken on the unknown one would show up
    // as a second file in the queue.
    for (const QString& system : {DeviceOperatingSystem::UNKNOWN, DeviceOperatingSystem::WINDOWS}) {
        app->system = system;
        addMoment();
        alert()->choose(MomentController::kCameraChoice);
    }
    // The picture arrives a few display frames after it is read.
    ASSERT_TRUE(framework_test::runUntil([&] {
        // Frames have to be stepped by hand inside the wait, or the picture would never arrive.
        framework_test::stepFrames(1);
        return addMomentFlow.count() == 1;
    }));
    EXPECT_EQ(addMomentFlow.values(0).value<QString>(0), QStringLiteral("cache/moments/0_upload.jpg"));
    EXPECT_TRUE(LocalFileUtils::fileExists(MomentController::DESKTOP_TEST_PHOTO)) << "kept for the next try";
    // Ten more rounds give a late second picture time to turn up before the queue is counted.
    for (int frame = 0; frame < 10; ++frame) {
        framework_test::settleEvents();
        framework_test::stepFrames(1);
    }
    EXPECT_EQ(queueFolder().filter(QStringLiteral(".jpg")), QStringList({"0_upload.jpg"}))
        << "only Windows reads it";
}
