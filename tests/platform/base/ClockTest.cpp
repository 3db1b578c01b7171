/*
 * Drives the shared Clock by hand to check timers and frame ticks. Every test runs on manual time,
 * so the moments at which callbacks fire are exact; the callbacks are guarded by an owner object,
 * which decides how long they stay live.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "platform/base/Clock.h"

using namespace platform;

namespace {
struct Owner : Object
{
};
struct ManualClock : ::testing::Test
{
    void SetUp() override { Clock::instance().setManual(true); }
    void TearDown() override { flushDeferredDeletes(); }
    Clock& clock = Clock::instance();
};
} // namespace

TEST_F(ManualClock, TimersFireInDueOrderAndFramesMoveTimeOn)
{
    auto owner = make<Owner>();
    QStringList order;
    clock.after(50, guarded(owner.get(), [&] { order << "50"; }));
    clock.after(10, guarded(owner.get(), [&] { order << "10"; }));
    auto cancelled = clock.after(20, guarded(owner.get(), [&] { order << "20"; }));
    cancelled->cancel();
    // 49 is past 10 and the cancelled 20 but one short of 50; the next advance(1) lands exactly on
    // 50, which must already fire.
    clock.advance(49);
    EXPECT_EQ(order, QStringList{"10"});
    clock.advance(1);
    EXPECT_EQ(order, (QStringList{"10", "50"}));

    const qint64 before = clock.nowMs();
    const qint64 frame = clock.frame();
    int ticks = 0;
    clock.frameTick.connect(guarded(owner.get(), [&] { ++ticks; }));
    clock.stepFrames(60);
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(clock.frame(), frame + 60);
    // Sixty frames make about one second; the tolerance leaves room for rounding of roughly one
    // frame.
    EXPECT_NEAR(double(clock.nowMs() - before), 1000.0, 17.0);
}

TEST_F(ManualClock, RepeatingTimersStopWithTheirOwner)
{
    auto owner = make<Owner>();
    int fired = 0;
    clock.every(100, guarded(owner.get(), [&] { ++fired; }));
    // 350 holds three whole periods, at 100, 200 and 300.
    clock.advance(350);
    EXPECT_EQ(fired, 3);
    owner.reset();
    clock.advance(1000);
    EXPECT_EQ(fired, 3);
}
