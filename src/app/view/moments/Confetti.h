// A burst of paper pieces that flutter down over a container: the celebration of a share
// that reaches its project's target. Each burst draws its own texture pack, holds itself
// while its pieces fall, and frees the pack once the last piece has gone (out of the
// bottom, off a side, or with its container leaving the stage).
#pragma once

#include <vector>

#include "framework/animation/ParticleBehaviour.h"

namespace platform {
class Container;
}
class TexturePack;

class Confetti : public ParticleBehaviour
{
public:
    static inline const QString ART{QStringLiteral("mc_confetti")};
    static inline const QString POOL{QStringLiteral("particles")};
    static inline const QString SEQUENCE_SUFFIX{QStringLiteral("_confetti")};
    static inline const QString SOUND{QStringLiteral("fireworks.mp3")};
    static constexpr int kPieces = 100;

    explicit Confetti(platform::Ref<TexturePack> pack);

    // One burst over target (the application container when none is given); null when the
    // art is missing.
    static platform::Ref<Confetti> addConfetti(platform::Ref<platform::Container> target = nullptr);
    // Bursts made so far in this run; each names its pack by the count before it.
    static int bursts() { return counter_; }

    const platform::Ref<TexturePack>& pack() const { return pack_; }

protected:
    void initializeParticle(Particle& particle) override;
    void process(Particle& particle) override;

private:
    void finished();

    static inline int counter_ = 0;
    // The bursts whose pieces are still falling; each leaves when its last piece has gone.
    static inline std::vector<platform::Ref<Confetti>> falling_;
    platform::Ref<TexturePack> pack_;
};
