// The pair of page buttons under a paged list, "PREV" and "NEXT", and the page change that
// slides the list out by a stage width, rebuilds it and slides it back. Drawn from the
// component factory's button 2 into the list's own sequences ("last_page", "next_page"),
// so the list's section owns the textures; a button that leads nowhere is disabled at a
// quarter of its alpha.
//
//   sprites += ListPager::drawButtons(*components());             // with the list's art
//   pager_ = make<ListPager>(prevPack, nextPack, page_, pages, gap,
//       guarded(this, [this](int page, int direction) { turnTo(page, direction); }));
//   pager_->fitAndCentre(stage_width() - gutters, stage_width());
#pragma once

#include "framework/textures/SpriteSheetHelper.h"
#include "platform/base/Callback.h"
#include "platform/scene/Container.h"

class IComponentManager;
class OrvelButton;
class TexturePack;

class ListPager : public platform::Container
{
public:
    static inline const QString LAST_PAGE{QStringLiteral("last_page")};
    static inline const QString NEXT_PAGE{QStringLiteral("next_page")};
    static constexpr int kButtonId = 2;
    static constexpr int kSlideFrames = 10;

    // Called with the new page and the direction of the slide: -1 for the next page, +1 for
    // the previous.
    using Turn = platform::Callback<void(int page, int direction)>;

    // The two buttons' art, labelled with the upper-cased texts of "global".
    static SpriteSheetHelper::Sequences drawButtons(IComponentManager& factory);
    // ceil(count / per_page); a page size below 1 counts as 1.
    static int pageCount(int count, int per_page);
    // The indices [first, end) of the items of a page.
    static std::pair<int, int> pageRange(int page, int count, int per_page);

    ListPager(const platform::Ref<TexturePack>& last_pack, const platform::Ref<TexturePack>& next_pack,
        int page, int pages, double spacing, Turn onTurn);
    void construct() override;

    // Scales the pair down uniformly when it is wider than max_width and centres it on a
    // line of that width.
    void fitAndCentre(double max_width, double line_width);

    // Both buttons off; on again only where they lead somewhere.
    void disable();
    void enable();

    int page() const { return page_; }
    int pages() const { return pages_; }
    const platform::Ref<OrvelButton>& lastButton() const { return last_; }
    const platform::Ref<OrvelButton>& nextButton() const { return next_; }

    // The page change: a loading line is put into the list where the viewport will see it,
    // the list slides to direction x width in 10 frames (ease-in), is placed on the other
    // side, rebuilt, and slides back to where it was in 10 frames (ease-out).
    static void slidePage(const platform::Ref<platform::Container>& list, int direction, double width,
        platform::Action rebuild, platform::Action done = {});

private:
    void turn(int direction);

    platform::Ref<TexturePack> lastPack_;
    platform::Ref<TexturePack> nextPack_;
    int page_ = 0;
    int pages_ = 1;
    double spacing_ = 0;
    Turn onTurn_;
    platform::Ref<OrvelButton> last_;
    platform::Ref<OrvelButton> next_;
};
