/*
 * Drives particle behaviours frame by frame through a test scene and checks who is processed,
 * removed and reported complete, and when. A scripted behaviour logs each hook call against a
 * frame counter that the fixture advances just before every display step, so expected results can
 * be written as frame numbers. A second behaviour moves particles by itself and retires them at
 * their bounds. Tests using the scripted one must step through the fixture's helper, or the logged
 * frames no longer match the scene.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/TestScene.h"

#include <QImage>
#include <functional>

#include "framework/animation/OrvelParticles.h"
#include "platform/base/Trace.h"
#include "platform/scene/Texture.h"

using namespace platform;
using namespace testing_support;

namespace {

// A behaviour whose hooks the test writes: it records what it was asked to do, by frame.
class ScriptedBehaviour : public ParticleBehaviour
{
public:
    // May stay empty; particles are then only logged and live on.
    std::function<void(ScriptedBehaviour&, Particle&)> onProcess;
    std::vector<const Particle*> initialised;
    // Logged before onProcess runs, so a particle the hook kills still has its entry for that
    // frame. The pointers serve as identities and own nothing.
    std::vector<std::pair<int, const Particle*>> processed; // (frame, particle)
    int frame = 0;

    // Opens the protected killParticle to the lambdas, which are not members of the class.
    void kill(const Particle& p) { killParticle(p); }

protected:
    void initializeParticle(Particle& p) override { initialised.push_back(&p); }
    void process(Particle& p) override
    {
        processed.emplace_back(frame, &p);
        if (onProcess)
            onProcess(*this, p);
    }
};

// Confetti as the app writes it: falls by its velocity and retires below its bounds.
class FallingBehaviour : public ParticleBehaviour
{
protected:
    void initializeParticle(Particle& p) override
    {
        p.setPosition(100, 0);
        p.vy = 20;
        p.current_location = QPointF(p.x(), p.y());
        p.operating_bounds = QRectF(0, 0, TestScene::kWidth, TestScene::kHeight);
    }
    void process(Particle& p) override
    {
        p.setY(p.y() + p.vy);
        p.current_location = QPointF(p.x(), p.y());
        // QRectF::contains counts the edge as inside, so a particle lying exactly on the bottom
        // edge survives until the next frame.
        if (!p.operating_bounds.contains(p.current_location))
            killParticle(p);
    }
};

std::vector<Ref<Texture>> paperFrames()
{
    QImage image(8, 4, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size starts with uninitialised pixels, hence the fill.
    image.fill(Qt::red);
    return {Texture::fromImage(image), Texture::fromImage(image)};
}

class Particles : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        container = scene().root().addChild(make<OrvelParticles>());
        behaviour = make<ScriptedBehaviour>();
        behaviour->addEventListener(ParticleBehaviour::COMPLETE,
            guarded(behaviour, [this] { completedOnFrame.push_back(behaviour->frame); }));
    }
    void TearDown() override
    {
        // The fixture's references go before the base class tears the scene down.
        behaviour.reset();
        container.reset();
        SceneTest::TearDown();
    }
    // Display frames, numbered from 1.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so hooks running in the first step log frame 1 rather than
            // 0.
            ++behaviour->frame;
            scene().stepFrames(1);
        }
    }

    Ref<OrvelParticles> container;
    Ref<ScriptedBehaviour> behaviour;
    std::vector<int> completedOnFrame;
};

} // namespace

TEST_F(Particles, EachJoinsTheContainerAboutTheArtsRegistrationPointAndIsInitialisedOnce)
{
    container->addParticles(paperFrames(), QPointF(-4, -2), 3, behaviour);

    ASSERT_EQ(container->numChildren(), 3);
    ASSERT_EQ(behaviour->particles().size(), 3u);
    EXPECT_EQ(behaviour->initialised.size(), 3u);
    const auto& first = *behaviour->particles().front();
    EXPECT_EQ(container->childAt(0).get(), &first);
    // The pivot is the registration point negated: (-4, -2) gives (4, 2), the middle of the 8 by 4
    // image.
    EXPECT_EQ(QPointF(first.pivotX(), first.pivotY()), QPointF(4, 2));
    EXPECT_EQ(first.numFrames(), 2);
    EXPECT_DOUBLE_EQ(first.fps, 60);
    EXPECT_TRUE(behaviour->running());
}

TEST_F(Particles, KillingEveryParticleInTheFirstFrameCompletesOnTheSecond)
{
    behaviour->onProcess = [](ScriptedBehaviour& b, Particle& p) { b.kill(p); };
    container->addParticles(paperFrames(), {}, 4, behaviour);
    TraceCapture traced;

    frames(1);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(completedOnFrame.empty());
    // Three more frames, though completion is due on frame 2: frames 3 and 4 show that it is not
    // reported again.
    frames(3);
    EXPECT_EQ(completedOnFrame, std::vector<int>{2});
    EXPECT_TRUE(traced.contains(QStringLiteral("All particles killed from behaviour controller")));
    EXPECT_FALSE(behaviour->running());
}

TEST_F(Particles, AParticleMarkedTwiceInOneFrameIsTheOnlyOneRemoved)
{
    container->addParticles(paperFrames(), {}, 3, behaviour);
    // The middle of three, so a second removal by position would take a neighbour and show up in
    // the counts. The test compares this pointer after the kill but never dereferences it.
    const Particle* doomed = behaviour->particles()[1].get();
    behaviour->onProcess = [doomed](ScriptedBehaviour& b, Particle& p) {
        if (&p == doomed) {
            b.kill(p);
            b.kill(p);
        }
    };
    frames(1);

    ASSERT_EQ(behaviour->particles().size(), 2u);
    EXPECT_EQ(container->numChildren(), 2);
    for (const auto& left : behaviour->particles())
        EXPECT_NE(left.get(), doomed);
    EXPECT_EQ(container->childIndex(doomed), -1);
}

TEST_F(Particles, AParticleAddedDuringAPassIsFirstProcessedOnTheNextFrame)
{
    container->addParticles(paperFrames(), {}, 1, behaviour);
    Ref<Particle> late;
    behaviour->onProcess = [&](ScriptedBehaviour& b, Particle&) {
        // The reference doubles as a once-only switch: it is set on frame 1, so frame 2 adds no
        // further particle.
        if (!late) {
            late = container->addChild(make<Particle>(paperFrames()));
            b.addParticle(late);
        }
    };
    frames(2);

    std::vector<int> lateFrames;
    for (const auto& [frame, particle] : behaviour->processed)
        if (particle == late.get())
            lateFrames.push_back(frame);
    EXPECT_EQ(lateFrames, std::vector<int>{2});
}

TEST_F(Particles, NoParticlesMeansNoPassAndAnEmptiedBehaviourRestartsWithTheNext)
{
    container->addParticles(paperFrames(), {}, 0, behaviour);
    // These idle frames still advance the counter to 3. The first burst then dies on frame 4 and
    // completes on 5, the second dies on 6 and completes on 7.
    frames(3);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(behaviour->running());
    EXPECT_TRUE(completedOnFrame.empty());

    behaviour->onProcess = [](ScriptedBehaviour& b, Particle& p) { b.kill(p); };
    container->addParticles(paperFrames(), {}, 1, behaviour);
    frames(2);
    container->addParticles(paperFrames(), {}, 1, behaviour);
    frames(2);
    EXPECT_EQ(completedOnFrame, (std::vector<int>{5, 7}));
}

TEST_F(Particles, FallingConfettiLeavesItsBoundsAndTheContainerStaysForTheNextBurst)
{
    auto falling = make<FallingBehaviour>();
    int completes = 0;
    falling->addEventListener(ParticleBehaviour::COMPLETE, guarded(falling, [&completes] { ++completes; }));
    container->addParticles(paperFrames(), {}, 5, falling);

    scene().stepFrames(10);
    EXPECT_EQ(container->numChildren(), 5);
    // Ten frames at a velocity of 20 from y = 0.
    EXPECT_DOUBLE_EQ(falling->particles().front()->y(), 200);
    // Forty frames in all would carry a particle to y = 800, so the whole burst has left its
    // bounds by now, with one completion for all five.
    scene().stepFrames(30);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(container->parent(), &scene().root());
}
