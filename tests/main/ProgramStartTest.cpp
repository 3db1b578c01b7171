/*
 * Runs the framework's start-up on a windowless stage and checks what it leaves behind: assets,
 * configuration values, layout globals, colours and texts. A test starts the framework through
 * startFramework(), or builds Orvel directly when it needs an altered configuration, and then
 * calls runUntilReady() before looking at any result. The callback from ready() counts its calls,
 * and the captured trace shows which assets failed. The core, texts and colours are static, so
 * TearDown() resets them between tests.
 */
#include <gtest/gtest.h>

#include "platform/art/ArtLibrary.h"

#include "support/QtPrinters.h"

#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelApplication.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "main/FrameworkStart.h"
#include "platform/native/LaunchOptions.h"
#include "platform/scene/Engine.h"

using namespace platform;
using namespace framework_test;

namespace {

// Asset names that must each have a truthy value once start-up is done.
const QStringList kBuiltInAssets{"countries", "language_file", "onboarding", "moments"};

// The program's own start-up on a stage without a window, from the files built into it.
struct ProgramStart : ::testing::Test
{
    static void SetUpTestSuite()
    {
        ensureApplication();
        registerFramework();
    }
    void TearDown() override
    {
        Orvel::core.reset();
        Language::reset();
        ColorPreset::reset();
    }

    ManualClock clock;
    TraceCapture traced;
    Ref<Owner> owner = make<Owner>();
    LaunchOptions options = LaunchOptions::parse({"quillory"});
    // A count instead of a flag, so that a second callback shows up as 2.
    int readyCalls = 0;

    Ref<NativeStage> stage()
    {
        // The stage is taller than wide. The first test expects these same two numbers as the base
        // size, and portrait as the orientation.
        auto stage = make<NativeStage>();
        stage->stageWidth = stage->fullScreenWidth = 1242;
        stage->stageHeight = stage->fullScreenHeight = 2208;
        return stage;
    }
    platform::Action ready()
    {
        return guarded(owner, [this] { ++readyCalls; });
    }
    // Files answer on later turns of the event loop; the engine's root on a frame.
    bool runUntilReady()
    {
        // One frame is stepped for each check, because neither the event loop nor the frames alone
        // would finish the start-up.
        const bool ok = runUntil([this] {
            Clock::instance().stepFrames(1);
            return readyCalls > 0;
        });
        // Runs a little past the callback, so a repeated call within these frames is still counted
        // before the test looks at readyCalls.
        Clock::instance().stepFrames(5);
        return ok;
    }
    bool failureReported(const QString& asset) const
    {
        // Matches the trace line including the quoted asset name, so a failure of one asset is not
        // taken for that of another.
        return traced.contains("com.norvane.core.OrvelConfig :: ERROR: Asset '" + asset + "' failed to load");
    }
};

} // namespace

TEST_F(ProgramStart, TheFrameworkStartsFromTheBuiltInFilesAndCallsBackOnce)
{
    const auto orvel = startFramework(stage(), options, ready());
    ASSERT_TRUE(runUntilReady());
    EXPECT_EQ(readyCalls, 1);

    for (const auto& name : kBuiltInAssets)
        EXPECT_TRUE(orvel->getAsset(name).truthy()) << name.toStdString();
    // Leaves out the asset name, so a failure of any asset is caught, not only of those listed
    // above.
    EXPECT_FALSE(traced.contains("failed to load"));
    EXPECT_EQ(orvel->getValue("environment"), QJsonValue("production"));

    const auto app = orvel->application();
    EXPECT_EQ(app->base_width, 1242);
    EXPECT_EQ(app->base_height, 2208);
    EXPECT_FALSE(app->debug_mode);
    EXPECT_EQ(app->orientation(), "portrait");
    EXPECT_FALSE(app->app_version().isEmpty());
    ASSERT_TRUE(
        app->globals && app->globals->scale && app->globals->layout && app->globals->screen_transition);
    EXPECT_EQ(app->globals->layout->gutter_left, 50);
    EXPECT_EQ(app->globals->layout->gutter_right, 50);
    EXPECT_GE(app->globals->screen_transition->transition_frames, 2);
    EXPECT_EQ(app->globals->screen_transition->transition_forward, QStringList{"left"});
    EXPECT_EQ(ColorPreset::getColor("brand"), 0x6950A1u);
    EXPECT_DOUBLE_EQ(ColorPreset::OVERLAY_ALPHA, 0.7) << "the presets came with the manifest";
    EXPECT_EQ(Language::getField("global", "ok"), "OK") << "the language file reached the texts";
    EXPECT_FALSE(Engine::instance().statisticsShown());
    EXPECT_TRUE(ArtLibrary::shared()->has("mc_inputtextfield")) << "the built-in art is in the library";
}

TEST_F(ProgramStart, TheCommandLineOverridesGatewayAndDebugMode)
{
    options = LaunchOptions::parse({"quillory", "--gateway", "http://127.0.0.1:8470/api", "--debug"});
    const auto orvel = startFramework(stage(), options, ready());
    ASSERT_TRUE(runUntilReady());

    // The gateway's key is built from the environment's name: "production" gives
    // production_gateway. The staging gateway must keep another value, which shows that the option
    // replaces only the gateway in use.
    const QString environment = orvel->getValue("environment").toString();
    EXPECT_EQ(orvel->getValue(environment + "_gateway").toString(), "http://127.0.0.1:8470/api");
    EXPECT_NE(orvel->getValue("staging_gateway"), QJsonValue("http://127.0.0.1:8470/api"));
    EXPECT_TRUE(orvel->application()->debug_mode);
    EXPECT_TRUE(Engine::instance().statisticsShown());
}

TEST_F(ProgramStart, MissingOrDamagedFilesAreReportedAndStartUpGoesOn)
{
    auto configuration = builtInConfiguration(options);
    ASSERT_TRUE(configuration);
    // QDom elements are shared handles, so what is appended to this one becomes part of the
    // configuration passed to Orvel below.
    QDomElement assets = configuration->documentElement().firstChildElement("assets");
    // Adds two entries that must both fail to load, next to the assets already configured.
    for (const auto& [name, path] :
        {std::pair{"damaged", "lib/test/damaged.json"}, {"absent", "lib/xml/absent.xml"}}) {
        QDomElement asset = configuration->createElement("asset");
        asset.setAttribute("name", name);
        asset.appendChild(configuration->createTextNode(path));
        assets.appendChild(asset);
    }
    // Without a manifest of its own the step reads the packaged one.
    const auto orvel = make<Orvel>(stage(), ready(), configuration, std::nullopt);
    // Being ready at all is part of the test: failed assets must not hold back the callback.
    ASSERT_TRUE(runUntilReady());

    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(failureReported("damaged"));
    EXPECT_TRUE(failureReported("absent"));
    // The packaged manifest is loaded under this name and must not be among the failures.
    EXPECT_FALSE(failureReported("%internal_manifest%"));
    EXPECT_TRUE(traced.contains("One or more assets failed to load"));
    // A failed asset reads as null, while one from the same list that loaded keeps its value.
    EXPECT_TRUE(orvel->getAsset("damaged").isNull());
    EXPECT_TRUE(orvel->getAsset("moments").truthy());
    EXPECT_TRUE(orvel->application()->globals->layout) << "the packaged manifest was handed over";
}
