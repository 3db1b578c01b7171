// The moments tab over moments the test sets: the add tile leading a grid that wraps by the
// column count, tiles replaced as their thumbnails arrive and packed together once all have,
// a lone thumbnail kept as it is, and a placeholder that opens the viewer on its moment.
#include "MomentsTestSupport.h"

#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/ProjectMomentsGallery.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/scene/Quad.h"

using namespace moments_test;

namespace {

class MomentsGallery : public MomentsTest
{
protected:
    Ref<ProjectMomentsGallery> gallery()
    {
        auto made = place<ProjectMomentsGallery>(ProjectMomentsGallery::CLASS_PATH, {}, vo);
        frames(2);
        return made;
    }
    Ref<MomentOverlay> viewer()
    {
        return std::dynamic_pointer_cast<MomentOverlay>(manager().getCurrentUIOverlay());
    }
    static int indexOf(const OrvelButton& tile)
    {
        return std::any_cast<int>(tile.properties.value(ProjectMomentsGallery::INDEX));
    }
};

} // namespace

TEST_F(MomentsGallery, TheAddTileLeadsAGridThatWrapsByItsColumns)
{
    project->moments = momentList(5);
    const auto g = gallery();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    EXPECT_FALSE(g->loading());
    const auto& grid = g->grid();
    ASSERT_GE(grid.columns, 1);
    const auto tiles = g->tileButtons();
    ASSERT_EQ(tiles.size(), 5u);
    // Slot 0 is the add tile; moment i sits in slot i + 1.
    for (const auto& tile : tiles) {
        const QPointF cell = grid.cell(indexOf(*tile) + 1);
        EXPECT_NEAR(tile->x(), cell.x(), 0.5);
        EXPECT_NEAR(tile->y(), cell.y(), 0.5);
    }
    if (grid.columns == 3) {
        EXPECT_GT(tiles[2]->y(), tiles[1]->y()) << "the third moment starts the second row";
    }
    EXPECT_NEAR(g->tiles()->x(), grid.left(scene().stage().stageWidth()), 0.5);
    EXPECT_NEAR(g->tiles()->y(), g->tiles()->x(), 0.5);
    EXPECT_GE(g->spacer()->height() + 0.5, 2 * g->tiles()->y() + g->tiles()->height());
}

TEST_F(MomentsGallery, ThumbnailsReplaceTheirTilesAndArePackedOnceAllHaveArrived)
{
    project->moments = momentList(3);
    const auto g = gallery();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    const auto blank = g->tileButtons();
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt1.jpg")));
    auto tiles = g->tileButtons();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_NE(tiles[1], blank[1]);
    EXPECT_EQ(indexOf(*tiles[1]), 1);
    EXPECT_EQ(tiles[0], blank[0]);
    EXPECT_FALSE(g->consolidated());
    // A failed load keeps its placeholder; the gallery then never packs.
    ASSERT_TRUE(source->answer(QStringLiteral("http://127.0.0.1/media/mt0.jpg"), QImage()));
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt2.jpg")));
    EXPECT_FALSE(g->consolidated());

    g->refresh();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    for (int i = 0; i < 3; ++i)
        arrive(QStringLiteral("http://127.0.0.1/media/mt%1.jpg").arg(i));
    EXPECT_TRUE(g->consolidated());
    tiles = g->tileButtons();
    ASSERT_EQ(tiles.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(indexOf(*tiles[std::size_t(i)]), i);
    frames(12);
    scene().saveScreenshot(QStringLiteral("moments_gallery_full"));
}

TEST_F(MomentsGallery, ALoneThumbnailKeepsItsOwnTexture)
{
    project->moments = momentList(1);
    const auto g = gallery();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt0.jpg")));
    EXPECT_FALSE(g->consolidated());
    EXPECT_EQ(g->tileButtons().size(), 1u);
}

TEST_F(MomentsGallery, WithoutMomentsOnlyTheAddTileShows)
{
    project->moments = QList<Ref<ProjectMomentData>>{};
    const auto g = gallery();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    EXPECT_TRUE(g->tileButtons().empty());
    EXPECT_EQ(g->tiles()->numChildren(), 1);
    frames(12);
    scene().saveScreenshot(QStringLiteral("moments_gallery_empty"));
}

TEST_F(MomentsGallery, APlaceholderOpensTheViewerOnItsMoment)
{
    project->moments = momentList(4);
    const auto g = gallery();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    const auto tiles = g->tileButtons();
    ASSERT_EQ(tiles.size(), 4u);
    scene().tap(*tiles[3]);
    EXPECT_EQ(tiles[3]->tint(), ProjectMomentsGallery::kTappedTint);
    EXPECT_TRUE(g->isDisabled());
    frames(ProjectMomentsGallery::kOpenDelayFrames + 2);
    EXPECT_FALSE(g->isDisabled());
    const auto shown = viewer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->context(), QStringLiteral("momentsGallery"));
    EXPECT_EQ(shown->current_index(), 3);
}

TEST_F(MomentsGallery, LeavingWhilePicturesAreOnTheirWayLetsGoOfThem)
{
    project->moments = momentList(3);
    const auto g = gallery();
    dataArrived(MomentEvent::MOMENT_DATA_UPDATED);
    EXPECT_TRUE(vo->refreshGallery);
    g->removeFromParent();
    EXPECT_EQ(openLoads(), 0);
    EXPECT_FALSE(vo->refreshGallery);
    EXPECT_FALSE(arrive(QStringLiteral("http://127.0.0.1/media/mt0.jpg")));
}
