/*
 * Lays captioned icons out as a row that is dragged sideways and comes to rest by pages.
 * construct() has a fixed order: draw() makes the textures, canvas_ gives the page width,
 * buildRow() places the items and measures drag_viewport, and the arrows and the drag control then
 * build on the row. While a finger or the glide moves the row, clampRow() holds it in range; a
 * release leads through onTouch() to snap(). showArrows() reads the row's position afresh on each
 * frame, so the code that moves the row need not report to it.
 */
#include "app/view/entry/WhyJoinCarousel.h"

#include <QJsonArray>
#include <cmath>

#include "app/screens/EntryScreenSupport.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

const QString kItemSuffix = QStringLiteral("_item");
const QString kArrow = QStringLiteral("arrow");
constexpr double kEdgeSlack = 0.5;

QString itemSequence(int i)
{
    return QString::number(i) + kItemSuffix;
}

} // namespace

WhyJoinCarousel::WhyJoinCarousel(const QJsonObject& values)
    : CustomComponent(values)
{ }

void WhyJoinCarousel::construct()
{
    CustomComponent::construct();
    QStringList ids;
    for (const QJsonValue& id : values().value(QStringLiteral("language_ids")).toArray())
        ids << id.toString();
    // Ids past the sixth are dropped, as the row has six slots.
    ids = ids.mid(0, kShown);
    draw(ids, values().value(QStringLiteral("language_cat")).toString());

    // The canvas area of a screen: below the header, inside the gutters and the bottom inset.
    const auto manager = screen_manager();
    const QRectF area = manager ? manager->getScreenArea() : QRectF(0, 0, stage_width(), stage_height());
    using entry_screens::spacing;
    canvas_ = QRectF(area.x() + getScaled(spacing(&LayoutGlobals::gutter_left)),
        area.y() + getScaled(spacing(&LayoutGlobals::gutter_top)),
        area.width()
            - getScaled(spacing(&LayoutGlobals::gutter_left) + spacing(&LayoutGlobals::gutter_right)),
        area.height()
            - getScaled(spacing(&LayoutGlobals::gutter_top) + spacing(&LayoutGlobals::gutter_bottom))
            - iPhoneXFooterPad());

    buildRow(int(ids.size()));
    addArrows();
    // Invisible spacers above and below the row keep both gaps inside the component's
    // height, so that a stack measures it from its top.
    auto above = make<Quad>(1, std::max(1.0, row_->y()), 0);
    above->setVisible(false);
    addChild(above);
    auto spacer = make<Quad>(1, getScaled(kBottomGap, QStringLiteral("height")), 0);
    spacer->setVisible(false);
    spacer->setPosition(0, row_->y() + row_->height());
    addChild(spacer);

    drag_ = make<DragControl>();
    drag_->init(
        row_, kFollowSpeed, guarded(this, [this](const Touch& t) { onTouch(t); }), getMetricPixels(kStartMm));
    drag_->lockY = true;
    drag_->set_momentum(kGlide);
    // The limits are applied on each move the control reports, so neither the finger nor the glide
    // can carry the row past its ends.
    drag_->onMove = guarded(this, [this] { clampRow(); });

    Engine::instance().stage().addEventListener(kEnterFrame, guarded(this, [this] { showArrows(); }));
    showArrows();
}

void WhyJoinCarousel::draw(const QStringList& ids, const QString& category)
{
    auto* library = ArtLibrary::shared().get();
    SpriteSheetHelper::Sequences sequences;
    for (int i = 0; i < ids.size(); ++i) {
        auto clip = library->create(ITEM_ART);
        // Items after a failed one are not drawn, but the row still counts their ids; buildRow()
        // finds no pack for them and puts in blanks.
        if (!clip)
            break;
        if (const auto icon = clip->clip(QStringLiteral("icon")))
            icon->gotoFrame(i + 1);
        if (const auto label = clip->text(QStringLiteral("label"))) {
            label->setAutoSize(AutoSize::Center);
            label->setHtmlText(Language::getField(category, ids.at(i)));
        }
        sequences.push_back(entry_screens::drawClip(clip, getScaled(), itemSequence(i), 0, 1, 1));
    }
    if (auto arrow = library->create(ARROW_ART))
        sequences.push_back(entry_screens::drawClip(arrow, getScaled(), kArrow, 1));
    optimizeSprites(sequences);
}

void WhyJoinCarousel::buildRow(int items)
{
    row_ = addChild(make<Container>());
    row_->touchGroup = true;
    const double gap = getScaled(kItemGap);
    std::vector<Ref<DisplayObject>> placed;
    double lastWidth = 0;
    double lastHeight = 0;
    for (int slot = 0; slot < 2 * kPerPage; ++slot) {
        Ref<DisplayObject> item;
        if (slot < items)
            if (const auto pack = getTexturePackBySequence(itemSequence(slot)))
                item = pack->getImage(itemSequence(slot));
        if (item) {
            lastWidth = item->width();
            lastHeight = item->height();
        } else {
            // An empty slot of the second page keeps its place.
            item = make<Quad>(std::max(1.0, lastWidth), std::max(1.0, lastHeight), 0);
            item->setVisible(false);
        }
        double x = 0;
        // The second page starts one canvas width along, which is the distance snap() travels per
        // page. With no fourth item, the blanks follow the first page at the ordinary gap.
        if (slot == kPerPage && slot < items)
            x = canvas_.width();
        else if (slot > 0 && slot < kPerPage)
            x = row_->bounds(row_.get()).width() + gap;
        else if (slot >= kPerPage)
            x = placed.back()->x() + placed.back()->width() + gap;
        item->setX(x);
        row_->addChild(item);
        placed.push_back(item);
        // Measured when just the first page is in the row, so the viewport is one page wide. Later
        // it would span both pages.
        if (slot == kPerPage - 1)
            drag_viewport = row_->bounds(row_.get());
    }
    // A drag may start between the items.
    const QRectF whole = row_->bounds(row_.get());
    auto backing = make<Quad>(whole.width(), whole.height(), 0xFFFFFF);
    backing->setAlpha(0);
    backing->setPosition(whole.x(), whole.y());
    // Index 0 puts the backing behind the items. It is added after the measuring, with the size of
    // the whole row.
    row_->addChildAt(backing, 0);

    row_->setPosition(std::floor((canvas_.width() - drag_viewport.width()) / 2) - drag_viewport.x(),
        getScaled(kTopGap, QStringLiteral("height")));
    // Moves the viewport from the row's coordinates into the component's. When the row's content
    // starts at 0, the resting row and the viewport share the same x, the two values that
    // clampRow(), snap() and showArrows() compare.
    drag_viewport.translate(row_->x(), row_->y());
}

void WhyJoinCarousel::addArrows()
{
    const auto pack = getTexturePackBySequence(kArrow);
    if (!pack)
        return;
    rightArrow_ = pack->getImage(kArrow);
    leftArrow_ = pack->getImage(kArrow);
    if (!rightArrow_ || !leftArrow_)
        return;
    // Three items and two gaps fill the viewport: at 680 wide with gaps of 40, an item is 200
    // wide. That width also stands in for the icon's height, so an arrow 60 high starts 70 below
    // the viewport's top.
    const double itemWidth
        = drag_viewport.width() > 0 ? (drag_viewport.width() - 2 * getScaled(kItemGap)) / kPerPage : 0;
    const double y = std::floor(drag_viewport.y() + (itemWidth - rightArrow_->height()) / 2);
    const QRectF own = rightArrow_->bounds(rightArrow_.get());
    rightArrow_->setPosition(canvas_.width() - rightArrow_->width() - own.x(), y - own.y());
    // The left arrow is the right one mirrored, spanning 0 to its width.
    leftArrow_->setScaleX(-1);
    leftArrow_->setPosition(leftArrow_->width() + own.x(), y - own.y());
    addChild(leftArrow_);
    addChild(rightArrow_);
}

void WhyJoinCarousel::clampRow()
{
    // std::clamp needs its lower limit not to exceed the upper one, so the row must be at least as
    // wide as the viewport. It is, because the viewport was measured from part of the same row.
    const double rowWidth = row_->width();
    row_->setX(
        std::clamp(row_->x(), drag_viewport.x() + drag_viewport.width() - rowWidth, drag_viewport.x()));
}

void WhyJoinCarousel::onTouch(const Touch& touch)
{
    if (touch.phase != Touch::Phase::Ended)
        return;
    // The wait lets the row glide on for a few frames before it is caught.
    BTween::callOnFrame(kSnapDelay, guarded(this, [this] { snap(); }));
}

void WhyJoinCarousel::snap()
{
    if (removed_)
        return;
    drag_->stopMomentum();
    // Dragging is off while the tween runs, so that finger and tween do not both set the row's x.
    drag_->disable();
    // With a viewport at x 50, 900 wide, and a canvas of 1000, a row at -350 gives page 0 and
    // returns to 50. At -450 it gives page -1 and goes to -950.
    const double page = std::floor((row_->x() - drag_viewport.x()) / drag_viewport.width() + 0.5);
    BTween::removeTargetFromCue(row_.get());
    auto tween = BTween::create(row_, kSnapFrames, BTween::EASE_OUT);
    tween->moveTo(drag_viewport.x() + page * canvas_.width(), row_->y());
    tween->onComplete = guarded(this, [this] { drag_->enable(); });
    tween->start();
    // A tween that is not in the cue after start() may bring no later onComplete, and dragging
    // would then stay off.
    if (BTween::existsInCue(tween) < 0)
        drag_->enable();
}

void WhyJoinCarousel::showArrows()
{
    if (!row_ || !leftArrow_ || !rightArrow_)
        return;
    // Half a pixel of slack: a row resting on a page edge shows no arrow towards it.
    leftArrow_->setVisible(row_->x() < drag_viewport.x() - kEdgeSlack);
    rightArrow_->setVisible(
        row_->x() > drag_viewport.x() + drag_viewport.width() - row_->width() + kEdgeSlack);
}

void WhyJoinCarousel::removeHandler()
{
    CustomComponent::removeHandler();
    removed_ = true;
    Engine::instance().stage().removeEventListener(kEnterFrame, this);
    // Removal can come before construct() has made the control, hence the check.
    if (drag_)
        drag_->kill();
}
