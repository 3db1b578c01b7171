// The loading icon: presets from its entry, the wipe of its two outer halves and the turn
// of its inner arcs, and the ring texture shared while any icon of a size is shown.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "ComponentsTestSupport.h"
#include "framework/display/components/LoadingIcon.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace components_test;
using platform::make;
using platform::Ref;
using testing_support::scene;

namespace {

// Fixture for icons made straight from a small manifest rather than through the component factory.
// The helpers put an icon on the stage and reach into its tree, so that tests can watch the two
// outer halves separately.
class Spinners : public ComponentsTest
{
protected:
    void SetUp() override
    {
        ComponentsTest::SetUp();
        // Entry 0 gives no presets, so an icon of id 0 runs on the defaults. Entry 1 sets a speed
        // that does not divide 720 evenly, and a thickness of 0, which has to count as missing.
        manifest = json(R"({"components": {"loading_icon": [
            {"id": 0, "component": "com.norvane.display.component.LoadingIcon"},
            {"id": 1, "component": "com.norvane.display.component.LoadingIcon", "speed": 7,
             "base_radius": 40, "thickness": 0, "color": "0x6950A1"}]}})");
    }

    // Adding the icon to the root is what puts it on stage and into countOnStage(). A test that
    // needs an icon off stage makes it directly instead.
    Ref<LoadingIcon> show(int id, double scale = 1)
    {
        auto icon = make<LoadingIcon>(id, scale);
        icon->setPosition(180, 320);
        scene().root().addChild(icon);
        return icon;
    }

    // The outer segment of the right half (1) or the left half (2).
    static const platform::DisplayObject& segment(const LoadingIcon& icon, int half)
    {
        // The path is icon, canvas, half, segment: the canvas is the icon's first child and holds
        // the right half at index 0 and the left at index 1, hence half - 1. The returned
        // reference points into the icon's own tree, so the icon has to outlive it.
        const auto canvas = std::dynamic_pointer_cast<platform::Container>(icon.childAt(0));
        const auto side = std::dynamic_pointer_cast<platform::Container>(canvas->childAt(half - 1));
        return *side->childAt(0);
    }
    static double degrees(double radians) { return radians * 180 / std::numbers::pi; }
};

} // namespace

TEST_F(Spinners, PresetsComeFromTheEntryAndDefaultsStandInForMissingOnes)
{
    // The capture has to exist before the icon is made, because the message is written while the
    // presets load in the constructor.
    platform::TraceCapture trace;
    // No entry has id 5, so the values below are the built-in defaults.
    auto plain = make<LoadingIcon>(5);
    EXPECT_TRUE(trace.contains(QStringLiteral(
        "com.norvane.display.component.LoadingIcon :: Error loaded presets. Check manifest.")));
    EXPECT_EQ(plain->base_radius(), 25);
    EXPECT_EQ(plain->thickness(), 5);
    EXPECT_EQ(plain->speed(), 5);
    EXPECT_EQ(plain->color(), 0xFFFFFFu);

    auto styled = make<LoadingIcon>(1);
    EXPECT_EQ(styled->base_radius(), 40);
    EXPECT_EQ(styled->thickness(), 5) << "0 keeps the default";
    EXPECT_EQ(styled->color(), 0x6950A1u);
}

TEST_F(Spinners, TheOuterHalvesTakeTurnsAndTheCycleLasts720OverSpeedFrames)
{
    auto icon = show(0);
    // Which half turned on each of the 144 frames of one cycle at speed 5.
    std::vector<int> turned;
    for (int frame = 0; frame < 144; ++frame) {
        // The rotation is read before the step and compared after it. A 2 in the list therefore
        // means that the right half stood still on that frame.
        const double before1 = segment(*icon, 1).rotation();
        scene().stepFrames(1);
        turned.push_back(segment(*icon, 1).rotation() != before1 ? 1 : 2);
    }
    for (int frame = 0; frame < 144; ++frame) {
        // The 144 frames (720 / 5) fall into four runs of 36, and 36 steps of 5 make 180, half a
        // turn. The right half has frames 0-35 and 72-107, the left half the other two runs.
        const int expected = (frame < 36 || (frame >= 72 && frame < 108)) ? 1 : 2;
        EXPECT_EQ(turned[frame], expected) << frame;
    }
    EXPECT_EQ(icon->frameCounter(), 0) << "back at 0 after 144 frames";
}

TEST_F(Spinners, AtSpeed7TheCounterWrapsAtTheFirstWholeCountNotBelow720Over7)
{
    auto icon = show(1);
    // 720 / 7 is about 102.86, so a count of 102 is still inside the cycle, and the 103rd frame
    // takes the counter back to 0.
    scene().stepFrames(102);
    EXPECT_EQ(icon->frameCounter(), 102);
    scene().stepFrames(1);
    EXPECT_EQ(icon->frameCounter(), 0);
}

TEST_F(Spinners, TheRingStaysWhileAnyIconOfItsSizeIsShownAndComesBackForTheNext)
{
    auto first = show(0);
    auto second = show(0);
    // The name is kept in a copy because the pack is looked up again after the icon that gave it
    // has left the stage.
    const QString pack = first->ringPackName();
    EXPECT_EQ(pack, QStringLiteral("asset_1"));
    EXPECT_EQ(LoadingIcon::countOnStage(), 2);
    scene().root().removeChild(first);
    EXPECT_TRUE(TexturePack::getTexturePack(QStringLiteral("LoadingIcon"), pack));
    scene().root().removeChild(second);
    // The ring is shared by size, so the first removal above had to leave it alone. It goes with
    // the last icon shown.
    EXPECT_FALSE(TexturePack::getTexturePack(QStringLiteral("LoadingIcon"), pack));
    EXPECT_EQ(LoadingIcon::countOnStage(), 0);

    // The pack is gone by now, so this icon has to bring a ring back under the same name.
    auto third = show(0);
    EXPECT_TRUE(TexturePack::getTexturePack(QStringLiteral("LoadingIcon"), pack));
    EXPECT_TRUE(segment(*third, 1).drawnTexture());
    scene().root().removeChild(third);
}

TEST_F(Spinners, AnIconMadeWhileAnotherShowsFindsItsRingAfterThatOneLeaves)
{
    auto shown = show(0);
    // This icon is made while the ring exists but is not on stage, so it does not keep the ring
    // alive. Removing the other one frees the ring, and going on stage has to supply a new one.
    auto waiting = make<LoadingIcon>(0);
    scene().root().removeChild(shown);
    scene().root().addChild(waiting);
    scene().stepFrames(1);
    EXPECT_TRUE(segment(*waiting, 1).drawnTexture());
    EXPECT_NE(segment(*waiting, 1).drawnTexture()->width(), 0);
    scene().root().removeChild(waiting);
}

TEST_F(Spinners, TwiceTheScaleMakesTwiceTheRingAndMasks)
{
    auto small = show(0);
    auto large = show(0, 2);
    EXPECT_EQ(large->ringPackName(), QStringLiteral("asset_2"));
    EXPECT_NEAR(large->width(), 2 * small->width(), 2);
    const auto canvas = std::dynamic_pointer_cast<platform::Container>(large->childAt(0));
    // The radius of 25 at scale 2 is 50, so the right half is masked to x from 0 to 50 and the
    // left to x from -50 to 0, both over y from -50 to 50. The icon's origin is thus the centre of
    // its ring.
    EXPECT_EQ(*canvas->childAt(0)->mask(), QRectF(0, -50, 50, 100));
    EXPECT_EQ(*canvas->childAt(1)->mask(), QRectF(-50, -50, 50, 100));
    scene().root().removeChildren();
}

TEST_F(Spinners, TheWholeRingShowsBeforeItStartsToWipe)
{
    // Replaced before the icon is made, so that id 0 now has a ring colour that stands out from
    // the white backdrop.
    manifest = json(R"({"components": {"loading_icon": [{"id": 0, "base_radius": 25, "thickness": 5,
        "color": "0x6950A1"}]}})");
    auto backdrop = scene().root().addChild(make<platform::Quad>(360, 640, 0xFFFFFF));
    auto icon = show(0, 4);
    scene().stepFrames(1);
    scene().saveScreenshot(QStringLiteral("loading-icon"));
    // Points in the middle of the ring's band: right, bottom, left, and just left of the top.
    const double r = 4 * 22.5;
    for (const QPointF at : {QPointF(r, 0), QPointF(0, r), QPointF(-r, 0), QPointF(-8, -r)})
        EXPECT_LT(
            textures_test::colourDistance(textures_test::stagePixel(icon->localToGlobal(at)), 0x6950A1), 60)
            << at.x() << "," << at.y();
    EXPECT_GT(
        textures_test::colourDistance(textures_test::stagePixel(icon->localToGlobal({})), 0x6950A1), 200)
        << "the middle stays empty";
    scene().root().removeChildren();
}
