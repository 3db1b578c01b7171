// The achievement tiles with their colours, rings and hearts, how they wrap on any stage,
// and the recent achievements band with its pages.
#include "HelpTestSupport.h"

#include "app/controllers/AchievementController.h"
#include "app/view/chrome/ChromeClasses.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/help/AchievementClip.h"
#include "app/view/help/AchievementsListComponent.h"
#include "app/view/help/RecentAchievementsComponent.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/Pagenator.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace help_test;

namespace {

// Feeds rows into one achievement store that the fixture registers in AppStores, then checks what
// the views make of them: a tile built directly on a group, the list on its own screen, and the
// recent band on the dashboard. Rows with the same name and picture join into one group, and the
// order of the rows gives the group index a test asks for. Tests that need data give it before the
// screen is shown. Frames are then advanced, so that checks read views that have settled.
QJsonObject tier(const char* name, int image, int tierNo, double target, double current)
{
    return QJsonObject{{"name", name}, {"description", QStringLiteral("Earn %1 of these").arg(target)},
        {"image", image}, {"tier", tierNo}, {"target_total", target}, {"current_total", current}};
}

class Achievements : public HelpTest
{
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        // HelpTest::SetUp has registered the other stores and called start(); this one follows
        // before a test shows a screen, so the views find it.
        AppStores::setAchievementController(store);
    }
    void TearDown() override
    {
        // The field is static and outlives the fixture: without the reset, the 5 set by the colour
        // test would carry over into later tests of the same process.
        AchievementsListComponent::forced_start = -1;
        HelpTest::TearDown();
    }
    // Three achievements: one of three tiers half way, one of two tiers all reached, a one-off.
    void giveAchievements()
    {
        // A group's tiers share one running total, here 5 for Sharer: tier 1 is reached (5 of 5),
        // tier 2 half way (5 of 10), tier 3 a quarter (5 of 20). The target of 0 is what marks
        // Joined as a one-off.
        store->importFromArray(
            QJsonArray{tier("Sharer", 6, 1, 5, 5), tier("Sharer", 6, 2, 10, 5), tier("Sharer", 6, 3, 20, 5),
                tier("Missions", 11, 1, 1, 3), tier("Missions", 11, 2, 3, 3), tier("Joined", 5, 1, 0, 1)});
    }
    // A history of count achievements, pictures 1, 2, 3, ...
    void giveHistory(int count)
    {
        QJsonArray list, history;
        for (int i = 0; i < count; ++i) {
            // Each item has its own name, so none join into tiers, and its picture is its index
            // plus one, which lets a test check order by picture alone.
            const auto item = QJsonObject{{"name", QStringLiteral("Badge %1").arg(i)},
                {"description", QStringLiteral("Earned for task %1").arg(i)}, {"image", i + 1}, {"tier", 1},
                {"target_total", 0}, {"current_total", 1}, {"awarded", true}};
            list.append(item);
            history.append(item);
        }
        store->importFromArray(list);
        store->importHistoryFromArray(history);
    }
    Ref<RecentAchievementsComponent> dashboard()
    {
        showScreenWith(QStringLiteral("DashboardScreen"));
        // These come on top of the five frames showScreenWith has already run. The result is null
        // when no band is on the screen, so callers assert before using it.
        frames(3);
        return onScreen<RecentAchievementsComponent>();
    }

    // Built with the fixture, which the test framework creates anew for each test, so no
    // achievements are left from an earlier one.
    Ref<AchievementController> store = make<AchievementController>(presets);
};

TEST_F(Achievements, TilesShowProgressRingsTintsAndOneHeartPerTier)
{
    giveAchievements();
    ASSERT_EQ(store->getTotalAchievementGroups(), 3);

    // Half way through the largest target: 180 dots, from the bottom round the left.
    AchievementClip halfway(AchievementGroup(*store, 0), 0x00B8DE);
    ASSERT_TRUE(halfway.art());
    // The ring has one dot to a degree: 5 / 20 of 360 degrees is 90.
    EXPECT_EQ(halfway.dots(), 90) << "5 of 20";
    EXPECT_EQ(halfway.hearts(), 3);
    // Ring and dots take turns: a group in progress hides the full circle and draws dots, a
    // finished one shows the circle and has 0 dots.
    EXPECT_FALSE(halfway.art()->find(QStringLiteral("circle"))->visible);
    EXPECT_EQ(halfway.art()->clip(QStringLiteral("icon"))->currentFrame(), 6);
    {
        // The dots lie under the icon and make one solid arc: every point of their circle is
        // covered up to the progress, and none beyond it.
        const auto icon = halfway.art()->clip(QStringLiteral("icon"));
        // The dots are found by their place, one child below the icon. If a child of another kind
        // came between them, the cast would give null and the test would stop here.
        const auto dots = std::dynamic_pointer_cast<platform::ArtShape>(
            halfway.art()->childAt(halfway.art()->childIndex(icon.get()) - 1));
        ASSERT_TRUE(dots);
        const QPointF centre = icon->bounds().center();
        // The circle is hidden but still has a width; half of it, rounded down, is the radius the
        // dots are checked on.
        const double r = std::floor(halfway.art()->find(QStringLiteral("circle"))->width() / 2);
        int gaps = 0;
        // Samples 356 points a quarter degree apart and stops a degree short of 90, so the rounded
        // end of the last dot does not matter.
        for (double d = 0; d < 89; d += 0.25)
            gaps += dots->shape.contains(centre + Trig::findPoint(-180 + d, r)) ? 0 : 1;
        EXPECT_EQ(gaps, 0) << "quarter degrees of the arc left uncovered";
        // 120 degrees is 30 past the end of the arc, well clear of the last dot's own size.
        EXPECT_FALSE(dots->shape.contains(centre + Trig::findPoint(-180 + 120, r)));
    }

    AchievementClip done(AchievementGroup(*store, 1), 0x49B969);
    EXPECT_EQ(done.dots(), 0);
    EXPECT_TRUE(done.art()->find(QStringLiteral("circle"))->visible);
    EXPECT_EQ(done.hearts(), 2);

    AchievementClip oneOff(AchievementGroup(*store, 2), 0x005B99);
    EXPECT_EQ(oneOff.hearts(), 1);
    // The yardstick is a tile with a progress line, so the check needs no fixed label position.
    AchievementClip plain(AchievementGroup(*store, 0), 0x005B99);
    EXPECT_LT(
        oneOff.art()->text(QStringLiteral("label0"))->y(), plain.art()->text(QStringLiteral("label0"))->y())
        << "a one-off's texts move up into the progress line's room";

    // The tiers have different totals here, which tells the two readings apart: 5 / 20 gives 90
    // dots, while the second tier's own 10 / 20 would give 180.
    store->importFromArray(QJsonArray{tier("Half", 3, 1, 10, 5), tier("Half", 3, 2, 20, 10)});
    AchievementClip half(AchievementGroup(*store, 0), 0x00B8DE);
    EXPECT_EQ(half.dots(), 90) << "the first tier's progress over the largest target";
}

TEST_F(Achievements, TheListColoursTilesInPoolOrderAndWrapsByColumnsOnAnyStage)
{
    giveAchievements();
    // Set before the screen is shown, so the tiles take their colours from a known start.
    AchievementsListComponent::forced_start = 5;
    showScreenWith(QStringLiteral("AchievementsScreen"));
    const auto list = onScreen<AchievementsListComponent>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->tiles().size(), 3u);
    EXPECT_FALSE(list->empty()) << "no empty panel beside tiles";
    EXPECT_EQ(list->colours(), (std::vector<quint32>{0x6950A1, 0x00B8DE, 0x49B969}))
        << "wrapping after the last";
    for (const auto& tile : list->tiles())
        EXPECT_LE(tile->x() + tile->width(), testing_support::TestScene::kWidth + 1) << "within the stage";
    scene().saveScreenshot(QStringLiteral("achievements"));

    struct Row
    {
        double stage, tile;
        std::vector<QPointF> expected;
    };
    // Each row lays out three tiles 100 high, so a y of 100 means the second row. In the last one
    // 3 * 121 = 363 is a pixel more than the stage of 362, yet the third tile must stay in the
    // first row.
    const Row rows[] = {
        {360, 180, {{0, 0}, {180, 0}, {0, 100}}},
        // An odd stage: two tiles of half end a pixel short; the third still starts a row.
        {361, 180, {{0, 0}, {180, 0}, {0, 100}}},
        {360, 120, {{0, 0}, {120, 0}, {240, 0}}},
        {362, 121, {{0, 0}, {121, 0}, {242, 0}}},
    };
    for (const Row& row : rows) {
        const std::vector<QSizeF> sizes(3, QSizeF(row.tile, 100));
        EXPECT_EQ(AchievementsListComponent::tileOrigins(row.stage, sizes), row.expected) << row.stage;
    }
}

TEST_F(Achievements, WithoutAchievementsTheListShowsTheEmptyPanelInTheMiddle)
{
    store->importFromArray(QJsonArray{});
    showScreenWith(QStringLiteral("AchievementsScreen"));
    frames(2);
    const auto list = onScreen<AchievementsListComponent>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->tiles().empty());
    ASSERT_TRUE(list->empty());
    ASSERT_EQ(list->empty()->parent(), list.get());
    // With no target given, the bounds are in stage pixels and can be compared with the scene's
    // size.
    const QRectF panel = list->empty()->bounds(nullptr);
    EXPECT_GT(panel.width(), 0);
    EXPECT_NEAR(panel.center().x(), testing_support::TestScene::kWidth / 2.0, 2) << "centred across";
    EXPECT_GT(panel.top(), testing_support::TestScene::kHeight / 4.0) << "not left at the top";
    scene().saveScreenshot(QStringLiteral("achievements_empty"));
}

TEST_F(Achievements, WithoutAHistoryTheBandStandsAloneFillingTheRoomAboveTheFooter)
{
    const auto band = dashboard();
    ASSERT_TRUE(band);
    ASSERT_TRUE(band->band());
    EXPECT_EQ(band->band()->color(), RecentAchievementsComponent::kBandColor);
    EXPECT_GE(band->band()->height(), 1);
    EXPECT_FALSE(band->heading());
    EXPECT_FALSE(band->dots());
    EXPECT_FALSE(band->control());
    // No history counts as 0 pages, not as one empty page; a history of two gives 1.
    EXPECT_EQ(band->max_pages(), 0);
    scene().saveScreenshot(QStringLiteral("recent_achievements_empty"));
}

TEST_F(Achievements, TheBandShowsTwoAtATimeUpToFivePagesWithTheTilesPictures)
{
    // Eleven items would need six pages of two; the limit of five leaves the last item out.
    giveHistory(11);
    const auto band = dashboard();
    ASSERT_TRUE(band);
    EXPECT_EQ(band->max_pages(), 5);
    EXPECT_EQ(band->iconFrames().size(), 10u) << "only the first ten are drawn";
    for (int i = 0; i < int(band->iconFrames().size()); ++i)
        EXPECT_EQ(band->iconFrames()[std::size_t(i)], i + 1) << "the tile's picture, icon + 1";
    // The pictures are listed for all ten drawn items, but items() holds just those of the page
    // shown.
    ASSERT_EQ(band->items().size(), 2u);
    ASSERT_TRUE(band->dots());
    EXPECT_EQ(band->dots()->max_pages(), 5);
    // Both sides are in the band's own coordinates; half a pixel is allowed for rounding.
    EXPECT_LE(band->row()->bounds(band.get()).bottom(), band->dots()->y() + 0.5);
    ASSERT_TRUE(band->control()) << "a swipe control for more than one page";
    scene().saveScreenshot(QStringLiteral("recent_achievements"));

    // The sign follows the finger: 1 is a swipe to the right, towards earlier pages, and -1 to the
    // left, towards later ones. Pages count from 0.
    band->swipe(1);
    EXPECT_EQ(band->page(), 0) << "nothing before the first page";
    band->swipe(-1);
    frames(12);
    EXPECT_EQ(band->page(), 1);
    EXPECT_EQ(band->dots()->value(), 1);
    ASSERT_EQ(band->items().size(), 2u);
    // Three more swipes lead from page 1 to page 4, the last of five.
    for (int i = 0; i < 3; ++i) {
        band->swipe(-1);
        frames(12);
    }
    EXPECT_EQ(band->page(), 4);
    band->swipe(-1);
    frames(12);
    EXPECT_EQ(band->page(), 4) << "nothing after the fifth page";

    band->items().front()->triggerTouch();
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), RecentAchievementsComponent::ACHIEVEMENTS_SCREEN);
}

TEST_F(Achievements, OnTheLastPageOfAnOddHistoryTheItemStandsWhereAPageBegins)
{
    giveHistory(3);
    const auto band = dashboard();
    ASSERT_EQ(band->max_pages(), 2);
    ASSERT_TRUE(band->control());
    // Taken before the drag, because items() holds other items once the page has changed.
    const double firstLeft = band->items().front()->bounds(nullptr).left();
    // A finger's swipe to the left across the row: the next page slides in from the right.
    const QRectF row = band->row()->bounds(nullptr);
    // The drag goes through the scene as real input, so it also tests the swipe control that the
    // direct swipe() calls bypass.
    scene().drag(row.center(), row.center() - QPointF(row.width() / 2, 0));
    frames(60);
    EXPECT_EQ(band->page(), 1);
    ASSERT_EQ(band->items().size(), 1u);
    EXPECT_NEAR(band->items().front()->bounds(nullptr).left(), firstLeft, 1);
}

TEST_F(Achievements, AHistoryOfTwoIsOnePageWithoutASwipe)
{
    giveHistory(2);
    const auto band = dashboard();
    EXPECT_EQ(band->max_pages(), 1);
    EXPECT_EQ(band->items().size(), 2u);
    // Extra frames, so that a control added a little late would still be caught.
    frames(3);
    EXPECT_FALSE(band->control());
}

} // namespace
