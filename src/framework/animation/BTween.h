// Tweens and frame-delayed calls, both counted in display frames.
//
// A tween moves numeric properties of one target, read and written by name, from their
// values when recorded to target values over a number of frames along a named curve, with an
// optional countdown, repeats and callbacks. Every started tween sits in one process-wide
// cue, which holds it until it ends or is removed; the tween holds its target only weakly,
// and one whose target is gone leaves the cue without running a callback. The per-frame
// engine walks the cue once per display frame (processCue).
//
//   auto tween = BTween::create(card, 12, BTween::EASE_OUT);
//   tween->moveTo(0, 240);
//   tween->onComplete = guarded(this, [this] { showDetails(); });
//   tween->start();
//
//   BTween::callOnFrame(kHighlightDelayFrames, guarded(this, [this] { highlight(); }));
#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

#include "framework/animation/Easing.h"
#include "platform/base/Callback.h"

class BTween : public platform::Object
{
    struct Key
    {
    };

public:
    using Worker = Easing::Worker;
    // Called with the tween's argument list for that callback (empty when none was given);
    // a function that takes no arguments serves as well.
    using TweenCallback = platform::Callback<void(const QVariantList&)>;

    static inline const QString LINEAR{QStringLiteral("linear")};
    static inline const QString EASE_IN{QStringLiteral("easeIn")};
    static inline const QString EASE_OUT{QStringLiteral("easeOut")};
    static inline const QString EASE_IN_OUT{QStringLiteral("easeInOut")};
    static inline const QString EASE_OUT_IN{QStringLiteral("easeOutIn")};
    static inline const QString EASE_OUT_ELASTIC{QStringLiteral("easeOutElastic")};
    static inline const QString EASE_IN_ELASTIC{QStringLiteral("easeInElastic")};
    static inline const QString SINGLE_ELASTIC{QStringLiteral("singleElastic")};
    static inline const QString LOOPS_FOREVER{QStringLiteral("loopsForever")};
    static inline const QString EASE_IN_OUT_RETURN_TO_ORIGIN{QStringLiteral("easeInOutReturnToOrigin")};
    static inline const QString EASE_OUT_IN_RETURN_TO_ORIGIN{QStringLiteral("easeOutInReturnToOrigin")};
    static inline const QString CUSTOM_TWEEN{QStringLiteral("customTween")};

    // A tween of at least 2 frames. Null, with a trace line, when the transition names no
    // curve. A pause of 0 or less means no countdown. "customTween" needs useCustomWorker()
    // before its first moving step.
    static platform::Ref<BTween> create(const platform::Ref<platform::Object>& target, int frames,
        const QString& transition = LINEAR, int pause = 0);

    BTween(
        Key, const platform::Ref<platform::Object>& target, int frames, const QString& transition, int pause);

    // --- what is moved ---
    platform::Ref<platform::Object> target() const { return target_.lock(); }
    void setTarget(const platform::Ref<platform::Object>& target) { target_ = target; }

    // Records the property from its current value to targetValue; nothing when they are equal.
    void animate(const QString& property, double targetValue);
    void moveTo(double x, double y);
    // Sets the from values, records the move, and with applyNow false puts the old values
    // back; the move starts at the from values either way.
    void moveFromTo(double fromX, double fromY, double destX, double destY, bool applyNow = true);
    void moveFrom(double fromX, double fromY, bool applyNow = true);
    void scaleTo(double scale);
    void scaleFromTo(double startScale, double endScale, bool applyNow = true);
    void scaleFrom(double startScale, bool applyNow = true);
    void rotateTo(double value);
    void rotateFromTo(double startValue, double endValue, bool applyNow = true);
    void rotateFrom(double startValue, bool applyNow = true);
    void fadeTo(double alpha);
    void fadeFromTo(double startValue = 0, double endValue = 1, bool applyNow = true);
    void fadeFrom(double startAlpha, bool applyNow = true);

    // The target or start value of the first entry for the property; NaN when there is none.
    double getTargetValue(const QString& property) const;
    double getOriginalValue(const QString& property) const;

    // Replaces the curve, whatever the transition.
    void useCustomWorker(Worker worker);
    // The curve of a transition name; null for "customTween" and for unknown names.
    static Worker getWorker(const QString& name) { return Easing::find(name); }

    // --- running ---
    void start();
    // Out of the cue without a callback; start() again goes on from the same frame.
    void stop();
    void pause() { paused = true; }
    void resume() { paused = false; }

    int frames() const { return frames_; }
    const QString& transition() const { return transition_; }
    // Moving steps of this run divided by frames: 0 while counting down and after an end step.
    double progress() const { return double(counter_) / frames_; }
    // The curve's value at the last moving step of a run (the end step leaves it).
    double transition_progress() const { return transitionProgress_; }

    // Further runs after the first; negative repeats until the tween is removed.
    int loops = 0;
    // A paused tween stays in the cue and is skipped.
    bool paused = false;

    // Callbacks are cleared when the tween ends; one that needs the tween itself holds it
    // weakly, or a stopped tween would keep itself alive.
    //
    // Runs once when the tween ends (not when it is stopped or removed).
    TweenCallback onComplete;
    QVariantList onCompleteArgs;
    // Runs once when a countdown reaches 0, so only for tweens made with a pause.
    TweenCallback onStart;
    QVariantList onStartArgs;
    // Runs after every moving step that did not end the tween, the end step of each repeated
    // run included.
    TweenCallback onTween;
    QVariantList onTweenArgs;

    // --- the cue ---
    // One walk of the cue, once per display frame. Each tween in the cue when its turn comes
    // is stepped once; tweens that callbacks start during the walk take their first step in
    // the next one, so a deferred call made inside a walk is as far off as one made outside.
    static void processCue();

    // Runs fn on the third display frame after the call: a 2-frame tween on a private dummy.
    static platform::Ref<BTween> callOnNextFrame(TweenCallback fn, const QVariantList& fnArgs = {});
    // Runs fn on frame frames + 2 (the third for 0 or less).
    static platform::Ref<BTween> callOnFrame(int frames, TweenCallback fn, const QVariantList& fnArgs = {});

    // The tween's position in the cue, or -1.
    static int existsInCue(const BTween* tween);
    static int existsInCue(const platform::Ref<BTween>& tween) { return existsInCue(tween.get()); }
    static bool targetExistsInCue(const platform::Object* object);
    // The tweens in the cue with that target, in cue order.
    static std::vector<platform::Ref<BTween>> getAllTargetTweens(const platform::Object* object);
    // Neither runs a callback: this is how a pending call or an object's animation is cancelled.
    static void removeFromCue(const BTween* tween);
    static void removeFromCue(const platform::Ref<BTween>& tween) { removeFromCue(tween.get()); }
    static void removeTargetFromCue(const platform::Object* object);
    static void killCue();

private:
    struct Entry
    {
        QString property;
        double start = 0;
        double target = 0;
    };

    void step();
    // True when the run was the last.
    bool endRun(platform::Object& target);
    void finish();
    void leaveCue();
    double ease(double ratio);
    double read(const QString& property) const;
    void write(const QString& property, double value);
    // The property set to startValue and recorded to endValue; without applyNow its old
    // value is put back until the tween runs.
    void animateFromTo(const QString& property, double startValue, double endValue, bool applyNow);
    static platform::Ref<BTween> deferred(int frames, TweenCallback fn, const QVariantList& fnArgs);

    platform::Weak<platform::Object> target_;
    // The dummy of a deferred call, which nobody else holds.
    platform::Ref<platform::Object> ownTarget_;
    int frames_ = 2;
    QString transition_;
    std::vector<Entry> entries_;
    int counter_ = 0;
    Worker worker_ = nullptr;
    bool loopsForever_ = false;
    int pause_ = 0;
    double transitionProgress_ = 0;
    bool inCue_ = false;
    quint64 lastWalk_ = 0;
};
