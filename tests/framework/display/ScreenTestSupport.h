// What the screen tests share: a manifest of screens, headers, backgrounds and overlays;
// small screen, model, controller, header and overlay classes that record what reaches
// them; and a scene with a screen manager on its root, the clock under the test's hand.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <gmock/gmock.h>

#include "framework/FrameworkTestSupport.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/display/screen/OrvelBackground.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Quad.h"
#include "support/FakeApplication.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

namespace screens_test {

using platform::make;
using platform::Ref;
using testing_support::scene;

// Lets a test compare both coordinates in one expectation, with QPointF's approximate equality.
inline QPointF at(const platform::DisplayObject& object)
{
    return {object.x(), object.y()};
}

// How many display frames a tween of that length takes from its start to its end.
inline int tweenSteps(int frames)
{
    // The length is measured by running a real tween on a throwaway quad, so expectations follow
    // BTween's own frame counting. This advances the shared frames; call it while no navigation is
    // under way.
    auto target = make<platform::Quad>(1, 1);
    auto tween = BTween::create(target, frames);
    bool done = false;
    // Declared after done and so destroyed before it; the guarded callback below writes to done by
    // reference.
    framework_test::Owner owner;
    tween->animate(QStringLiteral("x"), 1);
    tween->onComplete = platform::guarded(&owner, [&] { done = true; });
    tween->start();
    int steps = 0;
    // The bound keeps a tween that never completes from hanging the test run; the caller then gets
    // 1000 and its frame expectations fail.
    while (!done && steps < 1000) {
        framework_test::stepFrames(1);
        ++steps;
    }
    return steps;
}

// A screen without a build callback: no background, no header, entry by callOnNextFrame.
class PlainScreen : public OrvelScreen
{
public:
    // Passes the id alone, without build callbacks. The using declarations below make the listed
    // OrvelScreen members callable from tests.
    explicit PlainScreen(int id)
        : OrvelScreen(id)
    { }
    using OrvelScreen::addComponents;
    using OrvelScreen::createSimpleComponents;
    using OrvelScreen::getController;
    using OrvelScreen::getModel;
    using OrvelScreen::getPreset;
    using OrvelScreen::optimizeSprites;
};

// A screen that builds itself: background and header from its presets first.
class BuiltScreen : public OrvelScreen
{
public:
    // Hands two private member functions to the base class, which calls them as the screen is
    // built and completed; the counters show how often that happened.
    explicit BuiltScreen(int id)
        : OrvelScreen(id, &BuiltScreen::build, &BuiltScreen::complete)
    { }
    int builds = 0;
    int completes = 0;

private:
    void build() { ++builds; }
    void complete() { ++completes; }
};

// The constructor takes view, entry and value object in the order of OrvelScreenModel, since the
// factory creates the class through ScreenModelRegistry.
class RecordingModel : public OrvelScreenModel
{
public:
    RecordingModel(
        const Ref<OrvelScreen>& view, const std::optional<ScreenEntry>& entry, const Ref<ValueObject>& vo)
        : OrvelScreenModel(view, entry, vo)
    { }
    int populated = 0;
    QString title;

protected:
    // In C++ a virtual call made from the base constructor would not reach this override. A count
    // of 1 therefore shows that populateModel ran once on the finished model.
    void populateModel() override
    {
        // The base class populates first, so the title is read from a model that is already
        // filled.
        OrvelScreenModel::populateModel();
        ++populated;
        title = getPreset(QStringLiteral("title")).toString();
    }
};

// Inherits the base constructors, so the registry can create it like any other controller.
class RecordingController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    int homes = 0;
    // Counts the request without calling the base class, so a test can check for it while the
    // screen stays where it is.
    void navHome() override { ++homes; }
};

// A header that keeps what build() was given.
class TestHeader : public OrvelHeader
{
public:
    explicit TestHeader(const QJsonObject& entry)
        : OrvelHeader(entry)
        , entry(entry)
    { }
    // Keeps argument 0, the label, and argument 2, the back action, so tests can read the one and
    // run the other. The quad gives the header visible content of 100 by 170.
    void build(const BuildArguments& args) override
    {
        label = args.value<QString>(0);
        onBack = args.value<platform::Action>(2);
        addChild(make<platform::Quad>(100, 170, 0x6950A1));
    }
    QJsonObject entry;
    QString label;
    platform::Action onBack;
};

// Builds no display content; it stores the arguments of the latest build() call for the test to
// inspect.
class TestOverlay : public OrvelUIOverlay
{
public:
    explicit TestOverlay(const QJsonObject& entry)
        : OrvelUIOverlay(entry)
    { }
    void build(const BuildArguments& a) override { args = a; }
    BuildArguments args;
};

// The class names must match those in registerTestClasses, because the factory finds the classes
// by these strings. An entry without its own view becomes a PlainScreen.
inline QJsonObject screenEntry(int id, const QString& name, const QJsonObject& presets = {},
    const QString& view = QStringLiteral("test.PlainScreen"))
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name},
        {QStringLiteral("view"), view}, {QStringLiteral("model"), QStringLiteral("test.RecordingModel")},
        {QStringLiteral("controller"), QStringLiteral("test.RecordingController")},
        {QStringLiteral("presets"), presets}};
}

// Inside a QJsonArray initializer the call fixes the braces as one JSON object, so a list of pairs
// cannot be taken for something else.
inline QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    return QJsonObject(members);
}

// Builds the whole document that a manager is made from. Ids repeat on purpose and values come in
// several forms, so the order of entries matters: moving one can change which entry a lookup
// finds.
inline QJsonObject testManifest()
{
    const QJsonObject header{{QStringLiteral("type"), 1}, {QStringLiteral("label"), QStringLiteral("title")},
        {QStringLiteral("showBackButton"), true}, {QStringLiteral("showLogo"), true}};
    // AScreen has to stay ahead of Shadowed, as both have id 0 and the tests expect the title of
    // the first. Ids 1 and 2 are the targets used throughout the history tests.
    const QJsonArray screens{
        screenEntry(0, QStringLiteral("AScreen"), {{QStringLiteral("title"), QStringLiteral("A")}}),
        screenEntry(1, QStringLiteral("BScreen")), screenEntry(2, QStringLiteral("CScreen")),
        screenEntry(3, QStringLiteral("BuiltScreen"),
            {{QStringLiteral("background"), 1}, {QStringLiteral("header"), header}},
            QStringLiteral("test.BuiltScreen")),
        screenEntry(0, QStringLiteral("Shadowed"))};
    // Two entries share id 1, and just the second names a template. Entry 2 gives its template as
    // a number instead of a class name.
    const QJsonArray headers{
        object({{QStringLiteral("id"), 1}, {QStringLiteral("asset"), QStringLiteral("skipped")}}),
        object({{QStringLiteral("id"), 1}, {QStringLiteral("template"), QStringLiteral("test.TestHeader")},
            {QStringLiteral("asset"), QStringLiteral("header_main")}}),
        object({{QStringLiteral("id"), 2}, {QStringLiteral("template"), 2}})};
    // Makes entries that differ in their scaling rule alone. An empty rule inserts no key, so
    // square(5, "") has neither stretch nor crop.
    const auto square = [](int id, const char* rule) {
        QJsonObject entry{
            {QStringLiteral("id"), id}, {QStringLiteral("asset"), QStringLiteral("square1000")}};
        if (*rule)
            entry.insert(QString::fromLatin1(rule), true);
        return entry;
    };
    // The first two entries give a colour in both accepted spellings, as a hexadecimal string and
    // as a number.
    const QJsonArray backgrounds{
        object({{QStringLiteral("id"), 1}, {QStringLiteral("color"), QStringLiteral("0x6950A1")}}),
        object({{QStringLiteral("id"), 2}, {QStringLiteral("color"), 0xFFD200}}), square(3, "stretch"),
        square(4, "crop"), square(5, ""),
        object({{QStringLiteral("id"), 6}, {QStringLiteral("asset"), QStringLiteral("mc_background0")},
            {QStringLiteral("crop"), true}})};
    const QJsonObject overlay{{QStringLiteral("template"), QStringLiteral("test.TestOverlay")}};
    // The sections vary in shape: ui_prompt is an array of entries with ids, the others are single
    // objects, and web_view has a number for its template.
    const QJsonObject overlays{{QStringLiteral("ui_prompt"),
                                   QJsonArray{object({{QStringLiteral("id"), 0},
                                       {QStringLiteral("template"), QStringLiteral("test.TestOverlay")}})}},
        {QStringLiteral("web_view"), object({{QStringLiteral("template"), 1}})},
        {QStringLiteral("ui_longpicker"), overlay}, {QStringLiteral("gallery_ui"), overlay}};
    // Screens sit under "views", while headers and backgrounds sit under "view"; a new section has
    // to follow the key its reader uses.
    return QJsonObject{{QStringLiteral("screens"), object({{QStringLiteral("views"), screens}})},
        {QStringLiteral("header"), object({{QStringLiteral("view"), headers}})},
        {QStringLiteral("background"), object({{QStringLiteral("view"), backgrounds}})},
        {QStringLiteral("overlays"), overlays}};
}

// Runs in SetUp, before a manager can be made, and so adds the same names again for every test in
// the process.
inline void registerTestClasses()
{
    ScreenViewRegistry::add<PlainScreen>(QStringLiteral("test.PlainScreen"));
    ScreenViewRegistry::add<BuiltScreen>(QStringLiteral("test.BuiltScreen"));
    ScreenModelRegistry::add<RecordingModel>(QStringLiteral("test.RecordingModel"));
    ScreenControllerRegistry::add<RecordingController>(QStringLiteral("test.RecordingController"));
    HeaderRegistry::add<TestHeader>(QStringLiteral("test.TestHeader"));
    // Registers TestHeader under a second name as well. No manifest entry spells this name out;
    // header 2 has just the number 2.
    HeaderRegistry::add<TestHeader>(QStringLiteral("com.norvane.display.template.HeaderTemplate2"));
    OverlayRegistry::add<TestOverlay>(QStringLiteral("test.TestOverlay"));
}

// The scene with a fresh manager on its root for each test.
class ScreensTest : public testing_support::SceneTest
{
protected:
    // The base scene comes first. Log and globals are then reset, so a test without
    // withTransitions really runs without globals.
    void SetUp() override
    {
        SceneTest::SetUp();
        registerTestClasses();
        // Traces stay quiet unless the environment variable SCREENS_TRACE has a non-empty value.
        platform::setTraceQuiet(qEnvironmentVariableIsEmpty("SCREENS_TRACE"));
        DebugUtils::reset();
        OrvelGlobals::instance.reset();
        // The viewport gets the size of the test stage, and tests derive their expected offsets
        // from it, such as -width for an exit to the left.
        app->viewport_size = QSizeF(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
    }
    void TearDown() override
    {
        // Tweens are stopped before the manager and its screens are let go, so none goes on moving
        // a view during the teardown.
        BTween::killCue();
        manager_.reset();
        // manager() also publishes the manager and its container here; clearing both keeps the
        // next test from finding the old ones.
        DisplayServices::screen_manager.reset();
        DisplayServices::application_container.reset();
        OrvelGlobals::instance.reset();
        TexturePack::deleteAllTexturePacks();
        platform::AppLifecycle::instance().reset();
        DebugUtils::reset();
        SceneTest::TearDown();
        // Flushed after the scene's own teardown, so that deletions queued by it are carried out
        // before the next test too.
        platform::flushDeferredDeletes();
        platform::setTraceQuiet(false);
    }

    // Made on the first call and kept after that, so a document passed later is ignored. A test
    // with its own manifest must pass it before show(), settle(), historyIds() or recordEvents(),
    // which call this without arguments.
    ScreenManager& manager(QJsonObject document = testManifest())
    {
        if (!manager_) {
            manager_ = make<ScreenManager>(std::move(document));
            DisplayServices::screen_manager = manager_;
            DisplayServices::application_container = manager_->getApplicationContainer();
        }
        return *manager_;
    }

    // Replaces the globals as a whole, until the next call or TearDown. An empty list is not
    // written, so OrvelGlobals keeps its default for that direction.
    void withTransitions(int frames, const QStringList& forward = {}, const QStringList& back = {})
    {
        auto globals = std::make_shared<OrvelGlobals>();
        // The member has to be created before its fields can be set through the arrow.
        globals->screen_transition.emplace();
        globals->screen_transition->transition_frames = frames;
        if (!forward.isEmpty())
            globals->screen_transition->transition_forward = forward;
        if (!back.isEmpty())
            globals->screen_transition->transition_back = back;
        OrvelGlobals::instance = globals;
    }

    // Logic frames until the navigation under way has ended; how many it took.
    int settle(int bound = 200)
    {
        int frames = 0;
        // Returns 0 when nothing is under way. A navigation that never ends stops the loop at the
        // bound, so the test goes on to its expectations instead of hanging.
        while (manager().navigating() && frames < bound) {
            framework_test::stepFrames(1);
            ++frames;
        }
        return frames;
    }

    // Navigates and waits for the end, by default without movement. The result is null when the
    // manager refuses the request, yet settling happens either way.
    Ref<OrvelScreen> show(
        const QString& name, QStringList transitions = {QStringLiteral("none")}, Ref<ValueObject> vo = {})
    {
        auto view = manager().addScreenByName(name, transitions, std::move(vo));
        settle();
        return view;
    }

    // The ids from oldest to newest, so the current screen comes last; empty while there is no
    // history.
    std::vector<int> historyIds()
    {
        std::vector<int> ids;
        if (manager().screen_history())
            for (const auto& entry : *manager().screen_history())
                ids.push_back(entry.id);
        return ids;
    }

    // Records the manager's events in order.
    std::vector<QString>& recordEvents()
    {
        // Calling this again must not double the entries: the loop in
        // TheTweenLengthFollowsTheGlobals does so and still expects each event once. The same
        // &events_ goes along with every registration.
        for (const QString& type : {UIEvent::SCREEN_TRANSITION_STARTED, UIEvent::SCREEN_REMOVED,
                 UIEvent::SCREEN_ADDED, UIEvent::SCREEN_TRANSITION_COMPLETE})
            manager().addEventListener(
                type, platform::guarded(&owner_, [this, type] { events_.push_back(type); }), &events_);
        return events_;
    }

    // Installed while the fixture is constructed, so SetUp can already set its viewport.
    std::shared_ptr<FakeApplication> app = FakeApplication::install();

private:
    framework_test::ManualClock clock_;
    framework_test::Owner owner_;
    // Empty until manager() is first called. TearDown lets it go while events_ and owner_, which
    // the listeners use, still exist.
    Ref<ScreenManager> manager_;
    std::vector<QString> events_;
};

} // namespace screens_test
