// The toggle switch: parts drawn from its entry, taps that flip it, the knob that jumps or
// slides, and a switch for an id that no entry has.
#include <gmock/gmock.h>

#include "ComponentsTestSupport.h"
#include "framework/display/components/ToggleSwitch.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"

using namespace components_test;
using platform::make;
using platform::Ref;
using testing_support::scene;

namespace {

// Fixture with one jumping switch, one sliding switch and one whose art has no label. The callback
// appends every value it is given, so the list shows both how often a switch called back and with
// what.
class Switches : public ComponentsTest
{
protected:
    void SetUp() override
    {
        ComponentsTest::SetUp();
        // The second frame adds the green track over the grey one, so frame 1 of the background is
        // the look for true.
        addSymbol("t_switch_track",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" data-frame-count="2">
            <rect width="200" height="100" rx="50" fill="#E4E2EA"/>
            <rect width="200" height="100" rx="50" fill="#49B969" data-frames="2"/></svg>)svg");
        addSymbol("t_switch_knob", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80">
            <circle cx="40" cy="40" r="40" fill="#fff"/></svg>)svg");
        // The two frames of this symbol give the knob's resting places: x is 10 for false and 110
        // for true, with y at 10 in both.
        addSymbol("t_switch",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 700 100" data-frame-count="2">
            <use id="track" data-symbol="t_switch_track"/>
            <use id="knob" data-symbol="t_switch_knob" transform="translate(10,10)" data-transform-2="translate(110,10)"/>
            <rect id="label" x="240" y="20" width="400" height="60" data-text="Sound" font-size="40"/></svg>)svg");
        addSymbol("t_switch_bare",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" data-frame-count="2">
            <use id="track" data-symbol="t_switch_track"/>
            <use id="knob" data-symbol="t_switch_knob" transform="translate(10,10)" data-transform-2="translate(110,10)"/></svg>)svg");
        // Entries 0 and 1 share their art and differ in the animated flag. Entry 2 names a label
        // field that its art does not contain, which must not stop the switch from being built.
        manifest = json(R"({"components": {"toggle_switch": [
            {"id": 0, "asset": "t_switch", "background_movieclip": "track", "control_movieclip": "knob",
             "label_textfield": "label"},
            {"id": 1, "asset": "t_switch", "background_movieclip": "track", "control_movieclip": "knob",
             "label_textfield": "label", "animated": true},
            {"id": 2, "asset": "t_switch_bare", "background_movieclip": "track", "control_movieclip": "knob",
             "label_textfield": "label"}]}})");
    }

    // An empty label leaves the text to the art. An id without an entry still gives an object that
    // is added to the stage, so its reaction to taps can be tested.
    Ref<ToggleSwitch> toggle(int id, bool value, const QString& label = {})
    {
        auto s = make<ToggleSwitch>(id, value,
            platform::guarded(&owner, [this](ToggleSwitch& t) { calls.push_back(t.current_value()); }),
            label);
        // The art is 700 wide, so at 0.4 it takes 280 pixels and, starting at x = 20, ends at 300.
        s->setScale(0.4);
        s->setPosition(20, 100);
        scene().root().addChild(s);
        scene().stepFrames(1);
        return s;
    }
    // The middle of the 200 by 100 track in the switch's own units. With the scale and position
    // used here that is the stage point (60, 120).
    void tapTrack(const ToggleSwitch& s) { scene().tap(s.localToGlobal(QPointF(100, 50))); }

    framework_test::ManualClock clock;
    framework_test::Owner owner;
    std::vector<bool> calls;
};

} // namespace

TEST_F(Switches, ATapJumpsTheKnobAndTheFramesFollowTheValue)
{
    auto s = toggle(0, false);
    ASSERT_TRUE(s->built());
    EXPECT_EQ(s->knob()->x(), s->knobPosition(false).x());
    EXPECT_EQ(s->background()->currentFrame(), 0);
    // 110 - 10 from the two frames of the art. The positions are in the switch's own units, so the
    // scale of 0.4 does not enter.
    EXPECT_NEAR(s->knobPosition(true).x() - s->knobPosition(false).x(), 100, 0.01);

    tapTrack(*s);
    EXPECT_TRUE(s->current_value());
    // Without the animated flag the knob is at its new place right after the tap, with no frames
    // stepped in between.
    EXPECT_EQ(s->knob()->x(), s->knobPosition(true).x());
    EXPECT_EQ(s->background()->currentFrame(), 1);
    EXPECT_EQ(s->knob()->currentFrame(), 0) << "a one-frame knob stays on its frame";
    EXPECT_EQ(calls, std::vector<bool>{true});

    s->setCurrentValue(true);
    EXPECT_EQ(calls.size(), 1) << "the same value changes nothing";
    // A real change from code does reach the callback, so an owner that sets the value from inside
    // its handler will be called again.
    s->setCurrentValue(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false})) << "code flips call back too";
}

TEST_F(Switches, ASlidingKnobChangesTheValueAtOnceAndTheFramesWhenItArrives)
{
    auto s = toggle(1, false);
    tapTrack(*s);
    // The value and the callback come at the start of the slide, while the knob and the track's
    // colour still have to catch up.
    EXPECT_TRUE(s->current_value());
    EXPECT_EQ(calls.size(), 1);
    // If this second tap counted, the value would go back to false while the knob was still on its
    // way to the other side.
    tapTrack(*s);
    EXPECT_TRUE(s->current_value()) << "a tap while the knob slides is ignored";
    EXPECT_EQ(calls.size(), 1);

    // Few enough frames to be in the middle of the slide, where the track still shows its old
    // colour.
    framework_test::stepFrames(5);
    EXPECT_EQ(s->background()->currentFrame(), 0);
    EXPECT_LT(s->knob()->scaleX(), 1) << "the knob shrinks while it slides";
    // Added to the 5 frames already taken, this goes past the end of the slide, so what follows is
    // checked at rest.
    framework_test::stepFrames(ToggleSwitch::kSlideFrames);
    EXPECT_EQ(s->background()->currentFrame(), 1);
    EXPECT_NEAR(s->knob()->x(), s->knobPosition(true).x(), 0.01);
    EXPECT_NEAR(s->knob()->scaleX(), 1, 0.01);
    // The knob shrinks on the way, so its height has to be checked along with x to see that it
    // lands exactly where a jump would have put it.
    EXPECT_NEAR(s->knob()->y(), s->knobPosition(true).y(), 0.01);
}

TEST_F(Switches, TheLabelIsTheGivenTextOrTheArtsOwnAndNoneWithoutAField)
{
    // No text is passed here, so the label is the word written in the art.
    EXPECT_TRUE(toggle(0, true)->labelImage()) << "the art's own text";
    EXPECT_TRUE(toggle(0, true, QStringLiteral("Notifications"))->labelImage());
    EXPECT_TRUE(scene().shows(QStringLiteral("Notifications")));
    auto bare = toggle(2, true);
    // The missing label field costs the switch its label and nothing else.
    EXPECT_TRUE(bare->built());
    EXPECT_FALSE(bare->labelImage());
}

TEST_F(Switches, AnUnknownIdIsATraceLineAndASwitchThatIgnoresTaps)
{
    // Starts before the switch is made, because the message is written during construction.
    platform::TraceCapture trace;
    auto s = toggle(7, false);
    EXPECT_TRUE(
        trace.contains(QStringLiteral("com.norvane.display.component.ToggleSwitch :: Attempt to create "
                                      "new instance with id '7' failed. Check manifest.")));
    EXPECT_FALSE(s->built());
    // There is no track to aim at, so the point is given directly, 10 pixels in from the switch's
    // position at (20, 100).
    scene().tap(QPointF(30, 110));
    EXPECT_FALSE(s->current_value());
}

TEST_F(Switches, ASwitchFreesItsOwnTexturesWhenItLeavesTheStage)
{
    auto first = toggle(0, true);
    auto second = toggle(0, true);
    scene().root().removeChild(first);
    // The test still holds a reference, so the textures were freed by leaving the stage and not by
    // destruction. A switch that has been removed can therefore not be relied on to draw again.
    EXPECT_TRUE(first->background()->disposed());
    // Both switches come from the same entry, yet each has textures of its own, and the second
    // must keep drawing.
    EXPECT_FALSE(second->background()->disposed());
    EXPECT_TRUE(second->knob()->drawnTexture());
}
