// The photo upload component and its pager: photos taken or picked become JPEG files of
// their own in the component's folder, show as a grid, survive a restart, can be swiped
// through and deleted, and a failed write or delete is told, never passed as success.
#include "MediaViewsSupport.h"
#include "app/data/UploadComponentData.h"
#include "app/view/missions/GalleryUI.h"
#include "app/view/missions/ImageUploadMissionComponent.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/Pagenator.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/scene/FrameClip.h"

using namespace media_test;
using platform::CaptureResult;
using platform::ImageOrientation;
using platform::MediaKind;
using platform::PickedAsset;

namespace {

// The helpers lean on record: photoView sets it, and storePhotos and the folder checks then read
// record->path() without a null check. A test that builds its own mission must assign record
// itself before it stores photos.
class PhotoUpload : public MediaViewsTest
{
protected:
    void SetUp() override
    {
        MediaViewsTest::SetUp();
        // These limits are static, so a value left by one test would carry into the next. With
        // both at zero, the first test expects its 640 by 480 photo to be stored at exactly that
        // size.
        CameraRollExtendedBridge::MAX_IMAGE_WIDTH = 0;
        CameraRollExtendedBridge::MAX_IMAGE_HEIGHT = 0;
    }

    // Each call makes a new mission and replaces both mission and record, yet a second call with
    // the same component leads to the same folder. The restart test depends on that, and tests
    // that loop over cases must empty the folder between rounds.
    Ref<ImageUploadMissionComponent> photoView(int max, const char* status = "started")
    {
        mission = missionWith(QJsonArray{component("photo_upload",
                                  QJsonObject{{"label", "Show us your set-up"},
                                      {"body", "Add one to three photos of your morning cup."}, {"max", max},
                                      {"required", true}})},
            status);
        record = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(mission->components->at(0));
        return build<ImageUploadMissionComponent>(mission);
    }

    // Photos already in the folder, as an earlier visit left them.
    void storePhotos(int count)
    {
        // The names count up from one 13-digit number, so sorting them as text gives the order
        // they were stored in. The hue grows by 40 per photo and must stay below 360, which allows
        // nine photos: the ninth has hue 320.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(LocalFileUtils::saveImage(
                record->path() + QString::number(1700000000000 + i) + QStringLiteral(".jpg"),
                photo(QSize(320, 240), QColor::fromHsv(40 * i, 160, 230))));
    }

    // The member taps the add cell and picks these photos in the gallery.
    void pickFromGallery(const Ref<ImageUploadMissionComponent>& view, const QList<QImage>& photos)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs
        // on and its own checks have to catch the lack of photos.
        ASSERT_TRUE(view->addCell());
        view->addCell()->triggerTouch();
        ASSERT_TRUE(openAlert());
        openAlert()->choose(1);
        QList<PickedAsset> assets;
        for (int i = 0; i < photos.size(); ++i)
            assets << PickedAsset{MediaKind::Image, QStringLiteral("gallery://%1").arg(++picks)};
        // The whole selection is announced first and the pixels follow one asset at a time, in the
        // same order. The view therefore knows how many photos to expect before the first one
        // arrives.
        device->cameraRoll->selected.emit(assets);
        for (int i = 0; i < photos.size(); ++i)
            device->cameraRoll->assetLoaded.emit(assets.at(i), photos.at(i), ImageOrientation::Normal);
    }

    // Frames until every stored photo shows as a cell of its own.
    bool cellsShown(const Ref<ImageUploadMissionComponent>& view, int count)
    {
        // Each try draws one frame and then looks for cells 0 to count - 1, so loading can move on
        // between tries. It proves that at least count cells show, not that there are no more; a
        // count of 0 passes on the first try.
        return framework_test::runUntil(
            [&] {
                frames(1);
                for (int n = 0; n < count; ++n)
                    if (!view->cell(n))
                        return false;
                return true;
            },
            5000);
    }

    Ref<GalleryUI> pager() const
    {
        // Null both when no overlay is open and when the top one is of another type, so a test can
        // also use it to show that no pager has opened.
        return std::dynamic_pointer_cast<GalleryUI>(OrvelUIOverlay::topOverlay());
    }

    static QImage stored(const QString& path)
    {
        // A file that cannot be read becomes empty bytes and then a null image of size 0 by 0, so
        // a size comparison fails cleanly in the test instead of crashing.
        return QImage::fromData(platform::Storage::app().readBytes(path).value_or(QByteArray()));
    }

    Ref<ProjectMissionData> mission;
    Ref<ImageUploadMissionComponentData> record;
    int picks = 0;
};

} // namespace

TEST_F(PhotoUpload, PhotosPickedInOneMillisecondBecomeJpegsOfTheirOwnAndTickTheComponent)
{
    auto view = photoView(3);
    ASSERT_TRUE(view);
    settle();
    EXPECT_TRUE(view->addCell());
    EXPECT_FALSE(view->cell(0));
    EXPECT_TRUE(view->result().isNull());
    EXPECT_FALSE(view->validated());
    shoot(QStringLiteral("mission_photo_upload_empty"));

    view->addCell()->triggerTouch();
    const auto choice = openAlert();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->alert.title, QStringLiteral("Add a photo"));
    ASSERT_EQ(choice->alert.options.size(), 3);
    EXPECT_EQ(choice->alert.options.at(2).label, QStringLiteral("Cancel"));
    choice->choose(1);
    EXPECT_EQ(quads(), 1) << "the app is dimmed while the gallery is open";
    ASSERT_EQ(device->cameraRoll->browses.size(), 1);
    // With a maximum of 3 and an empty folder, the gallery may hand back three photos.
    EXPECT_EQ(device->cameraRoll->browses.at(0).maximumCount, 3);

    const QList<PickedAsset> assets{{MediaKind::Image, QStringLiteral("gallery://wide")},
        {MediaKind::Image, QStringLiteral("gallery://tall")}};
    device->cameraRoll->selected.emit(assets);
    device->cameraRoll->assetLoaded.emit(assets.at(0), photo(QSize(640, 480)), ImageOrientation::Normal);
    device->cameraRoll->assetLoaded.emit(
        assets.at(1), photo(QSize(480, 720), QColor(0xEC, 0x00, 0x8C)), ImageOrientation::Normal);
    // This has to be checked before any frame is drawn: the settle that follows lets the saving
    // finish, and the overlay is gone by then.
    EXPECT_EQ(spinners(), 1) << "the loading overlay shows before the photos are encoded";
    settle(4);
    EXPECT_EQ(spinners(), 0);
    EXPECT_EQ(quads(), 0);

    // The clock stands still: both photos were saved in the same millisecond.
    const QStringList files = filesIn(record->path());
    ASSERT_EQ(files.size(), 2);
    EXPECT_NE(files.at(0), files.at(1));
    // Comparing sizes by position also checks the order: the wide photo was picked first and must
    // come first in the listing, even though the clock gave both the same time.
    EXPECT_EQ(stored(record->path() + files.at(0)).size(), QSize(640, 480))
        << "width and height read straight";
    EXPECT_EQ(stored(record->path() + files.at(1)).size(), QSize(480, 720));

    ASSERT_TRUE(cellsShown(view, 2));
    EXPECT_TRUE(view->addCell());
    EXPECT_TRUE(view->validated());
    EXPECT_TRUE(record->component_completed);
    EXPECT_EQ(view->result().toArray().size(), 2);
    EXPECT_EQ(view->result().toArray().at(0).toString(), record->getImagePath(0).value_or(QString()));
    frames(12);
    shoot(QStringLiteral("mission_photo_upload_filled"));
}

TEST_F(PhotoUpload, TheCameraAddsOnePhotoAndACancelledCameraOrGalleryOnlyLiftsTheDimming)
{
    const struct
    {
        const char* name;
        int choice;
        bool cancel;
        int files;
        // The default lets the first three rows leave this out; only the last row removes the view
        // while the camera is still open.
        bool leave = false;
    } cases[] = {
        {"camera photo", 0, false, 1},
        {"camera cancelled", 0, true, 0},
        {"gallery cancelled", 1, true, 0},
        // The photo is the member's once taken, though the screen went while the camera was open.
        {"camera photo after leaving", 0, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = photoView(3);
        ASSERT_TRUE(view);
        view->addCell()->triggerTouch();
        ASSERT_TRUE(openAlert());
        openAlert()->choose(c.choice);
        EXPECT_EQ(quads(), 1);
        if (c.leave) {
            // Taking the view off the screen must lift the dimming at once, before the camera
            // answers. The capture that arrives afterwards must still end up as a file in the
            // folder.
            body->removeChildren();
            EXPECT_EQ(quads(), 0);
        }
        if (c.cancel) {
            if (c.choice == 0)
                device->camera->cancelled.emit();
            else
                device->cameraRoll->cancelled.emit();
        } else {
            const QString shot = dir.filePath(QStringLiteral("shot.jpg"));
            ASSERT_TRUE(writeJpeg(shot, photo(QSize(400, 300))));
            device->camera->completed.emit(CaptureResult{MediaKind::Image, shot, ImageOrientation::Normal});
            // Saving goes on after the signal returns, so the wait asks for both results together:
            // a file in the folder and no dimming left. Checking either one straight after the
            // emit would depend on timing.
            ASSERT_TRUE(framework_test::runUntil(
                [&] {
                    settle(1);
                    return !filesIn(record->path()).isEmpty() && quads() == 0;
                },
                5000));
        }
        settle(3);
        EXPECT_EQ(quads(), 0);
        EXPECT_EQ(spinners(), 0);
        EXPECT_EQ(filesIn(record->path()).size(), c.files);
        // A view that has gone keeps the state it had.
        EXPECT_TRUE(c.leave || view->validated() == (c.files > 0));
        // Every row uses the same folder. Without this clean-up the photo from the first row would
        // still be there when the cancelled camera row expects no files.
        body->removeChildren();
        LocalFileUtils::deleteDirectory(record->path());
    }
}

TEST_F(PhotoUpload, TheGridShowsUpToTheMaximumAndTheResultListsEveryStoredFile)
{
    // Cells are capped by the maximum, but the result is not. With a maximum of 2 and three files
    // stored, the grid shows two cells and no add cell while the result lists all three; with a
    // maximum of 0, one stored file still counts as an answer.
    const struct
    {
        int max;
        int stored;
        int cells;
        bool addCell;
    } cases[] = {
        {0, 0, 0, false},
        {0, 1, 0, false},
        {3, 1, 1, true},
        {2, 3, 2, false},
        {2, 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << ", stored " << c.stored);
        auto m = missionWith(
            QJsonArray{component("photo_upload", QJsonObject{{"label", "Your cup"}, {"max", c.max}})});
        record = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(m->components->at(0));
        storePhotos(c.stored);
        auto view = build<ImageUploadMissionComponent>(m);
        ASSERT_TRUE(view);
        EXPECT_EQ(bool(view->addCell()), c.addCell);
        // The add cell is a child of the grid like any photo, so a maximum of 3 with one stored
        // photo gives two children.
        EXPECT_EQ(view->grid()->numChildren(), c.cells + (c.addCell ? 1 : 0));
        EXPECT_EQ(view->result().isNull(), c.stored == 0);
        EXPECT_EQ(view->result().toArray().size(), c.stored);
        EXPECT_EQ(view->validated(), c.stored > 0) << "answered whenever the folder holds a file";
        body->removeChildren();
        LocalFileUtils::deleteDirectory(record->path());
    }
}

TEST_F(PhotoUpload, CellsWrapIntoRowsWithinTheGuttersAndTheAddCellFollowsTheLastPhoto)
{
    auto m
        = missionWith(QJsonArray{component("photo_upload", QJsonObject{{"label", "Your cup"}, {"max", 6}})});
    record = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(m->components->at(0));
    storePhotos(4);
    auto view = build<ImageUploadMissionComponent>(m);
    ASSERT_TRUE(view);
    ASSERT_TRUE(cellsShown(view, 4));
    const QSize cell = view->cellSize();
    EXPECT_NEAR(cell.width(), design(320 * fontScale()), 1);
    const double gap = design(30 * fontScale());
    const double rowWidth = kPhone.width() - design(100);
    std::vector<QPointF> at;
    at.reserve(5);
    for (int n = 0; n < 4; ++n)
        at.push_back(view->cell(n)->getPoint());
    // The add cell goes in as the fifth entry, so the loop below holds it to the same row and
    // column arithmetic as the four photos.
    at.push_back(view->addCell()->getPoint());
    // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing. With
    // cells of 320, gaps of 30 and a row of 1000, 1030 / 350 is cut to 2: two cells take 670,
    // while three would need 1020.
    const int perRow = int((rowWidth + gap) / (cell.width() + gap));
    for (int i = 0; i < int(at.size()); ++i) {
        SCOPED_TRACE(i);
        const int row = i / perRow;
        const int column = i % perRow;
        EXPECT_NEAR(at[i].x(), column * (cell.width() + gap), 1);
        EXPECT_NEAR(at[i].y(), row * (cell.height() + gap), 1);
        EXPECT_LE(at[i].x() + cell.width(), rowWidth + 1);
    }
    EXPECT_GT(view->grid()->y(), view->textpair->bounds(view.get()).bottom())
        << "the grid stands below the text";
}

TEST_F(PhotoUpload, PhotosAreStillThereAfterTheAppIsStartedAgain)
{
    auto view = photoView(3);
    pickFromGallery(view, {photo(QSize(300, 200)), photo(QSize(200, 300), Qt::darkGreen)});
    settle(4);
    const QStringList before = filesIn(record->path());
    ASSERT_EQ(before.size(), 2);

    // A new start: the screen, the cache and the records are gone; the folder is not.
    body->removeChildren();
    platform::flushDeferredDeletes();
    ImageLoader::clearFromCache();
    missions.clear();
    // This builds a new record and view from the same mission data, so whatever they show can only
    // have come from the folder.
    auto again = photoView(3);
    EXPECT_EQ(filesIn(record->path()), before);
    // Has to come before cellsShown, which draws frames until the pictures replace their
    // placeholders. The component already counts as answered at this point, since that rests on
    // the files and not on loaded pictures.
    EXPECT_TRUE(again->placeholder(0)) << "not yet loaded";
    EXPECT_TRUE(again->validated());
    ASSERT_TRUE(cellsShown(again, 2));
    EXPECT_FALSE(again->placeholder(0));
}

TEST_F(PhotoUpload, APhotoThatCannotBeWrittenIsToldToTheMemberAndNothingStaysCovered)
{
    auto view = photoView(3);
    // A file where the component's folder should be: no photo can go in.
    const QString folder = record->path();
    // path() ends in a separator, because file names are appended to it directly. Cutting off that
    // last character gives the folder's own name, and a plain file under that name keeps the
    // folder from being created.
    ASSERT_TRUE(LocalFileUtils::saveString(folder.left(folder.size() - 1), QStringLiteral("in the way")));
    pickFromGallery(view, {photo(QSize(300, 200))});
    settle(4);
    EXPECT_EQ(quads(), 0);
    EXPECT_EQ(spinners(), 0);
    const auto told = openAlert();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->alert.title, QStringLiteral("Photo not saved"));
    EXPECT_TRUE(view->result().isNull());
    EXPECT_FALSE(view->validated());
    EXPECT_TRUE(view->addCell());
}

TEST_F(PhotoUpload, ThePagerSwipesRoundAndDeletesFilesForGood)
{
    auto view = photoView(3);
    storePhotos(3);
    // The photos were stored after the view was built, since only photoView sets record, so the
    // view has to read the folder again before its cells can appear.
    view->refresh();
    ASSERT_TRUE(cellsShown(view, 3));
    const QStringList files = filesIn(record->path());
    // The steps below delete files from app storage, so the test stops here unless the storage
    // root is a profile path.
    ASSERT_TRUE(platform::Storage::app().root().contains(QStringLiteral("profiles")));

    view->cell(1)->triggerTouch();
    auto gallery = pager();
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->current_index(), 1);
    frames(14);
    ASSERT_TRUE(gallery->swipeControl()) << "made once the first photo has faded in";
    shoot(QStringLiteral("mission_photo_pager"));
    const QRectF deleteButton = gallery->deleteButton()->bounds(nullptr);
    EXPECT_NEAR(deleteButton.bottom(), kPhone.height() - design(50), 2);
    EXPECT_LE(gallery->imageSprite()->bounds(nullptr).bottom(), gallery->imageAreaHeight() + 1);
    EXPECT_EQ(gallery->dots()->max_pages(), 3);

    // Direction -1 moves to the next photo and +1 to the previous one, wrapping at both ends. From
    // index 1 the steps give 2, then 0 past the end, then 2 again past the start, then 1.
    const struct
    {
        int direction;
        int index;
    } swipes[] = {{-1, 2}, {-1, 0}, {+1, 2}, {+1, 1}};
    for (const auto& s : swipes) {
        gallery->swipe(s.direction);
        EXPECT_EQ(gallery->current_index(), s.index);
        EXPECT_EQ(gallery->dots()->value(), s.index);
    }

    // The last photo goes: the one before it shows.
    gallery->swipe(-1);
    gallery->deleteCurrent();
    EXPECT_FALSE(platform::Storage::app().isFile(record->path() + files.at(2)));
    EXPECT_EQ(gallery->current_index(), 1);
    EXPECT_EQ(gallery->dots()->max_pages(), 2);
    EXPECT_EQ(sounds.count(GalleryUI::DELETE_SOUND), 1);
    EXPECT_EQ(filesIn(record->path()).size(), 2);
    EXPECT_TRUE(view->addCell()) << "the view behind has rebuilt: a place is free again";

    // Another goes: the one that followed it shows.
    gallery->swipe(+1);
    gallery->deleteCurrent();
    EXPECT_EQ(gallery->image_paths(), QStringList{record->getImagePath(0).value_or(QString())});
    EXPECT_EQ(filesIn(record->path()), QStringList{files.at(1)});

    // The only one goes: the pager closes and the component is open again.
    gallery->deleteCurrent();
    EXPECT_TRUE(gallery->closing());
    EXPECT_TRUE(filesIn(record->path()).isEmpty());
    EXPECT_TRUE(view->result().isNull());
    EXPECT_FALSE(view->validated());
    gallery->deleteCurrent();
    EXPECT_EQ(sounds.count(GalleryUI::DELETE_SOUND), 3) << "nothing more once it is closing";
    // Closing takes some frames, so the pager is still attached just after the last delete and
    // leaves its parent only later.
    frames(14);
    EXPECT_FALSE(gallery->parent());
}

TEST_F(PhotoUpload, APhotoThePagerCannotDeleteStaysAndTheMemberIsTold)
{
    start();
    // The pager is opened directly with a list of one path, a start index of 0 and an empty
    // action. Nothing here ever writes elsewhere.jpg, so there is no file for the delete to
    // remove.
    auto gallery = std::dynamic_pointer_cast<GalleryUI>(
        DisplayServices::screen_manager.lock()->addCustomUI(QStringLiteral("gallery_ui"),
            BuildArguments::of(
                QStringList{QUrl::fromLocalFile(dir.filePath(QStringLiteral("elsewhere.jpg"))).toString()}, 0,
                platform::Action())));
    ASSERT_TRUE(gallery);
    gallery->deleteCurrent();
    ASSERT_TRUE(openAlert());
    EXPECT_EQ(openAlert()->alert.title, QStringLiteral("Photo not deleted"));
    EXPECT_EQ(gallery->image_paths().size(), 1);
    EXPECT_FALSE(gallery->closing());
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(PhotoUpload, ACompletedMissionsPhotosCanBeNeitherAddedNorOpened)
{
    auto m = missionWith(
        QJsonArray{component("photo_upload", QJsonObject{{"label", "Your cup"}, {"max", 3}})}, "completed");
    record = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(m->components->at(0));
    storePhotos(1);
    auto view = build<ImageUploadMissionComponent>(m);
    ASSERT_TRUE(cellsShown(view, 1));
    // Enabling the view explicitly must not unlock a completed mission. The add cell still exists,
    // because one photo of three is stored, but both it and the photo stay disabled.
    view->enable();
    ASSERT_TRUE(view->addCell());
    EXPECT_TRUE(view->addCell()->isDisabled());
    EXPECT_TRUE(view->cell(0)->isDisabled());
    view->cell(0)->triggerTouch();
    EXPECT_FALSE(pager());
}
