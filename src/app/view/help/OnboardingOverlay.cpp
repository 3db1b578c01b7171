/*
 * Shows a guided tour in a panel that rises, pages through slides and sinks again. build() draws
 * the art and lays out the parts hidden at their final places; after a short delay arrive() slides
 * the panel and the strip in, and onPanelArrived() reveals the rest and creates the scroll
 * control. Swipes then move page_, from which the slide, the dots and the allowed direction are
 * derived. buttonHandler() sets closed_, which turns the delayed steps and later swipes into
 * no-ops. Without a collection the panel still opens and closes, with no slides or dots.
 */
#include "app/view/help/OnboardingOverlay.h"

#include <cmath>

#include "app/data/OnboardingCollection.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/entry/WelcomeScreenFooter.h"
#include "app/view/help/OnboardingPage.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

// These names are used both to draw the art and to find it again in the pack, so the two sides
// have to agree.
const QString kCloseSequence = QStringLiteral("close_button");
const QString kHeadingSequence = QStringLiteral("heading");
const QString kDotSequence = QStringLiteral("page_dot");
const QString kPack = QStringLiteral("assets");

} // namespace

OnboardingOverlay::OnboardingOverlay(const QJsonObject& entry)
    : OrvelUIOverlay(entry)
{ }

void OnboardingOverlay::build(const BuildArguments& args)
{
    build(args.value<Ref<OnboardingCollection>>(0), args.value<Action>(1));
}

void OnboardingOverlay::build(Ref<OnboardingCollection> collection, Action onClose)
{
    collection_ = std::move(collection);
    onClose_ = std::move(onClose);
    gutter_ = getScaled(view_metrics::gutters());
    drawArt();
    layOut();
    // This comes before the overlay's own control exists; that one is created and enabled on
    // arrival.
    SwipeScrollControl::disableAll();
    if (collection_)
        ServiceFlow::executeFlow(
            ServiceFlowMap::HELP_OVERLAY_VIEWED, {}, {}, BuildArguments::of(collection_->id));
    BTween::callOnFrame(kArrivalDelayFrames, guarded(this, [this] { arrive(); }));
}

void OnboardingOverlay::drawArt()
{
    const double f = chrome::fontScale();
    SpriteSheetHelper::Sequences art;
    if (auto close = ArtLibrary::shared()->create(CLOSE_ART)) {
        close->setScale(getScaled(f));
        art.push_back(chrome::draw(close, kCloseSequence, 1, 2));
    }
    if (auto heading = ArtLibrary::shared()->create(HEADING_ART)) {
        if (const auto label = heading->text(QStringLiteral("label"))) {
            label->setHtmlText(collection_ ? collection_->description : QString());
            if (const auto* scale = view_metrics::scaling())
                scale->applyFontScale(*label);
        }
        // The label already carries the font scale, so the heading's clip gets the plain screen
        // scale. The close button and the dot have no such text step and take the font scale here.
        heading->setScale(getScaled());
        art.push_back(chrome::draw(heading, kHeadingSequence));
    }
    if (auto dot = ArtLibrary::shared()->create(DOT_ART)) {
        dot->setScale(getScaled(f));
        art.push_back(chrome::draw(dot, kDotSequence, 1, 2));
    }
    // The suffix must match the one packOf() uses in layOut(), or none of the drawn parts would be
    // found.
    optimizeSprites(art, QStringLiteral("_") + kPack);
}

void OnboardingOverlay::layOut()
{
    const double f = chrome::fontScale();
    const double width = stage_width();
    const double height = stage_height();
    const auto packOf = [this](const QString& sequence) {
        return getTexturePackBySequence(sequence, QStringLiteral("_") + kPack);
    };

    // On a stage 320 by 480 with a gutter of 16, the panel is 304 by 464 and sits at (8, 4).
    panel_
        = addChild(make<Quad>(std::max(1.0, width - gutter_), std::max(1.0, height - gutter_), kPanelColor));
    panel_->setPosition(std::floor((width - panel_->width()) / 2), gutter_ / 4);
    panel_->setVisible(false);
    const QRectF panel(panel_->x(), panel_->y(), panel_->width(), panel_->height());

    if (const auto pack = packOf(kCloseSequence)) {
        closeButton_
            = addChild(make<OrvelButton>(pack, guarded(this, [this] { buttonHandler(); }), kCloseSequence));
        const QRectF b = closeButton_->bounds(this);
        // The measured bounds are shifted onto the panel's top right corner, which works wherever
        // the art has its origin. With the panel's right edge at 312 and the button's at 40, the
        // button moves 272 to the right.
        closeButton_->setPosition(
            closeButton_->x() + panel.right() - b.right(), closeButton_->y() + panel.top() - b.top());
        closeButton_->setVisible(false);
    }
    if (const auto pack = packOf(kHeadingSequence))
        if ((heading_ = pack->getImage(kHeadingSequence))) {
            addChild(heading_);
            const QRectF b = heading_->bounds(this);
            heading_->setPosition(heading_->x() + std::floor((width - b.width()) / 2) - b.left(),
                heading_->y() + panel.top() + getScaled(kHeadingTop * f) - b.top());
            heading_->setVisible(false);
        }

    strip_ = make<WelcomeScreenFooter>();
    addChild(strip_);
    {
        const QRectF b = strip_->bounds(this);
        strip_->setPosition(
            strip_->x() + std::floor((width - b.width()) / 2) - b.left(), strip_->y() + height - b.bottom());
    }
    strip_->setVisible(false);
    const double stripTop = strip_->bounds(this).top();

    // The dots lie just beneath the strip.
    dotRow_ = addChildAt(make<Container>(), childIndex(strip_.get()));
    const int slides = collection_ ? collection_->total_slides() : 0;
    if (slides > 1)
        if (const auto pack = packOf(kDotSequence))
            for (int i = 0; i < slides; ++i) {
                auto dot = pack->getClip(60, kDotSequence);
                if (!dot)
                    break;
                // The step is two dot widths, which leaves a gap one dot wide: dots 10 wide stand
                // at 0, 20 and 40.
                dot->setX(2 * i * dot->width());
                dotRow_->addChild(dot);
                dots_.push_back(dot);
            }
    const double rowHeight = dots_.empty() ? 0 : dotRow_->height();
    // One row height stays free between dots and strip. With the strip at 400 and dots 10 high,
    // the row covers 380 to 390, and the content below ends at 370, a further row height above.
    // Without dots the row height is 0 and the content reaches down to the strip.
    dotRow_->setPosition(std::floor(panel.center().x() - dotRow_->width() / 2), stripTop - 2 * rowHeight);
    dotRow_->setVisible(false);
    showDots();

    const double headingTop = heading_ ? heading_->bounds(this).top() : panel.top();
    const double headingBottom = heading_ ? heading_->bounds(this).bottom() : panel.top();
    // The heading's distance from the panel's top serves as the side margin and as the gap under
    // the heading too. Without a heading it is 0.
    const double m = headingTop - panel.top();
    const double left = panel.left() + m;
    const double top = headingBottom + m;
    contentRect_
        = QRectF(left, top, std::max(1.0, width - 2 * left), std::max(1.0, dotRow_->y() - rowHeight - top));
    content_ = addChildAt(make<Container>(), childIndex(dotRow_.get()));
    content_->setPosition(contentRect_.left(), contentRect_.top());
    // The mask is in the container's own coordinates, so it starts at (0, 0) and not at the
    // content's place on the stage.
    content_->setMask(QRectF(QPointF(0, 0), contentRect_.size()));
    content_->setVisible(false);
    // The slides live in this inner container, which moves under the fixed mask.
    scrolled_ = content_->addChild(make<Container>());
}

void OnboardingOverlay::arrive()
{
    if (closed_)
        return;
    const double height = stage_height();
    panel_->setVisible(true);
    strip_->setVisible(true);
    // layOut() left the panel at its resting place, so that is saved before the panel drops below
    // the stage and becomes the goal of the tween. The strip is handled the same way.
    const double panelY = panel_->y();
    panel_->setY(height);
    auto rise = BTween::create(panel_, kPanelInFrames, BTween::EASE_IN_OUT);
    rise->moveTo(panel_->x(), panelY);
    rise->onComplete = guarded(this, [this] { onPanelArrived(); });
    rise->start();
    const double stripY = strip_->y();
    strip_->setY(height);
    auto strip = BTween::create(strip_, kStripFrames, BTween::EASE_IN_OUT);
    strip->moveTo(strip_->x(), stripY);
    strip->start();
}

void OnboardingOverlay::onPanelArrived()
{
    if (closed_)
        return;
    arrived_ = true;
    setOnAndroidBackButton(guarded(this, [this] { buttonHandler(); }));
    // The close button and the heading are null when their art was missing, hence the test in the
    // loop.
    for (const auto& part : {Ref<DisplayObject>(closeButton_), Ref<DisplayObject>(heading_),
             Ref<DisplayObject>(dotRow_), Ref<DisplayObject>(content_)})
        if (part)
            part->setVisible(true);
    const bool many = collection_ && collection_->total_slides() > 1;
    // With a single slide the control just scrolls; sideways swipes need at least two.
    control_ = make<SwipeScrollControl>(kSwipeSensitivity, getMetricPixels(kSwipeTriggerMm),
        many ? SwipeScrollControl::SWIPE_SCROLL_CONTROL_TYPE : SwipeScrollControl::SCROLL_CONTROL_TYPE);
    control_->init(scrolled_, QRectF(QPointF(0, 0), contentRect_.size()));
    control_->onScroll = guarded(this, [this] { keepScrollInside(); });
    control_->onSwipe = guarded(this, [this](int dir) { swipe(dir); });
    control_->enable();
    addPage();
    setSwipeDirection();
}

void OnboardingOverlay::addPage()
{
    if (shown_)
        shown_->removeFromParent();
    // Cleared before the lookup, so that a page without a slide leaves no old one behind.
    shown_.reset();
    const OnboardingSlide* slide = collection_ ? collection_->getSlide(page_) : nullptr;
    if (!slide)
        return;
    shown_ = make<OnboardingPage>(*slide, contentRect_.width());
    scrolled_->addChild(shown_);
}

void OnboardingOverlay::swipe(int dir)
{
    if (closed_ || !collection_)
        return;
    // A dir of -1 raises the page: from page 1 it leads to 2, while 1 leads back to 0. Steps past
    // either end are ignored.
    const int next = page_ - dir;
    if (next < 0 || next >= collection_->total_slides())
        return;
    page_ = next;
    showDots();
    // The new slide starts one content width to the side it comes from: at a width of 300, going
    // forward puts it at x = 300, just outside the mask. Setting y to 0 shows it from its top,
    // however far the last one was scrolled.
    scrolled_->setPosition(contentRect_.width() * -dir, 0);
    addPage();
    setSwipeDirection();
}

void OnboardingOverlay::setSwipeDirection()
{
    const int slides = collection_ ? collection_->total_slides() : 0;
    if (!control_ || slides <= 1)
        return;
    // The value names the direction that has no slide, in the sense swipe() gives it. For three
    // slides it is 1 on the first, 0 on the middle one and -1 on the last.
    control_->set_restrict_swipe_direction(page_ == 0 ? 1 : page_ == slides - 1 ? -1 : 0);
}

void OnboardingOverlay::showDots()
{
    for (int i = 0; i < int(dots_.size()); ++i)
        dots_[std::size_t(i)]->setCurrentFrame(i == page_ ? 0 : 1);
}

void OnboardingOverlay::keepScrollInside()
{
    // A slide 500 high in a view of 300 may move between -200 and 0, so -250 becomes -200. One
    // that fits is held at 0.
    double y = std::min(0.0, scrolled_->y());
    const double tall = scrolled_->height();
    if (tall > contentRect_.height())
        y = std::max(y, -(tall - contentRect_.height()));
    else
        y = 0;
    scrolled_->setY(y);
}

void OnboardingOverlay::buttonHandler()
{
    if (closed_)
        return;
    // Set before anything is torn down, so that a second tap or Back key press returns at the test
    // above.
    closed_ = true;
    setOnAndroidBackButton({});
    // The picture's load ends with its page.
    if (shown_)
        shown_->removeFromParent();
    shown_.reset();
    for (const auto& part : {Ref<DisplayObject>(closeButton_), Ref<DisplayObject>(heading_)})
        if (part)
            part->removeFromParent();
    if (control_)
        control_->kill();
    content_->removeFromParent();
    dotRow_->removeFromParent();

    const double height = stage_height();
    auto sink = BTween::create(panel_, kPanelOutFrames, BTween::EASE_IN, kPanelOutPause);
    sink->moveTo(panel_->x(), height);
    sink->fadeTo(0);
    // The texture pack goes last, when the button, heading and dots drawn from it have already
    // left the stage.
    sink->onComplete = guarded(this, [this] { deleteTexturePack(); });
    sink->start();
    auto strip = BTween::create(strip_, kStripFrames, BTween::EASE_IN);
    strip->moveTo(strip_->x(), height);
    strip->onComplete = guarded(this, [this] { strip_->removeFromParent(); });
    strip->start();
    // Fifteen frames are the panel's pause of 5 plus its 10 of sinking, so the background leaves
    // as the panel is gone.
    BTween::callOnFrame(kBackgroundOutDelay, guarded(this, [this] {
        // The action is moved out and the member emptied, so it is handed on once and this overlay
        // no longer holds what it captured.
        Action done = std::move(onClose_);
        onClose_ = {};
        tweenOutBackground(std::move(done));
    }));

    // The rest of the app scrolls again at once, while the panel is still sinking.
    SwipeScrollControl::enableAll();
    if (collection_)
        for (int i = 0; i < collection_->total_slides(); ++i)
            if (const auto* slide = collection_->getSlide(i); slide && !slide->image_url.isEmpty())
                ImageLoader::clearFromCache(slide->image_url);
}
