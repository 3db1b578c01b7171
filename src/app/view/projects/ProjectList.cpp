/*
 * Collects the projects of one status into source_ and lays out one page of them as cards,
 * dividers and a pager, stacked downwards along nextY_. Construction, a page turn and a category
 * change all end in layout, which builds cards down to the bottom of the stage and leaves the
 * others to buildRest. The texture pack must exist before layout runs, because the pager and the
 * empty panel take their images from it. buildGeneration_ ties a queued card to its page build, so
 * anything that replaces the page has to go through stopBuilding. A swipe reaches onCategoryChange
 * through an event on the value object.
 */
#include "app/view/projects/ProjectList.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/extension/ApplicationRaterBridge.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kPage = QStringLiteral("page");

double vgap()
{
    return view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group);
}

// Never below 1, so a preset of 0 still puts one card on a page; without a preset controller the
// limit is 5.
int pageLimit()
{
    const auto presets = AppStores::presetController();
    return presets ? std::max(1, presets->page_limit) : 5;
}

// Category 0 and any number outside 1 to 3 fall through to the new projects.
const QString& statusOf(int category)
{
    switch (category) {
    case 1:
        return ProjectStatus::STARTED;
    case 2:
        return ProjectStatus::IMPENDING;
    case 3:
        return ProjectStatus::CLOSED;
    default:
        return ProjectStatus::NEW;
    }
}

} // namespace

ProjectListComponent::ProjectListComponent(const QJsonObject& values)
    : SwipeComponent(values)
{ }

std::vector<Ref<ProjectData>> ProjectListComponent::projectsOf(int category)
{
    std::vector<Ref<ProjectData>> found;
    const auto store = AppStores::projectController();
    if (!store)
        return found;
    const QString& status = statusOf(category);
    // The store is read by index until it gives null, so a null entry ends the search even if
    // projects follow it.
    for (int i = 0;; ++i) {
        const auto project = store->getProjectByIndex(i);
        if (!project)
            break;
        if (project->status == status && project->status != ProjectStatus::SCREEN_OUT)
            found.push_back(project);
    }
    return found;
}

void ProjectListComponent::construct()
{
    SwipeComponent::construct();
    const auto& vo = value_object();
    if (vo)
        vo->addEventListener(CategoryChangeEvent::CHANGE,
            guarded(this, [this](const CategoryChangeEvent& e) { onCategoryChange(e); }));
    const int position
        = project_categories::positionOf(vo ? CategoryChangeEvent::categoryOf(*vo).value_or(-1) : -1);
    // A missing or unknown category gives a negative position, which is raised to 0: the list then
    // opens on the first entry of CATEGORY_ORDER.
    category_ = CATEGORY_ORDER[std::size_t(std::max(0, position))];
    if (vo) {
        if (const int* page = vo->get<int>(kPage))
            page_ = std::max(0, *page);
        else
            vo->set(kPage, 0);
    }
    // The limit is a static of the loader, not of this list, so removeHandler has to put it back.
    // It is lowered before layout creates the first cards and their pictures.
    ImageLoader::MAX_ASYNC_LOADS = kMaxLoads;
    source_ = projectsOf(category_);
    buildTextures();
    layout();
    if (ApplicationRaterBridge::initialized())
        if (const auto rater = ApplicationRaterBridge::instance())
            rater->promptUser();
}

void ProjectListComponent::set_category(int category)
{
    if (project_categories::positionOf(category) < 0)
        return;
    // The position goes along as the index because onCategoryChange takes the event's category as
    // it stands only when that index is not negative.
    onCategoryChange(CategoryChangeEvent(category, project_categories::positionOf(category)));
}

// Replaces the whole pack, so images taken from the old one must be off the list first;
// onCategoryChange clears before calling this. The empty panel is made anew here whether or not
// the category has projects, as its art has to be in the pack before layout knows it is needed.
void ProjectListComponent::buildTextures()
{
    deleteTexturePack();
    SpriteSheetHelper::Sequences sprites;
    if (const auto factory = components())
        sprites = ListPager::drawButtons(*factory);
    empty_ = make<NoContentWidget>(NoContentWidget::PROJECTS);
    if (auto panel = empty_->create())
        sprites.push_back(panel);
    optimizeSprites(sprites);
}

void ProjectListComponent::clear()
{
    // Building stops before the children go, otherwise a card queued for the next frame would land
    // on the emptied list.
    stopBuilding();
    cards_.clear();
    pager_.reset();
    while (!children().empty())
        children().back()->removeFromParent();
}

void ProjectListComponent::layout()
{
    const double gap = getScaled(vgap());
    auto spacer = make<Quad>(stage_width(), std::max(1.0, gap), 0xFFFFFF);
    // An invisible strip that keeps the gap above the first card as part of the list's own
    // content.
    spacer->setAlpha(0);
    addChild(spacer);
    const int count = int(source_.size());
    stopBuilding();
    if (count > 0) {
        const auto [first, end] = ListPager::pageRange(page_, count, pageLimit());
        nextCard_ = first;
        pageFirst_ = first;
        pageEnd_ = end;
        nextY_ = gap;
        // The cards that can stand in view come at once, the rest on the frames that follow.
        while (nextCard_ < pageEnd_ && nextCardTop() < stage_height())
            addCard();
        buildRest(buildGeneration_);
    } else if (empty_) {
        empty_->construct(getTexturePackBySequence(NoContentWidget::SEQUENCE));
        addChild(empty_);
        empty_->setX(std::floor((stage_width() - empty_->width()) / 2));
        empty_->setY(gap);
        placeEmpty();
        // The screen places its groups after building them: placed again once they stand.
        BTween::callOnNextFrame(guarded(this, [this] { placeEmpty(); }));
    }
}

double ProjectListComponent::nextCardTop() const
{
    // The first card sits on the spacer; each later one a gap below the divider above it.
    return nextCard_ > pageFirst_ ? nextY_ + getScaled(vgap()) : nextY_;
}

// Places one card and its divider and moves nextY_ past both. With a gap of 20, a font scale of 1
// and a card 600 high, the first card stands at 20, its divider at 640, and nextY_ becomes 646;
// nextCardTop then puts the second card at 666.
void ProjectListComponent::addCard()
{
    const double gap = getScaled(vgap());
    const double fontScale = chrome::fontScale();
    nextY_ = nextCardTop();
    auto card = make<ProjectListItem>(source_[std::size_t(nextCard_)]);
    card->setX(getScaled(chrome::gutterLeft()));
    card->setY(nextY_);
    addChild(card);
    // Cards keep arriving after disable() has gone through cards_, so a late one takes over the
    // list's state here.
    if (disabled_)
        card->disable();
    cards_.push_back(card);
    nextY_ += card->cardRect().bottom() + gap;
    // The divider: a bar of two units a little below the top of a strip of six.
    auto divider = make<Container>();
    auto bar = make<Quad>(stage_width(), std::ceil(2 * fontScale), kDividerColor);
    bar->setY(std::ceil(2 * fontScale));
    divider->addChild(bar);
    divider->name = DIVIDER;
    divider->setY(nextY_);
    addChild(divider);
    nextY_ += std::ceil(6 * fontScale);
    ++nextCard_;
}

// Queues itself again after each card until the page is full, then adds the pager, whose place
// depends on the final nextY_. If the first cards already filled the page, the pager comes at
// once.
void ProjectListComponent::buildRest(int generation)
{
    if (nextCard_ < pageEnd_) {
        BTween::callOnNextFrame(guarded(this, [this, generation] {
            // A page turned, a category changed or the list left the stage meanwhile.
            if (generation != buildGeneration_)
                return;
            addCard();
            updateTapArea();
            buildRest(generation);
        }));
        return;
    }
    addPager();
    updateTapArea();
}

// Ends the current build in two ways: the raised generation makes a queued callback return (one
// queued under 4 finds 5), and pulling pageEnd_ back to nextCard_ makes building() false straight
// away.
void ProjectListComponent::stopBuilding()
{
    ++buildGeneration_;
    pageEnd_ = nextCard_;
}

void ProjectListComponent::addPager()
{
    const int pages = ListPager::pageCount(int(source_.size()), pageLimit());
    if (pages <= 1)
        return;
    pager_ = make<ListPager>(getTexturePackBySequence(ListPager::LAST_PAGE),
        getTexturePackBySequence(ListPager::NEXT_PAGE), page_, pages,
        getScaled(view_metrics::spacing(&LayoutGlobals::horizontal_spacing)),
        guarded(this, [this](int page, int direction) { turnTo(page, direction); }));
    addChild(pager_);
    pager_->fitAndCentre(stage_width() - getScaled(view_metrics::gutters()), stage_width());
    pager_->setY(nextY_ + getScaled(vgap()));
    if (disabled_)
        pager_->disable();
}

bool ProjectListComponent::building() const
{
    return nextCard_ < pageEnd_;
}

// Does nothing unless the panel is on the list, so the call deferred by layout is harmless if the
// category has changed by then.
void ProjectListComponent::placeEmpty()
{
    if (!empty_ || empty_->parent() != this)
        return;
    const OrvelScreen* screen = ViewUtils::screenAbove(this);
    if (!screen)
        return;
    // Centred in the band between the screen's content header and its footer; without them
    // the band reaches from the top of the list to the bottom of the stage.
    const auto header = screen->getComponentBounds(QStringLiteral("content_header"));
    const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
    const double listTop = bounds(screen).top();
    const double top = header ? header->bottom() : listTop;
    const double bottom = footer ? footer->top() : stage_height();
    // The band is measured in the screen's coordinates, and taking off listTop turns the result
    // into the list's own. With the header ending at 200, the footer at 1800, a panel 400 high and
    // the list at 200, the panel's y is 200 + 600 - 200 = 600. The next line keeps it at least a
    // gap below the top.
    const double centred = std::floor(top + (bottom - top - empty_->height()) / 2) - listTop;
    empty_->setY(std::max(getScaled(vgap()), centred));
}

void ProjectListComponent::scrollToTop()
{
    // The scroll offset is the parent's y; the list's own position stays untouched.
    if (parent())
        parent()->setY(0);
}

// The pager that calls this is added only after the last card, so no build is under way when the
// slide begins. The texture pack is kept, since the category and its art stay the same.
void ProjectListComponent::turnTo(int page, int direction)
{
    page_ = page;
    if (const auto& vo = value_object())
        vo->set(kPage, page);
    ListPager::slidePage(std::static_pointer_cast<Container>(shared_from_this()), direction, stage_width(),
        guarded(this, [this] {
            scrollToTop();
            clear();
            layout();
        }));
}

void ProjectListComponent::onCategoryChange(const CategoryChangeEvent& event)
{
    // With a negative index the event's category is a position in CATEGORY_ORDER, clamped to 0 to
    // 3 (a 7 is read as 3); otherwise it is the status category itself.
    const int category = event.category_index < 0
        ? CATEGORY_ORDER[std::size_t(std::clamp(event.category, 0, 3))]
        : event.category;
    category_ = category;
    source_ = projectsOf(category_);
    clear();
    scrollToTop();
    page_ = 0;
    if (const auto& vo = value_object())
        vo->set(kPage, 0);
    ViewUtils::addLoadingText({}, std::static_pointer_cast<Container>(shared_from_this()));
    // Waiting a frame lets the loading text show before the heavier rebuild. The second clear
    // takes that text away again, and must come before the old texture pack is deleted.
    BTween::callOnNextFrame(guarded(this, [this] {
        clear();
        buildTextures();
        layout();
        updateTapArea();
    }));
}

void ProjectListComponent::onSwipe(int dir)
{
    const int position = project_categories::positionOf(category_);
    // A positive dir moves to the previous category: from position 1, a dir of 1 leads to 0 and a
    // dir of -1 to 2. At either end nothing happens.
    const int target = position - dir;
    if (target < 0 || target > 3)
        return;
    disableSwipe();
    swipeOut(dir * stage_width(), guarded(this, [this, dir, target] {
        // The list left on one side and is set down on the opposite one, so the new category comes
        // from there.
        setX(-dir * stage_width());
        enableSwipe();
        const auto& vo = value_object();
        if (!vo)
            return;
        const int category = CATEGORY_ORDER[std::size_t(target)];
        // The value object is updated before the event goes out, so listeners that read it find
        // the new category. This list is one of those listeners and reloads in onCategoryChange.
        CategoryChangeEvent::setCategory(*vo, category);
        vo->dispatchEvent(CategoryChangeEvent(category, target));
    }));
}

void ProjectListComponent::disable()
{
    SwipeComponent::disable();
    // Kept as a flag besides the calls below, because addCard and addPager consult it for parts
    // that do not exist yet.
    disabled_ = true;
    for (const auto& card : cards_)
        card->disable();
    if (pager_)
        pager_->disable();
}

void ProjectListComponent::enable()
{
    SwipeComponent::enable();
    disabled_ = false;
    for (const auto& card : cards_)
        card->enable();
    if (pager_)
        pager_->enable();
}

void ProjectListComponent::removeHandler()
{
    // Cards built from here on would ask for pictures after the loader below is reset.
    stopBuilding();
    SwipeComponent::removeHandler();
    ImageLoader::killCue();
    ImageLoader::clearFromCache();
    ImageLoader::MAX_ASYNC_LOADS = kDefaultMaxLoads;
    if (const auto& vo = value_object()) {
        // The page was stored whenever it changed; the category is written here so that one set
        // through set_category is kept too.
        CategoryChangeEvent::setCategory(*vo, category_);
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
    }
}
