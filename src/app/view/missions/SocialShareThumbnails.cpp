// The social share view's thumbnails: loaded through the image cache into a pool of their own.
#include "app/view/missions/SocialShareMissionComponent.h"

#include <QPainter>
#include <cmath>

#include "app/controllers/ApplicationController.h"
#include "app/controllers/MomentController.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/SharePayloads.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/OverlayArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/missions/MissionViewParts.h"
#include "app/view/missions/ShareBar.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/display/BuildArguments.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

#include "app/view/missions/SocialShareParts.h"

using namespace platform;
using namespace social_share_parts;

void SocialShareMissionComponent::loadImages()
{
    if (gone_ || !data_)
        return;
    // The pool is emptied first, so pictures from the previous build don't pile up there. Each
    // picture that arrives later adds its own pack under its image's name.
    TexturePack::deleteTexturePack(thumbPool());
    for (const auto& network : networks()) {
        const auto row = strip(network.name);
        for (const auto& image : imagesOf(network.name)) {
            // Only a web address from the server is fetched; anything else keeps its square.
            if (!row || !image || !mission_parts::isWebAddress(image->thumb))
                continue;
            // The load carries what onImageLoad needs to place the picture: the strip, the image
            // and the action for the finished button. The strip is held weakly, so a load still
            // running doesn't keep an old row alive after a rebuild.
            make<ImageLoader>()->load(image->thumb.trimmed(),
                guarded(this, [this](const Ref<ImageLoader>& loader) { onImageLoad(loader); }), true,
                ThumbLoad{row, image, network.viewAction});
        }
    }
}

void SocialShareMissionComponent::onImageLoad(const Ref<ImageLoader>& loader)
{
    // The picture is taken out of the loader at once, which leaves a null image behind on every
    // path below, the early returns included.
    const QImage bitmap = std::exchange(loader->bitmapdata, QImage());
    if (gone_) {
        ImageLoader::clearFromCache(loader->url);
        return;
    }
    // The pointer form of any_cast gives null for a value of another type instead of throwing. A
    // strip that can't be locked belongs to an earlier build, and its picture is dropped.
    const auto* load = std::any_cast<ThumbLoad>(&loader->valueObject);
    const auto row = load ? load->strip.lock() : nullptr;
    if (bitmap.isNull() || !row || !load->image)
        return;
    // The fraction is cut off, so a thumb size of 71.6 gives a square of 71 by 71 pixels.
    const int side = int(thumb_size_);
    QImage square = RemotePicture::coverFit(bitmap, QSize(side, side));
    if (square.isNull())
        return;
    // A picture the member has neither uploaded nor shared is paled with a white layer; either
    // flag alone keeps its full colours. The painter lives only in this block, so painting has
    // ended before the square is handed on as a bitmap.
    if (!load->image->user_uploaded && !load->image->shared) {
        QPainter wash(&square);
        wash.setOpacity(kWashStrength);
        wash.fillRect(square.rect(), Qt::white);
    }
    const QString name = thumbName(load->image->id);
    auto art = SpriteSequence::createFromBitmapData(Bitmap(square));
    art->sequence = name;
    // Any pack already under this name goes before the new one is made, so an image loaded twice
    // has one pack in the pool.
    TexturePack::deleteTexturePack(thumbPool(), name);
    const auto pack = TexturePack::createFromHelper({art}, thumbPool(), name);
    if (!pack)
        return;
    // Finds the button that stands for this image and puts the finished one in its place. Children
    // that are no button or have no kId are passed over, and that test must come before the
    // any_cast, which would throw on an empty value.
    for (int i = 0; i < row->numChildren(); ++i) {
        const auto old = std::dynamic_pointer_cast<OrvelButton>(row->childAt(i));
        if (!old || !old->properties.contains(kId)
            || std::any_cast<int>(old->properties.value(kId)) != load->image->id)
            continue;
        auto button = make<OrvelButton>(pack, nullptr, name);
        button->on_frame = 0;
        button->action = load->viewAction;
        button->name = name;
        // The new button takes over all the properties: onView reads the index from them, and a
        // later load of the same image finds its button by the id.
        button->properties = old->properties;
        button->setPosition(old->x(), old->y());
        // The handler is stored on the button itself, so a strong reference in it would be a cycle
        // that keeps the button alive for good.
        button->onRelease = guarded(this, [this, weak = Weak<OrvelButton>(button)](const Touch& touch) {
            if (const auto tapped = weak.lock())
                buttonHandler(tapped, touch);
        });
        // Removing and adding at the same index keeps the order of the strip. The loop ends right
        // after, so the changed child list is not walked any further.
        row->removeChildAt(i);
        row->addChildAt(button, i);
        lockWithView(button);
        return;
    }
}
