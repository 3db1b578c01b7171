/*
 * Fits a remote picture to a fixed box and shows it as a texture of the component's own.
 * construct() starts at once when the cache holds an entry for the picture, otherwise it puts up a
 * spinner and starts a frame later. startLoad() takes a fitted copy straight to showFitted(), or
 * runs a loader whose result passes through delivered() and show(). state_ carries the outcome to
 * onLoaded, and gone_ stops work that arrives after removal.
 */
#include "app/view/chrome/RemotePicture.h"

#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

constexpr quint32 kPlaceholderColor = 0xCCCCCC;

} // namespace

RemotePicture::RemotePicture(QString url, QSizeF box, Fit fit)
    : url_(std::move(url))
    , box_(std::max(1.0, box.width()), std::max(1.0, box.height()))
    , fit_(fit)
{ }

void RemotePicture::construct()
{
    CustomComponent::construct();
    placeholder_ = addChild(make<Quad>(box_.width(), box_.height(), kPlaceholderColor));
    placeholder_->setAlpha(0);
    if (url_.isEmpty()) {
        state_ = State::Empty;
        return;
    }
    // A picture kept from before shows at once, without a spinner.
    if (ImageLoader::existsInCache(cacheKey()) || ImageLoader::existsInCache(url_)) {
        // onLoaded can fire from inside this call, so it has to be set before construct() runs.
        startLoad();
        return;
    }
    if (const auto factory = components()) {
        spinner_ = factory->getLoadingIcon(kSpinnerId);
        if (spinner_) {
            spinner_->setPosition(box_.width() / 2, box_.height() / 2);
            addChild(spinner_);
        }
    }
    BTween::callOnNextFrame(guarded(this, [this] { startLoad(); }));
}

QString RemotePicture::cacheKey() const
{
    // The arguments fill the literal before it joins the address, so percent signs in the address
    // stay as they are. A 99.5 by 50 box with Cover ends in #100x50c.
    return url_
        + QStringLiteral("#%1x%2%3")
              .arg(std::ceil(box_.width()))
              .arg(std::ceil(box_.height()))
              .arg(fit_ == Fit::Cover ? u'c' : u'w');
}

void RemotePicture::startLoad()
{
    // The deferred call may come after removal, and a second call must not replace a running
    // loader.
    if (gone_ || loader_)
        return;
    if (ImageLoader::existsInCache(cacheKey())) {
        removeSpinner();
        showFitted(ImageLoader::retrieveFromCache(cacheKey()));
        if (onLoaded)
            onLoaded(state_ == State::Shown);
        return;
    }
    // What is kept is the picture as this box shows it, not the picture as it came: that
    // is often many times larger than the box.
    loader_ = make<ImageLoader>();
    loader_->load(url_, guarded(this, [this](const Ref<ImageLoader>& loader) { delivered(loader); }), false);
}

void RemotePicture::delivered(const Ref<ImageLoader>& loader)
{
    // A cached picture arrives inside load(); the loader is still in that call.
    const auto keep = loader_;
    removeSpinner();
    QImage bitmap = loader ? std::move(loader->bitmapdata) : QImage();
    loader_.reset();
    if (gone_)
        return;
    if (bitmap.isNull()) {
        state_ = State::Empty;
    } else {
        show(bitmap);
    }
    if (onLoaded)
        onLoaded(state_ == State::Shown);
}

void RemotePicture::show(const QImage& bitmap)
{
    const QImage fitted = fit_ == Fit::Cover
        ? coverFit(bitmap, QSize(int(std::ceil(box_.width())), int(std::ceil(box_.height()))))
        : widthFit(bitmap, int(std::floor(box_.width())));
    if (!fitted.isNull() && cache_result)
        ImageLoader::storeInCache(cacheKey(), fitted, url_);
    showFitted(fitted);
}

void RemotePicture::showFitted(const QImage& fitted)
{
    if (fitted.isNull()) {
        state_ = State::Empty;
        return;
    }
    auto sequence = SpriteSequence::createFromBitmapData(Bitmap(fitted));
    sequence->sequence = SEQUENCE;
    optimizeSprites({sequence});
    const auto pack = getTexturePackBySequence(SEQUENCE);
    picture_ = pack ? pack->getImage(SEQUENCE) : nullptr;
    if (!picture_) {
        state_ = State::Empty;
        return;
    }
    // The placeholder goes only once a picture is in, so the paths that end Empty still have it to
    // hold the box.
    addChildAt(picture_, 0);
    placeholder_->removeFromParent();
    state_ = State::Shown;
}

// Uses the larger of the two side ratios. A 400 by 200 bitmap for a 100 by 100 box starts at 0.25,
// which gives a height of 50, so the scale becomes 0.5, the copy 200 by 100, and the crop starts
// at x 50.
QImage RemotePicture::coverFit(const QImage& bitmap, QSize size)
{
    if (bitmap.isNull() || size.isEmpty())
        return {};
    double scale = double(size.width()) / bitmap.width();
    if (bitmap.height() * scale < size.height())
        scale = double(size.height()) / bitmap.height();
    // Rounding up and the lower bound keep the copy from falling a pixel short of the crop, which
    // QImage::copy would fill with blank pixels.
    const QSize scaled(std::max(size.width(), int(std::ceil(bitmap.width() * scale))),
        std::max(size.height(), int(std::ceil(bitmap.height() * scale))));
    const QImage big = bitmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return big.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
        size.height());
}

QImage RemotePicture::widthFit(const QImage& bitmap, int width)
{
    if (bitmap.isNull() || width <= 0)
        return {};
    // 400 by 300 at width 200 gives 150. A strip of 1000 by 3 at width 100 gives 0.3, raised to 1
    // because a height of 0 yields no image.
    const int height = std::max(1, int(std::floor(double(bitmap.height()) * width / bitmap.width())));
    return bitmap.scaled(QSize(width, height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void RemotePicture::removeSpinner()
{
    if (!spinner_)
        return;
    spinner_->removeFromParent();
    spinner_.reset();
}

void RemotePicture::removeHandler()
{
    CustomComponent::removeHandler();
    // Set before kill(), so a callback that still runs shows nothing and does not call onLoaded.
    gone_ = true;
    removeSpinner();
    if (loader_) {
        loader_->kill();
        loader_.reset();
    }
}
