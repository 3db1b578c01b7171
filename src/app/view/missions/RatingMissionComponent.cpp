/*
 * Shows a record's rating as one frame of a star clip and turns touches back into a rating. Frames
 * and ratings convert by a factor of two in both directions: 3.5 is frame 7. A drag previews the
 * frame without changing the record; the lifted finger stores, ticks and reports it. The scroll
 * lock taken during a drag has to be given back, at the end of the touch or when the view goes.
 */
#include "app/view/missions/RatingMissionComponent.h"

#include <cmath>

#include "app/data/AnswerComponentData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "platform/art/ArtLibrary.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

RatingMissionComponent::RatingMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<RatingMissionComponentData>(values.component_data))
{ }

int RatingMissionComponent::frameAt(double x, double width)
{
    // Tested before the division below. Rounding up there gives the half star under the finger: at
    // 50 of 200 the share is 2.5 frames, which shows frame 3.
    if (width <= 0 || x <= 0)
        return 0;
    if (x >= width)
        return kTopFrame;
    return std::clamp(int(std::ceil(x / width * kTopFrame)), 0, kTopFrame);
}

Ref<SpriteSequence> RatingMissionComponent::create()
{
    if (!record_)
        return nullptr;
    if (auto clip = ArtLibrary::shared()->create(ART)) {
        clip->setScale(getScaled(kStarScale * chrome::fontScale()));
        if (auto drawn = chrome::draw(clip, SEQUENCE))
            optimizeSprites({drawn});
    }
    return createTextPair(record_->heading, record_->body);
}

void RatingMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    if (const auto pack = getTexturePackBySequence(SEQUENCE))
        stars_ = pack->getClip(60, SEQUENCE);
    if (stars_) {
        addStarsWithRoomToTap();
        // A stored rating outside 0 to 5 is shown at the nearest end; the record keeps its value.
        stars_->setCurrentFrame(std::clamp(int(std::lround(record_->rating * 2)), 0, kTopFrame));
    }
    handleSuccess(record_->rating > 0);
    if (mission_parts::isComplete(mission().get()))
        disable();
}

void RatingMissionComponent::addStarsWithRoomToTap()
{
    // The stars are lower than a finger: a clear band around them takes the touches too.
    hitArea_ = make<Container>();
    const double band = std::max(stars_->height(), getScaled(kTapHeight));
    auto clear = hitArea_->addChild(make<Quad>(std::max(1.0, stars_->width()), band, 0));
    clear->setAlpha(0);
    // Centres the stars in the band: with a band of 130 and stars 80 high, they sit 25 down.
    stars_->setY(std::floor((band - stars_->height()) / 2));
    hitArea_->addChild(stars_);
    hitArea_->setY(height() + getScaled(mission_parts::halfGap()));
    hitArea_->addEventListener(
        DisplayObject::kTouch, guarded(this, [this](const TouchEvent& event) { onTouch(event); }));
    addChild(hitArea_);
}

void RatingMissionComponent::onTouch(const TouchEvent& event)
{
    if (disabled_ || !stars_ || !record_ || !hitArea_)
        return;
    const Touch* touch = event.touch(hitArea_.get());
    // First contact changes nothing; a plain tap is taken when the finger lifts.
    if (!touch || touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Hover)
        return;
    // The touch is measured in the stars' own unscaled units, so the width must be too: 300 at a
    // scale of 1.5 is 200.
    const double width = stars_->width() / std::max(1e-9, stars_->scaleX());
    const int frame = frameAt(touch->location(stars_.get()).x(), width);
    stars_->setCurrentFrame(frame);
    // At either end the lock is not taken, though one taken earlier in the drag stays until the
    // finger lifts.
    if (touch->phase == Touch::Phase::Moved && frame > 0 && frame < kTopFrame)
        lockScroll(true);
    if (touch->phase != Touch::Phase::Ended)
        return;
    lockScroll(false);
    record_->rating = frame / 2.0;
    handleSuccess(record_->rating > 0, true);
    reportResult(record_->rating);
}

void RatingMissionComponent::lockScroll(bool locked)
{
    if (locked == scrollLocked_)
        return;
    const auto controls = SwipeScrollControl::getControls(this);
    // The flag stays unchanged when there is no control to act on, so a later move of the drag
    // tries again.
    if (!controls || controls->empty())
        return;
    scrollLocked_ = locked;
    if (locked)
        controls->front()->disable();
    else
        controls->front()->enable();
}

QJsonValue RatingMissionComponent::result() const
{
    return record_ ? record_->rating : 0.0;
}

void RatingMissionComponent::disable()
{
    MissionComponent::disable();
    disabled_ = true;
}

void RatingMissionComponent::enable()
{
    MissionComponent::enable();
    // Touches stay shut out once the mission is complete, even when the view is enabled again.
    if (!mission_parts::isComplete(mission().get()))
        disabled_ = false;
}

void RatingMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    if (hitArea_)
        hitArea_->removeEventListeners(this);
    // A view removed in mid-drag may get no lifted finger, so the lock is released here as well.
    lockScroll(false);
}
