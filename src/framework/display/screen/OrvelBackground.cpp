#include "framework/display/screen/OrvelBackground.h"

#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kPrefix = OrvelBackground::CLASS_PATH + QStringLiteral(" :: ");

// Scales the art to width, keeping its proportions.
void scaleToWidth(Clip& art, double width)
{
    art.setWidth(width);
    art.setScaleY(art.scaleX());
}

void scaleToHeight(Clip& art, double height)
{
    art.setHeight(height);
    art.setScaleX(art.scaleY());
}

// Scaling to the screen leaves a hair of float noise in the art's size; rounded down as it
// stands, an art exactly as wide as the screen would move a whole pixel to the left and
// leave the screen's last column bare.
constexpr double kScalingNoise = 1e-6;

double centredOffset(double area, double size)
{
    return std::floor((area - size) / 2 + kScalingNoise);
}

// Each background draws into a section of its own: one that fades out frees its own art as
// it goes, never that of the one that replaces it.
int nextSection()
{
    static int counter = 0;
    return counter++;
}

} // namespace

OrvelBackground::OrvelBackground(int id, bool matchTaskBar)
    : DisplayItem(nextSection())
    , id_(id)
    , matchTaskBar_(matchTaskBar)
{ }

void OrvelBackground::construct()
{
    DisplayItem::construct();
    build();
    addEventListener(kRemovedFromStage, guarded(this, [this] {
        removeEventListener(kRemovedFromStage, this);
        kill();
    }));
}

void OrvelBackground::build()
{
    const auto manager = screen_manager();
    const auto* section
        = manager && manager->manifest().background ? &*manager->manifest().background : nullptr;
    const BackgroundEntry* entry = section ? section->find(id_) : nullptr;
    if (!entry) {
        DebugUtils::log(kPrefix + QStringLiteral("Error loading background with id ") + QString::number(id_)
            + QStringLiteral(". Please check your manifest for it's existance."));
        return;
    }
    color = entry->color;
    const double width = stage_width();
    const double height = stage_height();
    if (entry->asset && !entry->asset->empty()) {
        asset_ = entry->asset->text;
        stretch_ = entry->stretch;
        crop_ = entry->crop;
        drawAsset(width, height);
        return;
    }
    quad_ = addChild(make<Quad>(width, height, color));
    if (matchTaskBar_ && manager)
        manager->setTaskbarColor(color);
}

void OrvelBackground::drawAsset(double width, double height)
{
    const auto art = ArtLibrary::shared()->create(*asset_);
    if (!art)
        return;
    std::optional<QRectF> clip = QRectF(0, 0, width, height);
    if (stretch_) {
        art->setWidth(width);
        art->setHeight(height);
    } else if (crop_) {
        scaleToWidth(*art, width);
        if (art->height() < height)
            scaleToHeight(*art, height);
    } else {
        scaleToWidth(*art, width);
        if (art->height() > height)
            scaleToHeight(*art, height);
        clip.reset();
    }
    art->setX(centredOffset(width, art->width()));
    art->setY(centredOffset(height, art->height()));

    // The art is drawn inside a holder, so that its placement is part of the picture.
    const auto holder = Clip::create();
    holder->addChild(art);
    const auto pack = TexturePack::createFromClip(holder, section(), sequenceName(), 0, 0, clip, 0);
    canvas_ = pack ? pack->getImage() : nullptr;
    if (!canvas_)
        return;
    canvas_->setPosition(0, 0);
    canvas_->setTint(color);
    addChild(canvas_);
}

void OrvelBackground::transitionOut()
{
    if (leaving_)
        return;
    leaving_ = true;
    const auto manager = screen_manager();
    const int frames
        = manager && manager->manifest().background ? manager->manifest().background->fade_frames : 0;
    const Ref<DisplayObject> shown = canvas_ ? Ref<DisplayObject>(canvas_) : Ref<DisplayObject>(quad_);
    if (frames > 0 && shown) {
        auto fade = BTween::create(shown, frames, BTween::LINEAR);
        fade->fadeTo(0);
        fade->onComplete = guarded(this, [this] { leave(); });
        fade->start();
        return;
    }
    leave();
}

void OrvelBackground::leave()
{
    if (auto* layer = parent())
        layer->removeChild(this);
    else
        kill();
}
