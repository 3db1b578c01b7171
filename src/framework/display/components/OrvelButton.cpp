/*
 * Turns a frame clip into a button with an off and an on frame. construct() adds the touch
 * listener; handleTouch() then takes each touch through handlePhase(), where press() and release()
 * change the frame, and on to onTouch(). A release that counts runs the callback and then the
 * click sound. With delayOnState the on frame comes late: pendingPressMs_ holds the time it is
 * due, and 0 means that no press is waiting.
 */
#include "framework/display/components/OrvelButton.h"

#include <QRandomGenerator>
#include <algorithm>

#include "framework/sound/OrvelSound.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/base/Clock.h"
#include "platform/scene/Container.h"

using platform::Touch;

namespace {

constexpr double kFadedAlpha = 0.25;

// The base class is built before the constructor can test the pack, so a null pack has to give an
// empty list here.
std::vector<platform::Ref<platform::Texture>> texturesOf(
    const platform::Ref<TexturePack>& pack, const QString& sequence)
{
    return pack ? pack->getTextures(sequence) : std::vector<platform::Ref<platform::Texture>>{};
}

} // namespace

OrvelButton::OrvelButton(
    const platform::Ref<TexturePack>& pack, TouchCallback onRelease, const QString& sequence)
    : FrameClip(texturesOf(pack, sequence))
    , onRelease(std::move(onRelease))
{
    if (!pack)
        return;
    name = pack->pool + QLatin1Char('_') + (sequence.isEmpty() ? pack->sequence : sequence);
    sourceWidth_ = pack->source_width.value_or(0);
    sourceHeight_ = pack->source_height.value_or(0);
    // A sheet of many sequences knows each one's size.
    if (const auto& helper = pack->getHelper(); helper && !sequence.isEmpty())
        for (const auto& packed : helper->sprite_sequences)
            if (packed->sequence == sequence) {
                sourceWidth_ = packed->source_width;
                sourceHeight_ = packed->source_height;
                break;
            }
    // The pivot is the negated offset: (12, 8) gives (-12, -8), which at scale 1 draws the art 12
    // to the right of the button's position and 8 below it.
    const QPointF offset = pack->getOffset(sequence).value_or(QPointF());
    setPivot(-offset.x(), -offset.y());
    handCursor = true;
}

void OrvelButton::construct()
{
    FrameClip::construct();
    showFrame(off_frame);
    addEventListener(
        kTouch, platform::guarded(this, [this](const platform::TouchEvent& e) { handleTouch(e); }));
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] { stopListening(); }));
}

double OrvelButton::source_width() const
{
    return sourceWidth_ * scaleX();
}

double OrvelButton::source_height() const
{
    return sourceHeight_ * scaleY();
}

// Leaving the stage ends touch handling, since the listeners are added only in construct().
void OrvelButton::stopListening()
{
    removeEventListener(kTouch, this);
    removeEventListener(kRemovedFromStage, this);
}

void OrvelButton::disable(bool fade_button)
{
    // A second call must not get through, or the alpha would be faded twice.
    if (disabled_)
        return;
    disabled_ = true;
    // Tells a press timer that is still running not to show the on frame on a disabled button.
    pendingPressMs_ = 0;
    if (fade_button)
        setAlpha(alpha() * kFadedAlpha);
    showFrame(off_frame);
    onDisable();
}

void OrvelButton::enable()
{
    if (!disabled_)
        return;
    disabled_ = false;
    // Undoes the fade: 0.8 became 0.2 and is 0.8 again. The limit covers a button disabled without
    // fading, where 1 / 0.25 would give 4.
    setAlpha(std::min(1.0, alpha() / kFadedAlpha));
    showFrame(off_frame);
    onEnable();
}

// The position moves by as much as the pivot, so at scale 1 and without rotation the picture stays
// put: pivot (0, 0) to (50, 20) takes position (100, 100) to (150, 120).
void OrvelButton::shiftPivot(double xpos, double ypos)
{
    const double dx = xpos - pivotX();
    const double dy = ypos - pivotY();
    setPivot(xpos, ypos);
    setPosition(x() + dx, y() + dy);
}

// Runs the callback as a finished touch would, but without a frame change, a click sound or a
// location in the touch.
void OrvelButton::triggerTouch()
{
    if (!onRelease || disabled_)
        return;
    Touch touch;
    touch.id = 0;
    touch.phase = Touch::Phase::Ended;
    touch.target = weakSelf<platform::DisplayObject>();
    onRelease(touch);
}

void OrvelButton::handleTouch(const platform::TouchEvent& event)
{
    if (disabled_)
        return;
    // The handlers may remove the button from its view: keep it for the rest of the event.
    const auto keep = self<OrvelButton>();
    for (const Touch* touch : event.touches(this)) {
        handlePhase(*touch);
        // Comes after the phase is handled, so for an ended touch onRelease has already run.
        onTouch(*touch);
        // A handler that disables the button also stops the remaining touches of this event.
        if (disabled_)
            return;
    }
}

void OrvelButton::handlePhase(const Touch& touch)
{
    const bool multiFrame = numFrames() > 1;
    switch (touch.phase) {
    case Touch::Phase::Began:
        if (currentFrame() != on_frame && multiFrame)
            press();
        break;
    case Touch::Phase::Moved:
        if (!contains(touch)) {
            if (currentFrame() != off_frame) {
                showFrame(off_frame);
                pendingPressMs_ = 0;
            }
        } else if (currentFrame() != on_frame && multiFrame) {
            // With the delay, moving a finger must not light the button early. Were the delay 100
            // ms, a press at 1000 would stay off for a move at 1050 and turn on for one at 1100.
            if (!delayOnState || platform::Clock::instance().nowMs() >= pendingPressMs_) {
                pendingPressMs_ = 0;
                showFrame(on_frame);
            }
        }
        break;
    case Touch::Phase::Ended:
        release(touch);
        break;
    default:
        break;
    }
}

void OrvelButton::press()
{
    if (!delayOnState) {
        showFrame(on_frame);
        return;
    }
    pendingPressMs_ = platform::Clock::instance().nowMs() + kDelayedPressMs;
    // Never cancelled: a cleared pending time tells it the press is over.
    platform::Clock::instance().after(kDelayedPressMs, platform::guarded(this, [this] {
        if (pendingPressMs_ != 0)
            showFrame(on_frame);
    }));
}

void OrvelButton::release(const Touch& touch)
{
    // A finger that slid out has put the off frame back, so lifting it counts for nothing.
    // Single-frame buttons, delayed ones and those with equal frames cannot be judged by their
    // look; for them contains() alone decides.
    const bool pressedLook
        = currentFrame() != off_frame || numFrames() <= 1 || delayOnState || off_frame == on_frame;
    if (!pressedLook)
        return;
    pendingPressMs_ = 0;
    showFrame(off_frame);
    if (!contains(touch) || !onRelease)
        return;
    // The callback may remove the button; the reference held in handleTouch() keeps it alive for
    // the sound.
    onRelease(touch);
    playClickSound();
}

bool OrvelButton::contains(const Touch& touch) const
{
    // Box and touch point are both taken in the parent's space, or in the button's own when it has
    // no parent.
    const platform::DisplayObject* space = parent();
    if (!space)
        return bounds(this).contains(touch.location(this));
    return bounds(space).contains(touch.location(space));
}

void OrvelButton::showFrame(int frame)
{
    setCurrentFrame(frame);
}

void OrvelButton::playClickSound() const
{
    // The button's own sound goes before the list, which is used only when click_sound is empty.
    if (!click_sound.isEmpty()) {
        OrvelSound::play(click_sound);
        return;
    }
    if (clickSounds.isEmpty())
        return;
    // The random number is below 1, so the index stays in range: with three sounds 0.7 gives 2.1,
    // cut to 2, the last one.
    const auto pick = int(QRandomGenerator::global()->generateDouble() * clickSounds.size());
    OrvelSound::play(clickSounds.at(pick));
}
