/*
 * Checks that analytics without its extension keeps the id it is given, refuses screen views and
 * traces each call, by counting the lines a capture collects.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/extension/Analytics.h"
#include "platform/base/Trace.h"

using namespace platform;

// Without the extension in the app's descriptor, whatever the id, tracking stays off and says so.
TEST(Analytics, WithoutTheExtensionTheIdIsKeptAndEveryScreenViewIsRefused)
{
    TraceCapture traced;
    setTraceQuiet(true);
    for (const QString& id : {QString(), QStringLiteral("QL-51873-1")}) {
        Analytics::reset();
        // The capture runs on across both ids, so each pass counts just the lines added since its
        // own start.
        const int before = traced.lines().size();
        Analytics::init(id);
        EXPECT_EQ(Analytics::id(), id.isNull() ? QStringLiteral("") : id);
        EXPECT_FALSE(Analytics::trackScreen(QStringLiteral("Dashboard")));
        EXPECT_FALSE(Analytics::trackScreen(QString()));
        EXPECT_EQ(traced.lines().size() - before, 3) << "init and each refused view write a line";
    }
    EXPECT_TRUE(traced.contains(QStringLiteral("com.norvane.extension.Analytics :: ")));
    setTraceQuiet(false);
}
