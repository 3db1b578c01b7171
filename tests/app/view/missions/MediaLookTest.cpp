// The photo, gallery and video components answered and stacked as on a mission screen, on
// a phone and on a tablet: every cell within the gutters, nothing past the stage's side.
#include "MediaViewsSupport.h"
#include "app/data/UploadComponentData.h"
#include "app/view/missions/GalleryMissionComponent.h"
#include "app/view/missions/ImageUploadMissionComponent.h"
#include "app/view/missions/VideoUploadMissionComponent.h"
#include "platform/device/ScriptedExtensions.h"

using namespace media_test;

namespace {

// The name becomes part of the test's name and of the screenshot's file name, so it has to be
// unique and made of letters, digits or underscores.
struct Device
{
    const char* name;
    QSize size;
    double dpi;
};

// The phone's stage is a reduced one, 540 wide instead of 1242, so its density shrinks by the same
// factor: 401 * 540 / 1242 is about 174. Text then keeps its proportion to the stage.
const Device kDevices[] = {{"phone", {540, 960}, 401.0 * 540 / 1242}, {"tablet", {768, 1024}, 132}};

// Both overrides read the test parameter, so one test body runs on each stage size and density.
class MediaLook : public MediaViewsTest, public testing::WithParamInterface<Device>
{
protected:
    QSize stageSize() const override { return GetParam().size; }
    double stageDpi() const override { return GetParam().dpi; }
};

} // namespace

TEST_P(MediaLook, AnsweredPhotoGalleryAndVideoComponentsStackWithinTheGutters)
{
    QJsonArray pictures;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("server/look_%1.jpg").arg(i);
        ASSERT_TRUE(
            LocalFileUtils::saveImage(name, photo(QSize(200, 150), QColor::fromHsv(60 * i, 140, 235))));
        const QString url = platform::Storage::app().url(name)->toString();
        pictures.append(QJsonObject{{"image", url}, {"thumb", url}});
    }
    auto m = missionWith(QJsonArray{
        component("photo_upload",
            QJsonObject{{"label", "Show us your set-up"}, {"body", "Add one to three photos."}, {"max", 3}},
            1),
        component("gallery", QJsonObject{{"label", "Get inspired"}, {"images", pictures}}, 2),
        component("video_upload",
            QJsonObject{{"label", "Show us your pour"}, {"body", "Up to 30 seconds."}, {"max", 1},
                {"required", true}},
            3),
    });
    // The files are put into the folder named by the component's own record before the view is
    // built, so that it opens as already answered. The names differ in their last digit, which
    // gives two photos.
    const auto photos = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(m->components->at(0));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(LocalFileUtils::saveImage(photos->path() + QString::number(1700000000000 + i) + ".jpg",
            photo(QSize(400, 300), i ? QColor(0xEC, 0x00, 0x8C) : QColor(0x00, 0xB8, 0xDE))));
    const auto videos = std::dynamic_pointer_cast<VideoUploadMissionComponentData>(m->components->at(2));
    // The bytes are no real film; the file only has to exist. Its preview comes from the signal
    // emitted further down.
    ASSERT_TRUE(LocalFileUtils::saveBytes(videos->path() + "pour.avi", QByteArray("film")));

    auto photoView = build<ImageUploadMissionComponent>(m, 0);
    auto galleryView = build<GalleryMissionComponent>(m, 1);
    auto videoView = build<VideoUploadMissionComponent>(m, 2);
    ASSERT_TRUE(photoView && galleryView && videoView);
    // Has to follow the building of the video view, since a signal reaches only the listeners
    // connected when it is emitted.
    device->mediaPlayer->thumbnailReady.emit(photo(QSize(320, 180), QColor(0x45, 0x34, 0x6A)));
    ASSERT_TRUE(framework_test::runUntil(
        [&] {
            // The loads need running frames to finish. The wait ends when the second photo has its
            // cell and the gallery is packed, so the pictures are in place before the bounds are
            // measured.
            frames(1);
            return photoView->cell(1) && galleryView->consolidated();
        },
        5000));
    EXPECT_TRUE(videoView->cell(0));
    EXPECT_FALSE(videoView->addCell()) << "its one place is taken";

    for (const Ref<MissionComponent>& view : {Ref<MissionComponent>(photoView),
             Ref<MissionComponent>(galleryView), Ref<MissionComponent>(videoView)}) {
        const QRectF bounds = view->bounds(nullptr);
        EXPECT_GE(bounds.left(), 0);
        // The right gutter is 50 of 1242 design units, with 1.5 pixels allowed for rounding. On
        // the phone that is 540 - 21.7 + 1.5, about 519.8; on the tablet 768 - 30.9 + 1.5, about
        // 738.6.
        EXPECT_LE(bounds.right(), GetParam().size.width() - GetParam().size.width() * 50.0 / 1242 + 1.5);
    }
    shoot(QStringLiteral("mission_media_%1").arg(QString::fromLatin1(GetParam().name)));
}

// Names each run after its device instead of its index, so a failure reads as phone or tablet.
INSTANTIATE_TEST_SUITE_P(Devices, MediaLook, testing::ValuesIn(kDevices),
    [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });
