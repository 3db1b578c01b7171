#include "platform/scene/TouchProcessor.h"

#include "platform/base/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

namespace platform {

namespace {
// Two taps this close in time and place make a double tap.
constexpr qint64 kMultiTapMs = 300;
constexpr double kMultiTapDistance = 40;
// The wheel's finger lifts after this many frames without a turn.
constexpr int kWheelIdleFrames = 8;
constexpr double kWheelNotchesPerStage = 20;
} // namespace

TouchProcessor::TouchProcessor(Engine& engine)
    : engine_(engine)
{ }

double TouchProcessor::wheelStep(const Stage& stage)
{
    return std::max(stage.stageHeight(), 1.0) / kWheelNotchesPerStage;
}

Touch* TouchProcessor::find(int id)
{
    for (auto& t : touches_)
        if (t.id == id)
            return &t;
    return nullptr;
}

QPointF TouchProcessor::mirrored(QPointF at) const
{
    const Stage& stage = engine_.stage();
    return {stage.stageWidth() - at.x(), stage.stageHeight() - at.y()};
}

void TouchProcessor::begin(int id, QPointF at)
{
    if (find(id))
        return;
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Hover; });
    Touch t;
    t.id = id;
    t.phase = Touch::Phase::Began;
    t.global = t.previous = at;
    t.timestamp = Clock::instance().nowMs();
    const bool again = lastTapMs_ >= 0 && t.timestamp - lastTapMs_ <= kMultiTapMs
        && QLineF(lastTapAt_, at).length() <= kMultiTapDistance;
    t.tapCount = again ? lastTapCount_ + 1 : 1;
    Stage& stage = engine_.stage();
    DisplayObject* hit = stage.hitTest(at);
    if (hit && hit->alive())
        t.target = std::static_pointer_cast<DisplayObject>(hit->shared_from_this());
    touches_.push_back(t);
    changed_ = true;
}

void TouchProcessor::moveTo(int id, QPointF at)
{
    Touch* t = find(id);
    if (!t || t->phase == Touch::Phase::Ended)
        return;
    if (t->global == at)
        return;
    t->previous = t->global;
    t->global = at;
    t->phase = Touch::Phase::Moved;
    t->timestamp = Clock::instance().nowMs();
    changed_ = true;
}

void TouchProcessor::end(int id, QPointF at)
{
    Touch* t = find(id);
    if (!t)
        return;
    t->previous = t->global;
    t->global = at;
    t->phase = Touch::Phase::Ended;
    t->timestamp = Clock::instance().nowMs();
    lastTapMs_ = t->timestamp;
    lastTapAt_ = at;
    lastTapCount_ = t->tapCount;
    changed_ = true;
}

void TouchProcessor::mousePress(QPointF at, bool ctrl)
{
    begin(kMouseId, at);
    mirror_ = ctrl && engine_.simulateMultitouch;
    if (mirror_)
        begin(kMirrorId, mirrored(at));
    dispatch();
}

void TouchProcessor::mouseMove(QPointF at, bool)
{
    if (!find(kMouseId)) {
        hover(at);
        return;
    }
    moveTo(kMouseId, at);
    if (mirror_)
        moveTo(kMirrorId, mirrored(at));
    dispatch();
}

void TouchProcessor::mouseRelease(QPointF at)
{
    end(kMouseId, at);
    if (mirror_)
        end(kMirrorId, mirrored(at));
    mirror_ = false;
    dispatch();
}

void TouchProcessor::hover(QPointF at)
{
    if (!touches_.empty() && touches_.front().phase != Touch::Phase::Hover)
        return;
    touches_.clear();
    Touch t;
    t.id = kMouseId;
    t.phase = Touch::Phase::Hover;
    t.global = t.previous = at;
    t.timestamp = Clock::instance().nowMs();
    if (DisplayObject* hit = engine_.stage().hitTest(at); hit && hit->alive())
        t.target = std::static_pointer_cast<DisplayObject>(hit->shared_from_this());
    touches_.push_back(t);
    changed_ = true;
    dispatch();
}

void TouchProcessor::wheel(QPointF at, QPointF delta)
{
    if (!find(kWheelId)) {
        wheelAt_ = at;
        begin(kWheelId, at);
        dispatch();
    }
    wheelAt_ += delta;
    wheelLastFrame_ = Clock::instance().frame();
    moveTo(kWheelId, wheelAt_);
    dispatch();
}

void TouchProcessor::fingerDown(int id, QPointF at)
{
    const int fingers = int(std::count_if(
        touches_.begin(), touches_.end(), [](const Touch& t) { return t.id >= kFingerIdBase; }));
    if (fingers >= (engine_.multitouch ? kMaxFingers : 1))
        return;
    begin(kFingerIdBase + id, at);
}

void TouchProcessor::fingerMove(int id, QPointF at)
{
    moveTo(kFingerIdBase + id, at);
}

void TouchProcessor::fingerUp(int id, QPointF at)
{
    end(kFingerIdBase + id, at);
}

void TouchProcessor::flush()
{
    dispatch();
}

void TouchProcessor::onFrame()
{
    if (find(kWheelId) && Clock::instance().frame() - wheelLastFrame_ >= kWheelIdleFrames) {
        end(kWheelId, wheelAt_);
        dispatch();
    }
}

void TouchProcessor::cancelAll()
{
    for (auto& t : touches_)
        if (t.phase != Touch::Phase::Hover)
            end(t.id, t.global);
    dispatch();
    touches_.clear();
    // A tap after the break starts a new count.
    lastTapMs_ = -1;
}

void TouchProcessor::dispatch()
{
    if (!changed_)
        return;
    changed_ = false;
    // Each touched object hears one event; the copy keeps the targets alive even when a
    // listener removes them.
    std::vector<Ref<DisplayObject>> targets;
    for (const auto& t : touches_)
        if (auto target = t.target.lock())
            if (std::find(targets.begin(), targets.end(), target) == targets.end())
                targets.push_back(target);
    const std::vector<Touch> snapshot = touches_;
    for (const auto& target : targets)
        target->dispatchEvent(TouchEvent(snapshot));

    std::erase_if(touches_,
        [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Hover; });
    for (auto& t : touches_)
        if (t.phase == Touch::Phase::Began || t.phase == Touch::Phase::Moved) {
            t.phase = Touch::Phase::Stationary;
            t.previous = t.global;
        }
}

} // namespace platform
