// Starting the engine in a fresh process: the root is made from the caller's class,
// once, and announced. A program of its own, because the engine is one per process.
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

class AppRoot : public Container
{
};

TEST(EngineStart, MakesTheRootFromTheCallersClassOnceAndDrawsNothingWithoutAWindow)
{
    Clock::instance().setManual(true);
    Engine& engine = Engine::instance();
    engine.setRootClass<AppRoot>();
    engine.setViewport(QRectF(0, 0, 750, 1334));
    int created = 0, enterFrames = 0;
    Ref<Object> owner = make<Container>();
    engine.rootCreated.connect(guarded(owner, [&] {
        ++created;
        // The root is on the stage by the time it is announced.
        EXPECT_EQ(engine.root()->stage(), &engine.stage());
    }));
    EXPECT_FALSE(engine.running());
    EXPECT_FALSE(engine.contextAvailable());

    engine.start();
    engine.root()->addEventListener(DisplayObject::kEnterFrame, guarded(owner, [&] { ++enterFrames; }));
    engine.stop();
    engine.start();
    Clock::instance().stepFrames(2);

    EXPECT_EQ(created, 1);
    EXPECT_NE(engine.rootAs<AppRoot>(), nullptr);
    EXPECT_EQ(enterFrames, 2);
    EXPECT_EQ(engine.stage().stageWidth(), 750);
    EXPECT_EQ(engine.framesDrawn(), 0);
}

} // namespace
