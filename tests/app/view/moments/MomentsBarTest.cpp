// The moments bar over moments the test sets: a row always full, thumbnails as they arrive
// and one rebuild per batch (a refresh while loading waits for the new batch alone), the
// empty hint, the badge, and taps that open the viewer while drags never do.
#include "MomentsTestSupport.h"

#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/ProjectMomentsBar.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/RuntimeFont.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TextBox.h"

using namespace moments_test;

namespace {

class MomentsBar : public MomentsTest
{
protected:
    Ref<ProjectMomentsBar> bar()
    {
        auto made = place<ProjectMomentsBar>(ProjectMomentsBar::CLASS_PATH, {}, vo);
        frames(2);
        return made;
    }
    Ref<MomentOverlay> viewer()
    {
        return std::dynamic_pointer_cast<MomentOverlay>(manager().getCurrentUIOverlay());
    }
    static double stripEnd(const ProjectMomentsBar& b)
    {
        double end = 0;
        for (const auto& child : b.strip()->children())
            if (child->alpha() > 0)
                end = std::max(end, child->bounds(b.strip()).right());
        return end;
    }
};

} // namespace

TEST_F(MomentsBar, ThreeMomentsFillTheRowAndRebuildOnceTheyHaveAllArrived)
{
    project->moments_bar = momentList(3, true);
    const auto b = bar();
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    EXPECT_TRUE(b->thumbButtons().empty()) << "placeholders until the pictures come";
    EXPECT_GE(stripEnd(*b) + b->gap(), scene().stage().stageWidth() - scaled(50) - b->gap() - 1);
    const int before = b->placeholders();
    EXPECT_GE(before, 3);

    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt1.jpg")));
    EXPECT_EQ(b->thumbButtons().size(), 1u);
    EXPECT_EQ(b->placeholders(), before - 1);
    EXPECT_EQ(b->rebuilds(), 0);
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt0.jpg")));
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt2.jpg")));
    EXPECT_EQ(b->rebuilds(), 1);
    const auto buttons = b->thumbButtons();
    ASSERT_EQ(buttons.size(), 3u) << "only the three moments are tappable";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::any_cast<int>(buttons[std::size_t(i)]->properties.value(ProjectMomentsBar::INDEX)), i);
    EXPECT_GE(stripEnd(*b) + b->gap(), scene().stage().stageWidth() - scaled(50) - b->gap() - 1);
    frames(12);
    scene().saveScreenshot(QStringLiteral("moments_bar_full"));
}

TEST_F(MomentsBar, ARefreshWhileLoadingWaitsForTheNewBatchAlone)
{
    project->moments_bar = momentList(3);
    const auto b = bar();
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt0.jpg")));

    // The app comes back to the foreground with other top moments on the server.
    project->moments_bar = momentList(3, false, QStringLiteral("n"));
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    EXPECT_EQ(openLoads(), 3) << "the old loads are abandoned";
    EXPECT_FALSE(arrive(QStringLiteral("http://127.0.0.1/media/mt1.jpg")));
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/nt0.jpg")));
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/nt1.jpg")));
    EXPECT_EQ(b->rebuilds(), 0) << "nothing of the old batch counts towards the new one";
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/nt2.jpg")));
    EXPECT_EQ(b->rebuilds(), 1);
    EXPECT_EQ(b->thumbButtons().size(), 3u);
}

TEST_F(MomentsBar, WithoutMomentsTheAddButtonAndTheHintSpanTheRow)
{
    project->moments_bar = QList<Ref<ProjectMomentData>>{};
    const auto b = bar();
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    ASSERT_TRUE(b->addButton());
    ASSERT_TRUE(b->emptyText());
    EXPECT_TRUE(b->emptyText()->text().startsWith(QStringLiteral("Tap the")));
    EXPECT_GT(b->emptyText()->x(), b->addButton()->bounds(b->strip()).right());
    EXPECT_LE(b->emptyText()->textBounds().height(), b->emptyText()->box().height() + 1);
    EXPECT_TRUE(b->thumbButtons().empty());
    frames(12);
    scene().saveScreenshot(QStringLiteral("moments_bar_empty"));
}

TEST_F(MomentsBar, ProjectsWithoutSharingOrWithTheBarHiddenShowNothing)
{
    for (const bool hide : {false, true}) {
        project->sharing_enabled = hide;
        project->hide_moments_bar = hide;
        const auto b = bar();
        EXPECT_EQ(b->numChildren(), 0) << hide;
        EXPECT_FALSE(vo->refreshBar) << hide;
        b->removeFromParent();
    }
}

TEST_F(MomentsBar, AMomentWithPointRulesCarriesABadgeBelowItsSquare)
{
    project->moments_bar = momentList(1, true) + momentList(1, false, QStringLiteral("q"));
    const auto b = bar();
    const double base = b->height();
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/qt0.jpg")));
    EXPECT_NEAR(b->height(), base, 1) << "no badge, no growth";
    ASSERT_TRUE(arrive(QStringLiteral("http://127.0.0.1/media/mt0.jpg")));
    EXPECT_GT(b->height(), base + b->gap());
    const auto buttons = b->thumbButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_GT(buttons[0]->height(), b->thumbSize() + 1);
    EXPECT_NEAR(buttons[1]->height(), b->thumbSize(), 1);
}

TEST_F(MomentsBar, ATapOpensTheViewerAfterItsHighlightButADragNever)
{
    project->moments_bar = momentList(6);
    project->moments = project->moments_bar;
    const auto b = bar();
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    for (int i = 0; i < 6; ++i)
        arrive(QStringLiteral("http://127.0.0.1/media/mt%1.jpg").arg(i));
    frames(3);
    auto buttons = b->thumbButtons();
    ASSERT_EQ(buttons.size(), 6u);

    const QPointF start
        = buttons[1]->localToGlobal(QPointF(buttons[1]->width() / 2, buttons[1]->height() / 2));
    scene().drag(start, start + QPointF(-scaled(400), 0), 8);
    frames(30);
    EXPECT_FALSE(viewer()) << "a drag is no tap";
    EXPECT_LE(b->strip()->x(), scaled(50));

    buttons = b->thumbButtons();
    // The first thumbnail wholly on the stage.
    std::size_t at = 0;
    while (at + 1 < buttons.size() && buttons[at]->bounds(nullptr).left() < 0)
        ++at;
    ASSERT_LE(buttons[at]->bounds(nullptr).right(), scene().stage().stageWidth());
    scene().tap(*buttons[at]);
    EXPECT_EQ(buttons[at]->tint(), ProjectMomentsBar::kTappedTint);
    EXPECT_TRUE(b->isDisabled());
    frames(ProjectMomentsBar::kOpenDelayFrames + 2);
    const auto shown = viewer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->context(), QStringLiteral("momentsBar"));
    EXPECT_EQ(shown->current_index(), int(at));
    EXPECT_EQ(buttons[at]->tint(), 0xFFFFFFu);
}

TEST_F(MomentsBar, LeavingWhilePicturesAreOnTheirWayLetsGoOfEverything)
{
    project->moments_bar = momentList(3);
    const auto b = bar();
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    EXPECT_TRUE(vo->refreshBar);
    b->removeFromParent();
    EXPECT_EQ(openLoads(), 0);
    EXPECT_FALSE(vo->refreshBar);
    EXPECT_FALSE(arrive(QStringLiteral("http://127.0.0.1/media/mt0.jpg")));
    dataArrived(MomentEvent::MOMENT_BAR_DATA_UPDATED);
    EXPECT_EQ(openLoads(), 0) << "it hears the value object no more";
    EXPECT_FALSE(RuntimeFont::getFont(ProjectMomentsBar::POINTS_FONT));
}

TEST_F(MomentsBar, TheDashboardsNewBarKeepsThePointsFontWhenTheOldOneLeaves)
{
    // A reload builds the new bar before the old one has left the stage.
    const auto old = bar();
    const auto renewed = bar();
    old->removeFromParent();
    EXPECT_TRUE(RuntimeFont::getFont(ProjectMomentsBar::POINTS_FONT));
    renewed->removeFromParent();
    EXPECT_FALSE(RuntimeFont::getFont(ProjectMomentsBar::POINTS_FONT));
}
