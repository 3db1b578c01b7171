// A coloured band that fills the room between a screen's body and its footer with the
// member's latest achievements, two at a time under a heading, paged by sideways swipes
// with dots below. A tap on one opens the achievements screen. Without a history the band
// stands empty.
#pragma once

#include <optional>
#include <vector>

#include "app/controllers/IAchievementController.h"
#include "framework/display/components/CustomComponent.h"

class OrvelButton;
class Pagenator;
class SwipeScrollControl;
namespace platform {
class Container;
class Image;
class Quad;
} // namespace platform

class RecentAchievementsComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.RecentAchievementsComponent")};
    static inline const QString HEADING_ART{QStringLiteral("mc_recentachievements_heading")};
    static inline const QString ITEM_ART{QStringLiteral("mc_recentachievements_item")};
    static inline const QString ACHIEVEMENTS_SCREEN{QStringLiteral("AchievementsScreen")};
    static constexpr int ITEMS_PER_PAGE = 2;
    static constexpr int kPageLimit = 5;
    static constexpr int kPagenatorId = 1;
    static constexpr quint32 kBandColor = 0x34BEC2;
    static constexpr int kSlideFrames = 10;

    explicit RecentAchievementsComponent(const QJsonObject& values = {});
    void construct() override;

    void disable() override;
    void enable() override;
    bool isDisabled() const override;

    int max_pages() const;
    int page() const { return page_; }
    // What a recognised swipe does: -1 the next page, 1 the one before.
    void swipe(int dir);

    static QString sequenceOf(int index) { return QString::number(index) + QStringLiteral("_item"); }
    const platform::Ref<platform::Quad>& band() const { return band_; }
    const platform::Ref<platform::Image>& heading() const { return heading_; }
    const platform::Ref<platform::Container>& row() const { return row_; }
    const std::vector<platform::Ref<OrvelButton>>& items() const { return items_; }
    const platform::Ref<Pagenator>& dots() const { return dots_; }
    const platform::Ref<SwipeScrollControl>& control() const { return control_; }
    // The picture frame each drawn item shows, by item.
    const std::vector<int>& iconFrames() const { return iconFrames_; }

protected:
    void removeHandler() override;

private:
    void draw();
    void buildRow();
    void addControl();
    void onSwiping();
    void onSwipeRelease();
    void setItemsEnabled(bool enabled);

    std::optional<IAchievementController::Records> history_;
    int page_ = 0;
    bool disabled_ = false;
    platform::Ref<platform::Quad> band_;
    platform::Ref<platform::Image> heading_;
    platform::Ref<platform::Container> row_;
    std::vector<platform::Ref<OrvelButton>> items_;
    platform::Ref<Pagenator> dots_;
    platform::Ref<SwipeScrollControl> control_;
    std::vector<int> iconFrames_;
};
