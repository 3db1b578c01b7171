/*
 * Loads the packaged configuration for real and checks what it holds: the assets, the typed values
 * and the global texts. Before each test the fixture runs the configuration step, waits for its
 * callback, keeps the payload and hands it to Language, which is used through static calls and is
 * cleared again afterwards. The checks fix the shipped content itself, so an edit to the packaged
 * files can need an edit here.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelConfig.h"
#include "framework/settings/Language.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace framework_test;

namespace {

// The configuration step over the packaged "lib/orvel.xml" and the files it names.
struct BuiltIn : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override
    {
        Storage::setAppRoot(dir.filePath("storage"));
        make<OrvelConfig>()->loadConfig(guarded(owner,
                                            [this](const Ref<OrvelConfigPayload>& p) {
                                                payload = p;
                                                ++callbacks;
                                            }),
            nullptr, std::nullopt, QJsonObject{{"screens", QJsonObject{}}});
        // If no callback comes, SetUp ends here and googletest skips the test body, which would
        // otherwise use a null payload. TearDown still runs.
        ASSERT_TRUE(runUntil([&] { return callbacks > 0; }));
        // Gives an unwanted second callback time to arrive; the first test checks the count.
        settleEvents();
        // Language is shared by the whole program, so what an earlier test left there has to go
        // before the new payload is set.
        Language::reset();
        Language::setConfiguration(payload);
    }
    void TearDown() override
    {
        Language::reset();
        Language::setConfiguration(nullptr);
    }

    ManualClock clock;
    QTemporaryDir dir;
    TraceCapture traced;
    Ref<Owner> owner = make<Owner>();
    Ref<OrvelConfigPayload> payload;
    int callbacks = 0;
};

} // namespace

TEST_F(BuiltIn, TheConfigurationLoadsEveryAssetAndTypesItsValues)
{
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(payload->asset_status(), OrvelAssetStatus::LOAD_COMPLETE);
    EXPECT_FALSE(traced.contains("failed to load"));
    EXPECT_GT(
        payload->getAsset("countries").xml()->documentElement().elementsByTagName("country").size(), 100);
    EXPECT_TRUE(payload->getAsset("language_file").xml());
    EXPECT_TRUE(payload->getAsset("onboarding").json());
    EXPECT_TRUE(payload->getAsset("moments").json());

    const auto& app = payload->application();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->base_width, 1242);
    EXPECT_EQ(app->base_height, 2208);
    EXPECT_FALSE(app->debug_mode);
    EXPECT_TRUE(app->multitouch);
    EXPECT_TRUE(app->api_enabled);
    EXPECT_FALSE(app->analytics_id.isEmpty());

    // The environment names the gateway the remote services use.
    const QJsonValue environment = payload->getValue("environment");
    EXPECT_EQ(environment, QJsonValue("production"));
    for (const QString gateway : {"production_gateway", "staging_gateway"}) {
        const QString address = payload->getValue(gateway).toString();
        EXPECT_TRUE(address.startsWith("https://")) << gateway.toStdString();
        EXPECT_TRUE(QUrl(address).host().endsWith(".example")) << address.toStdString();
    }
    // All-digit identifiers are typed as numbers and print back as their digits.
    for (const char* id : {"ios_store_id", "fb_app_id"}) {
        // A double holds whole numbers exactly up to 2^53, about 9 * 10^15, so identifiers of up
        // to 15 digits keep all their digits.
        const QJsonValue value = payload->getValue(id);
        ASSERT_TRUE(value.isDouble()) << id;
        EXPECT_EQ(value.toDouble(), std::floor(value.toDouble())) << id;
    }
    const QUrl redirect(payload->getValue("fb_redirect_uri").toString());
    EXPECT_EQ(redirect.scheme(), "https");
    EXPECT_TRUE(redirect.host().endsWith(".example"));
    // An address without a path gives an empty text or a single slash, at most one character.
    EXPECT_GT(redirect.path().size(), 1) << "a full path, not the bare host";
    EXPECT_TRUE(payload->getValue("language").isNull()) << "the built-in file declares none";
}

TEST_F(BuiltIn, TheGlobalTextsAreThereAndTheFirstOfATwiceGivenIdCounts)
{
    for (const char* id : {"ok", "cancel", "yes", "no", "error", "next", "back", "select", "confirm", "save",
             "try_again", "unknown_error", "please_wait", "next_page", "last_page", "loading", "pull_refresh",
             "release_refresh", "success", "completed", "close"})
        EXPECT_FALSE(Language::getField("global", id).isEmpty()) << id;
    // Category and id are matched without regard to case.
    EXPECT_EQ(Language::getField("GLOBAL", "OK"), "OK");
    EXPECT_EQ(Language::getField("global", "cancel"), "Cancel");
    EXPECT_EQ(Language::getField("global", "error"), "Error encountered");
    EXPECT_EQ(Language::getField("global", "pull_refresh"), "Pull to refresh");
    EXPECT_EQ(Language::getField("global", "close"), "CLOSE");
    EXPECT_EQ(Language::getField("global", "please_wait"), "Please Wait");

    // Both twice-given ids are there twice, the first counting.
    const QDomDocument document = *payload->getAsset("language_file").xml();
    // The fields are read straight from the first category of the document, because a lookup
    // through Language shows just one of two equal ids.
    const QDomNodeList fields
        = document.documentElement().firstChildElement("category").elementsByTagName("field");
    QStringList ids;
    for (int i = 0; i < fields.size(); ++i)
        ids << fields.at(i).toElement().attribute("id");
    EXPECT_EQ(ids.count("please_wait"), 2);
    EXPECT_EQ(ids.count("save"), 2);
    // The 21 ids listed above plus the second please_wait and the second save make 23, so adding a
    // text to this category changes the number too.
    EXPECT_EQ(ids.size(), 23);
}
