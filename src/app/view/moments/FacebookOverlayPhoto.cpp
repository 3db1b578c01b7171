// FacebookOverlay's photo: loaded under a loading icon, fitted into the room the screen
// leaves the card, and grown into the card's photo area.
#include "app/view/moments/FacebookOverlay.h"

#include <algorithm>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kImage = QStringLiteral("image");
const QString kImageSuffix = QStringLiteral("_image");

} // namespace

void FacebookOverlay::loadPhoto()
{
    if (payload_->image_url.isEmpty())
        return;
    // The icon is optional: without a component manager or an icon the photo still loads, only
    // with nothing shown meanwhile.
    if (const auto factory = components())
        if ((loading_ = factory->getLoadingIcon(1))) {
            card_->addChild(loading_);
            loading_->setPosition(photoArea_->x() + std::floor(photoArea_->width() / 2),
                photoArea_->y() + std::floor(photoArea_->height() / 2));
        }
    loader_ = make<ImageLoader>();
    loader_->load(payload_->image_url,
        guarded(this,
            [this](const Ref<ImageLoader>& loader) {
                // abandonPhoto() empties loader_, so a result that still arrives from a dropped
                // loader fails this comparison and is ignored.
                if (loader != loader_)
                    return;
                QImage bitmap = loader->bitmapdata;
                loader_.reset();
                onPhoto(bitmap);
            }),
        false);
}

void FacebookOverlay::onPhoto(const QImage& bitmap)
{
    // The icon goes ahead of the early returns, so a failed load does not leave it on the card.
    if (loading_) {
        loading_->removeFromParent();
        loading_.reset();
    }
    if (bitmap.isNull() || closing_ || !top_)
        return;
    const double width = top_->width();
    QSizeF size(width, width * bitmap.height() / std::max(1, bitmap.width()));
    // The room is the stage height less a scaled margin and less the card's height outside the
    // photo area. With a width of 600, a 1000 by 2000 picture would be 1200 high; if the room is
    // 900 it becomes 450 by 900.
    const double room = stage_height() - getScaled(kStageRoom) - (cardHeight() - photoArea_->height());
    if (size.height() > room && room > 0)
        size = QSizeF(room * bitmap.width() / std::max(1, bitmap.height()), room);
    const QImage scaled = bitmap.scaled(std::max(1, int(std::round(size.width()))),
        std::max(1, int(std::round(size.height()))), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto drawn = SpriteSequence::createFromBitmapData(Bitmap(scaled));
    drawn->sequence = kImage;
    optimizeSprites({drawn}, kImageSuffix);
    const auto pack = getTexturePackBySequence(kImage, kImageSuffix);
    if (!(photo_ = pack ? pack->getImage(kImage) : nullptr))
        return;
    card_->addChild(photo_);
    // Under the footer's buttons, over the white area.
    card_->addChild(bottom_);
    for (const auto& button : buttons_)
        if (button)
            card_->addChild(button);
    // The full height is read before the photo is squeezed to the area's present height, because
    // both tweens aim at it.
    const double photoHeight = photo_->height();
    const double grown = cardHeight() - photoArea_->height() + photoHeight;
    photo_->setHeight(photoArea_->height());
    // The card's top moves to where the grown card is centred: 800 high on a stage of 1000 puts it
    // at 100.
    auto move = BTween::create(top_, kGrowFrames, BTween::EASE_IN_OUT);
    move->moveTo(top_->x(), std::floor((stage_height() - grown) / 2));
    move->start();
    auto grow = BTween::create(photoArea_, kGrowFrames, BTween::EASE_IN_OUT);
    grow->animate(QStringLiteral("height"), photoHeight);
    // The tween changes only the area's height; layOutCard() runs along with it and once more at
    // the end to bring the rest of the card into line.
    grow->onTween = guarded(this, [this] { layOutCard(); });
    grow->onComplete = guarded(this, [this] { layOutCard(); });
    grow->start();
    layOutCard();
}

void FacebookOverlay::abandonPhoto()
{
    if (loader_) {
        loader_->kill();
        loader_.reset();
    }
    if (loading_) {
        loading_->removeFromParent();
        loading_.reset();
    }
}
