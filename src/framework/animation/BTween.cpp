/*
 * Records property changes as entries and replays them frame by frame. The move, scale, rotate and
 * fade calls all end in animate(), which stores a start and a target value; start() puts the tween
 * into the shared cue, and processCue() steps what sits there. A run of N frames takes N moving
 * steps plus one end step, where endRun() repeats or finishes. Entries belong before the first
 * moving step, since a tween without any finishes there, whatever its loops.
 */
#include "framework/animation/BTween.h"

#include <limits>
#include <optional>

#include "platform/base/Trace.h"

using namespace platform;

namespace {

constexpr int kMinimumFrames = 2;

// The stand-in target of a deferred call: one property that goes from 0 to 1.
class FrameTick : public Object
{
public:
    bool numberProperty(const QString& name, double& out) const override
    {
        if (name != QLatin1String("tick"))
            return false;
        out = tick;
        return true;
    }
    bool setNumberProperty(const QString& name, double value) override
    {
        if (name != QLatin1String("tick"))
            return false;
        tick = value;
        return true;
    }
    double tick = 0;
};

// Created on first use; a walk steps a copy, so callbacks may change the cue freely.
std::optional<std::vector<Ref<BTween>>>& cue()
{
    static std::optional<std::vector<Ref<BTween>>> tweens;
    return tweens;
}
std::vector<Ref<BTween>>& cueList()
{
    if (!cue())
        cue().emplace();
    return *cue();
}
quint64 walkCount = 0;

} // namespace

Ref<BTween> BTween::create(const Ref<Object>& target, int frames, const QString& transition, int pause)
{
    // Asks known() rather than find(), since find() also gives null for "customTween", which is a
    // valid transition.
    if (!Easing::known(transition)) {
        trace(QStringLiteral("BTween :: Error - no transition is called \"%1\"").arg(transition));
        return nullptr;
    }
    return make<BTween>(Key{}, target, frames, transition, pause);
}

BTween::BTween(Key, const Ref<Object>& target, int frames, const QString& transition, int pause)
    : target_(target)
    , frames_(std::max(frames, kMinimumFrames))
    , transition_(transition)
    , worker_(Easing::find(transition))
    , loopsForever_(transition == LOOPS_FOREVER)
    , pause_(std::max(pause, 0))
{ }

double BTween::read(const QString& property) const
{
    double value = 0;
    if (auto t = target_.lock())
        t->numberProperty(property, value);
    return value;
}

void BTween::write(const QString& property, double value)
{
    if (auto t = target_.lock())
        t->setNumberProperty(property, value);
}

void BTween::animate(const QString& property, double targetValue)
{
    // The start value is fixed here, not when the tween starts. Recording a property twice adds a
    // second entry; both are written at each step in order, so the later one wins on the target,
    // while getTargetValue() reports the first.
    const double current = read(property);
    if (current == targetValue)
        return;
    entries_.push_back({property, current, targetValue});
}

void BTween::animateFromTo(const QString& property, double startValue, double endValue, bool applyNow)
{
    // animate() reads the start from the target itself, so startValue has to be written before
    // that call, and the old value saved before the write.
    const double old = read(property);
    write(property, startValue);
    animate(property, endValue);
    if (!applyNow)
        write(property, old);
}

void BTween::moveTo(double x, double y)
{
    animate(QStringLiteral("x"), x);
    animate(QStringLiteral("y"), y);
}

void BTween::moveFromTo(double fromX, double fromY, double destX, double destY, bool applyNow)
{
    animateFromTo(QStringLiteral("x"), fromX, destX, applyNow);
    animateFromTo(QStringLiteral("y"), fromY, destY, applyNow);
}

void BTween::moveFrom(double fromX, double fromY, bool applyNow)
{
    // The present position is read before moveFromTo() overwrites it: at x 100, a fromX of 0 jumps
    // to 0 and travels back to 100.
    moveFromTo(fromX, fromY, read(QStringLiteral("x")), read(QStringLiteral("y")), applyNow);
}

void BTween::scaleTo(double scale)
{
    animate(QStringLiteral("scaleX"), scale);
    animate(QStringLiteral("scaleY"), scale);
}

void BTween::scaleFromTo(double startScale, double endScale, bool applyNow)
{
    animateFromTo(QStringLiteral("scaleX"), startScale, endScale, applyNow);
    animateFromTo(QStringLiteral("scaleY"), startScale, endScale, applyNow);
}

void BTween::scaleFrom(double startScale, bool applyNow)
{
    scaleFromTo(startScale, read(QStringLiteral("scaleX")), applyNow);
}

void BTween::rotateTo(double value)
{
    animate(QStringLiteral("rotation"), value);
}

void BTween::rotateFromTo(double startValue, double endValue, bool applyNow)
{
    animateFromTo(QStringLiteral("rotation"), startValue, endValue, applyNow);
}

void BTween::rotateFrom(double startValue, bool applyNow)
{
    rotateFromTo(startValue, read(QStringLiteral("rotation")), applyNow);
}

void BTween::fadeTo(double alpha)
{
    animate(QStringLiteral("alpha"), alpha);
}

void BTween::fadeFromTo(double startValue, double endValue, bool applyNow)
{
    animateFromTo(QStringLiteral("alpha"), startValue, endValue, applyNow);
}

void BTween::fadeFrom(double startAlpha, bool applyNow)
{
    fadeFromTo(startAlpha, read(QStringLiteral("alpha")), applyNow);
}

double BTween::getTargetValue(const QString& property) const
{
    for (const auto& e : entries_)
        if (e.property == property)
            return e.target;
    return std::numeric_limits<double>::quiet_NaN();
}

double BTween::getOriginalValue(const QString& property) const
{
    for (const auto& e : entries_)
        if (e.property == property)
            return e.start;
    return std::numeric_limits<double>::quiet_NaN();
}

void BTween::useCustomWorker(Worker worker)
{
    worker_ = worker;
    loopsForever_ = false;
}

double BTween::ease(double ratio)
{
    // "loopsForever" overrides a loops count of 0 or more at the first moving step, before
    // endRun() looks at it.
    if (loopsForever_ && loops >= 0)
        loops = -1;
    if (!worker_) {
        // A "customTween" that was never given its curve moves linearly rather than not at all.
        trace(
            QStringLiteral("BTween :: Error - \"%1\" tween has no worker; moving linearly").arg(transition_));
        worker_ = &Easing::linear;
    }
    return worker_(ratio);
}

void BTween::start()
{
    if (inCue_)
        return;
    inCue_ = true;
    cueList().push_back(self<BTween>());
}

void BTween::stop()
{
    leaveCue();
}

void BTween::leaveCue()
{
    if (!inCue_)
        return;
    // Cleared before the erase, which may release the last reference to this tween; a walk in
    // progress also reads the flag to skip the tween.
    inCue_ = false;
    if (cue())
        std::erase_if(*cue(), [this](const Ref<BTween>& t) { return t.get() == this; });
}

void BTween::step()
{
    // Held for the whole step, so a callback or property setter cannot free the target midway. The
    // check comes before paused, so a paused tween with a lost target leaves the cue as well.
    const Ref<Object> target = target_.lock();
    if (!target) {
        leaveCue();
        onComplete.reset();
        onStart.reset();
        onTween.reset();
        return;
    }
    if (paused)
        return;

    if (pause_ > 0) {
        // A pause of 3 uses up three steps: onStart fires on the third, and the first move comes
        // on the fourth.
        if (--pause_ == 0 && onStart) {
            const QVariantList args = std::exchange(onStartArgs, {});
            onStart.fireOnce(args);
        }
        return;
    }

    ++counter_;
    const double ratio = double(counter_) / frames_;
    if (entries_.empty()) {
        finish();
        return;
    }
    // From 0 to 10 over 2 linear frames, the steps write 5 and 10; the third has ratio 1.5 and
    // goes to endRun().
    if (ratio <= 1) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry e = entries_[i];
            transitionProgress_ = ease(ratio);
            target->setNumberProperty(e.property, e.start + transitionProgress_ * (e.target - e.start));
        }
    } else if (endRun(*target)) {
        return;
    }

    if (onTween) {
        // A copy runs, so the callback may replace or clear the one that is stored.
        const TweenCallback fn = onTween;
        const QVariantList args = onTweenArgs;
        fn(args);
    }
}

bool BTween::endRun(Object& target)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        // Lands on the curve's value at 1, which for the return-to-origin curves is the start
        // value.
        target.setNumberProperty(e.property, e.start + ease(1) * (e.target - e.start));
    }
    counter_ = 0;
    if (loops > 0) {
        --loops;
    } else if (loops == 0) {
        finish();
        return true;
    }
    return false;
}

void BTween::finish()
{
    // Out of the cue first, so that onComplete can call start() on this tween and have it queued
    // again.
    leaveCue();
    onTween.reset();
    onTweenArgs.clear();
    const QVariantList args = onCompleteArgs;
    onComplete.fireOnce(args);
}

void BTween::processCue()
{
    if (!cue())
        return;
    // The copy keeps each tween alive and the loop valid while callbacks edit the cue. A tween
    // that an earlier callback removed is still in the copy but fails the inCue_ test.
    const std::vector<Ref<BTween>> walk = *cue();
    const quint64 thisWalk = ++walkCount;
    for (const auto& tween : walk) {
        if (!tween->inCue_ || tween->lastWalk_ == thisWalk)
            continue;
        tween->lastWalk_ = thisWalk;
        tween->step();
    }
}

Ref<BTween> BTween::deferred(int frames, TweenCallback fn, const QVariantList& fnArgs)
{
    auto tick = make<FrameTick>();
    auto tween = make<BTween>(Key{}, tick, frames, LINEAR, 0);
    // target_ is weak, so without this reference the tick would die on return and the first step
    // would drop the call.
    tween->ownTarget_ = tick;
    // Going from 0 to 1 is a real change, so an entry exists; without one the call would come on
    // the first step, whatever the frames.
    tween->animate(QStringLiteral("tick"), 1);
    tween->onComplete = std::move(fn);
    tween->onCompleteArgs = fnArgs;
    tween->start();
    return tween;
}

Ref<BTween> BTween::callOnNextFrame(TweenCallback fn, const QVariantList& fnArgs)
{
    return deferred(kMinimumFrames, std::move(fn), fnArgs);
}

// Asking for 5 makes a 6-frame tween, whose end step is the seventh.
Ref<BTween> BTween::callOnFrame(int frames, TweenCallback fn, const QVariantList& fnArgs)
{
    // Guarded against overflow: the tween's length is at least 2 anyway.
    return deferred(frames < std::numeric_limits<int>::max() ? frames + 1 : frames, std::move(fn), fnArgs);
}

int BTween::existsInCue(const BTween* tween)
{
    if (!cue() || !tween)
        return -1;
    const auto& list = *cue();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == tween)
            return int(i);
    return -1;
}

bool BTween::targetExistsInCue(const Object* object)
{
    return !getAllTargetTweens(object).empty();
}

std::vector<Ref<BTween>> BTween::getAllTargetTweens(const Object* object)
{
    std::vector<Ref<BTween>> found;
    // A null object must not match tweens whose target is gone, since their target() is null too.
    if (!cue() || !object)
        return found;
    for (const auto& t : *cue())
        if (t->target().get() == object)
            found.push_back(t);
    return found;
}

void BTween::removeFromCue(const BTween* tween)
{
    const int at = existsInCue(tween);
    if (at >= 0)
        (*cue())[std::size_t(at)]->leaveCue();
}

void BTween::removeTargetFromCue(const Object* object)
{
    for (const auto& t : getAllTargetTweens(object))
        t->leaveCue();
}

void BTween::killCue()
{
    std::size_t count = 0;
    if (cue()) {
        // Taken out whole, so the tweens stay alive until their flags are cleared; a walk in
        // progress then skips the rest.
        std::vector<Ref<BTween>> held = std::move(*cue());
        cue()->clear();
        count = held.size();
        for (const auto& t : held)
            t->inCue_ = false;
    }
    trace(QStringLiteral("BTween.killCue executed. %1 tweens disposed.").arg(count));
}
