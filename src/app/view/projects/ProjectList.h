// The project list: the body of the project list screen. It shows the projects of one status
// category a page at a time, one card per project; the category changes with the tab bar
// above it or a sideways swipe, pages turn with the pager below, and a tap on a card opens
// that project's dashboard once its missions and points have arrived.
//
// ProjectListComponent is what the manifest names; ProjectListItem draws one card and
// ProjectIcon a project's status picture. The list keeps its page (and, on leaving, its
// category) in the screen's value object, so a return reopens the same place.
#pragma once

#include <array>

#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/SwipeComponent.h"
#include "framework/display/DisplayItem.h"

class BTween;
class ListPager;
class NoContentWidget;
class ProjectData;
class RemotePicture;

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

// A project's status picture, or its points ring: a disc in the status colour bearing the
// status's symbol (no value, no max), a single figure (a value), or value over max inside a
// ring of progress dots, with a rocket for missions (icon not 0).
class ProjectIcon : public DisplayItem
{
public:
    static inline const QString ART{QStringLiteral("mc_projecticon_")};
    static constexpr double kDotRadius = 9;
    static constexpr quint32 kDotColor = 0xAAAAAA;
    static constexpr double kFaintAlpha = 0.15;

    explicit ProjectIcon(platform::Ref<ProjectData> project_data);

    // The status frame: impending 2, closed 3, new 4, any other 1.
    static int statusFrame(const QString& status);
    // The clip variant, 0 to 3, for those arguments and the project's status.
    int variantFor(double value, double max, int icon) const;
    // Builds the picture (also returned as art) with the label's text (HTML) tinted with the
    // colour.
    platform::Ref<platform::Clip> create(
        const QString& label, quint32 color, double value = -1, double max = -1, int icon = 0);
    void showInnerCircle();
    void hideInnerCircle();

    const platform::Ref<ProjectData>& project_data() const { return project_; }
    void set_project_data(platform::Ref<ProjectData> data) { project_ = std::move(data); }
    const platform::Ref<platform::Clip>& art() const { return art_; }
    int variant() const { return variant_; }
    // The number of progress dots drawn.
    int dots() const { return dots_; }

private:
    bool early() const;
    void drawRing(double value, double max, quint32 color);

    platform::Ref<ProjectData> project_;
    platform::Ref<platform::Clip> art_;
    quint32 color_ = 0xFFFFFF;
    int variant_ = 0;
    int dots_ = 0;
};

class ProjectListItem : public DisplayItem
{
public:
    static inline const QString HEADING_ART{QStringLiteral("mc_projectlistitem_heading")};
    static inline const QString POINTS_ART{QStringLiteral("mc_projectlist_kv")};
    static inline const QString MISSIONS_ART{QStringLiteral("mc_projectlist_rocket")};
    static inline const QString BODY_ART{QStringLiteral("mc_bodytext2")};
    static inline const QString MAIN{QStringLiteral("main")};
    static constexpr double kImageHeight = 500;
    static constexpr double kHeadingGap = 20;
    static constexpr double kBadgeGap = 20;
    static constexpr quint32 kSeeMoreColor = 0xFF8732;
    static constexpr quint32 kHighlightColor = 0xDDDDDD;
    static constexpr int kHighlightDelayFrames = 10;
    static constexpr int kOpenDelayFrames = 5;

    static quint32 statusColor(const QString& status);
    // What the mission badge says, empty when the card has none (impending projects).
    static QString missionCopy(const ProjectData& project);

    explicit ProjectListItem(platform::Ref<ProjectData> project_data);
    void construct() override;

    void disable();
    void enable();
    bool isDisabled() const { return disabled_; }

    const platform::Ref<ProjectData>& project() const { return project_; }
    const platform::Ref<RemotePicture>& picture() const { return picture_; }
    const platform::Ref<platform::Quad>& highlight() const { return highlight_; }
    // The card itself, its picture and text, in its own coordinates: the highlight behind
    // it reaches beyond, and neither counts in the list's spacing nor takes a release.
    const QRectF& cardRect() const { return cardRect_; }
    // What the text block shows, for the tests.
    struct Drawn
    {
        QString name, date, category, points, missions, description;
        quint32 dateColor = 0;
        double textTop = 0;
    };
    const Drawn& drawn() const { return drawn_; }

private:
    void drawText(double top);
    // The name, date and category beside the icon, the badges set on its last line; gives
    // the heading's bottom.
    double addHeading(platform::Clip& block, double iconWidth, double iconHeight, double badgesLeft,
        quint32 color, const std::vector<platform::Ref<platform::Clip>>& badges);
    void onTouch(const platform::TouchEvent& event);
    void showHighlight();
    void dropHighlight();
    void open();
    void refused();
    void leave();

    platform::Ref<ProjectData> project_;
    platform::Ref<RemotePicture> picture_;
    platform::Ref<platform::Quad> highlight_;
    platform::Ref<BTween> pending_;
    Drawn drawn_;
    QRectF cardRect_;
    bool disabled_ = false;
    bool gone_ = false;
};

class ProjectListComponent : public SwipeComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProjectListComponent")};
    static constexpr std::array<int, 4> CATEGORY_ORDER = project_categories::CATEGORY_ORDER;
    static inline const QString DIVIDER{QStringLiteral("div")};
    static constexpr quint32 kDividerColor = 0x00B8DE;
    static constexpr int kMaxLoads = 1;
    static constexpr int kDefaultMaxLoads = 10;

    explicit ProjectListComponent(const QJsonObject& values = {});
    void construct() override;

    int category() const { return category_; }
    void set_category(int category);
    int page() const { return page_; }
    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    // The projects of a status category, in store order, the screened-out ones never.
    static std::vector<platform::Ref<ProjectData>> projectsOf(int category);

    const std::vector<platform::Ref<ProjectData>>& source() const { return source_; }
    const std::vector<platform::Ref<ProjectListItem>>& cards() const { return cards_; }
    const platform::Ref<ListPager>& pager() const { return pager_; }
    const platform::Ref<NoContentWidget>& emptyPanel() const { return empty_; }

protected:
    void onSwipe(int dir) override;
    void removeHandler() override;

private:
    void onCategoryChange(const CategoryChangeEvent& event);
    void buildTextures();
    void layout();
    void placeEmpty();
    void clear();
    void turnTo(int page, int direction);
    void scrollToTop();

    int category_ = 0;
    int page_ = 0;
    bool disabled_ = false;
    std::vector<platform::Ref<ProjectData>> source_;
    std::vector<platform::Ref<ProjectListItem>> cards_;
    platform::Ref<ListPager> pager_;
    platform::Ref<NoContentWidget> empty_;
};
