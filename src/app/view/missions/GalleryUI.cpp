/*
 * Shows one picture of a list at a time, with delete, close, page dots and a swipe that wraps
 * round. swipe() and deleteCurrent() change the list or the index and then call showCurrent(),
 * which clears the old picture and shows the new one from the cache or loads it. showGeneration_
 * counts those calls, so that a late load cannot replace a newer picture. build() turns swipe
 * controls off and onRemove() turns them on again, so the two belong together.
 */
#include "app/view/missions/GalleryUI.h"

#include <QUrl>
#include <cmath>

#include "app/view/chrome/OverlayArt.h"
#include "app/view/missions/MediaFiles.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/Pagenator.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

constexpr double kSwipeSensitivity = 0.5;
constexpr double kSwipeTriggerMm = 5;

} // namespace

GalleryUI::GalleryUI(const QJsonObject& entry)
    : PreviewOverlay(entry)
{ }

void GalleryUI::build(const BuildArguments& args)
{
    build(args.value<QStringList>(0), args.value<int>(1), args.value<Action>(2));
}

void GalleryUI::build(const QStringList& image_paths, int current_index, Action onDelete)
{
    imagePaths_ = image_paths;
    // An index of 9 in a list of 4 becomes 3. The empty list is handled apart, because std::clamp
    // needs an upper bound that is not below the lower one.
    currentIndex_ = imagePaths_.isEmpty() ? 0 : std::clamp(current_index, 0, int(imagePaths_.size()) - 1);
    onDelete_ = std::move(onDelete);
    SwipeScrollControl::disableAll();
    setOnAndroidBackButton(guarded(this, [this] { close(); }));
    // This container stays for the life of the view; only its content changes. It is added first,
    // so it lies beneath the buttons and dots.
    image_ = addChild(make<Container>());
    image_->name = QStringLiteral("image");
    addButtons(guarded(this, [this] { deleteCurrent(); }), guarded(this, [this] { close(); }));
    addDots();
    if (imagePaths_.isEmpty())
        close();
    else
        showCurrent();
}

void GalleryUI::addDots()
{
    const double rowTop = buttonsTop();
    // dotsY_ is the lower edge of the picture area. Without dots it stays at the top of the button
    // row.
    dotsY_ = rowTop;
    const auto factory = components();
    if (!factory)
        return;
    dots_ = factory->getPagenator(kPagenatorId, currentIndex_, int(imagePaths_.size()));
    if (!dots_)
        return;
    // Beneath the buttons, so that they stay on top of its stretched background.
    addChildAt(dots_, childIndex(buttons().get()));
    const QRectF bounds = dots_->bounds(this);
    // Moves by the difference between the drawn edges and the wanted ones: with y 0, a drawn
    // bottom of 40 and a row top of 900, y becomes 860.
    dots_->setPosition(dots_->x() - bounds.left(), dots_->y() + rowTop - bounds.bottom());
    dotsY_ = dots_->bounds(this).top();
    if (const auto& background = dots_->backgroundImage()) {
        const QRectF drawn = background->bounds(this);
        // Stretches the background down to the stage's lower edge by ratio: drawn from 900 with a
        // height of 100 on a stage of 1300, it grows fourfold.
        if (drawn.height() > 0 && stage_height() > drawn.top())
            background->setHeight(background->height() * (stage_height() - drawn.top()) / drawn.height());
    }
}

void GalleryUI::showCurrent()
{
    ++showGeneration_;
    if (loader_) {
        loader_->kill();
        loader_.reset();
    }
    // The pictures share one pack name, so the old pack goes before showPicture() makes the next.
    deleteTexturePack(IMAGE_PACK);
    image_->removeChildren();
    if (currentIndex_ < 0 || currentIndex_ >= imagePaths_.size())
        return;
    const QString url = imagePaths_.at(currentIndex_);
    if (ImageLoader::existsInCache(url)) {
        showPicture(ImageLoader::retrieveFromCache(url));
        return;
    }
    if (const auto factory = components())
        if (auto spinner = factory->getLoadingIcon(kLoadingIconId)) {
            spinner->setPosition(stage_width() / 2, dotsY_ / 2);
            image_->addChild(spinner);
        }
    loader_ = make<ImageLoader>();
    loader_->load(url, guarded(this, [this, generation = showGeneration_](const Ref<ImageLoader>& loader) {
        delivered(generation, loader);
    }));
}

void GalleryUI::delivered(int generation, const Ref<ImageLoader>& loader)
{
    // The picture was changed after this load began, so its result is dropped.
    if (generation != showGeneration_)
        return;
    // Keeps the loader alive to the end of this call, as resetting loader_ could otherwise release
    // it inside its own callback.
    const auto keep = loader_;
    loader_.reset();
    // A photo that cannot be loaded leaves the spinner; DELETE and CLOSE still work.
    if (!loader || loader->bitmapdata.isNull())
        return;
    showPicture(loader->bitmapdata);
}

void GalleryUI::showPicture(const QImage& bitmap)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    image_->removeChildren();
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    // Fits the picture to the stage's width, then to the height if that is too tall; small
    // pictures are enlarged. With a stage 1000 wide, dotsY_ 1200 and a gutter of 50, the limit is
    // 1100. A picture of 800 x 1600 would be 2000 tall at 1.25, so the scale becomes 0.6875 and
    // the size 550 x 1100, placed at 225, 50.
    const double tallest = std::max(1.0, dotsY_ - 2 * gutterLeft);
    double scale = stage_width() / bitmap.width();
    if (bitmap.height() * scale > tallest)
        scale = tallest / bitmap.height();
    const QSize size(std::max(1, int(std::round(bitmap.width() * scale))),
        std::max(1, int(std::round(bitmap.height() * scale))));
    auto sequence = SpriteSequence::createFromBitmapData(
        Bitmap(bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    sequence->sequence = IMAGE_PACK;
    const auto pack = TexturePack::createFromHelper({sequence}, section(), IMAGE_PACK);
    auto picture = pack ? pack->getImage(IMAGE_PACK) : nullptr;
    if (!picture)
        return;
    picture->setPosition(
        std::floor((stage_width() - size.width()) / 2), std::floor((dotsY_ - size.height()) / 2));
    image_->addChild(picture);
    picture->setAlpha(0);
    auto fade = BTween::create(picture, kFadeFrames);
    fade->fadeTo(1);
    fade->onComplete = guarded(this, [this] { makeSwipeControl(); });
    fade->start();
}

void GalleryUI::makeSwipeControl()
{
    // Runs after each completed fade, but one control serves all pictures. A single picture needs
    // none.
    if (swipe_ || imagePaths_.size() <= 1 || closing())
        return;
    swipe_ = make<SwipeScrollControl>(
        kSwipeSensitivity, getMetricPixels(kSwipeTriggerMm), SwipeScrollControl::SWIPE_CONTROL_TYPE);
    // The swipe area ends where the dots begin, which leaves the dots and buttons outside it.
    swipe_->init(image_, QRectF(0, 0, stage_width(), dotsY_));
    swipe_->onSwipe = guarded(this, [this](int direction) { swipe(direction); });
}

void GalleryUI::swipe(int direction)
{
    if (closing() || imagePaths_.isEmpty())
        return;
    const int count = int(imagePaths_.size());
    // A negative direction goes forward. Of three pictures, index 2 with -1 gives 3 % 3 = 0; index
    // 0 with 1 gives -1, and adding the count before the second remainder makes it 2.
    currentIndex_ = ((currentIndex_ - direction) % count + count) % count;
    // Shifts by a whole stage width, to the right when going forward, so the new picture starts
    // off to that side. Adding to x keeps the offset the container already has.
    image_->setX(image_->x() + (direction < 0 ? stage_width() : -stage_width()));
    showCurrent();
    if (dots_)
        dots_->setValue(currentIndex_);
}

void GalleryUI::deleteCurrent()
{
    if (closing() || imagePaths_.isEmpty())
        return;
    // The file goes first; if that fails, the list, the dots and the picture stay as they are.
    if (!media_files::deleteOrTell(media_files::IMAGES, imagePaths_.at(currentIndex_)))
        return;
    imagePaths_.removeAt(currentIndex_);
    if (onDelete_)
        onDelete_();
    OrvelSound::play(DELETE_SOUND);
    if (imagePaths_.isEmpty()) {
        close();
        return;
    }
    // The index now points at the following picture. After the last one was deleted it steps back:
    // index 3 of 4 becomes 2.
    currentIndex_ = std::min(currentIndex_, int(imagePaths_.size()) - 1);
    if (dots_) {
        dots_->setMaxPages(int(imagePaths_.size()));
        dots_->setValue(currentIndex_);
    }
    showCurrent();
}

void GalleryUI::close()
{
    if (closing())
        return;
    setOnAndroidBackButton({});
    if (loader_) {
        // Stops a running load, so that no picture is delivered while the view fades out.
        loader_->kill();
        loader_.reset();
    }
    tweenOutBackground();
    fadeOutContent();
}

void GalleryUI::onRemove()
{
    OrvelUIOverlay::onRemove();
    if (swipe_) {
        // The swipe control is kept until removal; during the fade, swipe() turns its calls away
        // through closing().
        swipe_->kill();
        swipe_.reset();
    }
    SwipeScrollControl::enableAll();
}
