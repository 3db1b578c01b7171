/*
 * Checks when the rater and analytics bridges come into being and what they pass to their
 * extensions, with scripted extensions recording the calls. A test arranges the device and the
 * descriptor first and then calls init, because init settles whether the bridge exists. After that
 * it drives the bridge through its static functions or its instance and reads the recorder. Both
 * bridges keep static state, so the fixtures reset them on either side of a test.
 */
#include "ScriptedBridgeTest.h"

#include "framework/extension/Analytics.h"
#include "framework/extension/ApplicationRaterBridge.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;

namespace {

struct RaterTest : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        ApplicationRaterBridge::reset();
        DebugUtils::reset();
    }
    void TearDown() override
    {
        // The bridge goes first, while the scripted extensions are still in place; the base
        // TearDown then switches the device back to the desktop ones.
        ApplicationRaterBridge::reset();
        DebugUtils::reset();
        BridgeTest::TearDown();
    }
    ScriptedRater& rater() { return *device.rater; }
};

struct AnalyticsTest : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        Analytics::reset();
    }
    void TearDown() override
    {
        Analytics::reset();
        BridgeTest::TearDown();
    }
};

} // namespace

TEST_F(RaterTest, WithAStoreIdTheLaunchCountsAtOnceWithTheConditions)
{
    ApplicationRaterBridge::init(QStringLiteral("1459873210"));
    ASSERT_TRUE(ApplicationRaterBridge::initialized());
    // Nobody passes the Android id in: it is the id element of the descriptor the base fixture
    // supplies. Only the iOS id is the argument of init.
    EXPECT_EQ(rater().androidId, QStringLiteral("app.quillory"));
    EXPECT_EQ(rater().iosId, QStringLiteral("1459873210"));
    EXPECT_EQ(rater().storeIdLookups, 0);
    EXPECT_EQ(rater().launches, 1);
    ASSERT_TRUE(rater().conditions.has_value());
    EXPECT_FALSE(rater().conditions->autoPrompt);
    EXPECT_EQ(rater().conditions->launchesUntilPrompt, 7);
    EXPECT_EQ(rater().conditions->daysUntilPrompt, 7);
    EXPECT_EQ(rater().conditions->significantEventsUntilPrompt, -1);
    EXPECT_EQ(rater().conditions->daysBeforeReminding, 7);
}

TEST_F(RaterTest, WithoutAStoreIdTheLaunchCountsOnceTheExtensionHasFoundIt)
{
    ApplicationRaterBridge::init(); // no configuration: no iOS store id
    ASSERT_TRUE(ApplicationRaterBridge::initialized());
    EXPECT_EQ(rater().storeIdLookups, 1);
    // Without a store id, both the launch and the conditions wait for the lookup to answer,
    // although the bridge itself already counts as initialized.
    EXPECT_EQ(rater().launches, 0);
    EXPECT_FALSE(rater().conditions.has_value());
    rater().storeIdFound.emit(QStringLiteral("1459873210"));
    // The repeated answer must not count a second launch, so the total below stays at 1.
    rater().storeIdFound.emit(QStringLiteral("1459873210"));
    EXPECT_EQ(rater().launches, 1);
    EXPECT_TRUE(rater().conditions.has_value());
}

TEST_F(RaterTest, APromptIsAskedForOnlyWhenTheConditionsAreMet)
{
    ApplicationRaterBridge::init(QStringLiteral("1459873210"));
    const auto bridge = ApplicationRaterBridge::instance();
    struct Case
    {
        QString os;
        bool met, reviewAvailable, reviewAnswer;
        bool expected;
        int reviews, dialogs;
    };
    // A review needs iOS and an available review; otherwise the rating dialog opens. In the second
    // row the review is asked for and answers false: the result is false and no dialog follows, so
    // a failed review does not fall back. The last row has a review available, yet Android still
    // gets the dialog.
    const Case cases[] = {
        {DeviceOperatingSystem::IOS, false, true, true, false, 0, 0},
        {DeviceOperatingSystem::IOS, true, true, false, false, 1, 0},
        {DeviceOperatingSystem::IOS, true, true, true, true, 1, 0},
        {DeviceOperatingSystem::IOS, true, false, true, true, 0, 1},
        {DeviceOperatingSystem::ANDROID, true, true, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        onSystem(c.os);
        rater().met = c.met;
        rater().reviewAvailable = c.reviewAvailable;
        rater().reviewAnswer = c.reviewAnswer;
        // One bridge and one recorder serve all rows, so the counts start again from zero for
        // each.
        rater().reviews = rater().ratingDialogs = 0;
        EXPECT_EQ(bridge->promptUser(), c.expected) << qPrintable(c.os) << c.met << c.reviewAvailable;
        EXPECT_EQ(rater().reviews, c.reviews);
        EXPECT_EQ(rater().ratingDialogs, c.dialogs);
    }
    // The log gathers over the whole loop; this entry stems from the first row, the only one with
    // met set to false.
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("conditions met: false")));

    // The last row left met true, so it is cleared here to show that forcing alone turns the
    // answer.
    rater().met = false;
    EXPECT_FALSE(bridge->conditions_met());
    bridge->forceConditionsMet();
    EXPECT_TRUE(bridge->conditions_met());
}

TEST_F(RaterTest, WithoutTheExtensionTheBridgeIsAbsent)
{
    // The descriptor still declares the rater, so the missing support alone keeps the bridge away.
    rater().supported = false;
    ApplicationRaterBridge::init(QStringLiteral("1459873210"));
    EXPECT_FALSE(ApplicationRaterBridge::initialized());
    EXPECT_EQ(rater().launches, 0);
}

TEST_F(AnalyticsTest, ScreenViewsGoThroughTheExtensionUnderTheirNamesAndTheTrackerKnowsTheVersion)
{
    Analytics::init(QStringLiteral("QL-51873-1"));
    ASSERT_TRUE(Analytics::initialized());
    EXPECT_EQ(Analytics::tracking_id(), QStringLiteral("QL-51873-1"));
    // The recorder joins tracker id, field and value. The version 2.3.0 is read from the
    // descriptor's versionNumber, and it is sent during init, before any screen or event.
    EXPECT_EQ(device.analytics->fields, QStringList{QStringLiteral("QL-51873-1 &av=2.3.0")});

    EXPECT_TRUE(Analytics::trackScreen(QStringLiteral("ProjectListScreen")));
    EXPECT_FALSE(Analytics::trackScreen(QString()));
    // Null and empty strings are distinct in Qt, so both are tried. The list below shows that
    // neither reached the extension.
    EXPECT_FALSE(Analytics::trackScreen(QStringLiteral("")));
    EXPECT_EQ(device.analytics->screens, QStringList{QStringLiteral("ProjectListScreen")});

    EXPECT_TRUE(Analytics::trackEvent(QStringLiteral("share"), QStringLiteral("facebook"), 3));
    EXPECT_TRUE(Analytics::trackEvent(QStringLiteral("share"), QStringLiteral("instagram")));
    EXPECT_FALSE(Analytics::trackEvent(QString(), QStringLiteral("facebook")));
    EXPECT_FALSE(Analytics::trackEvent(QStringLiteral("share"), QString()));
    // An event sent without a value arrives with 0, and the two refused ones leave no entry.
    EXPECT_EQ(device.analytics->events,
        (QStringList{QStringLiteral("share/facebook/3"), QStringLiteral("share/instagram/0")}));
    EXPECT_TRUE(Analytics::setUserID(QStringLiteral("member-77")));
    EXPECT_EQ(device.analytics->fields.back(), QStringLiteral("QL-51873-1 &uid=member-77"));
}

TEST_F(AnalyticsTest, WithoutAnIdTheExtensionOrSupportNothingIsSent)
{
    // Each entry takes away one thing: the id, the declaration in the descriptor, the support on
    // the device. The descriptor provider reads the member when called, so assigning it before
    // init is enough. The third entry declares all extensions again, so that only the support is
    // missing.
    const std::function<void()> setUps[] = {
        [] { Analytics::init(QString()); },
        [this] {
            descriptor = descriptorDeclaring({ExtensionId::Dialogs});
            Analytics::init(QStringLiteral("QL-51873-1"));
        },
        [this] {
            descriptor = descriptorDeclaring(kAllExtensions);
            device.analytics->supported = false;
            Analytics::init(QStringLiteral("QL-51873-1"));
        },
    };
    for (const auto& setUp : setUps) {
        setUp();
        EXPECT_FALSE(Analytics::initialized());
        EXPECT_FALSE(Analytics::trackScreen(QStringLiteral("ProjectListScreen")));
        EXPECT_FALSE(Analytics::trackEvent(QStringLiteral("share"), QStringLiteral("facebook")));
        EXPECT_FALSE(Analytics::setUserID(QStringLiteral("member-77")));
    }
    // Checked once after all three cases, since the recorder is never cleared between them. Empty
    // fields also mean that no version was sent.
    EXPECT_TRUE(device.analytics->screens.isEmpty());
    EXPECT_TRUE(device.analytics->events.isEmpty());
    EXPECT_TRUE(device.analytics->fields.isEmpty());
}
