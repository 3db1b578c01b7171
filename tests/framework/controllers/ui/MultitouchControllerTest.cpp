// Two fingers on the stage: the pinch ratio and midpoint, the turn of the target, the end of
// a pair, and the switch that silences every controller.
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/controllers/ui/MultitouchController.h"
#include "framework/utils/Trig.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing::ElementsAre;
using testing_support::scene;

namespace {

// Owner handed to guarded() for the callbacks, with no behaviour of its own.
struct Owner : Object
{
};

class MultitouchControllerTest : public testing_support::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        scene().engine().multitouch = true;
        scene().engine().simulateMultitouch = true;
        photo = scene().root().addChild(make<Quad>(200, 200));
        // Centres the 200 by 200 photo on (180, 320), the stage's centre, about which the
        // simulated second finger is mirrored.
        photo->setPosition(80, 220);
        controller = make<MultitouchController>();
        controller->init(photo);
        controller->onScale = guarded(owner, [this](double ratio, QPointF mid) {
            // Both lists grow together, so one index refers to the same sample in each.
            ratios.push_back(ratio);
            midpoints.push_back(mid);
        });
        controller->onRelease = guarded(owner, [this] { ++releases; });
    }
    void TearDown() override
    {
        // The switch is static and outlives the fixture. A test that fails between disableAll and
        // enableAll would otherwise silence the controllers of later tests.
        MultitouchController::enableAll();
        SceneTest::TearDown();
    }

    // Each ratio compares a sample with the one before it, so the product telescopes to last
    // distance over first, whatever the spacing between. With no samples it is 1.
    double product() const
    {
        double p = 1;
        for (double r : ratios)
            p *= r;
        return p;
    }

    Ref<Owner> owner = make<Owner>();
    Ref<Quad> photo;
    Ref<MultitouchController> controller;
    std::vector<double> ratios;
    std::vector<QPointF> midpoints;
    int releases = 0;
};

TEST_F(MultitouchControllerTest, APinchReportsRatiosThatMultiplyToTheWholeChange)
{
    scene().pinch({180, 320}, 100, 200, 1);
    // Fatal, because ratios[1] and midpoints[1] are read below.
    ASSERT_GE(ratios.size(), 2u);
    EXPECT_EQ(ratios.front(), 1) << "the first sample of a pair";
    EXPECT_DOUBLE_EQ(ratios[1], 2);
    EXPECT_EQ(midpoints[1], QPointF(180, 320));
    EXPECT_EQ(releases, 1);

    // Without clearing, the factor 2 of the first pinch would spoil the product, which should be
    // 50 / 200 = 0.25.
    ratios.clear();
    scene().pinch({180, 320}, 200, 50, 5);
    EXPECT_EQ(ratios.front(), 1) << "a new pair starts afresh";
    EXPECT_NEAR(product(), 0.25, 1e-9);
    EXPECT_EQ(photo->rotation(), 0) << "fingers on one line do not turn the photo";
}

TEST_F(MultitouchControllerTest, TwoFingersTurnTheTargetByTheChangeOfTheirBearing)
{
    std::vector<double> turns;
    controller->onRotate = guarded(owner, [&](DisplayObject& target) { turns.push_back(target.rotation()); });
    // The second finger mirrors the first about the stage's centre (180, 320).
    scene().press({280, 320}, Qt::ControlModifier);
    // The callback does run for the first sample, with the rotation still 0: there is no earlier
    // bearing to compare with.
    EXPECT_THAT(turns, ElementsAre(0.0)) << "the first sample does not turn";
    scene().move({180, 420}, Qt::ControlModifier);
    // The fingers go from (280, 320) and (80, 320) to (180, 420) and (180, 220), from a level line
    // to an upright one: a quarter turn.
    EXPECT_NEAR(photo->rotation(), Trig::PI / 2, 1e-9);
    // Across the seam between 180 and -180 degrees the turn is a whole one less, which looks
    // the same.
    scene().move({170, 420}, Qt::ControlModifier);
    const double expected = Trig::PI / 2 + Trig::toRadians(Trig::findAngle({170, 420}, {190, 220}) - 180);
    // std::remainder strips whole turns, so a rotation that is 2 PI off the expected value still
    // compares as 0.
    EXPECT_NEAR(std::remainder(photo->rotation() - expected, 2 * Trig::PI), 0, 1e-9);
    scene().release({170, 420}, Qt::ControlModifier);
    EXPECT_EQ(releases, 1);
}

TEST_F(MultitouchControllerTest, DisableAllSilencesEveryControllerUntilEnableAll)
{
    auto second = make<MultitouchController>();
    second->init(photo);
    int heardBySecond = 0;
    second->onRelease = guarded(owner, [&] { ++heardBySecond; });

    MultitouchController::disableAll();
    scene().pinch({180, 320}, 100, 200, 2);
    EXPECT_TRUE(ratios.empty());
    EXPECT_EQ(heardBySecond, 0);

    // Called while the shared switch is off: enableAll must lift only that switch and keep this
    // controller's own setting.
    second->disable();
    MultitouchController::enableAll();
    EXPECT_FALSE(MultitouchController::all_disabled());
    scene().pinch({180, 320}, 100, 200, 2);
    EXPECT_FALSE(ratios.empty());
    EXPECT_EQ(heardBySecond, 0) << "a controller disabled on its own stays silent";
}

TEST_F(MultitouchControllerTest, AControllerDroppedMidPinchLeavesNothingListening)
{
    // The press already forms a pair, so the controller goes away with a first sample taken and a
    // turn or release still to come.
    scene().press({280, 320}, Qt::ControlModifier);
    controller.reset();
    scene().stepFrames(1);
    scene().move({180, 420}, Qt::ControlModifier);
    scene().release({180, 420}, Qt::ControlModifier);
    EXPECT_EQ(photo->rotation(), 0);
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kTouch));
}

TEST_F(MultitouchControllerTest, ATargetLeavingTheStageStopsItsController)
{
    photo->removeFromParent();
    // Checked without stepping a frame: the listener has to be gone as soon as the photo leaves
    // the stage.
    EXPECT_FALSE(scene().stage().hasEventListener(DisplayObject::kTouch));
    scene().pinch({180, 320}, 100, 200, 2);
    EXPECT_TRUE(ratios.empty());
}

} // namespace
