#include "app/view/projects/ProjectList.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/extension/ApplicationRaterBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kListCategory = QStringLiteral("ProjectListScreen");
const QString kPage = QStringLiteral("page");
int cardNumber = 0;

double vgap()
{
    return view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group);
}

int pageLimit()
{
    const auto presets = AppStores::presetController();
    return presets ? std::max(1, presets->page_limit) : 5;
}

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

void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

// The badges in the order given, each its art with the copy, right-aligned from right on;
// gives where their row begins.
double addBadges(Clip& block, double right, double fontScale,
    const std::vector<std::pair<QString, QString>>& wanted, std::vector<Ref<Clip>>& badges)
{
    double left = right;
    for (const auto& [art, copy] : wanted) {
        auto clip = ArtLibrary::shared()->create(art);
        if (!clip)
            continue;
        const auto label = clip->text(QStringLiteral("label"));
        const auto mark = clip->find(QStringLiteral("icon"));
        if (label) {
            label->setText(copy);
            label->setWidth(label->textWidth() + 4);
            if (mark)
                chrome::placeLeft(*mark, label->x() + label->width() + 10);
        }
        clip->setScale(fontScale);
        left -= clip->width();
        clip->setX(left);
        left -= ProjectListItem::kBadgeGap;
        badges.push_back(clip);
        block.addChild(clip);
    }
    return left;
}

// A body text below y across the content width (cut to two lines when asked), moving y
// past it; gives the text it shows.
QString addBody(
    Clip& block, double& y, double content, const QString& copy, bool cut, std::optional<quint32> tint)
{
    auto clip = ArtLibrary::shared()->create(ProjectListItem::BODY_ART);
    if (!clip)
        return {};
    const auto field = clip->text(QStringLiteral("label"));
    if (!field)
        return {};
    // The description comes as HTML from the server.
    field->setHtmlText(copy);
    fontScaled(*field);
    field->setWidth(content / std::max(0.01, field->scaleX()));
    if (cut)
        text_cut::cutToLines(*field, 2);
    // The box holds the lines it shows, however many the text had before.
    field->setHeight(std::ceil(field->textHeight()) + 4);
    if (tint)
        chrome::tint(*field, *tint);
    clip->setY(y);
    y = clip->bounds().bottom() + vgap();
    block.addChild(clip);
    return field->text();
}

} // namespace

// --- ProjectIcon ---

ProjectIcon::ProjectIcon(Ref<ProjectData> project_data)
    : project_(std::move(project_data))
{ }

int ProjectIcon::statusFrame(const QString& status)
{
    if (status == ProjectStatus::IMPENDING)
        return 2;
    if (status == ProjectStatus::CLOSED)
        return 3;
    if (status == ProjectStatus::NEW)
        return 4;
    return 1;
}

bool ProjectIcon::early() const
{
    return project_
        && (project_->status == ProjectStatus::NEW || project_->status == ProjectStatus::IMPENDING);
}

int ProjectIcon::variantFor(double value, double max, int icon) const
{
    if (max < 0)
        return value < 0 ? 0 : 3;
    if (icon != 0)
        return 2;
    return early() ? 3 : 1;
}

Ref<Clip> ProjectIcon::create(const QString& label, quint32 color, double value, double max, int icon)
{
    variant_ = variantFor(value, max, icon);
    color_ = color;
    dots_ = 0;
    art_ = ArtLibrary::shared()->create(ART + QString::number(variant_));
    if (!art_)
        return nullptr;
    const auto setFigure = [this](const char* part, double figure) {
        if (const auto field = art_->text(QString::fromLatin1(part)))
            field->setText(Trig::formatNumber(figure));
    };
    switch (variant_) {
    case 0: {
        const int frame = statusFrame(project_ ? project_->status : QString());
        for (int i = 1; i <= 4; ++i)
            if (const auto symbol = art_->find(QStringLiteral("s%1").arg(i)))
                symbol->visible = i == frame;
        for (const char* part : {"disc", "outer"})
            if (const auto node = art_->find(QString::fromLatin1(part)))
                chrome::tint(*node, color);
        if (const auto outer = art_->find(QStringLiteral("outer")))
            outer->alpha = kFaintAlpha;
        break;
    }
    case 3:
        setFigure("value", max >= 0 ? max : value);
        for (const char* part : {"outer", "inner", "dot", "value"})
            if (const auto node = art_->find(QString::fromLatin1(part)))
                chrome::tint(*node, color);
        if (max >= 0)
            hideInnerCircle();
        else
            showInnerCircle();
        break;
    default: {
        const bool done = variant_ == 2 && early();
        const double shown = done ? max : value;
        setFigure("value", shown);
        setFigure("max", max);
        drawRing(shown, max, color);
        for (const char* part : {"outer", "inner"})
            if (const auto node = art_->find(QString::fromLatin1(part)))
                chrome::tint(*node, color);
        showInnerCircle();
        if (done) {
            for (const char* part : {"max", "div"})
                if (const auto node = art_->find(QString::fromLatin1(part)))
                    node->visible = false;
            hideInnerCircle();
            const auto figure = art_->find(QStringLiteral("value"));
            const auto divider = art_->find(QStringLiteral("div"));
            if (figure && divider)
                figure->setY(figure->y() + divider->bounds().center().y() - figure->bounds().center().y());
        }
        break;
    }
    }
    if (const auto outer2 = art_->find(QStringLiteral("outer2"))) {
        chrome::tint(*outer2, color);
        outer2->alpha = kFaintAlpha;
    }
    if (const auto field = art_->text(QStringLiteral("label"))) {
        const double room = field->width();
        const double left = field->x();
        field->setHtmlText(label);
        chrome::tint(*field, color);
        field->setX(left + std::floor((room - field->width()) / 2));
    }
    return art_;
}

void ProjectIcon::drawRing(double value, double max, quint32 color)
{
    const auto outer = art_->find(QStringLiteral("outer"));
    if (!outer || max <= 0)
        return;
    const QRectF circle = outer->bounds();
    const double radius = circle.width() / 2 - kDotRadius;
    auto ring = make<ArtContainer>();
    // From the bottom, clockwise, one dot a degree while the turn stays below value / max.
    for (int degree = 0; degree < 360 && degree / 360.0 < value / max; ++degree) {
        const double angle = (degree + 90) * M_PI / 180;
        ring->addChild(ArtShape::circle(circle.center().x() + radius * std::cos(angle),
            circle.center().y() + radius * std::sin(angle), kDotRadius, QColor::fromRgb(kDotColor)));
        ++dots_;
    }
    chrome::tint(*ring, color);
    art_->addChild(ring);
}

void ProjectIcon::showInnerCircle()
{
    if (!art_)
        return;
    if (const auto inner = art_->find(QStringLiteral("inner")))
        inner->visible = true;
    if (const auto figure = art_->find(QStringLiteral("value")))
        chrome::tint(*figure, 0xFFFFFF);
}

void ProjectIcon::hideInnerCircle()
{
    if (!art_)
        return;
    if (const auto inner = art_->find(QStringLiteral("inner")))
        inner->visible = false;
    if (const auto figure = art_->find(QStringLiteral("value")))
        chrome::tint(*figure, color_);
}

// --- ProjectListItem ---

quint32 ProjectListItem::statusColor(const QString& status)
{
    if (status == ProjectStatus::CLOSED)
        return 0x000FD7;
    if (status == ProjectStatus::IMPENDING)
        return 0xFF8732;
    if (status == ProjectStatus::NEW)
        return 0xFFD200;
    return 0x49B969;
}

QString ProjectListItem::missionCopy(const ProjectData& project)
{
    if (project.status == ProjectStatus::IMPENDING)
        return {};
    if (project.status == ProjectStatus::NEW)
        return QString::number(project.total_missions());
    return QString::number(project.completed_missions()) + QLatin1Char('/')
        + QString::number(project.total_missions());
}

ProjectListItem::ProjectListItem(Ref<ProjectData> project_data)
    : DisplayItem(cardNumber++)
    , project_(std::move(project_data))
{ }

void ProjectListItem::construct()
{
    DisplayItem::construct();
    const double content = stage_width() - getScaled(view_metrics::gutters());
    highlight_ = make<Quad>(stage_width(), 1, kHighlightColor);
    highlight_->setVisible(false);
    addChild(highlight_);
    double top = 0;
    if (project_ && !project_->image_url.isEmpty()) {
        picture_ = make<RemotePicture>(project_->image_url, QSizeF(content, getScaled(kImageHeight)));
        addChild(picture_);
        top = picture_->height();
    }
    drawText(top + getScaled(vgap()));
    for (const auto& child : children())
        if (child != highlight_)
            cardRect_ = cardRect_.united(child->bounds(this));
    cardRect_.setTop(std::min(0.0, cardRect_.top()));
    // The highlight spans the stage from its left edge, a gap above and below the card.
    highlight_->setX(-x() - getScaled(chrome::gutterLeft()));
    highlight_->setHeight(cardRect_.height() + 2 * getScaled(vgap()));
    highlight_->setY(-getScaled(vgap()));
    addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
    addEventListener(kRemovedFromStage, guarded(this, [this](const Event&) { leave(); }));
}

void ProjectListItem::drawText(double top)
{
    if (!project_)
        return;
    const double fontScale = chrome::fontScale();
    const double content = 1242 - view_metrics::gutters();
    const quint32 color = statusColor(project_->status);
    auto block = Clip::create();

    auto icon = make<ProjectIcon>(project_);
    auto iconArt = icon->create({}, color);
    double iconWidth = 0, iconHeight = 0;
    if (iconArt) {
        if (const auto label = iconArt->find(QStringLiteral("label")))
            label->removeFromParent();
        iconArt->setScale(fontScale);
        iconWidth = iconArt->width();
        iconHeight = iconArt->height();
        block->addChild(iconArt);
    }

    drawn_.name = project_->name;
    drawn_.date = project_->getDateCopy();
    drawn_.category = project_->category;
    drawn_.dateColor = color;
    drawn_.points = Trig::formatNumber(project_->project_points());
    drawn_.missions = missionCopy(*project_);

    std::vector<std::pair<QString, QString>> wanted{{POINTS_ART, drawn_.points}};
    if (!drawn_.missions.isEmpty())
        wanted.emplace_back(MISSIONS_ART, drawn_.missions);
    std::vector<Ref<Clip>> badges;
    const double badgesLeft = addBadges(*block, content, fontScale, wanted, badges);
    const double headingBottom = addHeading(*block, iconWidth, iconHeight, badgesLeft, color, badges);

    double y = headingBottom + vgap();
    drawn_.description = addBody(*block, y, content, project_->description, true, {});
    addBody(*block, y, content, Language::getField(kListCategory, QStringLiteral("see_more")), false,
        kSeeMoreColor);

    block->setScale(getScaled());
    optimizeSprites({chrome::draw(block, MAIN, 1, 1, {}, 0)});
    if (const auto pack = getTexturePackBySequence(MAIN))
        if (auto image = pack->getImage(MAIN)) {
            image->setY(top);
            addChild(image);
        }
    drawn_.textTop = top;
}

double ProjectListItem::addHeading(Clip& block, double iconWidth, double iconHeight, double badgesLeft,
    quint32 color, const std::vector<Ref<Clip>>& badges)
{
    auto heading = ArtLibrary::shared()->create(HEADING_ART);
    if (!heading)
        return iconHeight;
    const double fontScale = chrome::fontScale();
    const double left = iconWidth + kHeadingGap;
    const double room = 1242 - view_metrics::gutters() - left;
    const QString lines[] = {drawn_.name, drawn_.date, drawn_.category};
    for (int i = 0; i < 3; ++i) {
        const auto field = heading->text(QStringLiteral("label%1").arg(i + 1));
        if (!field)
            continue;
        field->setY(field->y() * fontScale);
        field->setText(lines[i]);
        fontScaled(*field);
        field->setWidth(room / std::max(0.01, field->scaleX()));
        if (i == 1)
            chrome::tint(*field, color);
        if (i == 2) {
            const double limit = (badgesLeft - left) / std::max(0.01, field->scaleX());
            QString text = lines[i];
            while (!text.isEmpty() && field->textWidth() > limit) {
                text = text_cut::safeLeft(text, int(text.size()) - 1);
                field->setText(text + text_cut::kEllipsis);
            }
            drawn_.category = field->text();
        }
    }
    heading->setX(left);
    heading->setY(std::floor((iconHeight - heading->height()) / 2));
    block.addChild(heading);
    for (const auto& clip : badges)
        clip->setY(heading->bounds().bottom() - clip->height());
    return std::max(iconHeight, heading->bounds().bottom());
}

void ProjectListItem::onTouch(const TouchEvent& event)
{
    if (event.touch(this, Touch::Phase::Began)) {
        if (disabled_)
            return;
        pending_ = BTween::callOnFrame(kHighlightDelayFrames, guarded(this, [this] { showHighlight(); }));
        return;
    }
    const Touch* up = event.touch(this, Touch::Phase::Ended);
    if (!up)
        return;
    if (pending_) {
        BTween::removeFromCue(pending_);
        pending_.reset();
    }
    if (disabled_ || !cardRect_.contains(up->location(this))) {
        if (!disabled_)
            dropHighlight();
        return;
    }
    disable();
    showHighlight();
    pending_ = BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this] { open(); }));
}

void ProjectListItem::showHighlight()
{
    if (highlight_)
        highlight_->setVisible(true);
}

void ProjectListItem::dropHighlight()
{
    if (pending_) {
        BTween::removeFromCue(pending_);
        pending_.reset();
    }
    if (highlight_)
        highlight_->setVisible(false);
}

void ProjectListItem::open()
{
    pending_.reset();
    if (!project_ || gone_)
        return;
    const QString id = project_->id;
    // A flow that is refused at its start never calls back: the card is ready again at once.
    const auto missions = ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        guarded(this,
            [this, id] {
                const auto points = ServiceFlow::executeFlow(ServiceFlowMap::GET_PROJECT_POINTS,
                    guarded(this,
                        [this, id] {
                            if (gone_)
                                return;
                            auto vo = make<ProjectDashboardScreenVO>();
                            vo->current_tab = 1;
                            vo->project_id = id;
                            if (const auto manager = screen_manager())
                                manager->addScreenByName(
                                    QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
                        }),
                    guarded(this, [this] { refused(); }), BuildArguments::of(id));
                if (!points)
                    refused();
            }),
        guarded(this, [this] { refused(); }), BuildArguments::of(id));
    if (!missions)
        refused();
}

void ProjectListItem::refused()
{
    // The member stays on the list with the card ready for another tap.
    dropHighlight();
    disabled_ = false;
}

void ProjectListItem::disable()
{
    disabled_ = true;
    dropHighlight();
}

void ProjectListItem::enable()
{
    disabled_ = false;
}

void ProjectListItem::leave()
{
    if (gone_)
        return;
    gone_ = true;
    dropHighlight();
    kill();
    ImageLoader::killCue();
}

// --- ProjectListComponent ---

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
    category_ = CATEGORY_ORDER[std::size_t(std::max(0, position))];
    if (vo) {
        if (const int* page = vo->get<int>(kPage))
            page_ = std::max(0, *page);
        else
            vo->set(kPage, 0);
    }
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
    onCategoryChange(CategoryChangeEvent(category, project_categories::positionOf(category)));
}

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
    cards_.clear();
    pager_.reset();
    while (!children().empty())
        children().back()->removeFromParent();
}

void ProjectListComponent::layout()
{
    const double gap = getScaled(vgap());
    const double gutterLeft = getScaled(chrome::gutterLeft());
    const double fontScale = chrome::fontScale();
    double y = 0;
    auto spacer = make<Quad>(stage_width(), std::max(1.0, gap), 0xFFFFFF);
    spacer->setAlpha(0);
    addChild(spacer);
    y = gap;
    const int limit = pageLimit();
    const int count = int(source_.size());
    if (count > 0) {
        const auto [first, end] = ListPager::pageRange(page_, count, limit);
        for (int i = first; i < end; ++i) {
            if (i > first)
                y += gap;
            auto card = make<ProjectListItem>(source_[std::size_t(i)]);
            card->setX(gutterLeft);
            card->setY(y);
            addChild(card);
            if (disabled_)
                card->disable();
            cards_.push_back(card);
            y += card->cardRect().bottom() + gap;
            // The divider: a bar of two units a little below the top of a strip of six.
            auto divider = make<Container>();
            auto bar = make<Quad>(stage_width(), std::ceil(2 * fontScale), kDividerColor);
            bar->setY(std::ceil(2 * fontScale));
            divider->addChild(bar);
            divider->name = DIVIDER;
            divider->setY(y);
            addChild(divider);
            y += std::ceil(6 * fontScale);
        }
        const int pages = ListPager::pageCount(count, limit);
        if (pages > 1) {
            pager_ = make<ListPager>(getTexturePackBySequence(ListPager::LAST_PAGE),
                getTexturePackBySequence(ListPager::NEXT_PAGE), page_, pages,
                getScaled(view_metrics::spacing(&LayoutGlobals::horizontal_spacing)),
                guarded(this, [this](int page, int direction) { turnTo(page, direction); }));
            addChild(pager_);
            pager_->fitAndCentre(stage_width() - getScaled(view_metrics::gutters()), stage_width());
            pager_->setY(y + gap);
            if (disabled_)
                pager_->disable();
        }
    } else if (empty_) {
        empty_->construct(getTexturePackBySequence(NoContentWidget::SEQUENCE));
        addChild(empty_);
        empty_->setX(std::floor((stage_width() - empty_->width()) / 2));
        empty_->setY(y);
        placeEmpty();
        // The screen places its groups after building them: placed again once they stand.
        BTween::callOnNextFrame(guarded(this, [this] { placeEmpty(); }));
    }
}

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
    const double centred = std::floor(top + (bottom - top - empty_->height()) / 2) - listTop;
    empty_->setY(std::max(getScaled(vgap()), centred));
}

void ProjectListComponent::scrollToTop()
{
    if (parent())
        parent()->setY(0);
}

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
    const int target = position - dir;
    if (target < 0 || target > 3)
        return;
    disableSwipe();
    swipeOut(dir * stage_width(), guarded(this, [this, dir, target] {
        setX(-dir * stage_width());
        enableSwipe();
        const auto& vo = value_object();
        if (!vo)
            return;
        const int category = CATEGORY_ORDER[std::size_t(target)];
        CategoryChangeEvent::setCategory(*vo, category);
        vo->dispatchEvent(CategoryChangeEvent(category, target));
    }));
}

void ProjectListComponent::disable()
{
    SwipeComponent::disable();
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
    SwipeComponent::removeHandler();
    ImageLoader::killCue();
    ImageLoader::clearFromCache();
    ImageLoader::MAX_ASYNC_LOADS = kDefaultMaxLoads;
    if (const auto& vo = value_object()) {
        CategoryChangeEvent::setCategory(*vo, category_);
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
    }
}
