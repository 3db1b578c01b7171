// Dragging a strip with a finger: the trigger distance, easing, locks, anchors, the glide
// after release, and what is left when the owner or the target goes mid-drag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/controllers/ui/DragControl.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;

namespace {

// The divisor of the easing: each frame the strip covers a fifth of the distance still left to the
// finger.
constexpr double kSpeed = 5;

// An empty object whose only use is to be the owner passed to guarded() for the test callbacks.
struct Owner : Object
{
};

class DragControlTest : public testing_support::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        strip = scene().root().addChild(make<Quad>(100, 100));
        // The strip covers x 50 to 150 and y 100 to 200, so the presses at (100, 150) land on its
        // centre.
        strip->setPosition(50, 100);
        anchor = scene().root().addChild(make<Quad>(10, 10));
        // The anchor starts 50 to the left of the strip. Since both take the same steps, the tests
        // can check it as strip x minus 50 at any moment.
        anchor->setPosition(0, 0);
        control = make<DragControl>();
        control->init(strip, kSpeed);
        control->set_anchors({anchor});
        control->onMove = guarded(owner, [this](double mx, double my) { moves.push_back({mx, my}); });
    }

    QPointF at() const { return {strip->x(), strip->y()}; }

    Ref<Owner> owner = make<Owner>();
    Ref<Quad> strip;
    Ref<Quad> anchor;
    Ref<DragControl> control;
    // The arguments of each onMove call, which are the steps taken and not positions; the glide
    // test relies on this.
    std::vector<QPointF> moves;
};

TEST_F(DragControlTest, MovesOnlyPastTheTriggerDistanceAndThenEasesTowardsTheFinger)
{
    scene().press({100, 150});
    scene().move({110, 150});
    scene().stepFrames(3);
    EXPECT_EQ(at(), QPointF(50, 100)) << "exactly the trigger distance moves nothing";
    EXPECT_FALSE(control->dragging());

    scene().move({111, 150});
    scene().stepFrames(1);
    EXPECT_TRUE(control->dragging());
    // Once triggered, the whole 11 counts, not just the 1 beyond the trigger distance. The first
    // frame moves 11 / 5 = 2.2 to x = 52.2, the second (11 - 2.2) / 5 = 1.76 to x = 53.96.
    EXPECT_DOUBLE_EQ(strip->x(), 50 + 11 / kSpeed);
    scene().stepFrames(1);
    EXPECT_DOUBLE_EQ(strip->x(), 50 + 11 / kSpeed + (11 - 11 / kSpeed) / kSpeed);
    EXPECT_DOUBLE_EQ(anchor->x(), strip->x() - 50) << "the anchor takes the same steps";
    scene().release({111, 150});
    EXPECT_FALSE(control->dragging());
}

TEST_F(DragControlTest, ALockedAxisNeitherMovesNorStartsADrag)
{
    control->lockY = true;
    scene().press({100, 150});
    scene().move({100, 250});
    // A pull of 100 along the locked axis is far past the trigger distance, so only the lock can
    // be what prevents the drag.
    scene().stepFrames(3);
    EXPECT_FALSE(control->dragging());
    scene().move({140, 250});
    scene().stepFrames(30);
    // A fifth of the gap closes per frame, so after 30 frames 40 * 0.8^30, about 0.05, is left;
    // hence the tolerance of 0.1.
    EXPECT_NEAR(strip->x(), 90, 0.1);
    EXPECT_EQ(strip->y(), 100);
    scene().release({140, 250});
}

TEST_F(DragControlTest, GlidesAfterReleaseEachStepTheMomentumOfTheLast)
{
    control->set_momentum(0.9);
    scene().drag({100, 150}, {180, 150}, 4);
    const double releasedAt = strip->x();
    const size_t atRelease = moves.size();
    scene().stepFrames(120);

    // Guarantees at least three glide steps, without which the ratio loop below would check
    // nothing.
    ASSERT_GT(moves.size(), atRelease + 2);
    std::vector<double> steps;
    for (size_t i = atRelease; i < moves.size(); ++i)
        steps.push_back(moves[i].x());
    // Starts at index 1, so the ratio between the first two steps after release is not checked. At
    // 0.9 a step of 10 needs 44 more steps to fall below 0.1, well within the 120 frames.
    for (size_t i = 1; i + 1 < steps.size(); ++i)
        EXPECT_NEAR(steps[i + 1], steps[i] * 0.9, 1e-9) << "step " << i;
    EXPECT_LT(std::abs(steps.back()), 0.1) << "the glide ends below 0.1";
    EXPECT_GT(strip->x(), releasedAt);
    EXPECT_DOUBLE_EQ(anchor->x(), strip->x() - 50);

    const double rest = strip->x();
    const size_t calls = moves.size();
    scene().stepFrames(5);
    EXPECT_EQ(strip->x(), rest);
    EXPECT_EQ(moves.size(), calls) << "a finished glide stays silent";
}

TEST_F(DragControlTest, WithoutMomentumTheTargetTakesOneMoreStepAndStops)
{
    scene().press({100, 150});
    for (double x : {120, 140, 160, 180}) {
        scene().move({x, 150});
        scene().stepFrames(1);
    }
    scene().release({180, 150});
    const double releasedAt = strip->x();
    const double lastStep = control->velocity().x();
    // Makes sure there is a step worth measuring. With a fifth of the gap closed per frame, the
    // four moves give steps of 4, 7.2, 9.76 and 11.808.
    ASSERT_GT(lastStep, 0.1);
    scene().stepFrames(1);
    EXPECT_DOUBLE_EQ(strip->x(), releasedAt + lastStep);
    scene().stepFrames(5);
    EXPECT_DOUBLE_EQ(strip->x(), releasedAt + lastStep);
}

TEST_F(DragControlTest, ATapMovesNothingAndReportsOnce)
{
    scene().press({100, 150});
    scene().release({100, 150});
    scene().stepFrames(5);
    EXPECT_EQ(at(), QPointF(50, 100));
    // onMove is called once even though the strip has not moved, so a listener cannot take a call
    // as proof of movement.
    EXPECT_EQ(moves.size(), 1u);
}

TEST_F(DragControlTest, SettingsAreKeptWithinTheirBounds)
{
    control->set_momentum(1.5);
    EXPECT_EQ(control->momentum(), 1);
    control->set_momentum(-1);
    EXPECT_EQ(control->momentum(), 0);
    auto slow = make<DragControl>();
    slow->init(strip, 0.5);
    // Speed has a lower bound of 1, at which one frame closes the whole gap; a smaller divisor
    // would overshoot the finger.
    EXPECT_EQ(slow->speed(), 1);
    EXPECT_FALSE(make<DragControl>()->anchors().has_value());
}

TEST_F(DragControlTest, StopMomentumHaltsADragUntilANewTouch)
{
    scene().press({100, 150});
    scene().move({160, 150});
    scene().stepFrames(2);
    control->stopMomentum();
    const QPointF stopped = at();
    // The same finger keeps moving after the stop. Neither this move nor the release may revive
    // the drag.
    scene().move({220, 150});
    scene().stepFrames(5);
    EXPECT_EQ(at(), stopped);
    scene().release({220, 150});
    scene().stepFrames(3);
    EXPECT_EQ(at(), stopped);
}

TEST_F(DragControlTest, ADisabledControlIgnoresTouches)
{
    int touches = 0;
    // A second init on the same control and target, this time with a callback that hears touches.
    control->init(strip, kSpeed, guarded(owner, [&] { ++touches; }));
    control->disable();
    scene().drag({100, 150}, {180, 150}, 4);
    EXPECT_EQ(at(), QPointF(50, 100));
    EXPECT_EQ(touches, 0);
    control->enable();
    scene().drag({100, 150}, {180, 150}, 4);
    EXPECT_GT(strip->x(), 50);
    EXPECT_EQ(touches, 6) << "began, four moves and the end";
}

TEST_F(DragControlTest, AnOwnerDroppedMidDragLeavesNothingListening)
{
    scene().press({100, 150});
    scene().move({160, 150});
    scene().stepFrames(2);
    control.reset();
    // The position is sampled one frame after the drop, and everything after that must leave it
    // unchanged.
    scene().stepFrames(1);
    const QPointF left = at();
    scene().move({220, 150});
    scene().stepFrames(3);
    scene().release({220, 150});
    scene().stepFrames(3);
    EXPECT_EQ(at(), left);
    // Asks about the whole stage, so this holds only while nothing else in the fixture listens for
    // frames.
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kEnterFrame));
    EXPECT_FALSE(strip->hasEventListener(DisplayObject::kTouch));
}

TEST_F(DragControlTest, ATargetRemovedMidGlideEndsTheControl)
{
    control->set_momentum(0.95);
    scene().drag({100, 150}, {180, 150}, 4);
    // At a momentum of 0.95 the glide would go on for many frames, so an unchanged call count
    // shows that the removal ended it.
    const size_t calls = moves.size();
    strip->removeFromParent();
    scene().stepFrames(5);
    EXPECT_EQ(moves.size(), calls);
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kEnterFrame));
    EXPECT_FALSE(strip->hasEventListener(DisplayObject::kTouch));
}

} // namespace
