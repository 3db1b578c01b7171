/*
 * Runs a full-screen browser whose native view exists only between the end of the slide-in and the
 * close. build() draws the art, stacks header and page in content_ and slides that up; openPage()
 * then loads the address and starts the load bar. The bar alternates between two listeners:
 * loadComplete while a page loads, locationChanged while it waits for the next one. The close
 * button, the back button and a matching redirect all end in closeWith(), where closeRequested_
 * lets just the first through and the callback receives the redirect's parameters or nothing.
 */
#include "app/view/chrome/WebViewFullScreen.h"

#include <cmath>

#include "app/view/chrome/OverlayArt.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/native/NativeWebView.h"
#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

const QString kHeaderSequence = QStringLiteral("header_bg");
const QString kCloseSequence = QStringLiteral("close_button");
const QString kLogoSequence = QStringLiteral("logo");
// Used for its address alone: it marks the bar's own listeners, so that they can be taken off
// locationChanged without the redirect listener, which is connected there without a key.
const void* const kBarKey = &kHeaderSequence;

} // namespace

WebViewFullScreen::WebViewFullScreen(const QJsonObject& entry)
    : OrvelUIOverlay(entry)
{ }

void WebViewFullScreen::build(const BuildArguments& args)
{
    const QUrl url = args.value<QUrl>(0, QUrl(args.value<QString>(0)));
    Closed onClose = args.value<Closed>(1);
    // A plain Action is wrapped in a Closed that ignores the parameters, so the rest of the class
    // knows one kind of callback. The wrapper holds the action itself and nothing of this overlay.
    if (!onClose)
        if (const auto action = args.value<Action>(1))
            onClose = detached([action] { action(); });
    build(url, std::move(onClose), args.value<QString>(2));
}

void WebViewFullScreen::build(const QUrl& url, Closed onClose, const QString& redirect_url)
{
    // The path and query can carry the member's tokens.
    DebugUtils::log(QStringLiteral("WebViewFullScreen.build :: Opening ") + DebugUtils::pageAddress(url));
    url_ = url;
    onClose_ = std::move(onClose);
    redirectUrl_ = redirect_url;
    drawArt();
    content_ = addChild(make<Container>());
    addHeader();
    addPage();
    slideIn();
}

void WebViewFullScreen::drawArt()
{
    const double fontScale = overlay_art::fontScale();
    const double width = stage_width();
    const int headerHeight = int(std::ceil(getScaled(kHeaderHeight) * fontScale));
    // Drawn white because the same picture serves twice: addHeader() tints it to the header's
    // colour, and the load bar shows it untinted and faint.
    auto header = SpriteSequence::createQuad(int(std::ceil(width)), headerHeight, kPageColor);
    header->sequence = kHeaderSequence;
    SpriteSheetHelper::Sequences art{header};

    if (auto close = ArtLibrary::shared()->create(CLOSE_ART)) {
        // The longer side is fitted to the header's height: a clip of 50 by 80 in a header of 160
        // gets scale 2 and becomes 100 by 160.
        const double side = std::max(close->width(), close->height());
        art.push_back(overlay_art::draw(close, side > 0 ? headerHeight / side : 1, kCloseSequence, 1));
    }
    if (auto logo = ArtLibrary::shared()->create(LOGO_ART))
        art.push_back(overlay_art::draw(logo, 0.5 * fontScale * getScaled(), kLogoSequence, 1));
    optimizeSprites(art);
}

void WebViewFullScreen::addHeader()
{
    header_ = content_->addChild(make<Container>());
    double headerHeight = 0;
    if (const auto pack = getTexturePackBySequence(kHeaderSequence)) {
        auto background = header_->addChild(pack->getImage(kHeaderSequence));
        background->setTint(kHeaderColor);
        headerHeight = background->height();
    }
    if (const auto pack = getTexturePackBySequence(kCloseSequence)) {
        closeButton_
            = header_->addChild(make<OrvelButton>(pack, guarded(this, [this] { close(); }), kCloseSequence));
        overlay_art::placeByBounds(*closeButton_, *header_, stage_width() - closeButton_->width(), 0);
    }
    if (const auto pack = getTexturePackBySequence(kLogoSequence)) {
        auto logo = header_->addChild(pack->getImage(kLogoSequence));
        overlay_art::placeByBounds(*logo, *header_, std::floor((stage_width() - logo->width()) / 2),
            std::floor((headerHeight - logo->height()) / 2));
    }
}

void WebViewFullScreen::addPage()
{
    // The header's colour, not the close button's margin, says where the page begins.
    const double top = header_->numChildren() > 0 ? header_->childAt(0)->bounds(header_.get()).bottom() : 0;
    // Put in at index 0, the page lies beneath the header although the header was added first; it
    // has to come first because its height sets the page's top.
    page_
        = content_->addChildAt(make<Quad>(stage_width(), std::max(1.0, stage_height() - top), kPageColor), 0);
    page_->setY(top);
}

void WebViewFullScreen::slideIn()
{
    auto slide = BTween::create(content_, kSlideFrames, BTween::EASE_OUT);
    slide->moveFrom(0, stage_height());
    slide->onComplete = guarded(this, [this] { openPage(); });
    slide->start();
}

void WebViewFullScreen::openPage()
{
    if (closeRequested_)
        return;
    native_ = make<NativeWebView>();
    const QPointF topLeft = page_->localToGlobal(QPointF(0, 0));
    // The footer pad comes off the height alone: a page 1000 high with a pad of 34 leaves 966 for
    // the web view, while the white page still fills the rest.
    native_->setViewPort(
        QRectF(topLeft, QSizeF(page_->width(), std::max(0.0, page_->height() - iPhoneXFooterPad()))));
    native_->attach();
    // Connected before loadUrl(), so that the first navigation is seen too. With no redirect
    // address nothing is connected, since every address starts with an empty text.
    if (!redirectUrl_.isEmpty())
        native_->locationChanged.connect(
            guarded(this, [this](const QUrl& location) { onLocation(location); }));
    native_->loadUrl(url_);
    setOnAndroidBackButton(guarded(this, [this] { close(); }));
    startLoadBar();
}

void WebViewFullScreen::startLoadBar()
{
    if (!native_)
        return;
    // A new page can begin while the last bar is still running out. That bar is then used again,
    // and its finishing tween is dropped, or it would take the bar away in the middle of the new
    // load.
    if (!loadBar_) {
        const auto pack = getTexturePackBySequence(kHeaderSequence);
        if (!pack)
            return;
        // Index 1 puts the bar over the header's background but under the close button and the
        // logo; the minimum keeps the index valid in an empty header.
        loadBar_ = header_->addChildAt(pack->getImage(kHeaderSequence), std::min(1, header_->numChildren()));
        loadBar_->setAlpha(kBarAlpha);
        loadBar_->setX(0);
    } else {
        BTween::removeTargetFromCue(loadBar_.get());
    }
    loadBar_->setScaleX(0);
    Engine::instance().stage().addEventListener(
        kEnterFrame, guarded(this, [this] { creepLoadBar(); }), kBarKey);
    // Further navigations during a load, such as a chain of redirects, must not set the bar back
    // to 0. finishLoadBar() connects this listener again.
    native_->locationChanged.disconnect(this, kBarKey);
    native_->loadComplete.connect(guarded(this, [this] { finishLoadBar(); }), kBarKey);
}

void WebViewFullScreen::creepLoadBar()
{
    // Each frame covers one 200th of what is left to the target: from 0 the bar goes to 0.0045,
    // then to 0.0089775. It slows down as it nears 0.9 and does not pass it.
    if (loadBar_)
        loadBar_->setScaleX(loadBar_->scaleX() + (kBarCreepTarget - loadBar_->scaleX()) / kBarCreepDivisor);
}

void WebViewFullScreen::finishLoadBar()
{
    // The creeping stops before the finishing tween starts, as both write the bar's scaleX.
    stopLoadBar();
    if (loadBar_) {
        auto finish = BTween::create(loadBar_, kBarFinishFrames);
        finish->animate(QStringLiteral("scaleX"), 1);
        finish->onComplete = guarded(this, [this] {
            if (loadBar_)
                loadBar_->removeFromParent();
            loadBar_.reset();
        });
        finish->start();
    }
    if (native_) {
        native_->loadComplete.disconnect(this, kBarKey);
        native_->locationChanged.connect(guarded(this, [this] { startLoadBar(); }), kBarKey);
    }
}

void WebViewFullScreen::stopLoadBar()
{
    if (Engine::exists())
        Engine::instance().stage().removeEventListener(kEnterFrame, this, kBarKey);
}

void WebViewFullScreen::onLocation(const QUrl& location)
{
    // The match is on the beginning of the encoded text, so a query after the redirect address
    // does not matter, but redirectUrl_ has to be given in the same encoded form.
    const QString address = location.toString(QUrl::FullyEncoded);
    if (!closeRequested_ && address.startsWith(redirectUrl_))
        closeWith(redirectParameters(address));
}

QJsonObject WebViewFullScreen::redirectParameters(const QString& location)
{
    QJsonObject parameters;
    // For example "done?id=7&ok" gives id as "7" and ok as an empty text. Without a "?" the object
    // stays empty.
    const QStringList pieces = location.split(QLatin1Char('?'));
    if (pieces.size() < 2)
        return parameters;
    for (const QString& pair : pieces.at(1).split(QLatin1Char('&'))) {
        const QStringList sides = pair.split(QLatin1Char('='));
        parameters.insert(sides.at(0), sides.size() > 1 ? sides.at(1) : QString());
    }
    return parameters;
}

void WebViewFullScreen::close()
{
    // No value, as opposed to an empty object, tells the opener that the member closed the page
    // and no redirect came.
    closeWith(std::nullopt);
}

void WebViewFullScreen::closeWith(std::optional<QJsonObject> parameters)
{
    if (closeRequested_)
        return;
    closeRequested_ = true;
    if (closeButton_)
        closeButton_->removeFromParent();
    stopLoadBar();
    // The native view is no child of content_ and would not slide out with it, so it goes before
    // the slide begins.
    dropNativeView();
    setOnAndroidBackButton({});

    BTween::removeTargetFromCue(content_.get());
    auto slide = BTween::create(content_, kSlideFrames, BTween::EASE_IN);
    slide->moveTo(0, stage_height());
    slide->fadeTo(0);
    slide->onComplete = guarded(this, [this] { kill(); });
    slide->start();
    // The overlay is gone by the time the callback runs: it takes what it needs along.
    Closed closed = std::move(onClose_);
    onClose_ = {};
    tweenOutBackground(detached([closed, parameters = std::move(parameters)] {
        if (closed)
            closed(parameters);
    }));
}

void WebViewFullScreen::dropNativeView()
{
    const auto view = std::move(native_);
    native_.reset();
    if (!view)
        return;
    // Disconnected before detaching, so that nothing the view reports while it lets go comes back
    // into the closing overlay.
    view->locationChanged.disconnect(this);
    view->loadComplete.disconnect(this);
    try {
        view->detach();
        view->dispose();
    } catch (...) {
        // A view that fails to let go is gone to us all the same.
    }
}

void WebViewFullScreen::onRemove()
{
    OrvelUIOverlay::onRemove();
    stopLoadBar();
    // Taken off the stage by any other means, the system's view would stay over the app.
    dropNativeView();
}
