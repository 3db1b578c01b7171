/*
 * Draws the confetti clip into a texture pack and rains it down as particles. addConfetti() hands
 * the pieces to the container's particle layer with the burst as their behaviour;
 * initializeParticle() picks a piece's random start and process() moves it until it leaves its
 * bounds. COMPLETE then leads to finished(), which frees the pack and takes the burst out of
 * falling_, the list that kept it alive.
 */
#include "app/view/moments/Confetti.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numbers>

#include "framework/animation/OrvelParticles.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "framework/display/DisplayServices.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

constexpr double kMinScale = 0.5;
constexpr double kMaxScale = 1;
constexpr double kMaxSkewDegrees = 45;
constexpr double kBaseFall = 6;
constexpr double kFallRange = 10;
constexpr double kMaxSpinDegrees = 5;
constexpr double kDrift = 1;
constexpr double kMaxDrift = 10;
// Pieces start at the top edge and may be thrown well above it before they fall.
constexpr double kCeiling = -5000;

double between(double low, double high)
{
    return low + QRandomGenerator::global()->generateDouble() * (high - low);
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double designScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->getScaled() : 1.0;
}

QSizeF appSize()
{
    if (const auto app = IOrvelApplication::current())
        return app->viewport();
    // With neither an application nor an engine the size is empty; bounds of zero width contain no
    // point, so process() ends each piece at its first step.
    return Engine::exists() ? Engine::instance().viewport().size() : QSizeF();
}

} // namespace

Confetti::Confetti(Ref<TexturePack> pack)
    : pack_(std::move(pack))
{
    addEventListener(COMPLETE, guarded(this, [this] { finished(); }));
}

Ref<Confetti> Confetti::addConfetti(Ref<Container> target)
{
    if (!target)
        if (const auto manager = DisplayServices::screen_manager.lock())
            target = manager->getApplicationContainer();
    const auto clip = ArtLibrary::shared()->create(ART);
    if (!target || !clip)
        return nullptr;
    clip->setScale(designScale());
    // The count gives each burst a pack name of its own, "0_confetti", then "1_confetti", so
    // finished() does not free the pictures of another burst still falling.
    const QString sequence = QString::number(counter_) + SEQUENCE_SUFFIX;
    auto pack = TexturePack::createFromClip(clip, POOL, sequence);

    Ref<OrvelParticles> layer;
    for (const auto& child : target->children())
        if ((layer = std::dynamic_pointer_cast<OrvelParticles>(child)))
            break;
    if (layer)
        target->addChild(layer);
    else
        layer = target->addChild(make<OrvelParticles>());

    auto burst = make<Confetti>(pack);
    // The burst ends by itself; until then nobody else needs to keep it.
    falling_.push_back(burst);
    layer->addParticles(pack, kPieces, burst);
    ++counter_;
    OrvelSound::play(SOUND);
    return burst;
}

void Confetti::initializeParticle(Particle& particle)
{
    const double d = designScale();
    const QSizeF size = appSize();
    if (particle.numFrames() > 0)
        particle.setCurrentFrame(QRandomGenerator::global()->bounded(particle.numFrames()));
    particle.setPosition(between(0, size.width()), 0);
    particle.setRotation(0);
    const double scale = between(kMinScale, kMaxScale);
    particle.setScale(scale);
    particle.setSkewX(radians(between(-kMaxSkewDegrees, kMaxSkewDegrees)));
    particle.kv = d;
    particle.vx = 0;
    // Smaller pieces fall more slowly: at a design scale of 1, a piece of scale 0.5 gets 3 to 8
    // per step, one of scale 1 gets 6 to 16.
    particle.vy = scale * (kBaseFall + between(0, kFallRange)) * d;
    particle.vr = radians(between(-kMaxSpinDegrees, kMaxSpinDegrees));
    particle.current_location = QPointF(particle.x(), particle.y());
    // The height counts from the ceiling: on a screen 800 high the rectangle is 5800 high and runs
    // from -5000 to 800, the screen's lower edge.
    particle.operating_bounds = QRectF(0, kCeiling, size.width(), size.height() - kCeiling);
}

void Confetti::process(Particle& particle)
{
    particle.setPosition(particle.x() + particle.vx, particle.y() + particle.vy);
    particle.setRotation(particle.rotation() + particle.vr);
    const double limit = kMaxDrift * particle.kv;
    // Sideways speed is a random walk: a step changes it by at most the piece's scale, and the
    // clamp holds it within 10 times the design scale. The new speed takes effect in the next
    // step.
    particle.vx = std::clamp(particle.vx + between(-kDrift, kDrift) * particle.scaleX(), -limit, limit);
    particle.current_location = QPointF(particle.x(), particle.y());
    if (!particle.operating_bounds.contains(particle.current_location) || !particle.stage())
        killParticle(particle);
}

void Confetti::finished()
{
    if (pack_)
        TexturePack::deleteTexturePack(pack_->pool, pack_->sequence);
    pack_.reset();
    // This may drop the last reference to the burst, so it stays the last statement.
    std::erase_if(falling_, [this](const Ref<Confetti>& burst) { return burst.get() == this; });
}
