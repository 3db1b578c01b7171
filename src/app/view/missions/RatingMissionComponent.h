// The mission view of a star rating: five stars in half steps under the component's texts.
// A finger dragged across them shows the rating under it (the screen does not scroll
// meanwhile); each lifted finger keeps the rating in the record, saves it and ticks the view
// when it is above 0.
#pragma once

#include "app/view/missions/MissionComponent.h"

class RatingMissionComponentData;

namespace platform {
class Container;
class FrameClip;
class TouchEvent;
} // namespace platform

class RatingMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("RatingMissionComponent")};
    static inline const QString ART{QStringLiteral("mc_feeditem_stars")};
    static inline const QString SEQUENCE{QStringLiteral("stars")};
    static constexpr int kTopFrame = 10;
    static constexpr double kStarScale = 1.5;
    // Design pixels: the least height a finger can aim at.
    static constexpr double kTapHeight = 130;

    explicit RatingMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    void enable() override;
    void disable() override;
    QJsonValue result() const override;

    // The frame (0 to 10, each a half star) a finger at x across stars this wide shows.
    static int frameAt(double x, double width);

    const platform::Ref<platform::FrameClip>& stars() const { return stars_; }

protected:
    void removeHandler() override;

private:
    void addStarsWithRoomToTap();
    void onTouch(const platform::TouchEvent& event);
    void lockScroll(bool locked);

    platform::Ref<RatingMissionComponentData> record_;
    platform::Ref<platform::Container> hitArea_;
    platform::Ref<platform::FrameClip> stars_;
    bool disabled_ = false;
    bool scrollLocked_ = false;
};
