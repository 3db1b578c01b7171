#include "app/view/messages/MessageListCategoryComponent.h"

#include <cmath>

#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kSuffix = QStringLiteral("_but");
const QString kStripSequence = QStringLiteral("bg");

QString tabName(int category)
{
    return QString::number(category) + kSuffix;
}

// The parts of one tab clip.
struct TabArt
{
    Ref<Clip> clip;
    Ref<TextField> label;
    Ref<ArtContainer> background;
    Ref<ArtNode> inner;
    Ref<ArtNode> divider;
    Ref<ArtNode> arrow;
    // The label's span across the tab in the art.
    double spanLeft = 0;
    double spanWidth = 0;

    explicit TabArt(const Ref<Clip>& art)
        : clip(art)
        , label(art->text(QStringLiteral("label")))
        , background(art->group(QStringLiteral("bg")))
        , inner(background ? background->child(QStringLiteral("bg")) : nullptr)
        , divider(art->child(QStringLiteral("div")))
        , arrow(art->child(QStringLiteral("arrow")))
    {
        if (label) {
            spanLeft = label->x();
            spanWidth = label->boxWidth();
        }
    }

    // The background grows with the text size; the hairline stays at its foot.
    void stretch(double fontScale) const
    {
        if (inner)
            inner->setScaleY(fontScale);
        if (divider && background) {
            const QRectF bg = background->bounds(clip.get());
            divider->setY(divider->y() + bg.bottom() - divider->bounds(clip.get()).bottom());
        }
    }

    void setLabel(const QString& html) const
    {
        if (!label || !background)
            return;
        label->setScale(1);
        label->setHtmlText(html);
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*label);
        const QRectF bg = background->bounds(clip.get());
        label->moveTo(spanLeft + std::floor((spanWidth - label->width()) / 2),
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

MessageListCategoryComponent::MessageListCategoryComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void MessageListCategoryComponent::construct()
{
    CustomComponent::construct();
    draw();
    place();
    handleState();
}

void MessageListCategoryComponent::draw()
{
    auto* library = ArtLibrary::shared().get();
    const double fontScale = chrome::fontScale();
    const double scale = getScaled();
    SpriteSheetHelper::Sequences sequences;
    double tabScaleY = scale;
    for (int category = 0; category < kTabs; ++category) {
        const auto clip = library->create(ART);
        if (!clip)
            return;
        const QString label
            = Language::getField(CATEGORY, QStringLiteral("cat") + QString::number(category + 1));
        const TabArt tab(clip);
        tab.stretch(fontScale);
        tab.setLabel(label);
        clip->setScale(scale);
        // Whole pixels, so that the tabs meet the strip without seams.
        const QRectF drawn = clip->bounds();
        if (drawn.width() > 0 && drawn.height() > 0) {
            clip->setScaleX(scale * std::round(drawn.width()) / drawn.width());
            clip->setScaleY(scale * std::round(drawn.height()) / drawn.height());
        }
        tabScaleY = clip->scaleY();
        auto sequence = SpriteSequence::create(clip, kRestFrame, kSelectedFrame, std::nullopt, 0,
            guarded(this, [clip, label, fontScale, left = tab.spanLeft, span = tab.spanWidth] {
                // The label's span as the art had it, before any frame refitted the label.
                TabArt art(clip);
                art.spanLeft = left;
                art.spanWidth = span;
                const int frame = clip->currentFrame();
                if (art.background)
                    art.background->setTint(
                        QColor::fromRgb(frame == kPressedFrame ? kPressedColor : kColor), 1);
                art.setLabel(label);
                if (art.label)
                    art.label->setTint(QColor::fromRgb(kSelectedLabelColor), frame == kSelectedFrame ? 1 : 0);
                if (frame == kSelectedFrame)
                    art.placeArrow(fontScale);
            }));
        sequence->sequence = tabName(category);
        sequences.push_back(sequence);
    }
    if (const auto clip = library->create(ART)) {
        const TabArt strip(clip);
        if (strip.label)
            strip.label->removeFromParent();
        if (strip.arrow)
            strip.arrow->visible = false;
        if (strip.background)
            strip.background->setTint(QColor::fromRgb(kColor), 1);
        strip.stretch(fontScale);
        const double width = std::max(1.0, clip->bounds().width());
        clip->setScaleX(stage_width() / width);
        clip->setScaleY(tabScaleY);
        sequences.push_back(chrome::draw(clip, kStripSequence, 1, 1, {}, 0));
    }
    optimizeSprites(sequences);
}

void MessageListCategoryComponent::place()
{
    double stripWidth = stage_width();
    if (const auto pack = getTexturePackBySequence(kStripSequence))
        if (auto strip = pack->getImage(kStripSequence)) {
            addChild(strip);
            stripWidth = strip->width();
        }
    double x = 0;
    for (int category = 0; category < kTabs; ++category) {
        const auto pack = getTexturePackBySequence(tabName(category));
        if (!pack)
            return;
        auto tab = make<OrvelButton>(pack,
            guarded(this,
                [this](const Touch& touch) {
                    if (const auto target = std::dynamic_pointer_cast<OrvelButton>(touch.target.lock()))
                        onTab(target->name);
                }),
            tabName(category));
        tab->name = tabName(category);
        addChild(tab);
        tabs_.push_back(tab);
    }
    if (tabs_.empty())
        return;
    const double tabWidth = tabs_.front()->bounds(this).width();
    x = std::floor((stripWidth - kTabs * tabWidth) / 2);
    for (const auto& tab : tabs_) {
        const QRectF own = tab->bounds(this);
        tab->setPosition(tab->x() + x - own.x(), tab->y() - own.y());
        x += own.width();
    }
}

void MessageListCategoryComponent::handleState()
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

void MessageListCategoryComponent::onTab(const QString& name)
{
    const int category = name.section(u'_', 0, 0).toInt();
    if (disabled_ || category == category_)
        return;
    category_ = category;
    handleState();
    if (const auto& vo = value_object())
        vo->dispatchEvent(CategoryChangeEvent(category));
}

void MessageListCategoryComponent::disable()
{
    disabled_ = true;
    for (const auto& tab : tabs_)
        if (!tab->isDisabled())
            tab->disable();
}

void MessageListCategoryComponent::enable()
{
    disabled_ = false;
    handleState();
}
