/*
 * Shows a list of text options over the screen and reports the index of the one tapped, or a
 * cancel value. build() draws the art, registers a run-time font from the row's label and lays out
 * header, footer and rows; arrived() then either centres a short list or makes a long one scroll.
 * A tap, the cancel button or the back key all go through choose(), where chosen_ lets the first
 * one win. The parts then slide away, and the callback runs after the background has faded.
 */
#include "framework/display/overlay/LongPickerTemplate1.h"

#include <algorithm>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/RuntimeFont.h"
#include "framework/settings/ColorPreset.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using platform::Ref;

namespace {

// Besides naming the row art, its address is the key under which the added-to-stage listener is
// registered and later removed.
const QString kRowSequence = QStringLiteral("button");
const QString kHeaderSequence = QStringLiteral("header");
const QString kFooterSequence = QStringLiteral("footer");
const QString kButtonSuffix = QStringLiteral("_button");
const QString kLabelSuffix = QStringLiteral("_label");

} // namespace

// The number before the first underscore is the option's index: "12_button" and "12_label" both
// give 12. Rows carry their option in their name alone, so names must keep this form.
int LongPickerTemplate1::indexOf(const platform::DisplayObject& object)
{
    return object.name.section(QLatin1Char('_'), 0, 0).toInt();
}

// Moves each glyph's pivot to its corner without moving the glyph on screen. A glyph at (0, 0)
// with pivot (-12, -5) ends at (12, 5) with pivot (0, 0). Returns the first glyph's shift, here
// (12, 5), or (0, 0) for an empty text.
QPointF LongPickerTemplate1::registerAtTopLeft(platform::Container& text)
{
    QPointF first;
    for (int i = 0; i < text.numChildren(); ++i) {
        const auto glyph = text.childAt(i);
        const QPointF offset(-glyph->pivotX(), -glyph->pivotY());
        glyph->setPivot(0, 0);
        glyph->setPosition(glyph->x() + offset.x(), glyph->y() + offset.y());
        if (i == 0)
            first = offset;
    }
    return first;
}

struct LongPickerTemplate1::Art
{
    Ref<platform::Clip> row;
    Ref<platform::TextField> label;
};

LongPickerTemplate1::LongPickerTemplate1(const QJsonObject& entry)
    : OrvelUIOverlay()
    , entry_(LongPickerEntry::read(entry))
{ }

void LongPickerTemplate1::build(const BuildArguments& args)
{
    // The generic arguments are, in order, the options, the callback and the header text.
    build(args.value<QStringList>(0), args.value<SelectCallback>(1), args.value<QString>(2));
}

void LongPickerTemplate1::build(
    const QStringList& options, SelectCallback onSelect, const QString& header_copy)
{
    options_ = options;
    onSelect_ = std::move(onSelect);
    // Registered before anything is built; arrived() ignores the event until built_ is set, and
    // build() calls it directly when the picker is already on the stage.
    addEventListener(kAddedToStage, platform::guarded(this, [this] { arrived(); }), &kRowSequence);

    Art art;
    art.row = platform::ArtLibrary::shared()->create(entry_.asset.text);
    art.label = art.row ? art.row->text(entry_.label_textfield) : nullptr;
    if (!art.label || !art.row->find(entry_.background_movieclip)) {
        // Nothing to pick from: let go of the screen rather than dim it for good.
        DebugUtils::log(QStringLiteral("LongPickerTemplate1.build :: The row art '") + entry_.asset.text
            + QStringLiteral("' is missing or lacks its parts."));
        // Marks the picker as finished, so that neither choose() nor arrived() acts on the parts
        // that were not built.
        chosen_ = true;
        tweenOutBackground(platform::detached([onSelect = onSelect_] { onSelect(kCancelChoice); }));
        return;
    }
    drawArt(art, header_copy);

    if (!characters_.contains(QLatin1Char('.')))
        characters_ += QLatin1Char('.');
    // drawArt() has set the row's scale and gathered the characters by now, and the font needs
    // both. It also has to exist before addDisplay(), which makes labels from it.
    const double scale = art.row->scaleY();
    RuntimeFont::registerFromTextField(
        characters_, art.label, fontId(), (entry_.letter_spacing - kLetterSpacingBase) * scale, scale);
    fontRegistered_ = true;
    addDisplay();
    // Back (Escape on a desktop) cancels, as the footer's button does.
    setOnAndroidBackButton(
        platform::guarded(this, [this] { choose(cancel_, kCancelChoice, kCancelChoiceDelayFrames); }));
    built_ = true;
    if (stage())
        arrived();
}

void LongPickerTemplate1::drawArt(Art& art, const QString& header_copy)
{
    // Gathers each character once. The cancel label is included because the footer writes it with
    // the same font.
    for (const QString& text : options_ + QStringList{CANCEL_LABEL})
        for (QChar c : text)
            if (!characters_.contains(c))
                characters_ += c;

    // The label is drawn by the run-time font, not into the row.
    art.label->removeFromParent();
    // Measured once the label is out, so that the text field doesn't count towards the row's size.
    // Width and height are scaled separately, the width with the screen and the height by physical
    // size; an empty clip keeps scale 1.
    const double width = art.row->width();
    const double height = art.row->height();
    art.row->setScaleX(width > 0 ? getScaled(width) / width : 1);
    art.row->setScaleY(height > 0 ? getMetricScaled(height) / height : 1);
    rowWidth_ = art.row->width();
    rowHeight_ = art.row->height();
    SpriteSheetHelper::Sequences sequences;
    auto rows = SpriteSequence::create(art.row, 1, 2, {}, 0);
    rows->sequence = kRowSequence;
    sequences.push_back(rows);

    auto& library = *platform::ArtLibrary::shared();
    if (entry_.header_asset && !header_copy.isEmpty()) {
        const auto header = library.create(entry_.header_asset->text);
        const auto background = header ? header->find(entry_.header_background_movieclip) : nullptr;
        const auto caption = header ? header->text(entry_.header_label_textfield) : nullptr;
        if (background && caption) {
            const double captionScale = getMetricScaled(1);
            // The band around the caption and the caption's place scale with it, so that it
            // stays centred in its band on any screen.
            const double room = (background->height() - caption->height()) * captionScale;
            // Noted before the new text and the automatic sizing can change it.
            const double captionWidth = caption->width();
            caption->setText(header_copy);
            caption->moveTo(getScaled(caption->x()), caption->y() * captionScale);
            caption->setScale(captionScale);
            caption->setAutoSize(platform::autoSizeFor(caption->defaultFormat().align));
            caption->setWidth(getScaled(captionWidth) / captionScale);
            background->setWidth(stage_width());
            // Reads the caption's height after its text, scale and width are set, so the band fits
            // the caption as it will be drawn.
            background->setHeight(caption->height() + room);
            auto drawn = SpriteSequence::create(header, 1, 1, {}, 0);
            drawn->sequence = kHeaderSequence;
            sequences.push_back(drawn);
        }
    }
    if (entry_.footer_asset) {
        const auto footer = library.create(entry_.footer_asset->text);
        const auto background = footer ? footer->find(entry_.footer_background_movieclip) : nullptr;
        if (background) {
            background->setWidth(stage_width());
            // Leaves space for the cancel button, which is one row high, plus padding.
            background->setHeight(rowHeight_ + getScaled(kFooterPad));
            auto drawn = SpriteSequence::create(footer, 1, 1, {}, 0);
            drawn->sequence = kFooterSequence;
            sequences.push_back(drawn);
        }
    }
    optimizeSprites(sequences);
}

// Header and footer come first because the list area is measured between them. The rows need that
// area's height, and the entry tweens need the rows and labels.
void LongPickerTemplate1::addDisplay()
{
    if (const auto pack = getTexturePackBySequence(kHeaderSequence))
        header_ = addChild(pack->getImage(kHeaderSequence));
    addFooter();
    addListArea();
    addRows();
    tweenRowsIn();
    addDivider();
}

void LongPickerTemplate1::addFooter()
{
    const auto pack = getTexturePackBySequence(kFooterSequence);
    if (!pack)
        return;
    footer_ = addChild(platform::make<platform::Container>());
    footer_->addChild(pack->getImage(kFooterSequence));
    footer_->setY(stage_height() - footer_->height());

    cancel_ = footer_->addChild(platform::make<OrvelButton>(getTexturePackBySequence(kRowSequence),
        platform::guarded(this, [this] { choose(cancel_, kCancelChoice, kCancelChoiceDelayFrames); }),
        kRowSequence));
    const QRectF area = footer_->bounds(footer_.get());
    const QRectF button = cancel_->bounds(footer_.get());
    // Centres by measured bounds, taking off the button's current left and top so that art not
    // starting at its origin still lands in the middle. A button 700 wide from 0 in a footer 800
    // wide moves to 50.
    cancel_->setPosition(cancel_->x() + std::floor((area.width() - button.width()) / 2) - button.left(),
        cancel_->y() + std::floor((area.height() - button.height()) / 2) - button.top());

    if (auto caption = makeLabel(CANCEL_LABEL)) {
        const QRectF placed = cancel_->bounds(footer_.get());
        caption->setPosition(placed.left() + std::floor((placed.width() - caption->width()) / 2),
            placed.top() + std::floor((placed.height() - caption->height()) / 2));
        caption->setTouchable(false);
        footer_->addChild(caption);
    }
}

void LongPickerTemplate1::addListArea()
{
    listArea_ = addChild(platform::make<platform::Container>());
    const double edge = getScaled(kEdge);
    // With a header ending at 100, a footer starting at 700 and an edge of 10, the area starts at
    // 110 and the mask is 690 - 110 = 580 high. If header and footer leave no space, the height
    // stops at 0.
    listArea_->setY(header_ ? header_->bounds(this).bottom() + edge : edge);
    const double bottom = (footer_ ? footer_->y() : stage_height()) - edge;
    maskHeight_ = std::max(0.0, bottom - listArea_->y());
    listArea_->setMask(QRectF(0, 0, stage_width(), maskHeight_));
    list_ = listArea_->addChild(platform::make<platform::Container>());
    list_->setX(edge);
}

void LongPickerTemplate1::addRows()
{
    const auto pack = getTexturePackBySequence(kRowSequence);
    for (int index = 0; index < options_.size(); ++index) {
        // Builds only enough rows to fill the mask with one to spare, not one for each option.
        // With a mask of 580 and rows 100 high and 100 apart, it stops at seven, when the list
        // reaches 700. The first row is built whatever the space.
        if (index > 0 && list_->height() >= maskHeight_ + rowHeight_)
            break;
        auto row = platform::make<OrvelButton>(pack, OrvelButton::TouchCallback(), kRowSequence);
        // The row owns this callback, so it holds the row weakly. The index is read from the name
        // at release, because setLabel() can give the row another option.
        row->onRelease = platform::guarded(this, [this, weak = platform::Weak<OrvelButton>(row)] {
            if (const auto released = weak.lock())
                choose(released, indexOf(*released), kRowChoiceDelayFrames);
        });
        row->delayOnState = true;
        row->name = QString::number(index) + kButtonSuffix;
        row->setY(index * rowStep());
        rows_.push_back(list_->addChild(row));
    }
    // Labels follow in a second pass: they then lie above the rows, and the height test in the
    // loop counts rows alone.
    for (const auto& row : rows_)
        setLabel(row, indexOf(*row));
}

Ref<platform::Container> LongPickerTemplate1::makeLabel(const QString& text) const
{
    auto label = RuntimeFont::getTextField(fontId(), text);
    if (!label)
        return nullptr;
    // Moves the first glyph's inset from the glyphs to the label itself. With a shift of (12, 5)
    // the glyphs go back by that much and the label stands at (12, 5), so nothing moves on screen,
    // but setLabel() can read the inset from the label's x.
    const QPointF offset = registerAtTopLeft(*label);
    for (int i = 0; i < label->numChildren(); ++i) {
        const auto glyph = label->childAt(i);
        glyph->setPosition(glyph->x() - offset.x(), glyph->y() - offset.y());
    }
    label->setPosition(offset.x(), offset.y());
    return label;
}

void LongPickerTemplate1::setLabel(const Ref<OrvelButton>& row, int index)
{
    // The old label is found by the row's present name, so it has to go before the row is renamed.
    if (const auto old = list_->childByName(QString::number(indexOf(*row)) + kLabelSuffix))
        list_->removeChild(old);
    row->name = QString::number(index) + kButtonSuffix;
    auto label = makeLabel(options_.value(index));
    if (!label)
        return;
    // The label's left inset in the row, repeated on the right, is as wide as it may be.
    const double inset = label->x();
    label->setPosition(inset, row->y() + label->y());
    const double room = rowWidth_ - 2 * inset;
    // Text that is too wide shrinks and stays vertically centred. In a row 300 wide with an inset
    // of 20 there is room for 260: a label of 325 is scaled to 0.8, and if it was 40 high it
    // becomes 32 and moves down by 4.
    if (label->width() > room && label->width() > 0) {
        const double before = label->height();
        label->setScale(room / label->width());
        label->setY(label->y() + std::floor((before - label->height()) / 2));
    }
    label->name = QString::number(index) + kLabelSuffix;
    label->setTouchable(false);
    list_->addChild(label);
}

void LongPickerTemplate1::tweenRowsIn()
{
    const int k = int(rows_.size());
    const double slide = getScaled(kEntrySlide);
    for (int c = 0; c < k; ++c) {
        const auto& row = rows_[c];
        // A row can't be tapped until it has arrived; its tween enables it again.
        row->disable();
        // Whole-number division starts the rows in pairs: delays 0, 0, 1, 1, 2.
        auto tween = BTween::create(row, kTweenFrames, BTween::EASE_OUT, c / 2);
        tween->moveFrom(row->x() + slide, row->y());
        tween->fadeFrom(0);
        tween->onComplete = platform::guarded(this, [weak = platform::Weak<OrvelButton>(row)] {
            if (const auto done = weak.lock())
                done->enable();
        });
        tween->start();

        const auto label = list_->childByName(QString::number(indexOf(*row)) + kLabelSuffix);
        if (!label)
            continue;
        // Labels trail their rows slightly. With six rows their delays are 1, 1, 2, 2, 3, 3; with
        // five they are 0, 1, 1, 2, 2.
        auto follow = BTween::create(label, kTweenFrames, BTween::EASE_OUT, (k + c) / 2 - (k - 1) / 2);
        follow->moveFrom(label->x() + slide, label->y());
        follow->fadeFrom(0);
        follow->start();
    }
}

void LongPickerTemplate1::addDivider()
{
    divider_
        = platform::make<platform::Quad>(std::ceil(getScaled(kDividerWidth)), maskHeight_, kDividerColor);
    divider_->setAlpha(kDividerAlpha);
    // Leaves the same gap right of the rows as on their left: with an edge of 10 and rows 300
    // wide, the rows end at 310 and the line stands at 320.
    divider_->setPosition(2 * list_->x() + rowWidth_, 0);
    listArea_->addChild(divider_);
}

// The height all options would take, including those without a row yet. Five options 100 high at a
// step of 110 need 100 + 4 * 110 = 540, as no gap follows the last.
double LongPickerTemplate1::fullHeight() const
{
    return options_.isEmpty() ? 0 : rowHeight_ + rowStep() * (options_.size() - 1);
}

void LongPickerTemplate1::arrived()
{
    if (!built_ || scroll_ || chosen_ || !stage())
        return;
    // Ends the wait for the stage, so the layout is settled once. The key must be the one used in
    // build().
    removeEventListener(kAddedToStage, this, &kRowSequence);
    if (fullHeight() > maskHeight_) {
        addScrollControl();
        addIndex();
        return;
    }
    // Everything fits here, so every option has its row and the list's own height can be used to
    // centre it and to shorten the divider to match.
    const double listHeight = list_->height();
    list_->setY(std::floor((maskHeight_ - listHeight) / 2));
    divider_->setSize(QSizeF(divider_->size().width(), listHeight));
    divider_->setY(list_->y());
}

void LongPickerTemplate1::choose(const Ref<OrvelButton>& button, int choice, int delay)
{
    if (chosen_ || !button)
        return;
    // Set before the delay, so a second tap or the back key during it changes nothing.
    chosen_ = true;
    choice_ = choice;
    // A live scroll control could still move the list while it slides out.
    if (scroll_) {
        scroll_->kill();
        scroll_.reset();
    }
    button->disable();
    // Comes after disable(), so the chosen button shows its on frame until the parts leave.
    button->setCurrentFrame(button->on_frame);
    listArea_->setTouchable(false);
    if (footer_)
        footer_->setTouchable(false);
    BTween::callOnFrame(delay, platform::guarded(this, [this] { tweenOut(); }));
}

void LongPickerTemplate1::tweenOut()
{
    // Entry or scroll tweens still running on the list would pull against the one that takes it
    // away.
    BTween::removeTargetFromCue(list_.get());
    auto away = BTween::create(list_, kTweenFrames, BTween::LINEAR);
    away->moveTo(-stage_width() / 2, list_->y());
    away->fadeTo(0);
    away->onComplete = platform::guarded(this, [this] {
        // The callback and the choice are moved into a detached function that doesn't refer to the
        // picker, so it can run while the picker is being taken down.
        tweenOutBackground(
            platform::detached([onSelect = std::move(onSelect_), choice = choice_] { onSelect(choice); }));
    });
    away->start();

    if (header_) {
        auto up = BTween::create(header_, kTweenFrames, BTween::EASE_IN);
        up->moveTo(header_->x(), -header_->height());
        up->start();
    }
    if (footer_) {
        auto down = BTween::create(footer_, kTweenFrames, BTween::EASE_IN);
        down->moveTo(footer_->x(), stage_height());
        down->start();
    }
    // Whatever else shares the list area leaves to the right, while the list goes left with its
    // own tween.
    for (const auto& child : listArea_->children()) {
        if (child == list_)
            continue;
        auto aside = BTween::create(child, kTweenFrames, BTween::EASE_IN);
        aside->moveTo(stage_width(), child->y());
        aside->start();
    }
}

// Runs for a picker removed at any point, even before a font or scroll control exists, hence the
// checks. kill() comes last, after the listeners, scrolling and font are let go.
void LongPickerTemplate1::onRemove()
{
    OrvelUIOverlay::onRemove();
    for (const auto& target : indexTargets_)
        target->removeEventListeners(this);
    if (scroll_) {
        scroll_->kill();
        scroll_.reset();
    }
    if (fontRegistered_)
        RuntimeFont::removeFont(fontId());
    fontRegistered_ = false;
    kill();
}
