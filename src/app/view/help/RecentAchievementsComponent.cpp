/*
 * Lays out the band once and then changes only the buttons in its row. construct fetches the
 * history, draw renders the heading and the items of all pages into textures, and buildRow makes
 * buttons from those textures for the current page_. A swipe changes page_, slides the row out and
 * calls buildRow again, so turning a page draws no new art. disabled_ is shared by these steps, so
 * that buttons built or released later respect an earlier disable.
 */
#include "app/view/help/RecentAchievementsComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/data/ValueObject.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/Pagenator.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/settings/Language.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kHeadingSequence = QStringLiteral("heading");
// Two items on each of five pages make ten, which bounds both what draw renders and what buildRow
// looks up.
constexpr int kMostItems
    = RecentAchievementsComponent::ITEMS_PER_PAGE * RecentAchievementsComponent::kPageLimit;

} // namespace

RecentAchievementsComponent::RecentAchievementsComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

// A part-filled page counts as a whole one: 5 records give 2.5, rounded up to 3 pages, while 30
// records give 15, cut to the limit of 5.
int RecentAchievementsComponent::max_pages() const
{
    if (!history_)
        return 0;
    return std::min(kPageLimit, int(std::ceil(double(history_->size()) / ITEMS_PER_PAGE)));
}

void RecentAchievementsComponent::construct()
{
    CustomComponent::construct();
    if (const auto store = AppStores::achievementController())
        history_ = store->getHistory();
    // An empty history is dropped, so the rest of the class needs only one test for having nothing
    // to show.
    if (history_ && history_->empty())
        history_.reset();
    draw();

    // The height stays 1 when the screen or either of its two parts can't be found, and it is
    // never less than 1 when they touch or overlap.
    double height = 1;
    if (const auto manager = screen_manager())
        if (const auto screen = manager->getCurrentScreen()) {
            const auto body = screen->getComponentBounds(QStringLiteral("body"));
            const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
            if (body && footer)
                height = std::max(footer->top() - body->bottom(), 1.0);
        }
    band_ = addChild(make<Quad>(stage_width(), height, kBandColor));
    if (!history_)
        return;

    const double gap = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group));
    if (const auto factory = components())
        if ((dots_ = std::dynamic_pointer_cast<Pagenator>(
                 factory->getPagenator(kPagenatorId, page_, max_pages()))))
            addChild(dots_);
    const double dotsHeight = dots_ ? dots_->height() : 0;
    // The dots first go to the foot of the band; the fitting step below moves them only if the row
    // needs more room.
    if (dots_)
        dots_->setPosition(0, band_->height() - dotsHeight);
    if (const auto pack = getTexturePackBySequence(kHeadingSequence))
        if ((heading_ = pack->getImage(kHeadingSequence))) {
            addChild(heading_);
            const QRectF b = heading_->bounds(this);
            // The bounds needn't start at the image's own position, so the position is corrected
            // by the distance from the present edge to the wanted one. The row is centred in the
            // same way.
            heading_->setPosition(heading_->x() + std::floor((stage_width() - b.width()) / 2) - b.left(),
                heading_->y() + getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left)) - b.top());
        }
    const double headingBottom = heading_ ? heading_->bounds(this).bottom() : 0;
    row_ = addChild(make<Container>());
    buildRow();
    const QRectF rowBounds = row_->bounds(this);
    row_->setPosition(row_->x() + std::floor((stage_width() - rowBounds.width()) / 2) - rowBounds.left(),
        row_->y() + headingBottom + gap - rowBounds.top());
    const double rowBottom = row_->bounds(this).bottom();
    // Content too tall for the band makes the band grow. With the row ending at 300, a gap of 20
    // and dots 30 high, a band of 320 becomes 350 and the dots move to 320.
    if (rowBottom + gap + dotsHeight > band_->height()) {
        if (dots_)
            dots_->setY(rowBottom + gap);
        band_->setSize(QSizeF(band_->width(), rowBottom + gap + dotsHeight));
    } else {
        const double dotsTop = dots_ ? dots_->y() : band_->height();
        const double room = dotsTop - headingBottom;
        // Otherwise the row is centred between heading and dots. With the heading ending at 60,
        // the dots at 400 and a row 200 high, the room is 340 and the row's top lands 70 below the
        // heading; the last term takes off the distance it already has.
        row_->setY(
            row_->y() + std::floor((room - row_->height()) / 2) - (row_->bounds(this).top() - headingBottom));
    }
    // addControl reads the row's position and height for its touch area, so it has to come after
    // the layout above.
    BTween::callOnNextFrame(guarded(this, [this] { addControl(); }));
}

void RecentAchievementsComponent::draw()
{
    if (!history_)
        return;
    SpriteSheetHelper::Sequences sprites;
    if (auto heading = ArtLibrary::shared()->create(HEADING_ART)) {
        if (const auto label = heading->text(QStringLiteral("label"))) {
            label->setText(
                Language::getField(QStringLiteral("RecentAchievementsComponent"), QStringLiteral("heading"))
                    .toUpper());
            label->setAutoSize(AutoSize::Left);
        }
        heading->setScale(getScaled());
        sprites.push_back(chrome::draw(heading, kHeadingSequence));
    }
    const int count = std::min(int(history_->size()), kMostItems);
    for (int index = 0; index < count; ++index) {
        const auto& achievement = (*history_)[std::size_t(index)];
        auto item = ArtLibrary::shared()->create(ITEM_ART);
        // A skipped record adds no sprite under its index. buildRow uses the same indexes and
        // passes over one that has no texture pack.
        if (!item || !achievement)
            continue;
        const auto icon = item->clip(QStringLiteral("icon"));
        const auto label1 = item->text(QStringLiteral("label1"));
        const auto label2 = item->text(QStringLiteral("label2"));
        if (!icon || !label1 || !label2)
            continue;
        // The same picture as the achievement's tile.
        const int frame = achievement->icon + 1;
        icon->gotoFrame(frame);
        // The frame is read back from the clip, not copied from the request. Skipped records add
        // no entry, so positions here can differ from those in the history.
        iconFrames_.push_back(icon->currentFrame());
        // The width of the art's box is taken before the text and the automatic sizing can change
        // it, as the name is shortened to that width below.
        const double room = label1->boxWidth();
        label1->setHtmlText(achievement->name);
        label2->setHtmlText(achievement->description);
        label1->setAutoSize(AutoSize::Left);
        label2->setAutoSize(AutoSize::Left);
        for (const auto& part : {Ref<ArtNode>(label1), Ref<ArtNode>(label2), Ref<ArtNode>(icon)})
            chrome::tint(*part, 0x000000);
        StringTools::shortenTextField(*label1, room);
        text_cut::cutToLines(*label2, 2);
        item->setScale(getScaled());
        sprites.push_back(chrome::draw(item, sequenceOf(index)));
    }
    optimizeSprites(sprites);
}

void RecentAchievementsComponent::buildRow()
{
    // Only the buttons are replaced; the row stays, and with it the height at which construct
    // placed it.
    for (const auto& item : items_)
        item->removeFromParent();
    items_.clear();
    if (!history_ || !row_)
        return;
    const double gap = getScaled(view_metrics::spacing(&LayoutGlobals::horizontal_spacing_in_group));
    double width = 0;
    const int size = int(history_->size());
    // Page 1 covers indexes 2 and 3. The other two limits stop a short last page and anything
    // beyond the items drawn.
    for (int index = page_ * ITEMS_PER_PAGE;
         index < size && index < kMostItems && index < (page_ + 1) * ITEMS_PER_PAGE; ++index) {
        const auto pack = getTexturePackBySequence(sequenceOf(index));
        if (!pack)
            continue;
        auto item = make<OrvelButton>(pack,
            guarded(this,
                [this] {
                    if (const auto manager = screen_manager())
                        manager->addScreenByName(ACHIEVEMENTS_SCREEN, std::nullopt, make<ValueObject>());
                }),
            sequenceOf(index));
        item->delayOnState = true;
        // Despite its name, width holds the right edge of the last button added, so the next one
        // starts a gap further on, and the first one starts at 0.
        const double left = items_.empty() ? 0 : width + gap;
        row_->addChild(item);
        item->setX(left - item->bounds(row_.get()).left() + item->x());
        width = item->bounds(row_.get()).right();
        items_.push_back(item);
        if (disabled_)
            item->disable();
    }
}

void RecentAchievementsComponent::addControl()
{
    // A single page needs no swiping and gets no control, so every later use of control_ has to
    // allow for null.
    if (max_pages() <= 1 || !row_ || control_)
        return;
    control_ = make<SwipeScrollControl>(0.5, getMetricPixels(7), SwipeScrollControl::SWIPE_CONTROL_TYPE);
    control_->init(row_, QRectF(0, row_->y(), stage_width(), row_->height()));
    control_->restrict_tap_area = true;
    control_->onSwiping = guarded(this, [this] { onSwiping(); });
    control_->onSwipe = guarded(this, [this](int dir) { swipe(dir); });
    control_->onSwipeRelease = guarded(this, [this] { onSwipeRelease(); });
    control_->enable();
    if (disabled_)
        control_->disable();
}

void RecentAchievementsComponent::onSwiping()
{
    if (!control_ || !control_->touching())
        return;
    // While the finger drags the row, other swipe controls and the item buttons are off;
    // onSwipeRelease turns them back on.
    SwipeScrollControl::disableAll({control_});
    setItemsEnabled(false);
}

void RecentAchievementsComponent::onSwipeRelease()
{
    SwipeScrollControl::enableAll();
    setItemsEnabled(true);
}

void RecentAchievementsComponent::swipe(int dir)
{
    // Swipes past either end are ignored: on page 0 only -1 passes, and on the last page only 1.
    if (!row_ || !((dir == -1 && page_ < max_pages() - 1) || (dir == 1 && page_ > 0)))
        return;
    // The sign is reversed, so -1 on page 0 leads to page 1. page_ changes before the slide
    // starts, and buildRow reads the new value when it ends.
    page_ -= dir;
    // The control is off during the slide, so another swipe can't change page_ before the row is
    // rebuilt.
    if (control_)
        control_->disable();
    auto slide = BTween::create(row_, kSlideFrames, BTween::EASE_OUT);
    slide->moveTo(dir * stage_width(), row_->y());
    slide->onComplete = guarded(this, [this, dir] {
        row_->setX(-dir * stage_width());
        buildRow();
        if (control_ && !disabled_)
            control_->enable();
        if (dots_)
            dots_->setValue(page_);
    });
    slide->start();
}

void RecentAchievementsComponent::setItemsEnabled(bool enabled)
{
    for (const auto& item : items_) {
        // A request to enable is ignored while the component is disabled, so releasing a swipe
        // after disable doesn't bring the buttons back.
        if (enabled && !disabled_)
            item->enable();
        else if (!enabled)
            item->disable();
    }
}

void RecentAchievementsComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    if (control_)
        control_->disable();
    setItemsEnabled(false);
}

void RecentAchievementsComponent::enable()
{
    CustomComponent::enable();
    // This has to be cleared before setItemsEnabled, which would otherwise leave the buttons off.
    disabled_ = false;
    if (control_)
        control_->enable();
    setItemsEnabled(true);
}

bool RecentAchievementsComponent::isDisabled() const
{
    // This reports the swipe control's state and not disabled_, so it is also true while a slide
    // has the control off.
    return control_ && !control_->enabled();
}

void RecentAchievementsComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // The control was never added as a child, so it is ended here explicitly.
    if (control_)
        control_->kill();
}
