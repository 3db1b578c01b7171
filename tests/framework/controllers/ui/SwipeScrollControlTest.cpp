// Scrolling and swiping content with a finger: momentum and its end, the elastic edges, the
// horizontal swipe and its spring-back, the scroll head, and switching every control off and
// on at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/settings/ColorPreset.h"
#include "platform/base/Trace.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing::ElementsAre;
using testing_support::scene;
using testing_support::TestScene;

namespace {

const QRectF kViewPort(0, 0, TestScene::kWidth, TestScene::kHeight);

struct Owner : Object
{
};

class SwipeScrollControlTest : public testing_support::SceneTest
{
protected:
    void TearDown() override
    {
        // Defaults and log hook are static. Left in place, they would give the controls of the
        // next test a scroll head or call a hook whose captured locals are gone.
        SwipeScrollControl::setDefaults({});
        SwipeScrollControl::log_hook.reset();
        SceneTest::TearDown();
    }

    // Content of the given height in a container on the root, with a control on it.
    Ref<SwipeScrollControl> control(double height, double sensitivity = 1,
        const QString& type = SwipeScrollControl::SWIPE_SCROLL_CONTROL_TYPE)
    {
        // The content joins the root before init is called, since a target off the stage is
        // registered but never listens for touches.
        auto content = scene().root().addChild(make<Container>());
        content->addChild(make<Quad>(TestScene::kWidth, height));
        // The 10 is the dead zone: the table of gestures below shows a move of 10 doing nothing
        // and one of 11 starting a gesture.
        auto c = make<SwipeScrollControl>(sensitivity, 10, type);
        c->init(content, kViewPort);
        c->onSwipe = guarded(owner, [this](int dir) { swipes.push_back(dir); });
        c->onScrollRelease = guarded(owner, [this] { ++scrollReleases; });
        c->onSwipeRelease = guarded(owner, [this] { ++swipeReleases; });
        return c;
    }

    // A finger put down, moved by each step in turn (one frame each) and held there.
    void pressAndMove(QPointF from, std::initializer_list<QPointF> steps)
    {
        scene().press(from);
        // A frame for the press alone, so the first step is seen as a movement of its own.
        scene().stepFrames(1);
        QPointF at = from;
        for (QPointF step : steps) {
            // Steps are offsets from the previous point, not stage positions.
            at += step;
            scene().move(at);
            scene().stepFrames(1);
        }
        // Kept for release(), which has to lift the finger where it was last held.
        finger = at;
    }
    void release() { scene().release(finger); }

    Ref<Owner> owner = make<Owner>();
    QPointF finger;
    std::vector<int> swipes;
    int scrollReleases = 0;
    int swipeReleases = 0;
};

TEST_F(SwipeScrollControlTest, AFlickScrollsOnAndComesToRest)
{
    // Tall enough that the flick dies out long before the end of the content, so no elastic edge
    // takes part.
    auto c = control(20000);
    pressAndMove({180, 500}, {{0, -60}, {0, -60}, {0, -60}});
    EXPECT_TRUE(c->scrolling());
    const double releasedAt = c->target()->y();
    release();
    EXPECT_EQ(scrollReleases, 1);

    scene().stepFrames(10);
    const double gliding = c->target()->y();
    EXPECT_LT(gliding, releasedAt - 300) << "momentum carries the content on";
    // The 300 frames let the momentum die out completely; the position is then compared exactly.
    scene().stepFrames(300);
    EXPECT_FALSE(c->triggered()) << "the gesture ends once the momentum has died";
    const double rest = c->target()->y();
    EXPECT_LT(rest, gliding);
    scene().stepFrames(5);
    EXPECT_EQ(c->target()->y(), rest);
}

TEST_F(SwipeScrollControlTest, ASecondFingerOnAnotherObjectKeepsTheFlicksMomentum)
{
    // The stage hears the change of both fingers once for each object they touch.
    scene().engine().simulateMultitouch = true;
    auto c = control(20000);
    // Added last and so on top, across the bottom 100. The press at y = 100 is mirrored to y =
    // 540, which puts the second finger on this quad and not on the content.
    scene().root().addChild(make<Quad>(TestScene::kWidth, 100))->setY(TestScene::kHeight - 100);
    scene().press({180, 100}, Qt::ControlModifier);
    scene().stepFrames(1);
    for (double y : {80, 60, 40}) {
        scene().move({180, y}, Qt::ControlModifier);
        scene().stepFrames(1);
    }
    const double releasedAt = c->target()->y();
    scene().release({180, 40}, Qt::ControlModifier);
    scene().stepFrames(10);
    // The finger itself travelled only 60, so more than 100 after the release has to come from
    // momentum.
    EXPECT_LT(c->target()->y(), releasedAt - 100);
}

TEST_F(SwipeScrollControlTest, TheDeadZoneAndTheTypeDecideTheGesture)
{
    using C = SwipeScrollControl;
    enum Expect
    {
        None,
        Scroll,
        Swipe
    };
    // The first two rows sit exactly on the dead zone. A diagonal of 11 by 11 goes to the swipe,
    // and the scroll-only type still scrolls when the sideways move is the larger one.
    const struct
    {
        QString type;
        QPointF move;
        Expect expect;
    } cases[] = {
        {C::SWIPE_SCROLL_CONTROL_TYPE, {10, 0}, None},
        {C::SWIPE_SCROLL_CONTROL_TYPE, {0, -10}, None},
        {C::SWIPE_SCROLL_CONTROL_TYPE, {-11, 0}, Swipe},
        {C::SWIPE_SCROLL_CONTROL_TYPE, {0, -11}, Scroll},
        {C::SWIPE_SCROLL_CONTROL_TYPE, {-11, -11}, Swipe},
        {C::SCROLL_CONTROL_TYPE, {-40, 0}, None},
        {C::SCROLL_CONTROL_TYPE, {-40, -11}, Scroll},
        {C::SWIPE_CONTROL_TYPE, {0, -40}, None},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.type << " " << row.move.x() << "," << row.move.y());
        auto c = control(2000, 1, row.type);
        pressAndMove({180, 300}, {row.move});
        EXPECT_EQ(c->scrolling(), row.expect == Scroll);
        EXPECT_EQ(c->swiping(), row.expect == Swipe);
        release();
        // Each row needs a fresh start: the control is ended first, then the scene is reset for
        // the next one.
        c->kill();
        scene().reset();
    }
}

TEST_F(SwipeScrollControlTest, ContentPulledPastTheTopStretchesAndReturns)
{
    constexpr double s = 0.5, pull = 240;
    auto c = control(2000, s);
    pressAndMove({180, 100}, {{0, pull / 2}, {0, pull / 2}});
    scene().stepFrames(60);
    // The band settles at s / (1 + s) of the pull: 0.5 / 1.5 * 240 = 80. Sixty frames let it get
    // within the tolerance.
    EXPECT_NEAR(c->target()->y(), s / (1 + s) * pull, 0.01) << "the rubber band holds";

    release();
    double last = c->target()->y();
    int frames = 0;
    // The frame limit keeps the loop finite should the content never reach the top.
    while (c->target()->y() > 0 && frames < 60) {
        scene().stepFrames(1);
        ++frames;
        // No frame may move the content away from the top again, which rules out a bounce on the
        // way back.
        EXPECT_LE(c->target()->y(), last) << "frame " << frames;
        last = c->target()->y();
    }
    // Exact, not near: the return has to finish on 0 itself.
    EXPECT_EQ(c->target()->y(), 0);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 30);
}

TEST_F(SwipeScrollControlTest, TheEndKeepsTheFooterFree)
{
    auto c = control(2000);
    c->footer_padding = 100;
    // Starts just short of the end so that two moves of 100 overshoot it. With a viewport 640 high
    // the content rests at 640 - 100 - 2000 = -1460; without the padding it would rest at -1360.
    c->target()->setY(-1400);
    pressAndMove({180, 500}, {{0, -100}, {0, -100}});
    release();
    scene().stepFrames(60);
    EXPECT_NEAR(c->target()->y(), kViewPort.bottom() - 100 - 2000, 0.01);
}

TEST_F(SwipeScrollControlTest, ShortContentOnlyPullsDownAndSpringsBack)
{
    auto c = control(300);
    pressAndMove({180, 200}, {{0, -50}, {0, -50}});
    // Content shorter than the viewport has nothing to show below, so an upward pull does not even
    // stretch it.
    EXPECT_EQ(c->target()->y(), 0);
    release();
    pressAndMove({180, 200}, {{0, 50}, {0, 50}});
    // The default sensitivity of 1 gives 1 / (1 + 1) of the pull of 100. The tolerance is wide
    // because the band has had only the frames of the moves to settle.
    EXPECT_NEAR(c->target()->y(), 50, 1) << "held at half the pull, as at any edge";
    release();
    scene().stepFrames(40);
    EXPECT_EQ(c->target()->y(), 0);
}

TEST_F(SwipeScrollControlTest, AFlickSwipesOnceOnTheFirstFrameAndTheContentSpringsBack)
{
    auto c = control(2000);
    pressAndMove({180, 300}, {{-40, 0}, {-40, 0}, {-40, 0}});
    EXPECT_EQ(c->target()->x(), -120) << "a swipe follows the finger";
    release();
    EXPECT_EQ(swipeReleases, 1);
    // The release is reported at once, but the swipe itself only on the next frame, so the two
    // callbacks must not be expected together.
    EXPECT_TRUE(swipes.empty());
    scene().stepFrames(1);
    EXPECT_THAT(swipes, ElementsAre(-1));
    scene().stepFrames(40);
    // Still a single entry: the frames spent springing back to x = 0 report no second swipe.
    EXPECT_THAT(swipes, ElementsAre(-1));
    EXPECT_EQ(c->target()->x(), 0);
}

TEST_F(SwipeScrollControlTest, ASlowDragSwipesOnlyPastHalfTheContentsWidth)
{
    auto c = control(2000);
    // Both drags go at 2 per step, too slow for a flick, so distance alone decides. This one
    // covers 60; the next covers 200, past half of the 360 width, which is 180.
    scene().drag({300, 300}, {240, 300}, 30);
    scene().stepFrames(40);
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(c->target()->x(), 0);

    scene().drag({300, 300}, {100, 300}, 100);
    scene().stepFrames(40);
    EXPECT_THAT(swipes, ElementsAre(-1));
    EXPECT_EQ(c->target()->x(), 0);
}

TEST_F(SwipeScrollControlTest, ATouchOutsideTheTapAreaMovesNothing)
{
    auto c = control(2000);
    c->tap_area = QRectF(0, 0, TestScene::kWidth, 100);
    scene().drag({180, 400}, {180, 200}, 5);
    scene().stepFrames(10);
    EXPECT_EQ(c->target()->y(), 0);
    // Starts at y = 90, inside the area, and leaves it by no means; 70 upwards is well past the
    // dead zone.
    scene().drag({180, 90}, {180, 20}, 5);
    EXPECT_LT(c->target()->y(), 0);
}

TEST_F(SwipeScrollControlTest, DisableAllSparesTheIgnoredAndEnableAllWakesEveryControl)
{
    QStringList lines;
    SwipeScrollControl::log_hook = guarded(owner, [&](const QString& line) { lines << line; });
    auto a = control(2000);
    auto b = control(2000);
    // The list names the controls to spare, so only one is counted as disabled in the log line.
    SwipeScrollControl::disableAll({b});
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(b->enabled());

    b->disable();
    // Also wakes b, which was disabled on its own. MultitouchController::enableAll behaves
    // differently and leaves such a controller silent.
    SwipeScrollControl::enableAll();
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
    EXPECT_THAT(lines, ElementsAre("1 controls disabled", "2 controls enabled"));
}

TEST_F(SwipeScrollControlTest, ADisabledControlFreezesItsContentWithoutSpringingBack)
{
    auto c = control(2000);
    pressAndMove({300, 300}, {{-50, 0}, {-50, 0}});
    const double held = c->target()->x();
    ASSERT_LT(held, 0);
    SwipeScrollControl::disableAll();
    // Lifting the finger while disabled must neither report a swipe nor start the spring, so the
    // content stays where it was held.
    release();
    scene().stepFrames(30);
    EXPECT_EQ(c->target()->x(), held);
    EXPECT_TRUE(swipes.empty());

    SwipeScrollControl::enableAll();
    // A vertical drag after re-enabling shows that the interrupted swipe does not block a new
    // gesture.
    scene().drag({300, 300}, {300, 100}, 5);
    EXPECT_LT(c->target()->y(), 0);
}

TEST_F(SwipeScrollControlTest, ControlsAreFoundByAnyDescendantOfTheirContent)
{
    auto c = control(2000);
    auto other = control(2000);
    // The cast is valid because control() builds its target as a Container.
    auto content = std::static_pointer_cast<Container>(c->target());
    // A grandchild of the content, so the lookup has to climb more than one parent.
    auto item = content->addChild(make<Container>())->addChild(make<Quad>(10, 10));
    auto found = SwipeScrollControl::getControls(item.get());
    ASSERT_TRUE(found.has_value());
    EXPECT_THAT(*found, ElementsAre(c));
    // Without an argument all registered controls come back, here in the order they were created.
    EXPECT_THAT(*SwipeScrollControl::getControls(), ElementsAre(c, other));
    auto loose = scene().root().addChild(make<Quad>(10, 10));
    EXPECT_FALSE(SwipeScrollControl::getControls(loose.get()).has_value());
}

TEST_F(SwipeScrollControlTest, ATargetOffTheStageIsRegisteredButInert)
{
    TraceCapture trace;
    // Quiet only around init, whose error is expected; the capture still receives the message.
    setTraceQuiet(true);
    auto content = make<Container>();
    content->addChild(make<Quad>(360, 2000));
    auto c = make<SwipeScrollControl>();
    c->init(content, kViewPort);
    setTraceQuiet(false);
    EXPECT_TRUE(trace.contains(
        "Tesslow - SwipeScrollControl :: Error. The target must be on the stage before calling to init"));
    EXPECT_TRUE(c->enabled());
    EXPECT_THAT(*SwipeScrollControl::getControls(), ElementsAre(c));
    // Registered and enabled, yet without a stage listener, so touches cannot reach it.
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kTouch));
}

TEST_F(SwipeScrollControlTest, TheScrollHeadShowsWhileScrollingShrinksAtAnEdgeAndFades)
{
    constexpr int w = 5;
    // Set before the control is built, so that it gets a head; TearDown clears them again.
    SwipeScrollControl::setDefaults({{"scroll_head_width", w},
        {"scroll_head_color", double(ColorPreset::SCROLLBAR_COLOR)}, {"scroll_head_position", 1}});
    auto c = control(10000);
    auto head = std::dynamic_pointer_cast<Quad>(c->scrollHead());
    ASSERT_TRUE(head);
    // The head is the content's next sibling, directly above it, and not its child, so it does not
    // scroll along.
    EXPECT_EQ(scene().root().childIndex(head.get()), scene().root().childIndex(c->target().get()) + 1);
    EXPECT_EQ(head->color(), ColorPreset::SCROLLBAR_COLOR);
    EXPECT_FALSE(head->visible());
    EXPECT_FALSE(head->touchable());

    pressAndMove({180, 500}, {{0, -40}, {0, -40}, {0, -40}});
    EXPECT_TRUE(head->visible());
    // Opacity grows by 0.1 for each frame of scrolling.
    EXPECT_NEAR(head->alpha(), 0.3, 1e-9) << "three frames of scrolling";
    const double H = kViewPort.height();
    // With H = 640 the track is 630 long and the head floor(630 / 10000 * 630) = 39 high.
    EXPECT_EQ(head->size().height(), std::floor((H - 2 * w) / 10000 * (H - 2 * w)));
    // For a width of 360 this is 350, leaving the head's own width of 5 and a margin of 5 to the
    // right.
    EXPECT_EQ(head->x(), std::floor(w + (kViewPort.width() - 3 * w)));
    const double p = -c->target()->y() / (10000 - H);
    // p is the scrolled share, 0 at the top and 1 at the end. The head then runs from y = 5 to 5 +
    // 586 = 591, where its lower edge is at 630.
    EXPECT_NEAR(head->y(), w + p * (H - 3 * w - head->size().height()), 1e-9);
    release();
    // Long enough for the momentum to end first and the fade to follow.
    scene().stepFrames(600);
    EXPECT_FALSE(head->visible()) << "the head fades once the scroll has ended";

    // Puts the content back at the top directly, so the next pull stretches the edge at once.
    c->target()->setY(0);
    const double full = head->size().height();
    pressAndMove({180, 100}, {{0, 100}, {0, 100}});
    EXPECT_LT(head->size().height(), full) << "pulled past the top, the head shrinks";
    release();
}

TEST_F(SwipeScrollControlTest, AnOwnerDroppedMidScrollLeavesNothingListening)
{
    auto c = control(10000);
    // Holds the content separately, so its position can still be read once the control is gone.
    auto content = c->target();
    pressAndMove({180, 500}, {{0, -40}, {0, -40}});
    c.reset();
    scene().stepFrames(1);
    const double left = content->y();
    scene().move({180, 300});
    scene().stepFrames(3);
    scene().release({180, 300});
    scene().stepFrames(3);
    EXPECT_EQ(content->y(), left);
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kTouch));
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kEnterFrame));
    // The registry must not keep a control alive: dropping the last outside reference also removes
    // its entry.
    EXPECT_FALSE(SwipeScrollControl::getControls().has_value());
}

TEST_F(SwipeScrollControlTest, ContentLeavingTheStageEndsItsControlAndLeavesTheHead)
{
    SwipeScrollControl::setDefaults({{"scroll_head_width", 4}});
    auto c = control(10000);
    pressAndMove({180, 500}, {{0, -40}, {0, -40}});
    c->target()->removeFromParent();
    // No frame is stepped after the removal, so the control has to unregister and stop listening
    // at once.
    EXPECT_FALSE(SwipeScrollControl::getControls().has_value());
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kTouch));
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kEnterFrame));
    // The head belongs to the root and not to the content, so it stays behind when the content
    // leaves.
    EXPECT_TRUE(scene().root().contains(c->scrollHead().get()));
    release();
}

} // namespace
