/*
 * Pins down BTween's timing to the single frame. The fixture steps the cue by hand and counts the
 * walks, and callbacks made by note() append entries such as "complete@4" to a list that the tests
 * compare. Sprites are plain targets whose numbers a tween reaches by property name. The cue is
 * shared by all tests in the process, so each test has to leave it empty. Several expected numbers
 * rest on one rule: a tween of n frames moves on n walks and ends on a further one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/animation/BTween.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Trace.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

// A target without any drawing behind it. Tweens read and write its numbers through the two
// overrides, which look the name up in the table below, so a new animated field needs an entry
// there as well.
struct Sprite : Object
{
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    static const FieldTable<Sprite> fields;
    bool numberProperty(const QString& name, double& out) const override
    {
        return fields.number(*this, name, out);
    }
    bool setNumberProperty(const QString& name, double value) override
    {
        return fields.setNumber(*this, name, value);
    }
};
const FieldTable<Sprite> Sprite::fields{
    {"x", &Sprite::x},
    {"y", &Sprite::y},
    {"scaleX", &Sprite::scaleX},
    {"scaleY", &Sprite::scaleY},
    {"rotation", &Sprite::rotation},
    {"alpha", &Sprite::alpha},
};

// Walks the cue like the per-frame engine, counting frames from 1, and records on which
// frame each named event happened.
class Frames : public ::testing::Test, public Object
{
protected:
    // Tweens left in the cue would be stepped by the next test's walks. Their callbacks may also
    // refer to locals of the finished test, so the cue has to be emptied without running them,
    // which killCue() does.
    void TearDown() override
    {
        BTween::killCue();
        flushDeferredDeletes();
    }
    void walk(int n = 1)
    {
        // The frame is counted before the cue is stepped, so callbacks of the first walk note 1.
        for (int i = 0; i < n; ++i) {
            ++frame;
            BTween::processCue();
        }
    }
    // A callback that notes the frame it ran on under a name.
    BTween::TweenCallback note(const QString& name)
    {
        // The name is copied now, but the frame is read when the callback runs.
        return guarded(this, [this, name] { events << QStringLiteral("%1@%2").arg(name).arg(frame); });
    }
    // Duration and pause are both in frames. A null tween is recorded as a failure and still
    // returned, so tests that expect null call BTween::create() themselves.
    Ref<BTween> tween(
        const Ref<Sprite>& s, int frames, const QString& transition = BTween::LINEAR, int pause = 0)
    {
        auto t = BTween::create(s, frames, transition, pause);
        EXPECT_TRUE(t);
        return t;
    }

    int frame = 0;
    QStringList events;
    TraceCapture traced;
};

} // namespace

// A call n frames off runs on walk n + 2, as 10 gives 12, and 0 counts as 1. "Next frame" is
// therefore the third walk from now, the same as callOnFrame(1).
TEST_F(Frames, DeferredCallsRunOnTheFramesThatLaterCodeCountsOn)
{
    BTween::callOnNextFrame(note("next"));
    BTween::callOnFrame(0, note("frame0"));
    BTween::callOnFrame(1, note("frame1"));
    BTween::callOnFrame(10, note("frame10"));
    walk(20);
    EXPECT_THAT(events, ElementsAre("next@3", "frame0@3", "frame1@3", "frame10@12"));
}

// The outer call, 2 frames off, runs on walk 4 and the inner one three walks later, on 7. Were the
// new entry already stepped in the walk that added it, it would come on 6.
TEST_F(Frames, ADeferredCallMadeInsideAWalkIsAsFarOffAsOneMadeOutside)
{
    BTween::callOnFrame(2, guarded(this, [this] { BTween::callOnNextFrame(note("inner")); }));
    walk(10);
    EXPECT_THAT(events, ElementsAre("inner@7"));
}

TEST_F(Frames, ACancelledDeferredCallNeverRuns)
{
    auto pending = BTween::callOnFrame(5, note("cancelled"));
    BTween::callOnFrame(5, note("kept"));
    walk(2);
    // Both calls were due on walk 7. Taking the first out of the cue must not shift the one behind
    // it.
    BTween::removeFromCue(pending);
    walk(10);
    EXPECT_THAT(events, ElementsAre("kept@7"));
}

// Walks 1 to 60 count down, 61 to 75 move x by 150 / 15 = 10 each, and walk 76 is the end step
// that calls onComplete and takes the tween out of the cue.
TEST_F(Frames, CountdownThenMovementThenEndStep)
{
    auto s = make<Sprite>();
    auto t = tween(s, 15, BTween::LINEAR, 60);
    t->moveTo(150, 0);
    t->onStart = note("start");
    t->onComplete = note("complete");
    t->start();
    walk(60);
    EXPECT_EQ(s->x, 0) << "nothing moves during the countdown";
    EXPECT_EQ(t->progress(), 0);
    walk(1);
    EXPECT_EQ(s->x, 10);
    walk(14);
    EXPECT_EQ(s->x, 150) << "the target is reached on the last moving step, walk 75";
    EXPECT_EQ(t->progress(), 1);
    // existsInCue() gives the position in the cue, or -1 when the tween is not in it. At full
    // progress the tween is still there, waiting for its end step.
    EXPECT_EQ(BTween::existsInCue(t), 0);
    walk(1);
    EXPECT_EQ(BTween::existsInCue(t), -1);
    EXPECT_EQ(t->progress(), 0);
    EXPECT_THAT(events, ElementsAre("start@60", "complete@76"));
}

// onStart belongs to the end of a countdown, and without one it is not called. Three moving walks
// and the end step put onComplete on walk 4.
TEST_F(Frames, StartWithoutPauseNeverCallsOnStart)
{
    auto s = make<Sprite>();
    auto t = tween(s, 3);
    t->fadeTo(0);
    t->onStart = note("start");
    t->onComplete = note("complete");
    t->start();
    walk(5);
    EXPECT_THAT(events, ElementsAre("complete@4"));
}

// loops counts the repeats after the first run: 3 loops make 4 runs of 5 moving walks and an end
// step, so 4 x 6 = 24. The second pass animates two properties to show that a run takes one off
// the count, not one for each property.
TEST_F(Frames, RepeatsTakeOneMoreWalkEachAndCountOncePerRun)
{
    for (const bool twoProperties : {false, true}) {
        events.clear();
        frame = 0;
        auto s = make<Sprite>();
        auto t = tween(s, 5);
        t->animate("x", 50);
        if (twoProperties)
            t->animate("y", 10);
        t->loops = 3;
        t->onComplete = note("complete");
        int runEnds = 0;
        // Progress is back at 0 after an end step, which tells those calls from the moving ones.
        // The last end step calls onComplete instead, so 4 runs give 3 such calls.
        t->onTween = guarded(this, [&] {
            if (t->progress() == 0)
                ++runEnds;
        });
        t->start();
        walk(30);
        EXPECT_THAT(events, ElementsAre("complete@24")) << "two properties: " << twoProperties;
        EXPECT_EQ(runEnds, 3) << "onTween follows the end step of each repeated run";
        EXPECT_EQ(t->loops, 0);
    }
}

// A target equal to the current value is not recorded, so the tween has nothing to move and
// completes on walk 1 instead of 11.
TEST_F(Frames, ATweenWithNothingRecordedEndsOnItsFirstWalk)
{
    auto s = make<Sprite>();
    s->x = 20;
    s->y = 30;
    auto t = tween(s, 10);
    t->moveTo(20, 30);
    // A property without a record reads as NaN, which equals nothing, itself included, hence
    // isnan.
    EXPECT_TRUE(std::isnan(t->getTargetValue("x")));
    t->onComplete = note("complete");
    t->start();
    walk(3);
    EXPECT_THAT(events, ElementsAre("complete@1"));
}

// Durations below 2 are raised to 2: x is at 10 / 2 = 5 after one walk, and the end step comes on
// walk 3.
TEST_F(Frames, ShortTweensRunTwoFrames)
{
    for (const int frames : {-4, 0, 1, 2}) {
        events.clear();
        frame = 0;
        auto s = make<Sprite>();
        auto t = tween(s, frames);
        t->animate("x", 10);
        t->onComplete = note("complete");
        t->start();
        walk(1);
        EXPECT_EQ(s->x, 5) << frames;
        walk(4);
        EXPECT_THAT(events, ElementsAre("complete@3")) << frames;
    }
}

// Of the 10 moving walks, the fifth reaches 90 and the tenth is back at 10. The eleventh is the
// end step, which leaves the value as it is and empties the cue.
TEST_F(Frames, ReturnToOriginReachesTheTargetHalfWayAndEndsAtTheStart)
{
    for (const auto& name : {BTween::EASE_IN_OUT_RETURN_TO_ORIGIN, BTween::EASE_OUT_IN_RETURN_TO_ORIGIN}) {
        auto s = make<Sprite>();
        s->rotation = 10;
        auto t = tween(s, 10, name);
        t->rotateTo(90);
        t->start();
        walk(5);
        EXPECT_DOUBLE_EQ(s->rotation, 90) << name;
        walk(6);
        EXPECT_DOUBLE_EQ(s->rotation, 10) << name;
        EXPECT_EQ(BTween::existsInCue(t), -1);
        EXPECT_DOUBLE_EQ(t->transition_progress(), 0) << "the last moving step, at ratio 1, eased to 0";
    }
}

// The from values are recorded as the tween's start in either case; the flag decides whether the
// sprite shows them at once or keeps its old ones until the tween runs.
TEST_F(Frames, FromToShorthandsStartAtTheFromValuesWhetherAppliedOrNot)
{
    auto s = make<Sprite>();
    s->x = 7;
    s->y = 8;
    auto applied = tween(s, 4);
    applied->moveFromTo(100, 200, 0, 0);
    EXPECT_EQ(s->x, 100);
    EXPECT_EQ(applied->getOriginalValue("y"), 200);

    auto later = tween(s, 4);
    later->scaleFromTo(3, 1, false);
    EXPECT_EQ(s->scaleX, 1) << "not applied: the old value is back";
    EXPECT_EQ(later->getOriginalValue("scaleX"), 3);
    // Only scaleX is changed, so the axes differ (2 and 1) and the target found for scaleY shows
    // which of them it was taken from.
    s->scaleX = 2;
    auto fromNow = tween(s, 4);
    fromNow->scaleFrom(0.5, false);
    EXPECT_EQ(fromNow->getOriginalValue("scaleY"), 0.5);
    EXPECT_EQ(fromNow->getTargetValue("scaleY"), 2) << "both axes go to the current scaleX";

    auto fade = tween(s, 4);
    fade->fadeFromTo();
    EXPECT_EQ(s->alpha, 0);
    EXPECT_EQ(fade->getTargetValue("alpha"), 1);
    // Without arguments the fade goes from 0 to 1, so 2 of 4 frames give 0.5.
    fade->start();
    walk(2);
    EXPECT_EQ(s->alpha, 0.5);
}

// A tween does not keep its target alive. Once the sprite is gone the tween is dropped without
// onTween or onComplete, which would otherwise have come on walk 5.
TEST_F(Frames, ATweenWhoseTargetIsGoneLeavesTheCueSilently)
{
    auto s = make<Sprite>();
    auto t = tween(s, 4);
    t->animate("x", 4);
    t->onComplete = note("complete");
    t->onTween = note("tween");
    t->start();
    walk(1);
    s.reset();
    flushDeferredDeletes();
    walk(10);
    EXPECT_THAT(events, ElementsAre("tween@1"));
    EXPECT_EQ(BTween::existsInCue(t), -1);
}

// x moves by 1 per walk. A paused tween keeps its place in the cue and is passed over, while
// stop() takes it out; start() then continues from 3 to 4 and not from 0.
TEST_F(Frames, PausedTweensAreSkippedAndStoppedOnesGoOnWhereTheyWere)
{
    auto s = make<Sprite>();
    auto t = tween(s, 10);
    t->animate("x", 10);
    t->start();
    walk(2);
    t->pause();
    walk(3);
    EXPECT_EQ(s->x, 2);
    EXPECT_EQ(BTween::existsInCue(t), 0);
    t->resume();
    walk(1);
    t->stop();
    walk(3);
    EXPECT_EQ(s->x, 3);
    t->start();
    walk(1);
    EXPECT_EQ(s->x, 4);
}

// The first run is 3 walks of countdown, 2 of movement and the end step on 6. On the second start
// x goes from 10 to 5 in one walk, which shows both that the countdown is skipped and that the
// start value 0 is used again.
TEST_F(Frames, AnEndedTweenRunsAgainFromItsStartValuesWithoutCountdown)
{
    auto s = make<Sprite>();
    auto t = tween(s, 2, BTween::LINEAR, 3);
    t->animate("x", 10);
    t->onComplete = note("first");
    t->onTween = note("tween");
    t->start();
    walk(6);
    ASSERT_THAT(events, ElementsAre("tween@4", "tween@5", "first@6"));
    events.clear();
    t->start();
    walk(1);
    EXPECT_EQ(s->x, 5);
    walk(5);
    EXPECT_TRUE(events.isEmpty()) << "onComplete and onTween were cleared when it ended";
}

// onComplete gets its list from onCompleteArgs, which outlasts the run, while a deferred call is
// handed its list when it is made. Both are due on the third walk.
TEST_F(Frames, CallbacksReceiveTheirArgumentLists)
{
    QVariantList got;
    auto s = make<Sprite>();
    auto t = tween(s, 2);
    t->animate("x", 1);
    t->onComplete = guarded(this, [&](const QVariantList& args) { got = args; });
    t->onCompleteArgs = {QStringLiteral("done"), 3};
    t->start();
    walk(3);
    EXPECT_EQ(got, (QVariantList{QStringLiteral("done"), 3}));
    EXPECT_EQ(t->onCompleteArgs.size(), 2) << "the arguments stay set";
    BTween::callOnNextFrame(guarded(this, [&](const QVariantList& args) { got = args; }), {42});
    walk(3);
    EXPECT_EQ(got, QVariantList{42});
}

// The constant is passed in place of a transition and shows as loops of -1, which is not counted
// down. 100 walks are 20 runs of 4 + 1 without an onComplete, and taking the target out of the cue
// does not call it either.
TEST_F(Frames, LoopsForeverRepeatsUntilRemoved)
{
    auto s = make<Sprite>();
    auto t = tween(s, 4, BTween::LOOPS_FOREVER);
    t->animate("x", 4);
    t->onComplete = note("complete");
    t->start();
    walk(100);
    EXPECT_EQ(t->loops, -1);
    EXPECT_EQ(BTween::existsInCue(t), 0);
    BTween::removeTargetFromCue(s.get());
    EXPECT_FALSE(BTween::targetExistsInCue(s.get()));
    EXPECT_TRUE(events.isEmpty());
}

// The worker maps the linear ratio to the eased one: 2 of 4 frames give 0.5, cubed 0.125, and of
// 100 that is 12.5.
TEST_F(Frames, CustomWorkerReplacesTheCurve)
{
    auto s = make<Sprite>();
    auto t = tween(s, 4, BTween::CUSTOM_TWEEN);
    t->animate("x", 100);
    t->useCustomWorker([](double r) { return r * r * r; });
    t->start();
    walk(2);
    EXPECT_DOUBLE_EQ(s->x, 12.5);
    EXPECT_DOUBLE_EQ(t->transition_progress(), 0.125);
}

// An unknown name gives null and a trace line naming it. CUSTOM_TWEEN has no worker of its own
// either, though create() accepts it, so the test before this one supplies a function.
TEST_F(Frames, UnknownTransitionMakesNoTween)
{
    EXPECT_EQ(BTween::create(make<Sprite>(), 10, "bounce"), nullptr);
    EXPECT_TRUE(traced.contains("bounce"));
    EXPECT_EQ(BTween::getWorker("bounce"), nullptr);
    EXPECT_EQ(BTween::getWorker(BTween::CUSTOM_TWEEN), nullptr);
}

TEST_F(Frames, TargetQueriesListTweensInCueOrder)
{
    auto a = make<Sprite>(), b = make<Sprite>();
    auto t1 = tween(a, 5), t2 = tween(b, 5), t3 = tween(a, 5);
    for (const auto& t : {t1, t2, t3}) {
        t->animate("x", 5);
        t->start();
        // The second start() must not add the tween again; t3 would otherwise not be at position
        // 2.
        t->start();
    }
    EXPECT_EQ(BTween::existsInCue(t3), 2) << "a tween is in the cue at most once";
    EXPECT_THAT(BTween::getAllTargetTweens(a.get()), ElementsAre(t1, t3));
    BTween::removeTargetFromCue(a.get());
    EXPECT_THAT(BTween::getAllTargetTweens(a.get()), ElementsAre());
    EXPECT_EQ(BTween::existsInCue(t2), 0);
}

TEST_F(Frames, KillCueEmptiesItWithoutCallbacks)
{
    // The cue is empty at the start of a test, hence 0. Deferred calls are entries of the cue too,
    // so the three made next are counted as tweens.
    BTween::killCue();
    EXPECT_EQ(traced.lines().last(), "BTween.killCue executed. 0 tweens disposed.");
    for (int i = 0; i < 3; ++i)
        BTween::callOnFrame(i, note("never"));
    BTween::killCue();
    EXPECT_EQ(traced.lines().last(), "BTween.killCue executed. 3 tweens disposed.");
    walk(10);
    EXPECT_TRUE(events.isEmpty());
}

// The walk rules: four tweens A..D of 10 frames each move "x" by 1 per step; during the
// first walk one of them runs an action from its callback. Afterwards every tween's x tells
// how often it was stepped in that walk.
namespace {
// One row of the test below. An empty actor has no property to move, so it ends in the first walk
// and its onComplete triggers the action; its expected x stays 0.
struct WalkCase
{
    const char* name;
    int actor; // whose callback acts (onTween; an empty tween's onComplete)
    bool actorIsEmpty;
    std::function<void(std::vector<Ref<BTween>>&, std::vector<Ref<Sprite>>&)> action;
    std::array<double, 4> steps;
};
} // namespace

TEST_F(Frames, EachTweenIsSteppedAtMostOnceWhateverCallbacksDo)
{
    // Removing an entry moves the later ones forward while the cue is being walked, so a plain
    // index could skip a tween or step one twice. The rows remove entries before, at and behind
    // the acting one to catch both.
    const WalkCase cases[] = {
        {"the first tween ends; the second is still stepped", 0, true, [](auto&, auto&) {}, {0, 1, 1, 1}},
        {"a tween further down is removed", 1, false, [](auto& t, auto&) { BTween::removeFromCue(t[3]); },
            {1, 1, 1, 0}},
        {"the next tween is removed", 1, false, [](auto& t, auto&) { t[2]->stop(); }, {1, 1, 0, 1}},
        {"an earlier tween is removed", 2, false, [](auto& t, auto&) { t[0]->stop(); }, {1, 1, 1, 1}},
        {"the acting tween removes itself", 1, false, [](auto& t, auto&) { t[1]->stop(); }, {1, 1, 1, 1}},
        {"a later tween is restarted at the end", 1, false,
            [](auto& t, auto&) {
                // The third tween had not been reached yet. Moved behind the fourth, it still gets
                // its step in this walk.
                t[2]->stop();
                t[2]->start();
            },
            {1, 1, 1, 1}},
        {"an earlier tween is restarted at the end", 2, false,
            [](auto& t, auto&) {
                // The first tween has had its step. Moved to the end, it must not get a second one
                // in the same walk, which would make its x 2.
                t[0]->stop();
                t[0]->start();
            },
            {1, 1, 1, 1}},
        {"a later tween's target is removed", 0, false,
            [](auto&, auto& s) { BTween::removeTargetFromCue(s[3].get()); }, {1, 1, 1, 0}},
        {"a later tween's target is gone", 0, false, [](auto&, auto& s) { s[2].reset(); }, {1, 1, 0, 1}},
        {"the cue is killed", 1, false, [](auto&, auto&) { BTween::killCue(); }, {1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<Ref<Sprite>> sprites;
        std::vector<Ref<BTween>> tweens;
        for (int i = 0; i < 4; ++i) {
            sprites.push_back(make<Sprite>());
            tweens.push_back(tween(sprites.back(), 10));
            if (!(c.actorIsEmpty && i == c.actor))
                tweens.back()->animate("x", 10);
        }
        // Raw pointers, because one row resets a sprite's Ref and its x is still read after the
        // walk. Those reads have to stay ahead of flushDeferredDeletes() at the end of the pass.
        std::array<const Sprite*, 4> watched{};
        for (int i = 0; i < 4; ++i)
            watched[std::size_t(i)] = sprites[std::size_t(i)].get();
        bool acted = false;
        auto act = guarded(this, [&] {
            // Lets the action run once, and the flag shows afterwards that the callback was
            // reached at all.
            if (!std::exchange(acted, true))
                c.action(tweens, sprites);
        });
        if (c.actorIsEmpty)
            tweens[std::size_t(c.actor)]->onComplete = act;
        else
            tweens[std::size_t(c.actor)]->onTween = act;
        // The order of starting is the order in the cue, so index 0 to 3 stands for A to D.
        for (auto& t : tweens)
            t->start();

        walk(1);
        EXPECT_TRUE(acted) << c.name;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(watched[i]->x, c.steps[i]) << c.name << ": tween " << char('A' + i);
        // The callback refers to locals of this pass, so the cue must be emptied before they go
        // out of scope.
        BTween::killCue();
        flushDeferredDeletes();
    }
}

// The deferred call runs on walk 3 and starts the tween, whose x is still 0 after that walk and 1
// after the fourth. This differs from the restarted tween above, which was already in the cue when
// its walk began.
TEST_F(Frames, ATweenStartedByACallbackTakesItsFirstStepInTheNextWalk)
{
    auto s = make<Sprite>();
    auto late = tween(s, 10);
    late->animate("x", 10);
    BTween::callOnNextFrame(guarded(this, [&] { late->start(); }));
    walk(3);
    EXPECT_EQ(s->x, 0);
    walk(1);
    EXPECT_EQ(s->x, 1);
}
