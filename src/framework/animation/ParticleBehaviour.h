// Drives a set of particles once per display frame: a concrete behaviour gives each particle
// its start in initializeParticle and moves it in process, and calls killParticle once it
// must go. Marked particles leave their container and the set together at the end of the
// pass, so the set never changes while it is walked. A pass that finds the set empty stops
// the frame work and raises "complete"; a new particle starts it again.
//
// Whoever starts a burst holds the behaviour and listens for "complete", typically to free
// the texture pack the particles came from; the container stays and can take the next burst.
//
//   auto confetti = make<ConfettiBehaviour>();
//   confetti->addEventListener(ParticleBehaviour::COMPLETE, guarded(this, [this] { freePaper(); }));
//   particles->addParticles(paperFrames, paperOffset, 100, confetti);
#pragma once

#include <vector>

#include "framework/animation/Particle.h"
#include "platform/base/EventDispatcher.h"

class ParticleBehaviour : public platform::EventDispatcher
{
public:
    static inline const QString COMPLETE{QStringLiteral("complete")};

    ~ParticleBehaviour() override;

    // Joins the set, is initialised, and starts the per-frame pass unless it runs already.
    void addParticle(const platform::Ref<Particle>& particle);

    const std::vector<platform::Ref<Particle>>& particles() const { return particles_; }
    bool running() const { return running_; }

protected:
    // Once for each particle, right after it joined the set.
    virtual void initializeParticle(Particle&) { }
    // Once per display frame for each particle that was in the set when the pass began.
    virtual void process(Particle&) { }
    // Removes the particle at the end of this pass; marking it twice removes it once.
    void killParticle(const Particle& particle);

private:
    void start();
    void stop();
    void pass();

    std::vector<platform::Ref<Particle>> particles_;
    std::vector<const Particle*> killList_;
    bool running_ = false;
};
