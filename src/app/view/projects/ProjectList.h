// The project list: the body of the project list screen. It shows the projects of one status
// category a page at a time, one card per project; the category changes with the tab bar
// above it or a sideways swipe, pages turn with the pager below, and a tap on a card opens
// that project's dashboard once its missions and points have arrived. A page builds the
// cards that can stand in view at once and each one below them on a later frame, the pager
// last, so that opening a page never draws the whole of it in one frame.
//
// ProjectListComponent is what the manifest names; ProjectListItem draws one card. The list
// keeps its page (and, on leaving, its category) in the screen's value object, so a return
// reopens the same place.
#pragma once

#include <array>

#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/SwipeComponent.h"
#include "app/view/projects/ProjectListItem.h"

class ListPager;
class NoContentWidget;
class ProjectData;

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
    // The cards built so far: those in view come with the page, the rest one a tick.
    const std::vector<platform::Ref<ProjectListItem>>& cards() const { return cards_; }
    // True while cards of the page are still to come.
    bool building() const;
    const platform::Ref<ListPager>& pager() const { return pager_; }
    const platform::Ref<NoContentWidget>& emptyPanel() const { return empty_; }

protected:
    void onSwipe(int dir) override;
    void removeHandler() override;

private:
    void onCategoryChange(const CategoryChangeEvent& event);
    void buildTextures();
    void layout();
    double nextCardTop() const;
    void addCard();
    void buildRest(int generation);
    void stopBuilding();
    void addPager();
    void placeEmpty();
    void clear();
    void turnTo(int page, int direction);
    void scrollToTop();

    int category_ = 0;
    int page_ = 0;
    bool disabled_ = false;
    // Which page build is current, and where it stands: a deferred card of an older build
    // is dropped.
    int buildGeneration_ = 0;
    int nextCard_ = 0;
    int pageFirst_ = 0;
    int pageEnd_ = 0;
    double nextY_ = 0;
    std::vector<platform::Ref<ProjectData>> source_;
    std::vector<platform::Ref<ProjectListItem>> cards_;
    platform::Ref<ListPager> pager_;
    platform::Ref<NoContentWidget> empty_;
};
