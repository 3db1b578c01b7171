// LongPickerTemplate1's long list: the scroll control of a list taller than the screen, the
// pool of rows moving to the other end as it scrolls, and the letter index beside it.
#include "framework/display/overlay/LongPickerTemplate1.h"

#include <algorithm>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/RuntimeFont.h"
#include "framework/settings/ColorPreset.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"

using platform::Ref;

namespace {

const QString kIndexSuffix = QStringLiteral("_index");

} // namespace

void LongPickerTemplate1::addScrollControl()
{
    // Only the pooled rows are real children, so this invisible quad of the full height makes the
    // list measure as if every option had a row. It sits beneath the rows and takes no touches.
    auto spacer = platform::make<platform::Quad>(10, fullHeight());
    spacer->setAlpha(0);
    spacer->setTouchable(false);
    list_->addChildAt(spacer, 0);

    scroll_ = platform::make<SwipeScrollControl>(
        kScrollSensitivity, getMetricPixels(kScrollTriggerMm), SwipeScrollControl::SCROLL_CONTROL_TYPE);
    scroll_->init(list_, QRectF(0, 0, stage_width(), maskHeight_));
    // Scrolling only moves the list, so each scroll step must call recycle() to keep rows under
    // the visible area.
    scroll_->onScroll = platform::guarded(this, [this] { recycle(); });
    scroll_->set_scroll_head_color(ColorPreset::SCROLLBAR_COLOR);
    scroll_->scroll_head_position = 1;
    scroll_->custom_height = fullHeight();
    scroll_->set_scroll_head_width(int(std::ceil(getMetricScaled(kScrollHeadMm))));
    scroll_->enable();
}

void LongPickerTemplate1::addIndex()
{
    const int k = int(rows_.size());
    const int last = int(options_.size()) - 1;
    // Letters are sampled at k - 3 evenly spaced options, not gathered from all of them. With 12
    // rows and 100 options, i runs from 0 to 8 and reads options 0, 12, 24, 37, 49, 61, 74, 86 and
    // 99. Fewer than 4 rows give no letters, and exactly 4 read option 0 alone, avoiding a
    // division by zero.
    for (int i = 0; i <= k - 4; ++i) {
        const int position = k - 4 == 0 ? 0 : int(std::floor(double(last) * i / (k - 4)));
        const QString option = options_.value(position);
        if (!option.isEmpty() && !letters_.contains(option[0]))
            letters_ += option[0];
    }
    // addIndexLetter() divides by the letter count less one, so a single letter must not reach it.
    if (letters_.size() < 2) {
        letters_.clear();
        return;
    }
    double firstHeight = 0;
    for (int i = 0; i < letters_.size(); ++i) {
        addIndexLetter(i, letters_[i], firstHeight);
        // Child 1 is the glyph, child 0 the touch area. The first glyph's height then sets the
        // spacing of the later letters.
        if (i == 0 && !indexTargets_.empty())
            firstHeight = indexTargets_.front()->childAt(1)->height();
    }
}

void LongPickerTemplate1::addIndexLetter(int i, QChar letter, double firstHeight)
{
    // The letter is doubled to get two glyphs: one is shown, the other is stretched into the
    // transparent touch area.
    auto text = RuntimeFont::getTextField(fontId(), QString(letter) + letter);
    if (!text || text->numChildren() < 2)
        return;
    registerAtTopLeft(*text);
    const auto glyph = text->childAt(0);
    const auto area = text->childAt(1);
    text->removeChildren();
    if (i == 0)
        firstHeight = glyph->height();

    const double stripLeft = divider_->x() + divider_->width();
    const double stripWidth = stage_width() - stripLeft;
    const int count = int(letters_.size());
    const double step = divider_->height() / (count - 1);
    // The first glyph starts at the divider's top and one of equal height ends at its bottom. With
    // the divider at 20, 500 high, a 20 high glyph and 5 letters, the tops are 20, 140, 260, 380
    // and 500.
    glyph->setPosition(stripLeft + std::floor((stripWidth - glyph->width()) / 2),
        divider_->y() + (divider_->height() - firstHeight) * i / (count - 1));
    area->setAlpha(0);
    area->setWidth(stripWidth);
    area->setHeight(step);
    area->setPosition(stripLeft, glyph->y() + glyph->height() / 2 - step / 2);

    auto target = platform::make<platform::Container>();
    target->touchGroup = true;
    target->name = QString::number(i) + kIndexSuffix;
    target->addChild(area);
    target->addChild(glyph);
    target->addEventListener(kTouch, platform::guarded(this, [this, i](const platform::TouchEvent& e) {
        const auto& target = indexTargets_[std::size_t(i)];
        if (e.touch(target.get(), platform::Touch::Phase::Ended))
            jumpToLetter(i);
    }));
    indexTargets_.push_back(listArea_->addChild(target));
}

void LongPickerTemplate1::jumpToLetter(int i)
{
    if (chosen_ || i < 0 || i >= letters_.size())
        return;
    const QChar letter = letters_[i];
    int position = 0;
    while (position < options_.size() && !options_[position].startsWith(letter))
        ++position;
    const double dy = position * rowStep();
    if (dy == 0 && list_->y() == 0)
        return;
    // List positions are negative, so max() stops the jump at the list's end. With a full height
    // of 5000 and a mask of 600 the limit is -4400, and an option 4750 down still lands there.
    const double destination = i == 0 ? 0 : std::max(-dy, maskHeight_ - fullHeight());
    // An earlier jump still running would pull the list towards another letter.
    BTween::removeTargetFromCue(list_.get());
    auto jump = BTween::create(list_, kIndexJumpFrames, BTween::LINEAR);
    jump->moveTo(list_->x(), destination);
    jump->onTween = platform::guarded(this, [this] { recycle(); });
    jump->onComplete = platform::guarded(this, [this] { recycle(); });
    jump->start();
}

// Position and label must change together, and indexOf() must then give the new index, since the
// loops in recycle() advance by it.
void LongPickerTemplate1::moveRow(const Ref<OrvelButton>& row, int index)
{
    row->setY(index * rowStep());
    setLabel(row, index);
}

void LongPickerTemplate1::recycle()
{
    if (!list_ || rows_.empty())
        return;
    // At the top the list rests a pixel above its start, at the end on the mask's bottom.
    if (list_->y() > -1)
        list_->setY(-1);
    if (list_->y() + fullHeight() < maskHeight_)
        list_->setY(maskHeight_ - fullHeight());

    // The rows show k consecutive options, so moving one by k takes it just past the other end
    // without showing an option twice. With 12 rows, the row of option 3 goes on to option 15.
    const int k = int(rows_.size());
    const bool touching = scroll_ && scroll_->touching();
    for (const auto& row : rows_) {
        // A jump can carry the list further than the pool in one step: the row goes on
        // until it is back in sight or at the end.
        while (list_->y() + row->y() + rowHeight_ < 0 && indexOf(*row) + k < options_.size())
            moveRow(row, indexOf(*row) + k);
        // Once a choice is made, the rows keep the enabled state they have.
        if (chosen_)
            continue;
        if (touching)
            row->disable();
        else if (row->isDisabled())
            row->enable();
    }

    // A copy is sorted because rows_ keeps the order in which the rows were made.
    auto sorted = rows_;
    const auto byY = [](const Ref<OrvelButton>& a, const Ref<OrvelButton>& b) { return a->y() < b->y(); };
    std::sort(sorted.begin(), sorted.end(), byY);
    // A gap above the topmost row is filled from the bottom: with 12 rows showing 15 to 26, row 26
    // becomes 14. It is then the topmost, hence the new sort, and the loop ends once the gap is
    // closed or option 0 is reached.
    while (list_->y() + sorted.front()->y() > 0) {
        const auto& bottom = sorted.back();
        const int index = indexOf(*bottom) - k;
        if (index < 0)
            break;
        moveRow(bottom, index);
        std::sort(sorted.begin(), sorted.end(), byY);
    }
}
