// A container of particles: it makes each particle from the frames of one texture pack,
// holds it as a child, and hands it to a behaviour that moves and retires it. Placed by the
// view that shows the burst, which owns it like any display child.
#pragma once

#include <QPointF>
#include <vector>

#include "framework/animation/ParticleBehaviour.h"
#include "framework/display/DisplayItem.h"

class TexturePack;

class OrvelParticles : public DisplayItem
{
public:
    explicit OrvelParticles(int suffix = -1)
        : DisplayItem(suffix)
    { }

    // amount particles over every texture of the pack, about the art's registration point.
    void addParticles(const platform::Ref<TexturePack>& pack, int amount,
        const platform::Ref<ParticleBehaviour>& behaviour);
    // amount particles over every frame of the pack, at 60 frames a second, each turning and
    // scaling about the art's own registration point (the pack's offset, negated). Nothing
    // happens for an amount of 0 or less.
    void addParticles(const std::vector<platform::Ref<platform::Texture>>& frames, QPointF offset, int amount,
        const platform::Ref<ParticleBehaviour>& behaviour);
};
