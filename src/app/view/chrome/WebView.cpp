/*
 * Shows a web page in a panel inset by the layout gutters. build() keeps a fixed order: the panel
 * first, because the hatch is drawn to its width, then the art, the band and button made from that
 * art, and the slide, whose end opens the native view. closeRequested_ ties the two ends together:
 * once close() has set it, openPage() does nothing. close() and onRemove() both let the native
 * view go through dropNativeView().
 */
#include "app/view/chrome/WebView.h"

#include <cmath>

#include "app/view/chrome/OverlayArt.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtFilter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/native/NativeWebView.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kCloseSequence = QStringLiteral("close_button");
const QString kHatchSequence = QStringLiteral("crosshatch");

} // namespace

WebView::WebView(const QJsonObject& entry)
    : OrvelUIOverlay(entry)
{ }

void WebView::build(const BuildArguments& args)
{
    build(args.value<QUrl>(0, QUrl(args.value<QString>(0))), args.value<Action>(1));
}

void WebView::build(const QUrl& url, Action onClose)
{
    DebugUtils::log(QStringLiteral("WebView.build :: Opening ") + DebugUtils::pageAddress(url));
    url_ = url;
    onClose_ = std::move(onClose);
    addPanel();
    drawArt();
    addBandAndButton();
    slideIn();
}

void WebView::addPanel()
{
    gutters_ = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left)
        + overlay_art::spacing(&LayoutGlobals::gutter_right));
    // gutters_ is both sides together, so half of it is the inset. With 41 the panel starts at 20
    // and is 41 narrower than the stage, which leaves 21 on the right.
    const double margin = std::floor(gutters_ / 2);
    panel_ = addChild(make<Quad>(
        std::max(1.0, stage_width() - gutters_), std::max(1.0, stage_height() - gutters_), kPanelColor));
    panel_->setPosition(margin, margin);
    panelTop_ = margin;
}

void WebView::drawArt()
{
    SpriteSheetHelper::Sequences art;
    if (auto close = ArtLibrary::shared()->create(CLOSE_ART))
        art.push_back(overlay_art::draw(close, overlay_art::fontScale() * getScaled(), kCloseSequence, 1));
    if (auto hatch = ArtLibrary::shared()->create(HATCH_ART)) {
        hatch->alpha = kHatchAlpha;
        hatch->filters.push_back(ColorMatrixFilter::adjust(0, -100, 0, 0));
        const double width = hatch->width();
        // Drawn to span the panel: a clip 300 wide on a panel of 600 gets scale 2. A clip without
        // width keeps scale 1, as there is nothing to divide by.
        art.push_back(overlay_art::draw(hatch, width > 0 ? panel_->width() / width : 1, kHatchSequence, 0));
    }
    optimizeSprites(art);
}

void WebView::addBandAndButton()
{
    if (const auto pack = getTexturePackBySequence(kHatchSequence)) {
        band_ = addChild(pack->getImage(kHatchSequence));
        overlay_art::placeByBounds(*band_, *this, panel_->x(), panelTop_);
    }
    if (const auto pack = getTexturePackBySequence(kCloseSequence)) {
        closeButton_ = addChild(make<OrvelButton>(pack, guarded(this, [this] { close(); }), kCloseSequence));
        const double inset = getScaled(kCloseInset);
        overlay_art::placeByBounds(
            *closeButton_, *this, stage_width() - inset - closeButton_->width(), inset);
    }
    if (band_ && closeButton_) {
        // The hatch should reach no lower than the close button's bottom edge. A band 200 high
        // with a depth of 80 is scaled by 0.4; one already shorter than the depth is left alone,
        // not stretched.
        const double depth = closeButton_->bounds(this).bottom() - panelTop_;
        if (depth < band_->height()) {
            band_->setScaleY(band_->scaleY() * std::max(0.0, depth) / band_->height());
            overlay_art::placeByBounds(*band_, *this, panel_->x(), panelTop_);
        }
    }
}

void WebView::slideIn()
{
    auto slide = BTween::create(panel_, kSlideFrames, BTween::EASE_OUT);
    slide->moveFrom(panel_->x(), stage_height());
    // The page waits for the panel to rest, because its viewport is worked out from where the
    // panel stands at that moment.
    slide->onComplete = guarded(this, [this] { openPage(); });
    slide->start();
}

void WebView::openPage()
{
    if (closeRequested_)
        return;
    const double margin = std::floor(gutters_ / 2);
    const double bandDepth = band_ ? band_->height() : 0;
    const QPointF topLeft = panel_->localToGlobal(QPointF(0, 0));
    native_ = make<NativeWebView>();
    // With a margin of 20, a panel of 600 by 1000 and a band of 80, the page starts 10 in and 80
    // down and measures 580 by 910.
    native_->setViewPort(QRectF(topLeft.x() + std::floor(margin / 2), topLeft.y() + bandDepth,
        std::max(0.0, panel_->width() - margin), std::max(0.0, panel_->height() - bandDepth - margin / 2)));
    native_->attach();
    native_->loadUrl(url_);
    setOnAndroidBackButton(guarded(this, [this] { close(); }));
}

void WebView::close()
{
    if (closeRequested_)
        return;
    closeRequested_ = true;
    if (closeButton_)
        closeButton_->removeFromParent();
    if (band_)
        band_->removeFromParent();
    dropNativeView();
    setOnAndroidBackButton({});

    // A slide-in still under way is dropped first, or two tweens would move the panel in opposite
    // directions.
    BTween::removeTargetFromCue(panel_.get());
    auto slide = BTween::create(panel_, kSlideFrames, BTween::EASE_IN);
    slide->moveTo(panel_->x(), stage_height());
    slide->fadeTo(0);
    slide->onComplete = guarded(this, [this] { kill(); });
    slide->start();
    tweenOutBackground(std::move(onClose_));
}

void WebView::dropNativeView()
{
    // Taken out of the member before it is detached, so a second call, such as onRemove() after
    // close(), finds nothing left to do.
    const auto view = std::move(native_);
    native_.reset();
    if (!view)
        return;
    try {
        view->detach();
        view->dispose();
    } catch (...) {
        // A view that fails to let go is gone to us all the same.
    }
}

void WebView::onRemove()
{
    OrvelUIOverlay::onRemove();
    dropNativeView();
}
