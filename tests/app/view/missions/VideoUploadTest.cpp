// The video upload component and its length probe: a real video recorded or picked is
// held to the server's length, kept under its own name in the component's folder (the
// member's own file untouched), shown by its thumbnail, played or deleted for good; a
// video whose length cannot be read is refused and never leaves the app dimmed.
#include "MediaViewsSupport.h"

#include <QElapsedTimer>

#include "app/data/UploadComponentData.h"
#include "app/utils/VideoUtils.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "app/view/chrome/VideoUI.h"
#include "app/view/missions/VideoUploadMissionComponent.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "platform/device/ScriptedExtensions.h"
#include "support/AviWriter.h"

using namespace media_test;
using platform::CaptureResult;
using platform::MediaKind;
using platform::PickedAsset;

namespace {

// Fixture whose camera, gallery and media player are scripted: a test starts an action on the
// view, then emits the device's signal by hand and lets frames pass until the view has reacted.
// Nothing comes back from the device unless a test emits it, so the order of the emits is the
// order of events. The mission and its record are kept as members so that what the view shows can
// be compared with the files in the record's folder.
class VideoUpload : public MediaViewsTest
{
protected:
    void SetUp() override
    {
        MediaViewsTest::SetUp();
        registerChromeOverlayClasses();
    }

    // Builds a fresh mission with one required video component and replaces both members, so after
    // a second call the record belongs to the newer view. With the default maximum of 2, a view
    // holding one video still offers its add cell.
    Ref<VideoUploadMissionComponent> videoView(int max = 2)
    {
        mission = missionWith(QJsonArray{component("video_upload",
            QJsonObject{{"label", "Show us your pour"}, {"body", "Film the moment the coffee meets the cup."},
                {"max", max}, {"required", true}})});
        // The array above holds a single component, so index 0 is the video record. The cast gives
        // null if the component was built as another type.
        record = std::dynamic_pointer_cast<VideoUploadMissionComponentData>(mission->components->at(0));
        return build<VideoUploadMissionComponent>(mission);
    }

    // A real film of a second and a half, where the camera or the gallery leaves its copy.
    QString film(const QString& relative)
    {
        QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // 15 frames at 10 a second make the 1.5 seconds. EXPECT is used because ASSERT can only
        // stand in a function that returns void.
        EXPECT_TRUE(testing_support::AviWriter::write(path, 15, 10, QSize(160, 120)));
        return path;
    }

    // The member answers the choice alert; a storage warning on a full disk is waved on.
    void choose(int option)
    {
        // A failed ASSERT here leaves just this helper; the test that called it goes on. Option 0
        // is the camera and option 1 the gallery.
        ASSERT_TRUE(openAlert());
        openAlert()->choose(option);
        // The alert is looked up again because the choice may have opened another one. An alert
        // with a different title stays open for the test to read.
        if (const auto warning = openAlert();
            warning && warning->alert.title == VideoUploadMissionComponent::STORAGE_TITLE)
            warning->choose(0);
    }

    // Goes from the add cell to a finished take in one step. The player's length must be set
    // before the call, since the probe follows the completed signal.
    void recordWithCamera(const Ref<VideoUploadMissionComponent>& view, const QString& path)
    {
        view->addCell()->triggerTouch();
        choose(0);
        device->camera->completed.emit(CaptureResult{MediaKind::Video, path});
    }

    // Lets the length probe answer and the file be stored.
    void settleStore() { settle(6); }

    // The signal carries a picture but no path, so a test must count its calls: each one answers
    // the next request in the order they were made.
    void answerThumbnail()
    {
        device->mediaPlayer->thumbnailReady.emit(photo(QSize(320, 180), QColor(0x45, 0x34, 0x6A)));
    }

    Ref<ProjectMissionData> mission;
    Ref<VideoUploadMissionComponentData> record;
};

} // namespace

TEST_F(VideoUpload, ARecordedVideoIsMovedInUnderItsOwnNameAndShowsByItsThumbnail)
{
    auto view = videoView();
    ASSERT_TRUE(view);
    settle();
    // The component is required, so an empty folder gives both a null result and a failed
    // validation.
    EXPECT_TRUE(view->result().isNull());
    EXPECT_FALSE(view->validated());
    shoot(QStringLiteral("mission_video_upload_empty"));

    view->addCell()->triggerTouch();
    ASSERT_TRUE(openAlert());
    EXPECT_EQ(openAlert()->alert.title, QStringLiteral("Add a video"));
    choose(0);
    // The one quad counted here is the dimming that lies over the app while the camera is open.
    EXPECT_EQ(quads(), 1);
    ASSERT_EQ(device->camera->launches.size(), 1);
    EXPECT_EQ(device->camera->launches.at(0).kind, MediaKind::Video);
    EXPECT_EQ(device->camera->launches.at(0).maximumSeconds, 29) << "the camera stops a second under the 30";

    // The scripted player reports this length whatever the file holds; 1500 ms agrees with the 1.5
    // seconds of the film written next.
    device->mediaPlayer->lengthMs = 1500;
    const QString take = film(QStringLiteral("camera-cache/pour.avi"));
    // Read before the camera reports the take, because the file is moved away afterwards and could
    // not be compared any more.
    const QByteArray bytes = [&] {
        QFile file(take);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    device->camera->completed.emit(CaptureResult{MediaKind::Video, take});
    settleStore();
    EXPECT_EQ(quads(), 0);
    EXPECT_EQ(spinners(), 0);
    EXPECT_EQ(filesIn(record->path()), QStringList{QStringLiteral("pour.avi")});
    EXPECT_EQ(platform::Storage::app().readBytes(record->path() + QStringLiteral("pour.avi")), bytes);
    EXPECT_FALSE(QFile::exists(take)) << "the camera's copy is moved in, not left behind";

    ASSERT_TRUE(view->placeholder(0));
    ASSERT_TRUE(view->pendingTile(0)) << "a waiting video shows its tile, not a bare box";
    EXPECT_EQ(view->pendingTile(0)->x(), view->placeholder(0)->x());
    EXPECT_EQ(view->pendingTile(0)->y(), view->placeholder(0)->y());
    frames(2);
    shoot(QStringLiteral("mission_video_upload_pending"));
    ASSERT_FALSE(device->mediaPlayer->thumbnails.isEmpty());
    const auto& asked = device->mediaPlayer->thumbnails.back();
    // The thumbnail is asked for from the stored copy, not from the camera's path, and in the size
    // of a cell.
    EXPECT_EQ(asked.path, record->getVideoPath(0).value_or(QString()));
    EXPECT_EQ(QSize(asked.width, asked.height), view->cellSize());
    answerThumbnail();
    EXPECT_TRUE(view->cell(0));
    EXPECT_FALSE(view->placeholder(0));
    EXPECT_FALSE(view->pendingTile(0)) << "the tile goes with its placeholder";
    EXPECT_TRUE(view->validated());
    ASSERT_EQ(view->result().toArray().size(), 1);
    EXPECT_TRUE(view->result().toArray().at(0).toString().endsWith(QStringLiteral("/0/pour.avi")));
    frames(12);
    shoot(QStringLiteral("mission_video_upload_filled"));
}

TEST_F(VideoUpload, AVideoIsHeldToTheLengthAndOneWhoseLengthCannotBeReadIsRefusedWithoutLeavingTheAppDimmed)
{
    // The limit of 30 seconds is inclusive: 30000 ms is kept and 30001 ms is refused. A length of
    // -1 stands for a file the player cannot measure, and a null text means that no alert is
    // expected.
    const struct
    {
        const char* name;
        qint64 lengthMs;
        bool kept;
        const char* told;
    } cases[] = {
        {"exactly the limit", 30000, true, nullptr},
        {"a moment too long", 30001, false, "Video Too Long"},
        {"no length to read", -1, false, "Video not readable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = videoView();
        device->mediaPlayer->lengthMs = c.lengthMs;
        // The launches add up over the cases, so each case counts from its own start. The second
        // case starts at 1, records (2) and has the camera reopened (3), which is its start plus
        // 2; the third starts at 3 and ends at 4.
        const int launches = int(device->camera->launches.size());
        recordWithCamera(view, film(QStringLiteral("camera-cache/take.avi")));
        settleStore();
        EXPECT_EQ(filesIn(record->path()).size(), c.kept ? 1 : 0);
        if (c.told) {
            const auto told = openAlert();
            ASSERT_TRUE(told);
            EXPECT_EQ(told->alert.title, QString::fromLatin1(c.told));
            EXPECT_EQ(quads(), 1) << "dimmed while the member reads why";
            if (c.lengthMs > 30000) {
                EXPECT_EQ(told->alert.message,
                    QStringLiteral("Please select a video that is a maximum of 30 seconds duration"));
            }
            // Closing the alert has two outcomes: a video that was too long sends the member back
            // to the camera, while an unreadable one ends the attempt.
            told->choose(0);
            settle(2);
            if (c.lengthMs > 30000) {
                EXPECT_EQ(device->camera->launches.size(), launches + 2) << "the camera opens again";
                EXPECT_EQ(quads(), 1);
                // The reopened camera has to be dismissed too, otherwise its dimming would still
                // be counted by the check for no quads below.
                device->camera->cancelled.emit();
            } else {
                EXPECT_EQ(device->camera->launches.size(), launches + 1);
            }
        }
        settle(2);
        EXPECT_EQ(quads(), 0);
        EXPECT_EQ(spinners(), 0);
        // The old view is taken off and its folder emptied before the next round. The missions are
        // built from the same data, so the take kept by the first case could otherwise be counted
        // in the second, which expects no files.
        body->removeChildren();
        LocalFileUtils::deleteDirectory(record->path());
    }
}

TEST_F(VideoUpload, OnAndroidAPickedVideoIsCopiedAndOneHostedElsewhereIsRefusedUntilAnotherIsPicked)
{
    // Set before the view is built and the gallery opened, so that the whole path runs as on
    // Android.
    app->system = DeviceOperatingSystem::ANDROID;
    device->mediaPlayer->lengthMs = 1500;
    auto view = videoView();
    view->addCell()->triggerTouch();
    choose(1);
    EXPECT_EQ(quads(), 1);
    ASSERT_EQ(device->cameraRoll->browses.size(), 1);

    const PickedAsset cloud{MediaKind::Video, QStringLiteral("content://cloud/clip")};
    // Picking takes two signals: the gallery first names the chosen asset, then hands over a file
    // for it. The refusal is checked after both have arrived.
    device->cameraRoll->selected.emit({cloud});
    device->cameraRoll->fileFetched.emit(cloud, film(QStringLiteral("cloud-cache/clip.avi")));
    settle(2);
    ASSERT_TRUE(openAlert());
    EXPECT_EQ(openAlert()->alert.title, VideoUploadMissionComponent::NOT_SUPPORTED_TITLE);
    openAlert()->choose(0);
    settle(2);
    EXPECT_EQ(device->cameraRoll->browses.size(), 2) << "the gallery opens again";
    EXPECT_EQ(quads(), 1);

    const PickedAsset local{MediaKind::Video, QStringLiteral("content://media/clip")};
    // This asset differs from the refused one in its address and in the folder of its file, which
    // lies under storage/emulated/0 as on a device.
    const QString copy = film(QStringLiteral("device/storage/emulated/0/clip.avi"));
    device->cameraRoll->selected.emit({local});
    device->cameraRoll->fileFetched.emit(local, copy);
    settleStore();
    EXPECT_EQ(filesIn(record->path()), QStringList{QStringLiteral("clip.avi")});
    EXPECT_TRUE(QFile::exists(copy)) << "on Android the source stays where it was";
    EXPECT_EQ(quads(), 0);
}

TEST_F(VideoUpload, AStoredVideoPlaysInThePreviewAndIsDeletedForGoodFromThereOrFromTheAlert)
{
    auto view = videoView(2);
    // The two films are written straight into the record's folder, without camera or gallery, so
    // the folder has to exist first.
    QDir().mkpath(*platform::Storage::app().nativePath(record->path()));
    for (const char* name : {"first.avi", "second.avi"})
        ASSERT_TRUE(testing_support::AviWriter::write(
            *platform::Storage::app().nativePath(record->path() + QLatin1String(name)), 5, 10,
            QSize(64, 48)));
    // Two builds of two videos each leave four thumbnail requests waiting. The first two answers
    // belong to the outdated build and must fill nothing; the third and fourth fill cells 0 and 1.
    view->refresh();
    view->refresh();
    // The answers to the requests of the build before find no cell of the new grid.
    answerThumbnail();
    answerThumbnail();
    EXPECT_FALSE(view->cell(0));
    EXPECT_FALSE(view->cell(1));
    answerThumbnail();
    answerThumbnail();
    ASSERT_TRUE(view->cell(0));
    ASSERT_TRUE(view->cell(1));
    EXPECT_FALSE(view->addCell()) << "the maximum is reached";
    ASSERT_TRUE(platform::Storage::app().root().contains(QStringLiteral("profiles")));

    view->cell(0)->triggerTouch();
    ASSERT_TRUE(openAlert());
    EXPECT_EQ(openAlert()->alert.title, QStringLiteral("Your video"));
    openAlert()->choose(0);
    // The first option plays the video, which puts the preview on top of the overlays. The cast
    // gives null if something else is there.
    const auto preview = std::dynamic_pointer_cast<VideoUI>(OrvelUIOverlay::topOverlay());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->video_path(), *record->getVideoPath(0));
    frames(12);
    // Deleting from the preview removes first.avi, the video of cell 0. One of two places is then
    // free, which is why the add cell must be back.
    preview->deleteVideo();
    EXPECT_EQ(filesIn(record->path()), QStringList{QStringLiteral("second.avi")});
    EXPECT_TRUE(view->addCell()) << "the view rebuilt as the preview closed";
    frames(12);

    // The rebuilt grid asks for its thumbnail anew, and second.avi has moved up to cell 0. The
    // alert's second option deletes it without a preview, leaving the required component empty and
    // invalid again.
    answerThumbnail();
    ASSERT_TRUE(view->cell(0));
    view->cell(0)->triggerTouch();
    openAlert()->choose(1);
    EXPECT_TRUE(filesIn(record->path()).isEmpty());
    EXPECT_TRUE(view->result().isNull());
    EXPECT_FALSE(view->validated());
}

TEST_F(VideoUpload, TheLengthOfARealVideoIsReadAndADamagedFileAnswersThatItCannotBe)
{
    // Leaves the scripted device for the desktop one, so here the length really comes from the
    // file.
    platform::DeviceExtensions::instance().useDesktop();
    const struct
    {
        const char* name;
        bool real;
    } cases[] = {{"a film", true}, {"damaged", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same path. Opening with WriteOnly truncates, so nothing of the film
        // is left under the damaged content.
        QString path = dir.filePath(QStringLiteral("probe.avi"));
        if (c.real) {
            ASSERT_TRUE(testing_support::AviWriter::write(path, 30, 10, QSize(160, 120)));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        // Both start values mean "no answer yet". The damaged file was closed at the end of its
        // block, so its bytes are on disk before the probe opens it.
        double seconds = -1;
        bool unreadable = false;
        // The callbacks write to locals of this round, so the wait below has to see one of them
        // answer before the round ends.
        VideoUtils::getVideoLength(QUrl::fromLocalFile(path).toString(),
            detached([&](double s) { seconds = s; }), detached([&] { unreadable = true; }));
        EXPECT_LT(seconds, 0) << "never inside the call";
        // The media backend reads the file in real time: frames go no faster than the clock
        // on the wall, so that the probe's own time-out is not reached early on a busy machine.
        constexpr int kFrameMs = 17;
        QElapsedTimer paced;
        paced.start();
        ASSERT_TRUE(framework_test::runUntil(
            [&] {
                // At one frame per 17 ms or more, the app runs at no more than about 59 frames a
                // second, however often the condition is polled.
                if (paced.elapsed() >= kFrameMs) {
                    paced.restart();
                    frames(1);
                }
                return seconds >= 0 || unreadable;
            },
            30000));
        if (c.real) {
            // 30 frames at 10 a second make 3 seconds; the tolerance leaves room for how the
            // backend rounds the length.
            EXPECT_NEAR(seconds, 3, 0.2);
            EXPECT_FALSE(unreadable);
        } else {
            EXPECT_TRUE(unreadable);
        }
    }
}
