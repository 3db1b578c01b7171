// Two pages of reasons to join, three icons with captions each, that the member drags
// sideways; on release the row settles on the nearer page. Arrows at the sides show where
// there is more.
#pragma once

#include <QRectF>

#include "framework/display/components/CustomComponent.h"
#include "platform/scene/TouchEvent.h"

// Enough for the Ref member; code that calls into drag() needs the control's own header.
class DragControl;

class WhyJoinCarousel : public CustomComponent
{
public:
    explicit WhyJoinCarousel(const QJsonObject& values = {});
    void construct() override;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.WhyJoinCarousel")};
    static inline const QString ITEM_ART{QStringLiteral("mc_whyjoincarousel_item")};
    static inline const QString ARROW_ART{QStringLiteral("mc_whyjoincarousel_arrow")};
    static constexpr int kPerPage = 3;
    // Keep this at twice kPerPage. buildRow() makes 2 * kPerPage slots, so with 8 here two drawn
    // items would have no place.
    static constexpr int kShown = 6;
    // The gaps are design units and go through getScaled() before use, the top and bottom ones by
    // height.
    static constexpr double kItemGap = 40;
    static constexpr double kTopGap = 60;
    static constexpr double kBottomGap = 100;
    static constexpr double kFollowSpeed = 3;
    // Goes through getMetricPixels() before the drag control receives it.
    static constexpr double kStartMm = 5;
    static constexpr double kGlide = 0.95;
    static constexpr int kSnapDelay = 5;
    static constexpr int kSnapFrames = 10;

    const platform::Ref<platform::Container>& row() const { return row_; }
    const platform::Ref<DragControl>& drag() const { return drag_; }
    // Filled by buildRow(). Other code can write to it, but clamping, snapping and the arrows all
    // depend on it staying as measured.
    QRectF drag_viewport;
    const platform::Ref<platform::DisplayObject>& leftArrow() const { return leftArrow_; }
    const platform::Ref<platform::DisplayObject>& rightArrow() const { return rightArrow_; }
    double canvasWidth() const { return canvas_.width(); }

protected:
    void removeHandler() override;

private:
    void draw(const QStringList& ids, const QString& category);
    void buildRow(int items);
    void addArrows();
    void clampRow();
    void onTouch(const platform::Touch& touch);
    void snap();
    void showArrows();

    platform::Ref<platform::Container> row_;
    platform::Ref<platform::DisplayObject> leftArrow_;
    platform::Ref<platform::DisplayObject> rightArrow_;
    platform::Ref<DragControl> drag_;
    QRectF canvas_;
    // Set on removal, so that a snap booked a few frames earlier does nothing when its turn comes.
    bool removed_ = false;
};
