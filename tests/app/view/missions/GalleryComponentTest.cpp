// The gallery component: the server's pictures as square thumbnails under its text, shown
// as they arrive (a picture already in the cache too, which arrives before the view is on
// the stage), packed together once all have come, and opening the moment viewer.
#include "MediaViewsSupport.h"
#include "app/data/ContentComponentData.h"
#include "app/data/SharePayloads.h"
#include "app/view/missions/GalleryMissionComponent.h"
#include "framework/display/components/OrvelButton.h"

using namespace media_test;

namespace {

// Pictures here are real files read through storage addresses, not scripted answers. They arrive
// in their own time, so tests wait with allThumbsShown instead of counting frames.
class GalleryComponent : public MediaViewsTest
{
protected:
    // Thumbnails as files below the storage directory; a missing one fails to load.
    QJsonArray pictures(int count, int missing = -1)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("server/thumb_%1.jpg").arg(i);
            if (i != missing) {
                // Each picture gets its own hue, 50 degrees apart. Qt takes hues up to 359, so the
                // step works for at most eight pictures, the last at 350. The check is an EXPECT
                // because a fatal assertion cannot stand in a function that returns a value.
                EXPECT_TRUE(LocalFileUtils::saveImage(
                    name, photo(QSize(240, 180), QColor::fromHsv(50 * i, 150, 230))));
            }
            const QString url = platform::Storage::app().url(name)->toString();
            // Full picture and thumbnail share one address, so a missing file affects both.
            list.append(QJsonObject{{"image", url}, {"thumb", url}});
        }
        return list;
    }

    Ref<GalleryMissionComponent> galleryView(const QJsonArray& images, const char* status = "started")
    {
        // The server object says that the gallery is required; the first test relies on this to
        // show that the record ignores it.
        mission = missionWith(QJsonArray{component("gallery",
                                  QJsonObject{{"label", "Get inspired"}, {"required", true},
                                      {"body", "How other members brew theirs."}, {"images", images}})},
            status);
        record = std::dynamic_pointer_cast<GalleryMissionComponentData>(mission->components->at(0));
        return build<GalleryMissionComponent>(mission);
    }

    bool allThumbsShown(const Ref<GalleryMissionComponent>& view, int count)
    {
        // Each poll runs one frame so that finished loads can reach the view. Only the first count
        // thumbnails are looked at, so a caller can leave out a missing picture at the end.
        return framework_test::runUntil(
            [&] {
                frames(1);
                for (int i = 0; i < count; ++i)
                    if (!view->thumbButton(i))
                        return false;
                return true;
            },
            5000);
    }

    Ref<ProjectMissionData> mission;
    Ref<GalleryMissionComponentData> record;
};

} // namespace

TEST_F(GalleryComponent, WithoutPicturesItShowsItsTextAndStillAnswersTrue)
{
    auto view = galleryView({});
    ASSERT_TRUE(view);
    EXPECT_FALSE(record->required) << "a gallery never holds back the submission";
    EXPECT_FALSE(view->required());
    EXPECT_TRUE(view->validated());
    EXPECT_EQ(view->result(), QJsonValue(true));
    // The text is the only child: without pictures no empty grid is added.
    EXPECT_EQ(view->numChildren(), 1);
    EXPECT_TRUE(scene().shows(QStringLiteral("Get inspired")));
    shoot(QStringLiteral("mission_gallery_empty"));
}

TEST_F(GalleryComponent, SevenPicturesFillFiveColumnsThenTwoAndArePackedTogetherOnceAllHaveCome)
{
    auto view = galleryView(pictures(7));
    ASSERT_TRUE(view);
    const auto& grid = view->grid();
    const double width = kPhone.width() - design(100);
    EXPECT_EQ(grid.columns, 5) << "at the phone's text scale of " << fontScale();
    // A row of n tiles has n - 1 gaps, here five tiles and four gaps, and has to fit between the
    // gutters with one pixel left for rounding.
    EXPECT_LE(grid.columns * grid.tile + (grid.columns - 1) * grid.gap, width + 1);
    const auto& rects = view->thumb_rects();
    ASSERT_EQ(rects.size(), 7u);
    EXPECT_DOUBLE_EQ(rects[0].left(), 0);
    // With five columns, index 5 is row 1, column 0, and index 6 is row 1, column 1. The checks
    // below therefore expect one tile and one gap down, and one tile and one gap across.
    EXPECT_DOUBLE_EQ(rects[5].left(), 0) << "the second row starts at the left";
    EXPECT_NEAR(rects[5].top(), rects[0].top() + grid.tile + grid.gap, 0.5);
    EXPECT_NEAR(rects[6].left(), grid.tile + grid.gap, 0.5);
    EXPECT_GT(rects[0].top(), 0) << "below the text";

    ASSERT_TRUE(allThumbsShown(view, 7));
    EXPECT_TRUE(view->consolidated());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Packing the thumbnails together must not move the buttons away from the places worked
        // out before the pictures came.
        EXPECT_EQ(view->thumbButton(i)->getPoint(), rects[i].topLeft());
        EXPECT_FALSE(ImageLoader::existsInCache(record->images.at(i)->thumb))
            << "no decoded thumbnail is kept";
    }
    shoot(QStringLiteral("mission_gallery_filled"));
}

TEST_F(GalleryComponent, ThumbnailsAlreadyInTheCacheShowAtOnceThoughTheViewIsNotYetOnTheStage)
{
    const QJsonArray images = pictures(3);
    int loaded = 0;
    // Holds the loaders until the end of the test, so that none is destroyed while its load is
    // still running.
    std::vector<Ref<ImageLoader>> loaders;
    for (const auto& image : images) {
        loaders.push_back(make<ImageLoader>());
        loaders.back()->load(image.toObject().value("thumb").toString(),
            detached([&loaded](const Ref<ImageLoader>&) { ++loaded; }));
    }
    ASSERT_TRUE(framework_test::runUntil([&] { return loaded == 3; }, 5000));

    // The body builds the view before it stacks it on the stage.
    auto view = galleryView(images);
    ASSERT_TRUE(view);
    // Nothing waits between building the view and this check, so a thumbnail that came only
    // through a later load could be missed here.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(view->thumbButton(i)) << i;
    EXPECT_TRUE(view->consolidated());
}

TEST_F(GalleryComponent, APictureThatFailsLeavesItsGreySquareAndTheOthersKeepTheirOwnTextures)
{
    // One load at a time, in order: the missing picture is the last to end.
    const int limit = ImageLoader::MAX_ASYNC_LOADS;
    // The limit is static and shared by all loaders, so the old value is put back at the end. With
    // one load at a time, picture 2 fails only after 0 and 1 have arrived.
    ImageLoader::MAX_ASYNC_LOADS = 1;
    auto view = galleryView(pictures(3, 2));
    ASSERT_TRUE(allThumbsShown(view, 2));
    // Gives the failing load time to end. Without it the two checks below could pass merely
    // because the load was still running.
    settle(5);
    EXPECT_FALSE(view->thumbButton(2));
    EXPECT_FALSE(view->consolidated()) << "the last to finish brought no picture";
    ImageLoader::MAX_ASYNC_LOADS = limit;
}

TEST_F(GalleryComponent, ATapOpensOneViewerAtThatPictureAfterTenFramesEvenOnACompletedMission)
{
    for (const char* status : {"started", "completed"}) {
        SCOPED_TRACE(status);
        // The list is static, so the viewer opened in the first pass would otherwise be counted in
        // the second.
        StandInViewer::opened.clear();
        auto view = galleryView(pictures(4), status);
        ASSERT_TRUE(allThumbsShown(view, 4));
        view->enable();
        view->thumbButton(2)->triggerTouch();
        // Tapped in the same frame as the one before. The first tap locks the view, so this one is
        // dropped, and the viewer must open at index 2.
        view->thumbButton(3)->triggerTouch();
        EXPECT_TRUE(view->thumbButton(0)->isDisabled()) << "the whole view waits for the viewer";
        EXPECT_EQ(view->thumbButton(2)->tint(), GalleryMissionComponent::kTappedTint);
        // Eight frames stay short of the delay of ten; six more make 14 and pass it.
        frames(8);
        EXPECT_TRUE(StandInViewer::opened.empty());
        frames(6);
        ASSERT_EQ(StandInViewer::opened.size(), 1u);
        const BuildArguments& args = StandInViewer::opened.front();
        EXPECT_EQ(args.value<Ref<ProjectData>>(0), project);
        EXPECT_EQ(args.value<int>(1), 2);
        EXPECT_EQ(args.value<QString>(3), MomentOverlayContext::MISSION_GALLERY);
        EXPECT_EQ(args.value<QList<Ref<GalleryMissionComponentImageData>>>(4).size(), 4);
        EXPECT_FALSE(view->thumbButton(0)->isDisabled());
        EXPECT_EQ(view->thumbButton(2)->tint(), 0xFFFFFFu);
        // Empties the body so that the second status builds its view on a clean stage.
        body->removeChildren();
    }
}
