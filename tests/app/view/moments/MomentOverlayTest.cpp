// The moment viewer over moments the test sets: its arrows by position, paging by arrow and
// by swipe, the pinch that hides the arrows until the photo is back at its fitted size, the
// close callback's flag by context and its single call, and the delete confirmation.
#include "MomentsTestSupport.h"

#include "app/data/ContentComponentData.h"
#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/device/ScriptedExtensions.h"

using namespace moments_test;

namespace {

class MomentViewer : public MomentsTest
{
protected:
    void TearDown() override
    {
        scene().engine().multitouch = false;
        MomentsTest::TearDown();
    }
    void SetUp() override
    {
        MomentsTest::SetUp();
        scene().engine().multitouch = true;
        project->moments = momentList(3);
        project->moments_bar = momentList(2);
    }
    Ref<MomentOverlay> open(int index, const QString& context, const BuildArguments& extra = {})
    {
        auto args = BuildArguments::of(project, index,
            MomentOverlay::CloseCallback(platform::guarded(owner, [this](bool flag) { closes << flag; })),
            context);
        for (std::size_t i = 0; i < extra.size(); ++i)
            args.append(extra.value<QList<Ref<GalleryMissionComponentImageData>>>(i));
        auto shown = std::dynamic_pointer_cast<MomentOverlay>(
            manager().addCustomUI(MomentOverlay::OVERLAY_KEY, args));
        frames(3);
        return shown;
    }
    bool photo(const Ref<MomentOverlay>& v) { return arrive(v->pmd()->image); }
    static bool shows(const Ref<OrvelButton>& arrow) { return arrow && arrow->visible(); }
    void closeWith(const Ref<MomentOverlay>& v)
    {
        scene().tap(*v->closeButton());
        frames(40);
    }

    QList<bool> closes;
};

} // namespace

TEST_F(MomentViewer, ArrowsShowWhereThereIsAnotherPhoto)
{
    struct Row
    {
        int moments;
        int index;
        bool left;
        bool right;
    };
    for (const Row& row :
        {Row{1, 0, false, false}, Row{3, 0, false, true}, Row{3, 1, true, true}, Row{3, 2, true, false}}) {
        project->moments = momentList(row.moments);
        const auto v = open(row.index, QStringLiteral("momentsGallery"));
        ASSERT_TRUE(v);
        EXPECT_EQ(shows(v->leftArrow()), row.left) << row.moments << "/" << row.index;
        EXPECT_EQ(shows(v->rightArrow()), row.right) << row.moments << "/" << row.index;
        closeWith(v);
    }
}

TEST_F(MomentViewer, ItsBackdropCoversWhatIsBehindIt)
{
    const auto v = open(0, QStringLiteral("momentsGallery"));
    ASSERT_TRUE(v && v->dimQuad());
    frames(12);
    EXPECT_DOUBLE_EQ(v->dimQuad()->alpha(), 1) << "the dashboard does not show through";
    const QRectF covered = v->dimQuad()->bounds(&scene().root());
    EXPECT_LE(covered.top(), 0);
    EXPECT_GE(covered.height(), testing_support::TestScene::kHeight);
    closeWith(v);
}

TEST_F(MomentViewer, TheArrowsAndSwipesPageThroughThePhotos)
{
    const auto v = open(0, QStringLiteral("momentsGallery"));
    ASSERT_TRUE(photo(v));
    ASSERT_TRUE(v->moment());
    EXPECT_NEAR(v->moment()->width(), scene().stage().stageWidth(), 1) << "fitted to the width";
    frames(12);
    scene().saveScreenshot(QStringLiteral("moment_viewer_gallery"));
    const QString first = v->pmd()->image;

    scene().tap(*v->rightArrow());
    frames(MomentOverlay::kPageFrames + 4);
    EXPECT_EQ(v->current_index(), 1);
    EXPECT_EQ(v->pmd(), project->moments->at(1));
    EXPECT_FALSE(ImageLoader::existsInCache(first)) << "the photo paged away from leaves the cache";
    ASSERT_TRUE(photo(v));
    frames(MomentOverlay::kSettleFrames + 2);
    EXPECT_NEAR(v->image_tray()->x(), 0, 1);

    v->onSwipe(-1);
    frames(3);
    EXPECT_EQ(v->current_index(), 2);
    v->onSwipe(-1);
    frames(MomentOverlay::kSettleFrames + 2);
    EXPECT_EQ(v->current_index(), 2) << "nothing past the end";
    EXPECT_FALSE(shows(v->rightArrow()));
    v->onSwipe(1);
    frames(3);
    EXPECT_EQ(v->current_index(), 1);
}

TEST_F(MomentViewer, APinchHidesTheArrowsUntilThePhotoIsBackAtItsFittedSize)
{
    const auto v = open(1, QStringLiteral("momentsGallery"));
    ASSERT_TRUE(photo(v));
    frames(2);
    const double base = v->baseScale();
    const QPointF middle(scene().stage().stageWidth() / 2, scene().stage().stageHeight() / 2);
    scene().pinch(middle, 100, 250);
    frames(MomentOverlay::kSettleFrames + 2);
    EXPECT_GT(v->moment()->scaleX(), base * 1.5);
    EXPECT_LE(v->moment()->scaleX(), MomentOverlay::kMaxZoom + 1e-6);
    EXPECT_FALSE(shows(v->leftArrow()));
    EXPECT_FALSE(shows(v->rightArrow()));
    // The zoomed photo still covers the stage sideways.
    EXPECT_LE(v->moment()->x(), 0.5);
    EXPECT_GE(v->moment()->x() + v->moment()->width(), scene().stage().stageWidth() - 0.5);

    scene().pinch(middle, 250, 40);
    frames(MomentOverlay::kSettleFrames + 2);
    EXPECT_NEAR(v->moment()->scaleX(), base, 1e-6) << "never below the fitted size";
    EXPECT_TRUE(shows(v->leftArrow()));
    EXPECT_TRUE(shows(v->rightArrow()));
}

TEST_F(MomentViewer, TheCloseCallbackHearsOnceWhetherTheOpenerShouldReload)
{
    struct Row
    {
        const char* context;
        bool flag;
    };
    for (const Row& row : {Row{"momentsBar", true}, Row{"momentsGallery", false}}) {
        closes.clear();
        const auto v = open(0, QString::fromLatin1(row.context));
        ASSERT_TRUE(v);
        EXPECT_FALSE(SwipeScrollControl::getControls()->empty());
        closeWith(v);
        EXPECT_EQ(closes, QList<bool>{row.flag}) << row.context;
        EXPECT_FALSE(v->parent()) << "it has left the overlay layer";
        frames(20);
        EXPECT_EQ(closes.size(), 1);
    }
}

TEST_F(MomentViewer, AViewerTakenAwayFromOutsideLeavesItsOpenerBe)
{
    // As the end of a session clears the overlays on the way to the login screen: the bar's
    // callback would reload the dashboard without a session.
    const auto v = open(0, QStringLiteral("momentsBar"));
    ASSERT_TRUE(v);
    v->removeFromParent();
    v->kill();
    frames(20);
    EXPECT_TRUE(closes.isEmpty());
}

TEST_F(MomentViewer, ACloseCallbackWithoutAFlagIsCalledWithout)
{
    int plainCloses = 0;
    const auto v = std::dynamic_pointer_cast<MomentOverlay>(manager().addCustomUI(MomentOverlay::OVERLAY_KEY,
        BuildArguments::of(project, 0,
            platform::Action(platform::guarded(owner, [&plainCloses] { ++plainCloses; })),
            QStringLiteral("momentsGallery"))));
    ASSERT_TRUE(v);
    frames(3);
    closeWith(v);
    EXPECT_EQ(plainCloses, 1);
}

TEST_F(MomentViewer, APhotoThatFailsLeavesItsAreaEmptyAndThePagingAtWork)
{
    const auto v = open(0, QStringLiteral("momentsGallery"));
    ASSERT_TRUE(source->answer(v->pmd()->image, QImage()));
    EXPECT_FALSE(v->moment());
    EXPECT_EQ(v->image_tray()->numChildren(), 0) << "no spinner is left turning";
    frames(12);
    scene().saveScreenshot(QStringLiteral("moment_viewer_empty"));
    scene().tap(*v->rightArrow());
    frames(MomentOverlay::kPageFrames + 4);
    EXPECT_EQ(v->current_index(), 1);
}

TEST_F(MomentViewer, ClosingInsteadRunsItsOwnStepInPlaceOfTheOpeners)
{
    const auto v = open(0, QStringLiteral("momentsBar"));
    int instead = 0;
    v->closeInstead(platform::Action(platform::guarded(owner, [&instead] { ++instead; })));
    frames(40);
    EXPECT_EQ(instead, 1);
    EXPECT_TRUE(closes.isEmpty());
    EXPECT_FALSE(v->parent());
}

TEST_F(MomentViewer, PicturesOfAMissionGalleryAreOnlyViewedUnderTheProjectsName)
{
    auto image = make<GalleryMissionComponentImageData>();
    image->image = QStringLiteral("http://127.0.0.1/media/g0.jpg");
    image->thumb = QStringLiteral("http://127.0.0.1/media/g0t.jpg");
    const auto v = open(0, QStringLiteral("missionGallery"),
        BuildArguments::of(QList<Ref<GalleryMissionComponentImageData>>{image}));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->heading(), QStringLiteral("MORNING ROAST"));
    EXPECT_FALSE(v->share_tray());
    EXPECT_EQ(v->source().size(), 1);
    EXPECT_TRUE(arrive(image->image));
    EXPECT_FALSE(shows(v->leftArrow()) || shows(v->rightArrow()));
}

TEST_F(MomentViewer, TheTrayFollowsTheShownMomentAndItsDeleteButtonAsksFirst)
{
    project->moments->at(1)->max_share_points = 100;
    project->moments->at(1)->share_points->instagram = 30;
    const auto v = open(0, QStringLiteral("momentsGallery"));
    const auto tray = v->share_tray();
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->pmd(), v->pmd());
    EXPECT_NEAR(tray->bounds(nullptr).bottom(), scene().stage().stageHeight(), 1);
    EXPECT_FALSE(tray->ticked(QStringLiteral("instagram")));
    v->onSwipe(-1);
    frames(3);
    EXPECT_EQ(tray->pmd(), project->moments->at(1));
    EXPECT_TRUE(tray->ticked(QStringLiteral("instagram")));

    auto& dialogs = scriptedDialogs();
    scene().tap(*tray->delete_button());
    frames(2);
    ASSERT_TRUE(dialogs.top());
    EXPECT_EQ(
        dialogs.top()->alert.message, QStringLiteral("Are you sure that you want to delete this item?"));
    dialogs.top()->choose(0);
}

TEST_F(MomentViewer, DeletingAsksFirstAndNoLeavesEverythingAsItWas)
{
    const auto v = open(0, QStringLiteral("momentsGallery"));
    v->requestDelete();
    frames(2);
    EXPECT_TRUE(closes.isEmpty()) << "without the native dialogs nothing happens";

    auto& dialogs = scriptedDialogs();
    v->requestDelete();
    const auto alert = dialogs.top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alert.title, QStringLiteral("Please confirm"));
    ASSERT_EQ(alert->alert.options.size(), 2);
    EXPECT_EQ(alert->alert.options[0].label, QStringLiteral("No"));
    EXPECT_EQ(alert->alert.options[1].label, QStringLiteral("Yes"));
    alert->choose(0);
    frames(20);
    EXPECT_TRUE(closes.isEmpty());
    EXPECT_TRUE(v->parent());
}
