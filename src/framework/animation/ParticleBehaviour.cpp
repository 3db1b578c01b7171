/*
 * Runs a set of particles from the stage's enter-frame event. addParticle() starts the listening,
 * pass() processes the set and then removes what killParticle() marked, and completion is reported
 * by the next pass that finds the set empty, not by the one that emptied it.
 */
#include "framework/animation/ParticleBehaviour.h"

#include <algorithm>

#include "platform/base/Trace.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

using namespace platform;

ParticleBehaviour::~ParticleBehaviour()
{
    stop();
}

void ParticleBehaviour::addParticle(const Ref<Particle>& particle)
{
    if (!particle)
        return;
    particles_.push_back(particle);
    initializeParticle(*particle);
    if (!running_)
        start();
}

void ParticleBehaviour::killParticle(const Particle& particle)
{
    killList_.push_back(&particle);
}

void ParticleBehaviour::start()
{
    // Without an engine running_ stays false, so the next addParticle() tries again.
    if (!Engine::exists())
        return;
    running_ = true;
    Engine::instance().stage().addEventListener(
        DisplayObject::kEnterFrame, guarded(this, [this] { pass(); }));
}

void ParticleBehaviour::stop()
{
    if (!running_)
        return;
    running_ = false;
    if (Engine::exists())
        Engine::instance().stage().removeEventListener(DisplayObject::kEnterFrame, this);
}

void ParticleBehaviour::pass()
{
    if (particles_.empty()) {
        trace(QStringLiteral("All particles killed from behaviour controller"));
        // Stopped before the event, so a listener that adds particles starts a new run.
        stop();
        dispatchEventWith(COMPLETE);
        return;
    }
    // Particles that join during the pass wait for the next frame.
    const auto walked = particles_;
    for (const auto& particle : walked)
        process(*particle);

    const auto marked = std::exchange(killList_, {});
    // Marks are only compared by address; one with no match left in the set, such as a repeat, is
    // skipped.
    for (const Particle* particle : marked) {
        const auto it = std::find_if(particles_.begin(), particles_.end(),
            [particle](const Ref<Particle>& held) { return held.get() == particle; });
        if (it == particles_.end())
            continue;
        // Keeps the particle alive once the set has let go of it.
        const Ref<Particle> leaving = *it;
        particles_.erase(it);
        leaving->removeFromParent();
    }
}
