/*
 * Puts one page of news cards under each other, with a pager or an empty-list panel where one is
 * called for. A card fits its art to its own text and picture count, hands the clip to a
 * TiledRichText, then checks on each frame whether it has come far enough up the screen to start
 * its pictures. The list packs its pager or panel art first and builds the page after, because
 * building looks that art up by sequence name. Turning a page empties the list and runs the same
 * build again, so page_ and disabled_ carry the state from one page to the next.
 */
#include "app/view/messages/NewsList.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/data/NewsData.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

// Without scaling settings the field keeps the size it has in the art.
void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

// The name the art gives a picture box: index 0 is "img0", and the last of the four is "img3".
QString boxName(int index)
{
    return QStringLiteral("img") + QString::number(index);
}

// An invisible quad that adds room to its parent's measured size. The sides are held to at least
// 1, so a zero width or pad still makes a quad.
Ref<Quad> spacer(double width, double height)
{
    auto quad = make<Quad>(std::max(1.0, width), std::max(1.0, height), 0xFFFFFF);
    quad->setAlpha(0);
    return quad;
}

} // namespace

// --- NewsListItem ---

NewsListItem::NewsListItem(Ref<NewsData> item)
    : item_(std::move(item))
{ }

// A card without an item stays empty and puts no listener on the stage.
void NewsListItem::construct()
{
    CustomComponent::construct();
    if (!item_)
        return;
    draw();
    watchForView();
}

// Returns early when the art or one of its required parts is missing. pictureCount_ is then still
// 0, so startLoading() has nothing to loop over and does not touch the missing picturesHolder_.
void NewsListItem::draw()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const double scale = getScaled();
    if (const auto share = clip->child(QStringLiteral("facebook")))
        share->removeFromParent();
    const auto headings = clip->group(QStringLiteral("headings"));
    const auto heading = clip->text(QStringLiteral("headings/heading"));
    const auto date = clip->text(QStringLiteral("headings/date"));
    const auto stripe = clip->child(QStringLiteral("stripe"));
    const auto body = clip->text(QStringLiteral("body"));
    if (!headings || !heading || !date || !stripe || !body)
        return;

    // The heading gets its text and font scale before the date is placed, because the date hangs
    // from the heading's final height.
    heading->setHtmlText(item_->heading);
    fontScaled(*heading);
    date->setText(item_->date_string());
    fontScaled(*date);
    date->setY(heading->y() + heading->height());

    // The band keeps the block's margin above and below it; what lies under it moves with
    // its foot.
    const double stripeBottom = stripe->bounds(clip.get()).bottom();
    // With the block at y 20.3 and 100 high, the band becomes 40 + 100 = 140 high.
    stripe->setHeight(std::floor(2 * headings->y()) + headings->height());
    const double shift = stripe->bounds(clip.get()).bottom() - stripeBottom;
    for (int i = 0; i < kMaxPictures; ++i)
        if (const auto box = clip->child(boxName(i)))
            box->setY(box->y() + shift);
    body->setY(body->y() + shift);

    // Closes the gap left by unused boxes. No pictures: the text rises to the top of the first
    // box. One or two: it rises by the height of the third box, so a body at 900 over a 200 high
    // box goes to 700. Three or four: it stays. Addresses past the fourth are not shown.
    const QStringList urls = item_->image_urls.value_or(QStringList());
    pictureCount_ = std::min<int>(kMaxPictures, int(urls.size()));
    if (const auto first = clip->child(boxName(0)); first && pictureCount_ == 0)
        body->setY(first->bounds(clip.get()).top());
    else if (const auto third = clip->child(boxName(2)); third && pictureCount_ <= 2)
        body->setY(body->y() - third->height());
    for (int i = 0; i < kMaxPictures; ++i) {
        const auto box = clip->child(boxName(i));
        if (!box)
            continue;
        // Measured while the box is still in the clip, then scaled from art units to card
        // coordinates. Boxes without a picture are taken out before the clip goes to
        // TiledRichText.
        const QRectF r = box->bounds(clip.get());
        boxes_[std::size_t(i)] = QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
        if (i >= pictureCount_)
            box->removeFromParent();
    }

    // The style sheet is set before the markup, and the font scale is applied last, once the field
    // holds its text.
    if (const auto presets = AppStores::presetController())
        body->setStyleSheet(presets->getStylesheet());
    body->setHtmlText(item_->body);
    fontScaled(*body);

    text_ = make<TiledRichText>(clip, body, scale);
    addChild(text_);
    // disable() may have come before there was any text, when it could only set the flag.
    if (disabled_)
        text_->disable();
    // Added after the text, so the pictures lie above it.
    picturesHolder_ = addChild(make<Container>());

    // The list stacks cards by measured height, so these quads make the distance between them.
    // With a pad of 50 and text ending at 600, the lower quad runs from 650 to 700.
    const double pad = getScaled(kCardPad);
    auto top = spacer(stage_width(), pad);
    auto bottom = spacer(stage_width(), pad);
    bottom->setY(text_->bounds(this).bottom() + pad);
    addChildAt(top, 0);
    addChildAt(bottom, 0);
}

// The listener sits on the engine's stage and not on the card, so it has to be taken off
// explicitly: startLoading() does so on success, removeHandler() when the card leaves first. A
// card above the viewport also passes the test, since only the lower edge is compared.
void NewsListItem::watchForView()
{
    watching_ = true;
    Engine::instance().stage().addEventListener(kEnterFrame, guarded(this, [this] {
        if (!watching_ || !stage())
            return;
        // The card's top has come up into the viewport.
        if (localToGlobal(QPointF()).y() < stage_height())
            startLoading();
    }));
}

// Runs its loading part once per card. pictureCount_ is at most the number of addresses, which
// keeps urls.at(i) in range.
void NewsListItem::startLoading()
{
    watching_ = false;
    Engine::instance().stage().removeEventListener(kEnterFrame, this);
    if (loadingStarted_)
        return;
    loadingStarted_ = true;
    const QStringList urls = item_->image_urls.value_or(QStringList());
    for (int i = 0; i < pictureCount_; ++i) {
        const QRectF& box = boxes_[std::size_t(i)];
        auto picture = make<RemotePicture>(urls.at(i), box.size());
        picture->cache_result = false;
        picture->setPosition(box.x(), box.y());
        // The callback is stored in the picture itself, so it holds only a weak reference; a
        // strong one would form a cycle and keep the picture alive.
        picture->onLoaded = guarded(this, [drawn = Weak<RemotePicture>(picture)](bool shown) {
            const auto shownPicture = drawn.lock();
            if (!shown || !shownPicture || !shownPicture->picture())
                return;
            auto fade = BTween::create(shownPicture->picture(), kFadeFrames);
            fade->fadeFrom(0);
            fade->start();
        });
        picturesHolder_->addChild(picture);
        pictures_.push_back(picture);
    }
}

void NewsListItem::disable()
{
    disabled_ = true;
    if (text_)
        text_->disable();
}

void NewsListItem::enable()
{
    disabled_ = false;
    if (text_)
        text_->enable();
}

// Goes through all the item's addresses, including those beyond the four that are shown.
void NewsListItem::removeHandler()
{
    CustomComponent::removeHandler();
    watching_ = false;
    Engine::instance().stage().removeEventListener(kEnterFrame, this);
    if (item_)
        for (const QString& url : item_->image_urls.value_or(QStringList()))
            ImageLoader::clearFromCache(url);
    ImageLoader::killCue();
}

// --- NewsListComponent ---

NewsListComponent::NewsListComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

// A preset of 0 or less counts as 1, so a page has room for at least one card.
int NewsListComponent::itemsPerPage()
{
    const auto presets = AppStores::presetController();
    return presets ? std::max(1, presets->page_limit) : 5;
}

int NewsListComponent::totalPages() const
{
    const auto news = AppStores::newsController();
    return ListPager::pageCount(news ? news->getTotal() : 0, itemsPerPage());
}

// drawArt() has to come before build(), which fetches the pager and panel textures by sequence
// name.
void NewsListComponent::construct()
{
    CustomComponent::construct();
    if (const auto news = AppStores::newsController())
        news->markAllAsRead();
    drawArt();
    build();
}

// A single page of news needs no extra art, so nothing is packed then.
void NewsListComponent::drawArt()
{
    SpriteSheetHelper::Sequences sprites;
    const auto news = AppStores::newsController();
    const int total = news ? news->getTotal() : 0;
    if (totalPages() > 1) {
        if (const auto factory = components())
            sprites = ListPager::drawButtons(*factory);
    } else if (total == 0) {
        empty_ = make<NoContentWidget>(NoContentWidget::NEWS);
        if (auto panel = empty_->create())
            sprites.push_back(panel);
    }
    if (!sprites.empty())
        optimizeSprites(sprites);
}

// Also runs after each page turn. page_ is clamped because the total may have shrunk since: page 4
// of a feed now 3 pages long becomes 2, and with no pages it becomes 0.
void NewsListComponent::build()
{
    const auto news = AppStores::newsController();
    const int total = news ? news->getTotal() : 0;
    const int pages = totalPages();
    page_ = std::clamp(page_, 0, std::max(0, pages - 1));
    const auto [first, end] = ListPager::pageRange(page_, total, itemsPerPage());
    for (int i = first; i < end; ++i) {
        auto card = make<NewsListItem>(news->getNewsByIndex(i));
        // height() is read before the card is added, so it is the foot of the cards so far: cards
        // 700 and 650 high stand at 0 and 700, and the next at 1350.
        card->setY(height());
        addChild(card);
        if (disabled_)
            card->disable();
        cards_.push_back(card);
    }
    if (pages > 1) {
        pager_ = make<ListPager>(getTexturePackBySequence(ListPager::LAST_PAGE),
            getTexturePackBySequence(ListPager::NEXT_PAGE), page_, pages,
            getScaled(view_metrics::spacing(&LayoutGlobals::horizontal_spacing)),
            guarded(this, [this](int page, int direction) { turnTo(page, direction); }));
        // Read before the pager is added, or the pager's own height would push it down.
        const double top = height();
        addChild(pager_);
        pager_->fitAndCentre(stage_width() - getScaled(view_metrics::gutters()), stage_width());
        pager_->setY(top);
    } else if (total == 0 && empty_) {
        empty_->construct(getTexturePackBySequence(NoContentWidget::SEQUENCE));
        addChild(empty_);
        empty_->setX(std::floor((stage_width() - empty_->width()) / 2));
        placeEmpty();
        // The screen places its groups after building them: placed again once they stand.
        BTween::callOnNextFrame(guarded(this, [this] { placeEmpty(); }));
    }
}

// Also called a frame later, when the panel may no longer be a child, hence the parent test. With
// the list at 200, the footer at 1800 and a panel 600 high, y is (1800 - 200 - 600) / 2 = 500. A
// panel taller than the gap stays at 0.
void NewsListComponent::placeEmpty()
{
    if (!empty_ || empty_->parent() != this)
        return;
    const OrvelScreen* screen = ViewUtils::screenAbove(this);
    if (!screen)
        return;
    // Halfway between the top of the body, where the list begins, and the top of the footer
    // (the foot of the stage without one). The body group's bounds are the panel's own.
    const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
    const double top = localToGlobal(QPointF()).y();
    const double bottom = footer ? footer->top() : stage_height();
    empty_->setY(std::max(0.0, std::floor((bottom - top - empty_->height()) / 2)));
}

// Drops the cards and the pager but keeps page_ and empty_, which build() needs.
void NewsListComponent::clear()
{
    cards_.clear();
    pager_.reset();
    while (!children().empty())
        children().back()->removeFromParent();
}

// page_ changes before the slide starts because build(), run from the first callback, reads it.
// That callback also puts the parent back to y 0, so the new page begins at its top. turning_
// stays set until the last callback.
void NewsListComponent::turnTo(int page, int direction)
{
    // A second tap before the new page stands would turn from the page being left.
    if (turning_ || page < 0 || page >= totalPages())
        return;
    turning_ = true;
    page_ = page;
    ListPager::slidePage(std::static_pointer_cast<Container>(shared_from_this()), direction, stage_width(),
        guarded(this,
            [this] {
                if (parent())
                    parent()->setY(0);
                clear();
                build();
            }),
        guarded(this, [this] { turning_ = false; }));
}

// The flag is kept as well as passed on, so that cards built by a later page turn start out
// disabled too.
void NewsListComponent::disable()
{
    disabled_ = true;
    for (const auto& card : cards_)
        card->disable();
}

void NewsListComponent::enable()
{
    disabled_ = false;
    for (const auto& card : cards_)
        card->enable();
}
