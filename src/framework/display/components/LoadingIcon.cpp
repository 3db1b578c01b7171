/*
 * Draws a turning ring from one half-ring texture. construct() reads the manifest's presets and
 * lays four tinted images under two fixed half-plane masks; the animation starts only when the
 * icon reaches the stage, where step() runs once per frame event. Leaving the stage retires the
 * icon, and it does not start again. A count shared by all icons decides when a ring pack is
 * deleted, so each arrival must be matched by one departure.
 */
#include "framework/display/components/LoadingIcon.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "framework/data/manifest/ComponentsSection.h"
#include "framework/display/components/ComponentArt.h"
#include "platform/art/ArtShape.h"
#include "platform/base/Trace.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

using platform::Ref;

namespace {

constexpr double kInnerScale = 0.75;
constexpr double kHalfTurnDegrees = 180;

double radians(double degrees)
{
    return degrees * std::numbers::pi / kHalfTurnDegrees;
}

} // namespace

LoadingIcon::LoadingIcon(int manifest_id, double asset_scale)
    : manifestId_(manifest_id)
    , assetScale_(asset_scale)
    , radius_(LoadingIconEntry::DEFAULT_RADIUS)
    , thickness_(LoadingIconEntry::DEFAULT_THICKNESS)
    , speed_(LoadingIconEntry::DEFAULT_SPEED)
    , color_(LoadingIconEntry::DEFAULT_COLOR)
{ }

void LoadingIcon::construct()
{
    DisplayItem::construct();
    readPresets();
    buildImages();
    addEventListener(kAddedToStage, platform::guarded(this, [this] { addedToStage(); }));
}

void LoadingIcon::readPresets()
{
    const auto components = ComponentArt::components();
    const LoadingIconEntry* entry = components.loadingIcon(manifestId_);
    if (!entry) {
        // A missing entry is not fatal: the icon is built with the default radius, thickness,
        // speed and colour set by the constructor.
        platform::trace(QStringLiteral(
            "com.norvane.display.component.LoadingIcon :: Error loaded presets. Check manifest."));
        return;
    }
    radius_ = entry->base_radius;
    thickness_ = entry->thickness;
    speed_ = entry->speed;
    color_ = entry->color;
}

QString LoadingIcon::ringPackName() const
{
    return QStringLiteral("asset_") + QString::number(assetScale_);
}

Ref<TexturePack> LoadingIcon::ringPack()
{
    if (auto pack = getTexturePack(ringPackName()))
        return pack;
    // Drawn white, so that icons of every colour share it: the images carry the tint.
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), radius_, radius_);
    // The path's default odd-even fill turns the second circle into a hole: radius 20 and
    // thickness 4 leave a band from 16 to 20.
    ring.addEllipse(QPointF(0, 0), radius_ - thickness_, radius_ - thickness_);
    auto clip = platform::Clip::create();
    clip->addChild(platform::ArtShape::path(ring, Qt::white));
    clip->setScale(getMetricScaled(assetScale_));
    // Rounded up so that the ring's edge is not cut off. A scaled radius of 22.4 gives 23, and the
    // rectangle takes the right half, 23 wide and 46 high.
    const double rp = std::ceil(getMetricScaled(radius_ * assetScale_));
    return TexturePack::createFromClip(clip, section(), ringPackName(), 0, 0, QRectF(0, -rp, rp, 2 * rp), 0);
}

void LoadingIcon::buildImages()
{
    const auto pack = ringPack();
    const double rp = std::ceil(getMetricScaled(radius_ * assetScale_));
    auto canvas = addChild(platform::make<platform::Container>());
    auto right = canvas->addChild(platform::make<platform::Container>());
    auto left = canvas->addChild(platform::make<platform::Container>());
    // The masks belong to the half containers and stay still while the images turn beneath them,
    // so each image shows only where it crosses its own half.
    right->setMask(QRectF(0, -rp, rp, 2 * rp));
    left->setMask(QRectF(-rp, -rp, rp, 2 * rp));

    auto segment = [&](platform::Container& half, double scale, double degrees) {
        auto image = half.addChild(pack->getImage());
        image->setScale(scale);
        image->setRotation(radians(degrees));
        image->setTint(color_);
        return image;
    };
    // At 0 and 180 degrees the outer images fill their halves, so the icon starts as a full ring.
    // The inner ones start a quarter turn off and show one quarter each.
    segment1_ = segment(*right, 1, 0);
    innerSegment1_ = segment(*right, kInnerScale, kHalfTurnDegrees / 2);
    segment2_ = segment(*left, 1, kHalfTurnDegrees);
    innerSegment2_ = segment(*left, kInnerScale, -kHalfTurnDegrees / 2);
}

void LoadingIcon::addedToStage()
{
    // An icon starts once: being added again, or after it has retired, neither counts it twice nor
    // adds a second frame listener.
    if (shown_ || retired_ || !stage())
        return;
    shown_ = true;
    ++onStage_;
    // An icon made while another was showing may find the ring freed since: draw it again.
    if (!getTexturePack(ringPackName())) {
        const auto pack = ringPack();
        // Only the texture is replaced; the images keep their rotation and tint.
        for (const auto& image : {segment1_, innerSegment1_, segment2_, innerSegment2_})
            image->setTexture(pack->getImage()->texture());
    }
    stage()->addEventListener(kEnterFrame, platform::guarded(this, [this] { step(); }));
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] { removedFromStage(); }));
}

void LoadingIcon::removedFromStage()
{
    if (retired_)
        return;
    retired_ = true;
    if (auto* s = stage())
        s->removeEventListener(kEnterFrame, this);
    removeEventListener(kRemovedFromStage, this);
    removeEventListener(kAddedToStage, this);
    // The removal listener is added only after the count went up, and retired_ lets this run once,
    // so the two stay in step.
    if (--onStage_ == 0)
        deleteTexturePack(ringPackName());
}

void LoadingIcon::step()
{
    // speed_ is in degrees per frame, so half is the number of frames in a half turn. At speed 6
    // it is 30: segment1_ turns in frames 0-29 and 60-89, segment2_ in 30-59 and 90-119, then the
    // counter restarts. The ring empties one half at a time and fills again the same way. The
    // inner images turn 12 degrees in every frame.
    const double half = kHalfTurnDegrees / speed_;
    const bool firstHalf = counter_ < half || (counter_ >= 2 * half && counter_ < 3 * half);
    auto& moving = firstHalf ? segment1_ : segment2_;
    moving->setRotation(moving->rotation() + radians(speed_));
    if (++counter_ >= 4 * half)
        counter_ = 0;
    for (const auto& inner : {innerSegment1_, innerSegment2_})
        inner->setRotation(inner->rotation() + radians(2 * speed_));
}
