#include "app/view/chrome/InfoCategoryComponent.h"

#include <QJsonArray>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectStatus.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kSuffix = QStringLiteral("_but");
const QString kBarSequence = QStringLiteral("bg");
constexpr int kSelectedFrame = 3;
constexpr int kPressedFrame = 2;

QString tabName(int position)
{
    return QString::number(position) + kSuffix;
}

bool onProjectList()
{
    const auto manager = DisplayServices::screen_manager.lock();
    return manager && manager->getCurrentScreenName() == project_categories::LIST_SCREEN;
}

// The parts of one tab clip, and the edits that fit its background to its label.
struct TabArt
{
    Ref<Clip> clip;
    Ref<TextField> label;
    Ref<ArtContainer> background;
    Ref<ArtNode> inner;
    Ref<ArtNode> divider;
    Ref<ArtNode> arrow;

    explicit TabArt(const Ref<Clip>& art)
        : clip(art)
        , label(art->text(QStringLiteral("label")))
        , background(art->group(QStringLiteral("bg")))
        , inner(background ? background->child(QStringLiteral("bg")) : nullptr)
        , divider(art->child(QStringLiteral("div")))
        , arrow(art->child(QStringLiteral("arrow")))
    { }

    void scaleInner(double fontScale) const
    {
        if (inner)
            inner->setScaleY(fontScale);
    }
    void widenTo(double width) const
    {
        if (background)
            background->setWidth(width);
        if (divider && background) {
            divider->setWidth(background->width());
            divider->setX(background->x());
            const QRectF bg = background->bounds(clip.get());
            divider->setY(divider->y() + bg.bottom() - divider->bounds(clip.get()).bottom());
        }
    }
    void fitLabel(const QString& text) const
    {
        if (!label)
            return;
        label->setScale(1);
        label->setHtmlText(text);
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*label);
        widenTo(label->width() + InfoCategoryComponent::kLabelRoom);
        if (!background)
            return;
        const QRectF bg = background->bounds(clip.get());
        label->moveTo(bg.x() + std::floor((bg.width() - label->width()) / 2),
            bg.y() + (bg.height() - label->height()) / 2);
    }
    void placeArrow(double fontScale) const
    {
        if (!arrow || !background)
            return;
        arrow->setScale(fontScale);
        const QRectF bg = background->bounds(clip.get());
        const QRectF own = arrow->bounds(clip.get());
        arrow->moveTo(
            arrow->x() + bg.center().x() - own.center().x(), arrow->y() + bg.bottom() - own.bottom());
    }
};

} // namespace

InfoCategoryComponent::InfoCategoryComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void InfoCategoryComponent::construct()
{
    CustomComponent::construct();
    chooseStartingTab();
    readLabels();
    if (const auto color = ColorPreset::parseColor(values().value(QStringLiteral("color"))))
        color_ = *color & 0xFFFFFF;
    draw();
    place();
    applySelection();
    listen(true);
}

void InfoCategoryComponent::readLabels()
{
    const QJsonArray given = values().value(QStringLiteral("labels")).toArray();
    if (given.isEmpty()) {
        for (const char* id : {"cat1", "cat2", "cat5"})
            labels_ << Language::getField(QStringLiteral("InfoScreen"), QString::fromLatin1(id));
        return;
    }
    if (given.first().isString()) {
        for (const QJsonValue& label : given)
            labels_ << label.toString();
        return;
    }
    for (const QJsonValue& label : given) {
        const QJsonObject ref = label.toObject();
        labels_ << Language::getField(ref.value(QStringLiteral("language_cat")).toString(),
            ref.value(QStringLiteral("language_id")).toString());
    }
}

void InfoCategoryComponent::chooseStartingTab()
{
    const auto& vo = value_object();
    const bool projectList = onProjectList();
    const std::optional<int> given = vo ? CategoryChangeEvent::categoryOf(*vo) : std::nullopt;
    if (given && !projectList) {
        category_ = *given;
        return;
    }
    if (given && projectList) {
        const int position = project_categories::positionOf(*given);
        if (position >= 0) {
            category_ = position;
            return;
        }
    }
    if (projectList) {
        category_ = firstFilledTab();
        if (vo)
            CategoryChangeEvent::setCategory(*vo, project_categories::CATEGORY_ORDER[std::size_t(category_)]);
        return;
    }
    category_ = 0;
    if (vo)
        CategoryChangeEvent::setCategory(*vo, 0);
}

// The tab of the first of new, started, impending and closed that has projects; new when
// none has, or the store holds no list.
int InfoCategoryComponent::firstFilledTab() const
{
    const auto projects = AppStores::projectController();
    const QString statuses[]
        = {ProjectStatus::NEW, ProjectStatus::STARTED, ProjectStatus::IMPENDING, ProjectStatus::CLOSED};
    for (int category = 0; category < 4; ++category) {
        const auto list = projects ? projects->getProjectsByStatus(statuses[category]) : std::nullopt;
        if (list && !list->isEmpty())
            return project_categories::positionOf(category);
    }
    return project_categories::positionOf(0);
}

void InfoCategoryComponent::draw()
{
    auto* library = ArtLibrary::shared().get();
    const double fontScale = chrome::fontScale();
    const double scale = getScaled();
    SpriteSheetHelper::Sequences sequences;
    double tabScaleY = scale;
    for (int i = 0; i < labels_.size(); ++i) {
        const auto clip = library->create(ART);
        if (!clip)
            return;
        const TabArt tab(clip);
        tab.scaleInner(fontScale);
        tab.fitLabel(labels_.at(i));
        clip->setScale(scale);
        // Whole pixels, so that the tabs meet without seams.
        const QRectF drawn = clip->bounds();
        if (drawn.width() > 0 && drawn.height() > 0) {
            clip->setScaleX(scale * std::round(drawn.width()) / drawn.width());
            clip->setScaleY(scale * std::round(drawn.height()) / drawn.height());
        }
        tabScaleY = clip->scaleY();
        const QString label = labels_.at(i);
        auto sequence = SpriteSequence::create(
            clip, 1, kSelectedFrame, std::nullopt, 0, guarded(this, [this, clip, label, fontScale] {
                const TabArt art(clip);
                const int frame = clip->currentFrame();
                if (art.background)
                    art.background->setTint(
                        QColor::fromRgb(frame == kPressedFrame ? kPressedColor : color_), 1);
                art.fitLabel(label);
                if (art.label)
                    art.label->setTint(QColor::fromRgb(kSelectedLabelColor), frame == kSelectedFrame ? 1 : 0);
                if (frame == kSelectedFrame)
                    art.placeArrow(fontScale);
            }));
        sequence->sequence = tabName(i);
        sequences.push_back(sequence);
    }
    if (const auto clip = library->create(ART)) {
        const TabArt bar(clip);
        if (bar.label)
            bar.label->visible = false;
        if (bar.arrow)
            bar.arrow->visible = false;
        if (bar.background)
            bar.background->setTint(QColor::fromRgb(color_), 1);
        bar.scaleInner(fontScale);
        bar.widenTo(bar.background ? bar.background->width() : 1);
        const double width = std::max(1.0, clip->bounds().width());
        clip->setScaleX(stage_width() / width);
        clip->setScaleY(tabScaleY);
        sequences.push_back(chrome::draw(clip, kBarSequence, 1, 1, {}, 0));
    }
    optimizeSprites(sequences);
}

void InfoCategoryComponent::place()
{
    if (const auto pack = getTexturePackBySequence(kBarSequence))
        if (auto bar = pack->getImage(kBarSequence))
            addChild(bar);
    row_ = addChild(make<Container>());
    double x = 0;
    for (int i = 0; i < labels_.size(); ++i) {
        const auto pack = getTexturePackBySequence(tabName(i));
        if (!pack)
            break;
        auto tab = make<OrvelButton>(pack, guarded(this, [this, i] { onTab(i); }), tabName(i));
        tab->name = tabName(i);
        const QRectF own = tab->bounds(row_.get());
        tab->setX(x - own.x());
        tab->setY(-own.y());
        x += own.width();
        row_->addChild(tab);
        tabs_.push_back(tab);
    }
    // A row wider than the stage overhangs both edges alike.
    row_->setX(std::floor((stage_width() - x) / 2));
}

void InfoCategoryComponent::applySelection()
{
    const QString selected = tabName(category_);
    for (const auto& tab : tabs_) {
        if (tab->name == selected) {
            tab->disable();
            tab->setCurrentFrame(kSelectedFrame - 1);
        } else {
            tab->enable();
        }
    }
}

void InfoCategoryComponent::disable()
{
    disabled_ = true;
    for (const auto& tab : tabs_)
        if (!tab->isDisabled())
            tab->disable();
}

void InfoCategoryComponent::enable()
{
    disabled_ = false;
    applySelection();
}

void InfoCategoryComponent::onTab(int position)
{
    if (disabled_ || position == category_)
        return;
    category_ = position;
    applySelection();
    const auto vo = value_object();
    if (!vo)
        return;
    // The bar does not hear its own change.
    listen(false);
    CategoryChangeEvent::setCategory(*vo, position);
    vo->dispatchEvent(CategoryChangeEvent(position));
    listen(true);
}

void InfoCategoryComponent::onChange(const CategoryChangeEvent& event)
{
    category_ = event.category_index >= 0 ? event.category_index : event.category;
    if (!disabled_)
        applySelection();
}

void InfoCategoryComponent::listen(bool on)
{
    const auto& vo = value_object();
    if (!vo)
        return;
    if (on)
        vo->addEventListener(CategoryChangeEvent::CHANGE,
            guarded(this, [this](const CategoryChangeEvent& e) { onChange(e); }));
    else
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
}

void InfoCategoryComponent::removeHandler()
{
    CustomComponent::removeHandler();
    listen(false);
}
