#include <gtest/gtest.h>

#include "framework/textures/TexturePack.h"

#include "support/QtPrinters.h"

#include "framework/FrameworkTestSupport.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelConfig.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/RendererRoot.h"
#include "platform/native/Device.h"
#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"

using namespace platform;
using namespace framework_test;

namespace {

const QString kConfiguration = QStringLiteral(R"(<data>
    <values><value name="environment">staging</value></values>
    <application><base_width>1242</base_width><base_height>2208</base_height>
                 <analytics_id>QL-TEST</analytics_id><multitouch>true</multitouch></application>
  </data>)");

QDomDocument xml(const QString& text)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document;
}

QJsonObject manifestWithGutter(double gutter)
{
    return QJsonObject{{"globals",
        QJsonObject{{"scaling", QJsonObject{}}, {"layout", QJsonObject{{"gutter_left", gutter}}}}}};
}

struct StartUp : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void TearDown() override
    {
        if (Orvel::core)
            Orvel::core->stopProcessEngine();
        Orvel::core.reset();
        OrvelConfig::setAnalyticsStart({});
        DeviceOperatingSystem::setManufacturer("Desktop");
        Engine::instance().showStatistics(false);
    }

    ManualClock clock;
    TraceCapture traced;
    Ref<Owner> owner = make<Owner>();
    Ref<NativeStage> stage = fullStage(1242, 2208);
    int readyCalls = 0;
    std::function<void()> onReady = [] {};

    static Ref<NativeStage> fullStage(double width, double height)
    {
        auto stage = make<NativeStage>();
        stage->stageWidth = stage->fullScreenWidth = width;
        stage->stageHeight = stage->fullScreenHeight = height;
        return stage;
    }

    Ref<Orvel> start(const QString& configuration = kConfiguration)
    {
        return make<Orvel>(stage,
            guarded(owner,
                [this] {
                    ++readyCalls;
                    onReady();
                }),
            xml(configuration), manifestWithGutter(50));
    }
    void stepClock(int frames = 1) { Clock::instance().stepFrames(frames); }
    Ref<Container> root() const { return Engine::instance().root(); }
};

} // namespace

TEST_F(StartUp, TheAppHearsOfTheFrameworkOnlyOnceGlobalsPerFrameEngineAndControllerExist)
{
    bool globalsBuilt = false, perFrameEngineRuns = false, membersKept = false;
    onReady = [&] {
        const auto app = Orvel::core->application();
        globalsBuilt = app->globals && app->globals == OrvelGlobals::instance && app->globals->layout
            && app->globals->layout->gutter_left == 50;
        perFrameEngineRuns = root()->hasEventListener(DisplayObject::kEnterFrame);
        membersKept = app->controller->user_controller() != nullptr
            && app->controller->component_manager() != nullptr && app->screen_manager()
            && app->screen_manager() == app->controller->screen_manager();
    };
    const auto orvel = start();

    ASSERT_TRUE(orvel->application()) << "a full-screen stage configures inside the constructor";
    EXPECT_EQ(Orvel::core, orvel);
    EXPECT_EQ(orvel->getValue("environment"), QJsonValue("staging"));
    EXPECT_EQ(orvel->application()->renderer, &Engine::instance());
    EXPECT_FALSE(orvel->application()->globals) << "the engine's root is waited for on a frame";
    EXPECT_FALSE(orvel->application()->screen_manager()) << "the controller is not initialised yet";
    EXPECT_EQ(readyCalls, 0);

    stepClock();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<RendererRoot>(root())) << "the engine's root is the framework's";
    EXPECT_TRUE(globalsBuilt);
    EXPECT_TRUE(perFrameEngineRuns);
    EXPECT_TRUE(membersKept);
    EXPECT_EQ(IOrvelApplication::current()->baseWidth(), 1242) << "the application answers the utilities";

    stepClock(5);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(StartUp, TheStageIsWaitedForUntilFullScreenOrTheThirdNativeFrame)
{
    struct Row
    {
        int fullOnFrame; // 0: full from the start; -1: never
        int configuredOnFrame;
    };
    for (const Row row : {Row{0, 0}, Row{2, 2}, Row{-1, 3}}) {
        SCOPED_TRACE(row.fullOnFrame);
        stage = fullStage(1242, 2208);
        if (row.fullOnFrame != 0)
            stage->stageHeight = 2000;
        const auto orvel = start();
        int frame = 0;
        while (!orvel->application() && frame < 5) {
            if (++frame == row.fullOnFrame)
                stage->stageHeight = stage->fullScreenHeight;
            stepClock();
        }
        EXPECT_EQ(frame, row.configuredOnFrame);
        EXPECT_EQ(stage->align, NativeStage::ALIGN_TOP_LEFT);
        EXPECT_EQ(stage->scaleMode, NativeStage::NO_SCALE);
        stepClock(3);
        EXPECT_FALSE(stage->hasEventListener(NativeStage::ENTER_FRAME)) << "the wait has let go";
        Orvel::core.reset();
    }
    EXPECT_EQ(traced.lines().filter(QRegularExpression("^[0-9]$")), (QStringList{"1", "2", "1", "2", "3"}));
}

TEST_F(StartUp, ASecondInstanceIsWarnedOfAndTakesOver)
{
    const auto first = start();
    const auto second = start();
    EXPECT_EQ(Orvel::core, second);
    EXPECT_TRUE(traced.contains(
        "com.norvane.core.Orvel :: WARNING - An instance of Orvel has already been declared."));
}

TEST_F(StartUp, AnalyticsStartsOnTheThirdDisplayFrameAfterTheReadyCallback)
{
    qint64 readyFrame = -1, analyticsFrame = -1;
    QString analyticsId;
    onReady = [&] { readyFrame = Clock::instance().frame(); };
    OrvelConfig::setAnalyticsStart(guarded(owner, [&](const QString& id) {
        analyticsFrame = Clock::instance().frame();
        analyticsId = id;
    }));
    start();
    stepClock(8);

    ASSERT_GE(readyFrame, 0);
    EXPECT_EQ(analyticsFrame - readyFrame, 3);
    EXPECT_EQ(analyticsId, "QL-TEST");
}

TEST_F(StartUp, ThePerFrameEngineSubscribesOnceAndStopsTheCue)
{
    start();
    stepClock();
    ASSERT_EQ(readyCalls, 1);
    Orvel::core->startProcessEngine();

    bool called = false;
    BTween::callOnNextFrame(guarded(owner, [&] { called = true; }));
    stepClock(2);
    EXPECT_FALSE(called) << "a second subscription would walk the cue twice a frame";
    stepClock();
    EXPECT_TRUE(called);

    auto card = make<Container>();
    auto tween = BTween::create(card, 10);
    tween->moveTo(100, 0);
    tween->start();
    Orvel::core->stopProcessEngine();
    stepClock(5);
    EXPECT_EQ(card->x(), 0) << "no tween advances while the per-frame engine is stopped";
    Orvel::core->startProcessEngine();
    stepClock(20);
    EXPECT_EQ(card->x(), 100);
}

TEST_F(StartUp, TheEngineIsSetUpAsTheSystemAndPresetsSay)
{
    struct Row
    {
        const char* os;
        const char* multitouch;
        const char* debug;
        bool realFingers, simulatedFingers, statistics;
    };
    const Row table[] = {
        {"windows", "true", "auto", false, true, true},
        {"ios", "true", "false", true, false, false},
        {"android", "false", "True", false, false, true},
        {"", "true", "auto", false, true, false},
    };
    stage = fullStage(750, 1334);
    for (const auto& row : table) {
        SCOPED_TRACE(row.os);
        Device::instance().setSystem(row.os);
        DeviceOperatingSystem::setManufacturer(Device::instance().manufacturer());
        TexturePack::context_controls_disposal = false;
        const auto orvel = start(QString(R"(<data><application><base_width>1242</base_width>
            <base_height>2208</base_height><multitouch>%1</multitouch><debug_mode>%2</debug_mode>
            </application></data>)")
                                     .arg(row.multitouch, row.debug));
        const Engine& engine = Engine::instance();
        EXPECT_EQ(engine.multitouch, row.realFingers);
        EXPECT_EQ(engine.simulateMultitouch, row.simulatedFingers);
        EXPECT_EQ(engine.statisticsShown(), row.statistics);
        EXPECT_DOUBLE_EQ(orvel->application()->scale_width(), 750.0 / 1242);
        EXPECT_DOUBLE_EQ(orvel->application()->scale_height(), 1334.0 / 2208);
        EXPECT_TRUE(TexturePack::context_controls_disposal) << "sheets are kept for a lost context";
        Orvel::core.reset();
    }
    Device::instance().setSystem({});
}

TEST(DeviceSystems, EachSystemTheProgramCanPretendIsDetectedFromItsManufacturerText)
{
    const std::pair<const char*, QString> table[] = {
        {"ios", DeviceOperatingSystem::IOS},
        {"android", DeviceOperatingSystem::ANDROID},
        {"windows", DeviceOperatingSystem::WINDOWS},
        {"macintosh", DeviceOperatingSystem::MACINTOSH},
        {"", DeviceOperatingSystem::UNKNOWN},
    };
    for (const auto& [os, system] : table) {
        Device::instance().setSystem(os);
        EXPECT_EQ(DeviceOperatingSystem::fromManufacturer(Device::instance().manufacturer()), system) << os;
    }
    Device::instance().setSystem({});
}
