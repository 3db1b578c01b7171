/*
 * Drives the camera and gallery bridges against scripted back ends. A test sets the support or
 * permission, calls a bridge, reads the launch, browse, load or fetch that the script recorded,
 * then emits the device's signal and looks at what the caller was given. Answers land in an
 * std::optional, so a caller not yet answered can be told from one answered with nothing. Bridges
 * are initialised after the base SetUp, because the descriptor and the scripted extensions it
 * prepares decide whether a bridge comes up.
 */
#include "BridgeTestSupport.h"

#include "framework/data/DeviceOperatingSystem.h"

using namespace platform;
using framework_test::runUntil;

namespace {

struct Admission : BridgeTest
{
    // Makes all four init calls before looking at any result, so one refusal does not keep the
    // others from being tried. False means at least one is down, not that all are, which is why
    // the tests also ask noneUp().
    static bool initAll()
    {
        CameraUIBridge::init();
        CameraRollExtendedBridge::init();
        MediaPlayerBridge::init();
        ScannerBridge::init();
        return CameraUIBridge::initialized() && CameraRollExtendedBridge::initialized()
            && MediaPlayerBridge::initialized() && ScannerBridge::initialized();
    }
    // The stricter counterpart of initAll(): one bridge that is up makes it false.
    static bool noneUp()
    {
        return !CameraUIBridge::initialized() && !CameraRollExtendedBridge::initialized()
            && !MediaPlayerBridge::initialized() && !ScannerBridge::initialized()
            && !CameraUIBridge::instance() && !ScannerBridge::instance();
    }
};

} // namespace

TEST_F(Admission, ABridgeIsUpOnlyWhenItsExtensionIsPackagedAndSupported)
{
    descriptor = descriptorWith({ExtensionId::Dialogs});
    EXPECT_FALSE(initAll());
    EXPECT_TRUE(noneUp()) << "nothing packaged, nothing up";

    descriptor = descriptorWith(allExtensions());
    scripted->camera->supported = scripted->cameraRoll->supported = false;
    scripted->mediaPlayer->supported = scripted->scanner->supported = false;
    EXPECT_FALSE(initAll());
    EXPECT_TRUE(noneUp()) << "packaged but unsupported";

    // The same bridges come up now without a reset in between: a refused init does not stop a
    // later one from succeeding.
    scripted->camera->supported = scripted->cameraRoll->supported = true;
    scripted->mediaPlayer->supported = scripted->scanner->supported = true;
    EXPECT_TRUE(initAll());
    EXPECT_NE(CameraUIBridge::instance(), nullptr);
}

TEST_F(Admission, AGalleryThatCanNeverBeGrantedStaysAbsent)
{
    for (PermissionStatus status : {PermissionStatus::Restricted, PermissionStatus::Unknown}) {
        // Starts each status from a bridge that is down, so the check sees the result of this init
        // and not of an earlier one.
        CameraRollExtendedBridge::reset();
        scripted->cameraRoll->status = status;
        CameraRollExtendedBridge::init();
        EXPECT_FALSE(CameraRollExtendedBridge::initialized());
    }
    scripted->cameraRoll->status = PermissionStatus::Denied;
    CameraRollExtendedBridge::init();
    EXPECT_TRUE(CameraRollExtendedBridge::initialized()) << "a refusal can still be changed in the settings";
}

namespace {

struct Camera : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        CameraUIBridge::init();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // bridge that is not up.
        ASSERT_TRUE(CameraUIBridge::initialized());
        bridge = CameraUIBridge::instance();
    }
    // Stores the answer in out, which is captured by reference and must outlive the operation. An
    // empty optional means no answer yet; a null image inside it means the answer was nothing.
    CameraUIBridge::PhotoDone photoInto(std::optional<QImage>& out)
    {
        return guarded(&owner, [&out](const QImage& photo) { out = photo; });
    }
    CameraUIBridge::VideoDone videoInto(std::optional<QString>& out)
    {
        return guarded(&owner, [&out](const QString& path) { out = path; });
    }
    ScriptedCamera& camera() { return *scripted->camera; }
    CameraUIBridge* bridge = nullptr;
};

} // namespace

TEST_F(Camera, AVideoStopsOneSecondUnderTheLimitAndNeverUnderFive)
{
    // One second comes off and the fraction is dropped, with 5 as the floor: 30.9 gives 29, and 6
    // gives 5. Zero, negative limits and NaN end at the floor too.
    const std::vector<std::pair<double, int>> limits{
        {30, 29}, {6, 5}, {5, 5}, {1, 5}, {0, 5}, {-4, 5}, {30.9, 29}, {std::nan(""), 5}};
    for (const auto& [asked, given] : limits) {
        bridge->recordVideo(nullptr, asked);
        ASSERT_FALSE(camera().launches.isEmpty());
        EXPECT_EQ(camera().launches.back().maximumSeconds, given) << asked;
    }
    // Copied now, so the Android launch below can be compared with the settings used before the
    // system changed.
    const CaptureRequest ios = camera().launches.back();
    EXPECT_EQ(ios.kind, MediaKind::Video);
    EXPECT_TRUE(ios.rearCamera);
    EXPECT_FALSE(ios.saveToCameraRoll);
    EXPECT_FALSE(ios.saveInCache);
    EXPECT_EQ(ios.quality, VideoQuality::Hd720);

    app->system = DeviceOperatingSystem::ANDROID;
    std::optional<QString> path;
    bridge->recordVideo(videoInto(path));
    EXPECT_TRUE(camera().launches.back().saveToCameraRoll);
    EXPECT_EQ(camera().launches.back().quality, VideoQuality::High);
    camera().completed.emit(CaptureResult{MediaKind::Video, QStringLiteral("/cache/clip.mp4")});
    EXPECT_EQ(path, QStringLiteral("/cache/clip.mp4"));
    // Emptied so that a second answer would show. The first completion used up the callback, and
    // the next one finds nobody to tell.
    path.reset();
    camera().completed.emit(CaptureResult{MediaKind::Video, QStringLiteral("/cache/again.mp4")});
    EXPECT_FALSE(path) << "answered once";
}

TEST_F(Camera, AnUndecidedPermissionIsAskedAndTheSameOperationStartsAgain)
{
    camera().status = PermissionStatus::NotDetermined;
    std::optional<QString> path;
    bridge->recordVideo(videoInto(path), 30);
    EXPECT_EQ(camera().requests, 1);
    EXPECT_TRUE(camera().launches.isEmpty());

    // The grant resumes the waiting operation with the caller's own 30, giving 29. Had the lowered
    // limit been kept and passed through again, it would come out as 28.
    camera().answer(camera(), PermissionStatus::Authorised);
    ASSERT_EQ(camera().launches.size(), 1);
    EXPECT_EQ(camera().launches[0].maximumSeconds, 29) << "the limit is not lowered twice";

    // A second call while the first waits takes over: only the newer caller is answered.
    camera().status = PermissionStatus::NotDetermined;
    std::optional<QImage> first, second;
    bridge->takePhoto(photoInto(first));
    bridge->takePhoto(photoInto(second));
    camera().answer(camera(), PermissionStatus::Authorised);
    // One launch for the video and one for the photo: the two photo calls made while permission
    // was open end in a single launch.
    ASSERT_EQ(camera().launches.size(), 2);
    EXPECT_EQ(camera().launches[1].kind, MediaKind::Image);
    EXPECT_TRUE(camera().launches[1].saveToCameraRoll);
    camera().cancelled.emit();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isNull());
    EXPECT_FALSE(path) << "the video was taken over";
}

TEST_F(Camera, ARefusalIsExplainedAndAnswersNothing)
{
    struct Case
    {
        bool settingsAvailable;
        int choice;
        QStringList options;
        int settingsOpened;
    };
    // With settings available the alert has two options, and just the first opens them. Without, a
    // lone OK remains and the message itself ends by pointing to the device settings. Whichever
    // option is chosen, the caller then gets a null photo.
    const Case cases[] = {
        {true, 0, {"Open Settings", "OK"}, 1},
        {true, 1, {"Open Settings", "OK"}, 0},
        {false, 0, {"OK"}, 0},
    };
    for (const Case& c : cases) {
        camera().status = PermissionStatus::Denied;
        camera().settingsAvailable = c.settingsAvailable;
        // The count is kept by the scripted camera across cases, so it starts from zero for each.
        camera().settingsOpened = 0;
        std::optional<QImage> photo;
        bridge->takePhoto(photoInto(photo));
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alert.title, QStringLiteral("Permission Denied"));
        QStringList labels;
        for (const auto& option : alert()->alert.options)
            labels << option.label;
        EXPECT_EQ(labels, c.options);
        EXPECT_EQ(alert()->alert.options.back().style, ActionStyle::Positive);
        EXPECT_EQ(alert()->alert.message.endsWith(QStringLiteral("in your device settings.")),
            !c.settingsAvailable);
        EXPECT_FALSE(photo) << "nothing until the alert closes";
        alert()->choose(c.choice);
        ASSERT_TRUE(photo);
        EXPECT_TRUE(photo->isNull());
        EXPECT_EQ(camera().settingsOpened, c.settingsOpened);
    }
    EXPECT_TRUE(camera().launches.isEmpty()) << "never launched without permission";
}

TEST_F(Camera, WithoutDialogsARefusalStillAnswersNothing)
{
    // Dialogs are no longer packaged and the running dialog bridge is reset, so there is no alert
    // to wait for and the null photo arrives before takePhoto returns.
    descriptor = descriptorWith({ExtensionId::Camera});
    DialogBridge::reset();
    camera().status = PermissionStatus::Restricted;
    std::optional<QImage> photo;
    bridge->takePhoto(photoInto(photo));
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->isNull());
}

TEST_F(Camera, APhotoFileComesBackUprightAndADamagedOneAsNothing)
{
    const QString shot = writeFile(QStringLiteral("shot.jpg"), ImageCodec::encodeJpeg(markedPhoto(), 95));
    std::optional<QImage> photo;
    bridge->takePhoto(photoInto(photo));
    camera().completed.emit(CaptureResult{MediaKind::Image, shot, ImageOrientation::Rotate90});
    // The photo is not ready when the signal returns, so events are run until the answer arrives.
    ASSERT_TRUE(runUntil([&] { return photo.has_value(); }));
    ASSERT_EQ(photo->size(), QSize(300, 400));
    // The red corner began at the top left of 400 by 300. A quarter turn counter-clockwise takes
    // it to the bottom left of 300 by 400, where (5, 395) lies.
    EXPECT_TRUE(redAt(*photo, 5, 395)) << "turned a quarter counter-clockwise";
    EXPECT_FALSE(QFile::exists(shot)) << "the camera's file was the app's to move";

    photo.reset();
    const QString rotated = writeFile(QStringLiteral("round.jpg"), ImageCodec::encodeJpeg(markedPhoto(), 95));
    bridge->takePhoto(photoInto(photo));
    camera().completed.emit(CaptureResult{MediaKind::Image, rotated, ImageOrientation::Rotate180});
    ASSERT_TRUE(runUntil([&] { return photo.has_value(); }));
    EXPECT_EQ(photo->size(), QSize(400, 300));
    // Half a turn keeps the size and moves the red corner to the bottom right.
    EXPECT_TRUE(redAt(*photo, 395, 295));

    // Forty bytes hold the start of a JPEG but no picture, so decoding fails although the file
    // exists.
    const QString damaged
        = writeFile(QStringLiteral("damaged.jpg"), ImageCodec::encodeJpeg(markedPhoto()).left(40));
    photo.reset();
    bridge->takePhoto(photoInto(photo));
    camera().completed.emit(CaptureResult{MediaKind::Image, damaged, ImageOrientation::Normal});
    ASSERT_TRUE(runUntil([&] { return photo.has_value(); }));
    EXPECT_TRUE(photo->isNull());
    EXPECT_FALSE(alert()) << "a failed photo shows no alert";
}

namespace {

struct Gallery : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        CameraRollExtendedBridge::init();
        ASSERT_TRUE(CameraRollExtendedBridge::initialized());
        bridge = CameraRollExtendedBridge::instance();
    }
    // Two layers to read: the outer optional tells whether the caller was answered, and the value
    // inside may itself be nothing, as after a cancel. A list that is empty is a third result,
    // given when every load failed.
    CameraRollExtendedBridge::ImagesDone imagesInto(std::optional<CameraRollExtendedBridge::Images>& out)
    {
        return guarded(&owner, [&out](const CameraRollExtendedBridge::Images& images) { out = images; });
    }
    CameraRollExtendedBridge::VideosDone videosInto(std::optional<CameraRollExtendedBridge::Videos>& out)
    {
        return guarded(&owner, [&out](const CameraRollExtendedBridge::Videos& videos) { out = videos; });
    }
    // Builds n assets numbered from 0. Separate calls give equal URLs for equal numbers, so a test
    // can answer a load with photos(1)[0] instead of the object that was selected.
    static QList<PickedAsset> photos(int n)
    {
        QList<PickedAsset> assets;
        for (int i = 0; i < n; ++i)
            assets << PickedAsset{MediaKind::Image, QStringLiteral("gallery://%1").arg(i)};
        return assets;
    }
    ScriptedCameraRoll& roll() { return *scripted->cameraRoll; }
    CameraRollExtendedBridge* bridge = nullptr;
};

} // namespace

TEST_F(Gallery, PhotosBeyondTheMaximumAreIgnoredAndFailedLoadsDropped)
{
    std::optional<CameraRollExtendedBridge::Images> answer;
    bridge->browseForImages(3, imagesInto(answer));
    ASSERT_EQ(roll().browses.size(), 1);
    EXPECT_EQ(roll().browses[0].maximumCount, 3);
    EXPECT_FALSE(roll().browses[0].closeWhenCountReached);
    EXPECT_FALSE(roll().browses[0].systemPicker) << "the extension's own picker outside Android";
    EXPECT_FALSE(roll().browses[0].loadBitmaps);

    roll().selected.emit(photos(5));
    ASSERT_EQ(roll().loads.size(), 3);
    EXPECT_EQ(roll().loads[2].url, QStringLiteral("gallery://2"));
    // The third asset answers first, the first one fails and the second comes last. The list
    // therefore holds 100 by 50 enlarged to 800 by 400, then 50 by 100 enlarged to 400 by 800,
    // both fitted to bounds of 800.
    roll().assetLoaded.emit(roll().loads[2], markedPhoto({100, 50}), ImageOrientation::Normal);
    roll().assetError.emit(roll().loads[0], QStringLiteral("gone"));
    EXPECT_FALSE(answer) << "waits for every load";
    roll().assetLoaded.emit(roll().loads[1], markedPhoto({50, 100}), ImageOrientation::Normal);
    ASSERT_TRUE(answer && *answer);
    ASSERT_EQ((*answer)->size(), 2);
    EXPECT_EQ((*answer)->at(0).size(), QSize(800, 400)) << "in the order the loads answered";
    EXPECT_EQ((*answer)->at(1).size(), QSize(400, 800));

    // Every load failing gives an empty list, not nothing.
    answer.reset();
    bridge->browseForImages(2, imagesInto(answer));
    roll().selected.emit(photos(2));
    roll().assetError.emit(photos(1)[0], QStringLiteral("gone"));
    roll().assetError.emit(photos(2)[1], QStringLiteral("gone"));
    ASSERT_TRUE(answer && *answer);
    EXPECT_TRUE((*answer)->isEmpty());

    // A cancel, or a pick of nothing, gives nothing.
    for (bool cancel : {true, false}) {
        answer.reset();
        bridge->browseForImages(1, imagesInto(answer));
        // A maximum of one lets the picker close on the first choice; with three, above, it stays
        // open.
        EXPECT_TRUE(roll().browses.back().closeWhenCountReached);
        if (cancel)
            roll().cancelled.emit();
        else
            roll().selected.emit({});
        ASSERT_TRUE(answer);
        EXPECT_FALSE(*answer);
    }
}

TEST_F(Gallery, PhotosComeBackUprightAndFittedToTheBounds)
{
    struct Case
    {
        QSize size;
        ImageOrientation orientation;
        QSize bounds;
        QSize expected;
    };
    // The smaller of the two ratios scales both sides: 400 by 1000 in 800 by 800 takes 0.8 and
    // becomes 320 by 800. A zero in either bound turns scaling off. Turning comes before fitting,
    // as the last row shows: 300 by 400 in 800 by 1200 scales by 800 / 300 to a height of 1066.67,
    // cut to 1066. Fitting first would have given 600 by 800.
    const Case cases[] = {
        {{400, 300}, ImageOrientation::Normal, {800, 800}, {800, 600}},
        {{400, 1000}, ImageOrientation::Normal, {800, 800}, {320, 800}},
        {{400, 1000}, ImageOrientation::Normal, {0, 800}, {400, 1000}},
        {{400, 1000}, ImageOrientation::Normal, {800, 0}, {400, 1000}},
        {{400, 300}, ImageOrientation::Rotate90, {0, 0}, {300, 400}},
        {{400, 300}, ImageOrientation::Rotate90, {800, 1200}, {800, 1066}},
    };
    for (const Case& c : cases) {
        // The bounds are static, shared by all uses of the bridge, so each case sets both before
        // it browses.
        CameraRollExtendedBridge::MAX_IMAGE_WIDTH = c.bounds.width();
        CameraRollExtendedBridge::MAX_IMAGE_HEIGHT = c.bounds.height();
        std::optional<CameraRollExtendedBridge::Images> answer;
        bridge->browseForImages(1, imagesInto(answer));
        roll().selected.emit(photos(1));
        roll().assetLoaded.emit(photos(1)[0], markedPhoto(c.size), c.orientation);
        ASSERT_TRUE(answer && *answer && (*answer)->size() == 1);
        const QImage& photo = (*answer)->front();
        EXPECT_EQ(photo.size(), c.expected);
        if (c.orientation == ImageOrientation::Rotate90) {
            EXPECT_TRUE(redAt(photo, 2, photo.height() - 3)) << "turned counter-clockwise";
        }
    }
}

TEST_F(Gallery, AnUndecidedPermissionOpensThePickerOnAGrantAndExplainsAnythingElse)
{
    app->system = DeviceOperatingSystem::ANDROID;
    roll().status = PermissionStatus::NotDetermined;
    std::optional<CameraRollExtendedBridge::Images> answer;
    bridge->browseForImages(4, imagesInto(answer));
    EXPECT_EQ(roll().requests, 1);
    EXPECT_TRUE(roll().browses.isEmpty());
    roll().answer(roll(), PermissionStatus::Authorised);
    ASSERT_EQ(roll().browses.size(), 1);
    EXPECT_EQ(roll().browses[0].maximumCount, 4);
    EXPECT_TRUE(roll().browses[0].systemPicker) << "the system's picker on Android";

    // Both refusals take the same path: an alert with a lone OK, and an answer of nothing once it
    // closes. The picker opened by the grant above remains the only one.
    for (PermissionStatus refusal : {PermissionStatus::Denied, PermissionStatus::ShouldExplain}) {
        roll().status = PermissionStatus::NotDetermined;
        answer.reset();
        bridge->browseForImages(1, imagesInto(answer));
        roll().answer(roll(), refusal);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alert.title, QStringLiteral("Access Denied"));
        ASSERT_EQ(alert()->alert.options.size(), 1);
        EXPECT_EQ(alert()->alert.options[0].label, QStringLiteral("OK"));
        EXPECT_FALSE(answer);
        alert()->choose(0);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(*answer);
    }
    EXPECT_EQ(roll().browses.size(), 1);
}

TEST_F(Gallery, APickedVideoNamesItsFileAndAMissingOneGivesAnEmptyList)
{
    // The bytes need not be a video, as the bridge is expected to name the file and not to decode
    // it.
    const QString clip = writeFile(QStringLiteral("clip.mp4"), QByteArray("not really a video"));
    std::optional<CameraRollExtendedBridge::Videos> answer;
    bridge->browseForVideo(videosInto(answer));
    ASSERT_EQ(roll().browses.size(), 1);
    // The system picker is asked for here without Android being set, unlike the one for photos.
    const BrowseOptions options = roll().browses[0];
    EXPECT_EQ(options.kind, MediaKind::Video);
    EXPECT_EQ(options.maximumCount, 1);
    EXPECT_TRUE(options.systemPicker);
    EXPECT_TRUE(options.closeWhenCountReached);

    const PickedAsset video{MediaKind::Video, QStringLiteral("gallery://clip")};
    roll().selected.emit({video, PickedAsset{MediaKind::Image, QStringLiteral("gallery://still")}});
    ASSERT_EQ(roll().fetches.size(), 1) << "only videos are fetched";
    roll().fileFetched.emit(video, clip);
    ASSERT_TRUE(answer && *answer && (*answer)->size() == 1);
    const auto& payload = (*answer)->front();
    EXPECT_EQ(payload->url, clip);
    EXPECT_EQ(payload->file.fileName(), QStringLiteral("clip.mp4"));
    EXPECT_EQ(
        payload->toString(), QStringLiteral("{\"file\":{\"name\":\"clip.mp4\"},\"url\":\"") + clip + "\"}");

    // A fetch that reports an error and one that names a file not on disk end alike, in an empty
    // list. This differs from a cancelled photo pick, which gives nothing at all.
    for (bool error : {false, true}) {
        answer.reset();
        bridge->browseForVideo(videosInto(answer));
        roll().selected.emit({video});
        if (error)
            roll().fileError.emit(video, QStringLiteral("unreadable"));
        else
            roll().fileFetched.emit(video, dir.filePath(QStringLiteral("gone.mp4")));
        ASSERT_TRUE(answer && *answer);
        EXPECT_TRUE((*answer)->isEmpty());
    }
}
