/*
 * Runs the configuration step where its file is missing and checks that it traces its error line,
 * gives no callback and is freed.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelConfig.h"

using namespace platform;
using namespace framework_test;

// This program carries no "lib/orvel.xml".
TEST(MissingConfig, StartUpStopsWithItsLineAndNeverCallsBack)
{
    ensureApplication();
    ManualClock clock;
    TraceCapture traced;
    auto owner = make<Owner>();
    int callbacks = 0;
    // Watches the step without keeping it alive; the test's strong reference ends with the inner
    // block.
    Weak<OrvelConfig> config;
    {
        auto step = make<OrvelConfig>();
        config = step;
        step->loadConfig(guarded(owner, [&] { ++callbacks; }), nullptr);
    }
    ASSERT_TRUE(runUntil([&] {
        return traced.contains(
            "com.norvane.core.OrvelConfig :: Error loading configuration XML. Please check the "
            "path to your project orvel.xml file");
    }));
    settleEvents();
    // A minute on the manual clock would set off a time-out still pending there.
    clock.advance(60000);
    EXPECT_EQ(callbacks, 0);
    flushDeferredDeletes();
    EXPECT_TRUE(config.expired()) << "the stopped step lets itself go";
}
