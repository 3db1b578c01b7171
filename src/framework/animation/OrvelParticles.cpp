/*
 * Builds particles and ties each one to its container and its behaviour.
 */
#include "framework/animation/OrvelParticles.h"

#include "framework/textures/TexturePack.h"

using namespace platform;

void OrvelParticles::addParticles(
    const Ref<TexturePack>& pack, int amount, const Ref<ParticleBehaviour>& behaviour)
{
    if (!pack)
        return;
    addParticles(pack->getTextures(), pack->offset, amount, behaviour);
}

void OrvelParticles::addParticles(const std::vector<Ref<Texture>>& frames, QPointF offset, int amount,
    const Ref<ParticleBehaviour>& behaviour)
{
    // Checked before any child is made, since nothing would retire the particles.
    if (!behaviour)
        return;
    for (int i = 0; i < amount; ++i) {
        auto particle = addChild(make<Particle>(frames, Particle::DEFAULT_FPS));
        // Set before addParticle(), which initialises the particle at once; offset (-20, 5) gives
        // pivot (20, -5).
        particle->setPivot(-offset.x(), -offset.y());
        behaviour->addParticle(particle);
    }
}
