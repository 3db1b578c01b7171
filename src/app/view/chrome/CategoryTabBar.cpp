/*
 * Draws the tabs and their backing strip into textures, then makes buttons on them and keeps one
 * selected. drawTabs has to run first, because strip and makeTab look up what it packed by
 * sequence name. The name from tabName links the stages: it labels the drawn sequence, finds its
 * pack and later tells applySelection which button is the selected one. A subclass receives taps
 * in onTab and calls select, which changes the look only when the position is new and the bar is
 * enabled.
 */
#include "app/view/chrome/CategoryTabBar.h"

#include <cmath>
#include <optional>

#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kStripSequence = QStringLiteral("bg");

// The parts of one tab clip, and the edits that fit its background to the text size and its
// label.
struct TabArt
{
    Ref<Clip> clip;
    Ref<TextField> label;
    Ref<ArtContainer> background;
    Ref<ArtNode> inner;
    Ref<ArtNode> divider;
    Ref<ArtNode> arrow;
    // The label's box across the tab as the art has it, before any frame refits the label.
    double spanLeft = 0;
    double spanWidth = 0;

    // Looks up the parts by name; those the art lacks stay null, and the edits below skip them. A
    // given span replaces the label's present box, which may already have been moved by an earlier
    // fit.
    TabArt(const Ref<Clip>& art, std::optional<std::pair<double, double>> span = std::nullopt)
        : clip(art)
        , label(art->text(QStringLiteral("label")))
        , background(art->group(QStringLiteral("bg")))
        , inner(background ? background->child(QStringLiteral("bg")) : nullptr)
        , divider(art->child(QStringLiteral("div")))
        , arrow(art->child(QStringLiteral("arrow")))
    {
        if (span)
            std::tie(spanLeft, spanWidth) = *span;
        else if (label)
            std::tie(spanLeft, spanWidth) = std::pair(label->x(), label->boxWidth());
    }

    void scaleInner(double fontScale) const
    {
        if (inner)
            inner->setScaleY(fontScale);
    }
    // The background takes the width; the hairline spans it at its foot.
    void widenTo(double width) const
    {
        if (background)
            background->setWidth(width);
        if (divider && background) {
            divider->setWidth(background->width());
            divider->setX(background->x());
            const QRectF bg = background->bounds(clip.get());
            // Shifts the hairline by the gap between the two feet: with the background ending at
            // 62 and the line at 50, it moves down 12.
            divider->setY(divider->y() + bg.bottom() - divider->bounds(clip.get()).bottom());
        }
    }
    void fitLabel(const QString& text, CategoryTabBar::TabWidth width) const
    {
        if (!label)
            return;
        // Starts again from scale 1, so that a scale left by an earlier frame does not enter the
        // width measured below.
        label->setScale(1);
        label->setHtmlText(text);
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*label);
        const bool toLabel = width == CategoryTabBar::TabWidth::Label;
        // A label 90 wide gets a background of 130. In Art mode the background is given its own
        // width again, so only the hairline is realigned.
        widenTo(toLabel ? label->width() + CategoryTabBar::kLabelRoom : background ? background->width() : 1);
        if (!background)
            return;
        const QRectF bg = background->bounds(clip.get());
        // In Label mode the label is centred on the widened background, otherwise on the span
        // recorded from the art. A span from 20, 100 wide, puts a label of 60 at 40.
        const double left = toLabel ? bg.x() : spanLeft;
        const double span = toLabel ? bg.width() : spanWidth;
        label->moveTo(
            left + std::floor((span - label->width()) / 2), bg.y() + (bg.height() - label->height()) / 2);
    }
    void placeArrow(double fontScale) const
    {
        if (!arrow || !background)
            return;
        // Scaled before it is measured, because its bounds change with the scale; the move then
        // sets its centre under the background's and its foot on the same line.
        arrow->setScale(fontScale);
        const QRectF bg = background->bounds(clip.get());
        const QRectF own = arrow->bounds(clip.get());
        arrow->moveTo(
            arrow->x() + bg.center().x() - own.center().x(), arrow->y() + bg.bottom() - own.bottom());
    }
};

} // namespace

CategoryTabBar::CategoryTabBar(const QJsonObject& values)
    : CustomComponent(values)
{ }

void CategoryTabBar::drawTabs(const QStringList& labels, const Look& look)
{
    auto* library = ArtLibrary::shared().get();
    const double fontScale = chrome::fontScale();
    const double scale = getScaled();
    SpriteSheetHelper::Sequences sequences;
    double tabScaleY = scale;
    for (int i = 0; i < labels.size(); ++i) {
        const auto clip = library->create(ART);
        // Leaves before anything is packed, so one missing clip means no tabs and no strip from
        // this call.
        if (!clip)
            return;
        const TabArt tab(clip);
        tab.scaleInner(fontScale);
        tab.fitLabel(labels.at(i), look.width);
        clip->setScale(scale);
        // Whole pixels, so that the tabs meet each other and the strip without seams.
        const QRectF drawn = clip->bounds();
        if (drawn.width() > 0 && drawn.height() > 0) {
            // A tab that would be 100.4 wide at scale 0.5 is drawn at about 0.498 to come out at
            // 100.
            clip->setScaleX(scale * std::round(drawn.width()) / drawn.width());
            clip->setScaleY(scale * std::round(drawn.height()) / drawn.height());
        }
        // Kept for the strip, which then has the same vertical scale as the last tab; without
        // labels it stays the plain scale.
        tabScaleY = clip->scaleY();
        auto sequence = SpriteSequence::create(clip, kRestFrame, kSelectedFrame, std::nullopt, 0,
            guarded(this,
                [clip, label = labels.at(i), look, fontScale, span = std::pair(tab.spanLeft, tab.spanWidth)] {
                    // Each frame is fitted afresh on the same clip. The span from the first look
                    // is passed in because the label has been moved since, and centring on its new
                    // place would make it drift from frame to frame.
                    const TabArt art(clip, span);
                    const int frame = clip->currentFrame();
                    if (art.background)
                        art.background->setTint(
                            QColor::fromRgb(frame == kPressedFrame ? look.pressedColor : look.color), 1);
                    art.fitLabel(label, look.width);
                    // Strength 0 takes the yellow off again, as the clip serves the other frames
                    // too.
                    if (art.label)
                        art.label->setTint(
                            QColor::fromRgb(kSelectedLabelColor), frame == kSelectedFrame ? 1 : 0);
                    if (frame == kSelectedFrame)
                        art.placeArrow(fontScale);
                }));
        sequence->sequence = tabName(i);
        sequences.push_back(sequence);
    }
    // The strip is the same art with label and arrow hidden, so that its colour and height match
    // the tabs.
    if (const auto clip = library->create(ART)) {
        const TabArt bar(clip);
        if (bar.label)
            bar.label->visible = false;
        if (bar.arrow)
            bar.arrow->visible = false;
        if (bar.background)
            bar.background->setTint(QColor::fromRgb(look.color), 1);
        bar.scaleInner(fontScale);
        bar.widenTo(bar.background ? bar.background->width() : 1);
        const double width = std::max(1.0, clip->bounds().width());
        // Art 160 wide on a stage of 640 is stretched by 4. The width is held to at least 1 to
        // keep the division valid.
        clip->setScaleX(stage_width() / width);
        clip->setScaleY(tabScaleY);
        sequences.push_back(chrome::draw(clip, kStripSequence, 1, 1, {}, 0));
    }
    optimizeSprites(sequences);
}

Ref<Image> CategoryTabBar::strip()
{
    const auto pack = getTexturePackBySequence(kStripSequence);
    return pack ? pack->getImage(kStripSequence) : nullptr;
}

Ref<OrvelButton> CategoryTabBar::makeTab(int position)
{
    const auto pack = getTexturePackBySequence(tabName(position));
    if (!pack)
        return nullptr;
    auto tab
        = make<OrvelButton>(pack, guarded(this, [this, position] { onTab(position); }), tabName(position));
    tab->name = tabName(position);
    // The new button does not take on the current selection by itself; applySelection has to run
    // once the tabs are made.
    tabs_.push_back(tab);
    return tab;
}

bool CategoryTabBar::select(int position)
{
    if (disabled_ || position == category_)
        return false;
    category_ = position;
    applySelection();
    return true;
}

// Does not look at disabled_, so calling it on a disabled bar would make the unselected tabs
// answer again.
void CategoryTabBar::applySelection()
{
    const QString selected = tabName(category_);
    for (const auto& tab : tabs_) {
        if (tab->name == selected) {
            tab->disable();
            // The art counts frames from 1 and the button from 0, so frame 3 is set as 2. Set
            // after disable, so that the selected look is the one that stays.
            tab->setCurrentFrame(kSelectedFrame - 1);
        } else {
            tab->enable();
        }
    }
}

void CategoryTabBar::disable()
{
    disabled_ = true;
    // The selected tab is disabled already and is passed over, which leaves its look alone.
    for (const auto& tab : tabs_)
        if (!tab->isDisabled())
            tab->disable();
}

void CategoryTabBar::enable()
{
    disabled_ = false;
    // Enables the other tabs but not the selected one, which stays disabled while it is selected.
    applySelection();
}
