/*
 * Plays window and system events into the process-wide AppLifecycle by hand and checks what
 * reaches its listeners. The tests share that one instance, so the fixture resets it before
 * connecting its handlers and again after each test. The handlers note their calls in the
 * Listener's list, so a test compares the order of the signals as well as their number.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "NativeTestApp.h"
#include "platform/native/AppLifecycle.h"

using namespace platform;

namespace {

struct Listener : Object
{
    QStringList seen;
};

struct AppLifecycleTest : ::testing::Test
{
    void SetUp() override
    {
        ensureNativeTestApp();
        life.reset();
        listener = make<Listener>();
        life.activated.connect(guarded(listener, [this] { listener->seen << "activate"; }));
        life.deactivated.connect(guarded(listener, [this] { listener->seen << "deactivate"; }));
    }
    void TearDown() override { life.reset(); }
    AppLifecycle& life = AppLifecycle::instance();
    Ref<Listener> listener;
};

} // namespace

TEST_F(AppLifecycleTest, MinimisingDeactivatesAndFocusCountsOnlyAfterGoingOutside)
{
    life.windowMinimized(true);
    // Repeated on purpose: a window already minimised must not report again, so these three calls
    // leave two entries.
    life.windowMinimized(true);
    life.windowMinimized(false);
    EXPECT_EQ(listener->seen, (QStringList{"deactivate", "activate"}));

    listener->seen.clear();
    life.windowFocused(false); // the app's own dialog, or another window
    life.windowFocused(true);
    EXPECT_TRUE(listener->seen.isEmpty());

    life.leavingForOutside(); // the browser opens
    life.windowFocused(false);
    life.windowFocused(true);
    // One loss and return of focus uses up the trip outside, so this third call adds no entry and
    // active() stays true.
    life.windowFocused(false); // back to normal: focus alone means nothing again
    EXPECT_EQ(listener->seen, (QStringList{"deactivate", "activate"}));
    EXPECT_TRUE(life.active());
}

TEST_F(AppLifecycleTest, LinksThatCameBeforeAnyoneListenedReachTheFirstListener)
{
    life.invoke({"quillory:first"}, "launch");
    life.onInvoke(guarded(listener, [this](const QStringList& args) { listener->seen << args; }));
    EXPECT_TRUE(listener->seen.isEmpty()) << "delivered on the next turn, not inside onInvoke";
    ASSERT_TRUE(waitUntil([&] { return !listener->seen.isEmpty(); }));
    // With a listener in place the link arrives within the call itself, so the comparison needs no
    // wait.
    life.invoke({"quillory:second"});
    EXPECT_EQ(listener->seen, (QStringList{"quillory:first", "quillory:second"}));
}

TEST_F(AppLifecycleTest, BackIsCancellableAndKeepAwakeIsRemembered)
{
    EXPECT_FALSE(life.pressBack()) << "nobody handles it: the default action runs";
    life.backPressed.connect(guarded(listener, [](BackKey& key) { key.preventDefault(); }));
    EXPECT_TRUE(life.pressBack());
    listener.reset();
    // The listener has to be gone before the next press, since its end is what silences the
    // handler.
    flushDeferredDeletes();
    EXPECT_FALSE(life.pressBack()) << "a gone listener prevents nothing";

    life.setKeepAwake(true);
    EXPECT_TRUE(life.keepAwake());
}
