#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <atomic>
#include <utility>

#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelConfig.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/settings/ColorPreset.h"
#include "platform/net/LoopbackServer.h"

using namespace platform;
using namespace framework_test;

namespace {

QDomDocument xml(const QString& text)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document;
}

struct Config : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void TearDown() override
    {
        OrvelConfig::setAnalyticsStart({});
        DeviceOperatingSystem::setManufacturer("Desktop");
        ColorPreset::reset();
    }

    ManualClock clock;
    Ref<Owner> owner = make<Owner>();
    TraceCapture traced;
    Ref<OrvelConfigPayload> payload;
    int callbacks = 0;
    QStringList linesAtCallback;

    OrvelConfig::Done done()
    {
        return guarded(owner, [this](const Ref<OrvelConfigPayload>& p) {
            payload = p;
            ++callbacks;
            linesAtCallback = traced.lines();
        });
    }
    void run(const QString& document,
        std::optional<QJsonObject> manifest = QJsonObject{{"screens", QJsonObject{}}})
    {
        make<OrvelConfig>()->loadConfig(done(), nullptr, xml(document), std::move(manifest));
    }
};

} // namespace

TEST(OrvelValueTyping, TextsBecomeBooleansNumbersOrStayText)
{
    struct Row
    {
        const char* text;
        QJsonValue value;
    };
    const Row table[] = {
        {"true", true},
        {"false", false},
        {"True", "True"},
        {"0x1F", 31},
        {"007", 7},
        {"-2.5e3", -2500},
        {"1,5", "1,5"},
        {"12 apples", "12 apples"},
        {"0012345678901234567", 12345678901234567.0},
        {"", QJsonValue(QJsonValue::Null)},
    };
    for (const auto& row : table)
        EXPECT_EQ(OrvelValue::typed(QString::fromUtf8(row.text)), row.value) << row.text;
    EXPECT_TRUE(std::isinf(OrvelValue::typed("Infinity").toDouble()));
}

TEST_F(Config, BuiltInFilesGiveTheApplicationValuesAndAssets)
{
    QString analyticsId = "never started";
    OrvelConfig::setAnalyticsStart(guarded(owner, [&](const QString& id) { analyticsId = id; }));
    // Neither document given: both come from the app package.
    make<OrvelConfig>()->loadConfig(done(), nullptr);
    ASSERT_TRUE(runUntil([&] { return callbacks > 0; }));
    settleEvents();
    EXPECT_EQ(callbacks, 1);

    const auto& app = payload->application();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->base_width, 1242);
    EXPECT_EQ(app->base_height, 2208);
    EXPECT_FALSE(app->debug_mode);
    EXPECT_TRUE(app->multitouch);
    EXPECT_TRUE(app->api_enabled) << "any letter case";
    EXPECT_EQ(app->os, DeviceOperatingSystem::UNKNOWN);
    ASSERT_TRUE(app->manifest());
    EXPECT_TRUE(app->manifest()->contains("screens"));
    EXPECT_TRUE(payload->getAsset(OrvelConfigPayload::INTERNAL_MANIFEST).isNull()) << "handed over";

    EXPECT_EQ(payload->getValue("environment"), QJsonValue("production"));
    EXPECT_EQ(payload->getValue("ios_store_id").toDouble(), 12345678901234567.0);
    EXPECT_TRUE(payload->getValue("language").isNull());
    EXPECT_EQ(payload->getAsset("countries").xml()->documentElement().tagName(), "countries");
    EXPECT_TRUE(payload->getAsset("onboarding").json()->isArray());
    EXPECT_EQ(payload->asset_status(), OrvelAssetStatus::LOAD_COMPLETE);
    EXPECT_TRUE(traced.contains("com.norvane.core.OrvelConfig :: Asset 'countries' loaded"));
    EXPECT_FALSE(traced.contains("%internal_manifest%"));

    // The analytics start waits for the third display frame.
    stepFrames(2);
    EXPECT_EQ(analyticsId, "never started");
    stepFrames(1);
    EXPECT_EQ(analyticsId, "UA-TEST");
}

TEST_F(Config, ValuesAndPresetsAreReadAsTheFileSaysThem)
{
    DeviceOperatingSystem::setManufacturer("Microsoft Windows");
    QString analyticsId = "never started";
    OrvelConfig::setAnalyticsStart(guarded(owner, [&](const QString& id) { analyticsId = id; }));
    run(R"(<data>
             <values><value name="twice"/><value name="twice">second</value>
                     <value name="padded">  spaced  </value></values>
             <application><base_width>1242.9</base_width><base_height>tall</base_height>
                          <debug_mode>AUTO</debug_mode></application>
           </data>)");
    ASSERT_EQ(callbacks, 1) << "nothing to load: complete inside loadConfig";
    EXPECT_TRUE(payload->getValue("twice").isNull()) << "the first of the name, even when empty";
    EXPECT_EQ(payload->getValue("padded"), QJsonValue("spaced"));
    const auto& app = payload->application();
    EXPECT_EQ(app->base_width, 1242);
    EXPECT_EQ(app->base_height, 0);
    EXPECT_EQ(app->os, DeviceOperatingSystem::WINDOWS);
    EXPECT_TRUE(app->debug_mode) << "auto is on for a desktop system";
    EXPECT_TRUE(app->manifest());
    stepFrames(3);
    EXPECT_EQ(analyticsId, "") << "queued even without an id";

    DeviceOperatingSystem::setManufacturer("Android Linux");
    run("<data><application><debug_mode>auto</debug_mode></application></data>");
    EXPECT_FALSE(payload->application()->debug_mode);
    run("<data><application><debug_mode>True</debug_mode></application></data>");
    EXPECT_TRUE(payload->application()->debug_mode);
}

TEST(DeviceOperatingSystemDetection, ManufacturerTextsNameTheSystem)
{
    const std::pair<const char*, QString> table[] = {
        {"Google LINUX", DeviceOperatingSystem::ANDROID},
        {"Apple iPhone OS", DeviceOperatingSystem::IOS},
        {"Adobe Windows", DeviceOperatingSystem::WINDOWS},
        {"Adobe Macintosh", DeviceOperatingSystem::MACINTOSH},
        {"Desktop", DeviceOperatingSystem::UNKNOWN},
    };
    for (const auto& [text, system] : table)
        EXPECT_EQ(DeviceOperatingSystem::fromManufacturer(text), system) << text;
}

TEST_F(Config, FailedAssetsAreReportedAndTheStepStillCompletesOnce)
{
    run(R"(<data><assets>
             <asset name="empty">lib/txt/empty.txt</asset>
             <asset name="no">lib/json/false.json</asset>
             <asset name="missing">lib/xml/nothing.xml</asset>
             <asset name="shouting">lib/xml/countries.XML</asset>
             <asset name="rows">lib/csv/crlf.csv</asset>
           </assets></data>)");
    ASSERT_TRUE(runUntil([&] { return callbacks > 0; }));
    settleEvents();
    EXPECT_EQ(callbacks, 1);
    for (const char* name : {"empty", "no", "missing", "shouting"}) {
        EXPECT_TRUE(payload->getAsset(name).isNull()) << name;
        EXPECT_EQ(payload->findAsset(name)->status(), OrvelAssetStatus::LOAD_FAILED) << name;
        EXPECT_TRUE(traced.contains(
            QString("com.norvane.core.OrvelConfig :: ERROR: Asset '%1' failed to load").arg(name)));
    }
    EXPECT_EQ(payload->getAsset("rows").rows(), (AssetContent::Rows{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(traced.lines().count("com.norvane.core.OrvelConfig :: One or more assets failed to load. "
                                   "Application may not run as intended."),
        1);
    EXPECT_EQ(payload->asset_status(), OrvelAssetStatus::LOAD_FAILED);
}

TEST_F(Config, TheCallbackWaitsForAnAssetStillLoadingThenRunsBeforeItsLine)
{
    std::atomic<bool> release{false};
    testing_support::LoopbackServer server;
    server.routes().Get("/slow.txt", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 2000 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("late", "text/plain");
    });
    server.start();

    run(QString(R"(<data><assets><asset name="missing">lib/txt/nothing.txt</asset>
                                  <asset name="slow">%1</asset></assets></data>)")
            .arg(server.url("/slow.txt")));
    settleEvents();
    EXPECT_EQ(payload, nullptr);
    EXPECT_EQ(callbacks, 0) << "one failed, the other still loads";
    clock.advance(30000);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(linesAtCallback.contains("com.norvane.core.OrvelConfig :: One or more assets failed to load. "
                                         "Application may not run as intended."));
    EXPECT_FALSE(
        linesAtCallback.contains("com.norvane.core.OrvelConfig :: ERROR: Asset 'slow' failed to load"))
        << "the last asset's own line follows the callback";
    EXPECT_TRUE(traced.contains("com.norvane.core.OrvelConfig :: ERROR: Asset 'slow' failed to load"));
    release = true;
}

TEST_F(Config, WithoutAManifestTheStepWaitsForThePackagedOne)
{
    run("<data/>", std::nullopt);
    EXPECT_EQ(callbacks, 0);
    ASSERT_TRUE(runUntil([&] { return callbacks > 0; }));
    ASSERT_TRUE(payload->application()->manifest());
    EXPECT_TRUE(payload->application()->manifest()->contains("colors"));
    EXPECT_FALSE(traced.contains("Manifest has been declared"));

    run("<data/>");
    EXPECT_TRUE(
        traced.contains("com.norvane.core.OrvelConfig :: Manifest has been declared - no need to load"));
}

TEST_F(Config, TheHandedOverManifestSetsTheColourPresetsBeforeTheCallback)
{
    quint32 scrollbarAtCallback = 0;
    make<OrvelConfig>()->loadConfig(guarded(owner,
                                        [&](const Ref<OrvelConfigPayload>&) {
                                            scrollbarAtCallback = ColorPreset::SCROLLBAR_COLOR;
                                            ++callbacks;
                                        }),
        nullptr, xml("<data/>"),
        QJsonObject{{"color",
            QJsonObject{{"ui_scrollbar", 0x123456}, {"palette", QJsonObject{{"brand", 0xFF8800}}},
                {"ui_overlay_background", QJsonObject{{"color", 0x222222}}}}}});
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(scrollbarAtCallback, 0x123456u);
    EXPECT_EQ(ColorPreset::OVERLAY_COLOR, 0x222222u);
    EXPECT_EQ(ColorPreset::OVERLAY_ALPHA, 0.75) << "a key the manifest leaves out keeps its default";
    EXPECT_EQ(ColorPreset::getColor("Brand"), 0xFF8800u);
}

TEST_F(Config, TheApplicationAndItsManifestAreSetOnce)
{
    run("<data/>");
    const Ref<OrvelApplication> first = payload->application();
    payload->setApplication(make<OrvelApplication>(OrvelPresets{}));
    EXPECT_EQ(payload->application(), first);
    EXPECT_TRUE(
        traced.contains("com.norvane.data.OrvelConfigPayload :: OrvelApplication object can not be set more "
                        "than once during a session"));
    first->setManifest(QJsonObject{{"other", 1}});
    EXPECT_FALSE(first->manifest()->contains("other"));
    EXPECT_TRUE(
        traced.contains("com.norvane.core.OrvelApplication :: Error setting manifest as it has already been "
                        "declared by a project EMBED action"));
}

TEST(OrvelAssetStatusAggregate, AllAssetsTogether)
{
    using S = OrvelAssetStatus;
    const std::pair<QStringList, QString> table[] = {
        {{}, S::NONE},
        {{S::LOADING, S::LOAD_FAILED}, S::LOADING},
        {{S::LOAD_COMPLETE, S::LOAD_FAILED}, S::LOAD_FAILED},
        {{S::LOAD_COMPLETE, S::NONE}, S::LOADING},
        {{S::LOAD_COMPLETE, S::LOAD_COMPLETE}, S::LOAD_COMPLETE},
        {{S::NONE, S::NONE}, S::NONE},
    };
    for (const auto& [statuses, aggregate] : table) {
        auto payload = make<OrvelConfigPayload>();
        for (const auto& status : statuses) {
            auto asset = make<OrvelAsset>("a", "a.txt");
            asset->setStatus(status);
            payload->setAsset(asset);
        }
        EXPECT_EQ(payload->asset_status(), aggregate) << statuses.join(",").toStdString();
    }
}
