// MomentOverlay's photo: the tray under the loading icon, the swipe between moments, and the
// picture loaded, scaled to the textures' limit and fitted to the area.
#include "app/view/moments/MomentOverlay.h"

#include "app/data/ProjectMomentData.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"

using namespace platform;

void MomentOverlay::loadImage()
{
    // The first call builds the tray at the bottom of the canvas; later calls empty it and keep
    // it, so swipe_ stays attached to the same object.
    if (!image_tray_) {
        image_tray_ = make<Container>();
        image_tray_->setY(headerHeight_);
        canvas_->addChildAt(image_tray_, 0);
    } else {
        image_tray_->removeChildren();
        deleteTexturePack(IMAGE_SEQUENCE);
    }
    moment_.reset();
    auto quad = make<Quad>(stage_width(), areaHeight(), 0x000000);
    // Invisible, but it gives the tray the extent of the whole area while no photo is there.
    quad->setAlpha(0);
    image_tray_->addChild(quad);
    if (const auto factory = components())
        if (auto icon = factory->getLoadingIcon(kLoadingIconId)) {
            icon->setPosition(stage_width() / 2, areaHeight() / 2);
            image_tray_->addChild(icon);
        }
    BTween::callOnNextFrame(guarded(this, [this] {
        if (killed_)
            return;
        if (!swipe_) {
            swipe_ = make<SwipeScrollControl>(
                kSwipeSensitivity, getMetricPixels(kSwipeTriggerMm), SwipeScrollControl::SWIPE_CONTROL_TYPE);
            swipe_->init(image_tray_, QRectF(0, 0, stage_width(), areaHeight()));
            swipe_->onSwipe = guarded(this, [this](int direction) { onSwipe(direction); });
        }
    }));
    const QString url = pmd_ ? pmd_->image : QString();
    BTween::callOnNextFrame(guarded(this, [this, url] {
        // If the member pages on before the next frame, pmd_ has another image and this stale
        // request is dropped; the newer call makes its own.
        if (killed_ || !pmd_ || pmd_->image != url)
            return;
        loader_ = make<ImageLoader>();
        loader_->load(url, guarded(this, [this](const Ref<ImageLoader>& l) { onLoadImage(l); }), true);
    }));
}

void MomentOverlay::onLoadImage(const Ref<ImageLoader>& loader)
{
    // The loader calls from inside itself, and cleanUp() below drops the member that holds it.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const auto keep = loader;
    // A loader that has since been replaced or dropped must not put its photo over the current
    // one.
    if (killed_ || loader != loader_)
        return;
    const QImage bitmap = loader->bitmapdata;
    if (!bitmap.isNull()) {
        const int limit = max_size();
        // With a limit of 2048, a 3000 by 4000 picture comes out about 2731 high at full width, so
        // it is scaled again from the original to 1536 by 2048. Smaller pictures are enlarged to
        // the limit too.
        QImage big = bitmap.scaledToWidth(limit, Qt::SmoothTransformation);
        if (big.height() > limit)
            big = bitmap.scaledToHeight(limit, Qt::SmoothTransformation);
        auto sequence = SpriteSequence::createFromBitmapData(Bitmap(big));
        sequence->sequence = IMAGE_SEQUENCE;
        deleteTexturePack(IMAGE_SEQUENCE);
        if (const auto pack = TexturePack::createFromHelper({sequence}, section(), IMAGE_SEQUENCE)) {
            moment_ = make<OrvelButton>(pack, nullptr, IMAGE_SEQUENCE);
            moment_->on_frame = 0;
            // Measured before any scale is set. On a 400 by 600 area, a 1000 by 2000 photo first
            // gets 0.4, is then 800 high, and so ends at 0.3.
            double scale = stage_width() / moment_->width();
            if (moment_->height() * scale > areaHeight())
                scale = areaHeight() / moment_->height();
            moment_->setScale(scale);
            baseScale_ = scale;
            // Here width() and height() already include the new scale.
            moment_->setPosition(
                (stage_width() - moment_->width()) / 2, (areaHeight() - moment_->height()) / 2);
            image_tray_->addChild(moment_);
            attachZoom();
        }
    }
    // Runs after a failed load as well, so the loading icon does not stay up.
    cleanUp();
}

void MomentOverlay::cleanUp()
{
    if (loader_) {
        loader_->bitmapdata = QImage();
        loader_->kill();
        loader_.reset();
    }
    if (!image_tray_)
        return;
    // Counts down so that a removal does not shift the children still to be looked at. The photo
    // is an OrvelButton and stays; the quad and the icon go.
    for (int i = image_tray_->numChildren() - 1; i >= 0; --i)
        if (!std::dynamic_pointer_cast<OrvelButton>(image_tray_->children()[std::size_t(i)]))
            image_tray_->removeChildren(i, i);
}
