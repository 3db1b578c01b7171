// The push button: pressed look, release inside and outside, delayed presses, disabling,
// triggered releases and click sounds.
#include <gmock/gmock.h>

#include "ComponentsTestSupport.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/base/Clock.h"

using namespace components_test;
using platform::make;
using platform::Ref;
using testing_support::scene;

namespace {

// Fixture for one button at a time. The release callback leaves a count and the last target here,
// so a test can tell a missing release from a doubled one and see which object was reported.
class Buttons : public ComponentsTest
{
protected:
    // Frame 0 is the normal look and frame 1 the pressed one, so a list with one colour gives a
    // button without a pressed look. The button is 100 by 60 and is placed at (100, 100).
    Ref<OrvelButton> button(std::initializer_list<QColor> frames = {Qt::blue, Qt::red})
    {
        auto b = make<OrvelButton>(framesPack(QStringLiteral("btn"), frames),
            platform::guarded(&owner,
                [this](const platform::Touch& t) {
                    ++releases;
                    // The touch holds its target weakly, and what is kept here is a bare pointer.
                    // The tests compare it with a button they still hold and do not dereference
                    // it.
                    lastTarget = t.target.lock().get();
                }),
            QStringLiteral("btn"));
        b->setPosition(100, 100);
        scene().root().addChild(b);
        scene().stepFrames(1);
        return b;
    }

    // The centre of the button, which covers x from 100 to 200 and y from 100 to 160. The other
    // point is well clear of it.
    const QPointF inside{150, 130};
    const QPointF outside{300, 500};
    framework_test::Owner owner;
    int releases = 0;
    platform::DisplayObject* lastTarget = nullptr;
};

} // namespace

TEST_F(Buttons, APressShowsThePressedFrameAndAReleaseInsideCallsBackWithASound)
{
    auto b = button();
    b->click_sound = QStringLiteral("tap.mp3");
    EXPECT_EQ(b->name, QStringLiteral("test_pool_btn"));
    scene().press(inside);
    EXPECT_EQ(b->currentFrame(), 1);
    scene().release(inside);
    EXPECT_EQ(b->currentFrame(), 0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(lastTarget, b.get());
    // The button is given a bare file name, and the sound is recorded under its full resource
    // path.
    EXPECT_EQ(sounds, QStringList{QStringLiteral("qrc:/lib/mp3/tap.mp3")});
}

TEST_F(Buttons, AFingerThatSlidesOffReleasesNothingAndSlidingBackOnReleasesAgain)
{
    auto b = button();
    scene().press(inside);
    scene().move(outside);
    // The pressed look goes as soon as the finger leaves the button, before any release.
    EXPECT_EQ(b->currentFrame(), 0);
    scene().release(outside);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(sounds.isEmpty());

    // The shared list is set for the second press. With a single entry the pick has one possible
    // result, so the sound can be checked exactly.
    OrvelButton::clickSounds = {QStringLiteral("a.mp3")};
    scene().press(inside);
    scene().move(outside);
    scene().move(inside);
    EXPECT_EQ(b->currentFrame(), 1);
    scene().release(inside);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(sounds, QStringList{QStringLiteral("qrc:/lib/mp3/a.mp3")})
        << "without its own sound a button picks one of the shared ones";
    // The list is static and would otherwise carry over into later tests, where buttons without a
    // sound of their own would start to play one.
    OrvelButton::clickSounds.clear();
}

TEST_F(Buttons, AOneFrameButtonLooksTheSameButStillReleases)
{
    auto b = button({Qt::blue});
    scene().press(inside);
    EXPECT_EQ(b->currentFrame(), 0);
    scene().release(inside);
    EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, ADelayedPressShowsOnlyAfterItsDelayAndAQuickTapStillReleases)
{
    auto b = button();
    // Set before the press, since it decides whether the pressed frame appears at once or waits
    // for the timer.
    b->delayOnState = true;
    scene().press(inside);
    EXPECT_EQ(b->currentFrame(), 0);
    scene().advance(100);
    // This release comes before the pressed frame has appeared. It has to call back all the same
    // and also cancel the pending look, otherwise the timer would leave the button looking pressed
    // with no finger on it.
    scene().release(inside);
    EXPECT_EQ(releases, 1);
    scene().advance(100);
    EXPECT_EQ(b->currentFrame(), 0) << "the timer finds no pending press";

    scene().press(inside);
    // Held for the whole delay, the press does show, and the release then takes the normal path
    // back to frame 0.
    scene().advance(OrvelButton::kDelayedPressMs);
    EXPECT_EQ(b->currentFrame(), 1);
    scene().release(inside);
    EXPECT_EQ(b->currentFrame(), 0);
    EXPECT_EQ(releases, 2);
}

TEST_F(Buttons, EnablingAlwaysBringsTheButtonBackToFullOpacity)
{
    struct Case
    {
        double alpha;
        bool fade;
        double ownerAlpha; // set by the owner while disabled, or -1
        double disabledAlpha;
    };
    // The first case is changed by the owner while disabled, the second keeps its own 0.5 because
    // no fade was asked for, and the third is faded to 0.25 by disable(true). Enabling ends at 1
    // in all three, so the second does not go back to the 0.5 it had before.
    const Case cases[] = {{1, false, 0.25, 0.25}, {0.5, false, -1, 0.5}, {1, true, -1, 0.25}};
    for (const auto& c : cases) {
        auto b = button();
        b->setAlpha(c.alpha);
        int disables = 0;
        b->onDisable = platform::guarded(&owner, [&disables] { ++disables; });
        b->disable(c.fade);
        // The repeated call must neither run onDisable again nor change the opacity further.
        b->disable(c.fade);
        if (c.ownerAlpha >= 0)
            b->setAlpha(c.ownerAlpha);
        EXPECT_DOUBLE_EQ(b->alpha(), c.disabledAlpha);
        EXPECT_EQ(disables, 1) << "disabling twice is disabling once";
        b->enable();
        EXPECT_DOUBLE_EQ(b->alpha(), 1) << c.alpha << " " << c.fade;
        EXPECT_FALSE(b->isDisabled());
    }
}

TEST_F(Buttons, ADisabledButtonIgnoresEveryTouchAndEveryTrigger)
{
    auto b = button();
    int touches = 0;
    b->onTouch = platform::guarded(&owner, [&touches] { ++touches; });
    b->disable();
    scene().tap(inside);
    // A trigger from code has to respect the disabled state just as a finger does.
    b->triggerTouch();
    EXPECT_EQ(b->currentFrame(), 0);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(touches, 0);

    b->enable();
    scene().tap(inside);
    EXPECT_EQ(releases, 1);
    // A lower bound, because onTouch may also hear of other phases of the tap.
    EXPECT_GE(touches, 2) << "began and ended both reach onTouch";
}

TEST_F(Buttons, ATriggeredTouchReleasesWithTheButtonAsTargetAndNoSound)
{
    auto b = button();
    b->click_sound = QStringLiteral("tap.mp3");
    // The trigger runs the same release callback as a tap but skips the sound, even though the
    // button has one set.
    b->triggerTouch();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(lastTarget, b.get());
    EXPECT_EQ(b->currentFrame(), 0);
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(Buttons, AReleaseHandlerMayRemoveTheButton)
{
    // Built by hand because its callback empties the stage, so the button is removed in the middle
    // of handling its own release.
    auto b = make<OrvelButton>(framesPack(QStringLiteral("btn"), {Qt::blue, Qt::red}),
        platform::guarded(&owner, [] { scene().root().removeChildren(); }), QStringLiteral("btn"));
    b->setPosition(100, 100);
    b->click_sound = QStringLiteral("tap.mp3");
    scene().root().addChild(b);
    platform::Weak<OrvelButton> weak = b;
    // With the test's own reference gone, the stage keeps the button alive, and the weak pointer
    // can show whether the removal really freed it.
    b.reset();
    scene().stepFrames(1);
    scene().tap(inside);
    scene().stepFrames(1);
    EXPECT_TRUE(weak.expired());
    // The click is still heard although the handler took the button away.
    EXPECT_EQ(sounds.size(), 1);
}

TEST_F(Buttons, ShiftingThePivotKeepsTheButtonInPlace)
{
    auto b = button();
    const QRectF before = b->bounds(&scene().root());
    b->shiftPivot(50, 30);
    EXPECT_EQ(b->bounds(&scene().root()), before);
    // The pivot moves by (50, 30) and the position with it, from (100, 100) to (150, 130). The two
    // cancel out, which is why the bounds stay the same.
    EXPECT_EQ(b->getPoint(), QPointF(150, 130));
    b->setScale(2);
    // The source size follows the scale: 100 by 60 at scale 2 is 200 by 120.
    EXPECT_EQ(b->source_width(), 200);
    EXPECT_EQ(b->source_height(), 120);
}
