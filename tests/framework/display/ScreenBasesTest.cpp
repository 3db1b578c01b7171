// The screen bases: arrival with background and header, the entry and its events, the
// Back key, the taskbar presets, preset lookup, component groups, and the controller's
// navigation.
#include "ScreenTestSupport.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/extension/Analytics.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/scene/Quad.h"

using namespace screens_test;
using ::testing::ElementsAre;

namespace {

class Bases : public ScreensTest
{
};

// A component of a preset group that keeps what it was made with.
class GroupComponent : public CustomComponent
{
public:
    // The base is constructed before the member, so value_object() is read as early as a derived
    // class can read it, well before construct() runs.
    explicit GroupComponent(const QJsonObject& values)
        : CustomComponent(values)
        , valueObjectWhenMade(value_object())
    { }
    // The quad's height of 80 is what the group test adds to this component's y to find where the
    // next item starts.
    void construct() override
    {
        CustomComponent::construct();
        addChild(make<platform::Quad>(300, 80));
    }
    Ref<ValueObject> valueObjectWhenMade;
};

} // namespace

TEST_F(Bases, ABuiltScreenShowsItsBackgroundAndHeaderBeforeItsOwnBuild)
{
    auto view = show(QStringLiteral("AScreen"));
    EXPECT_FALSE(view->background());
    EXPECT_FALSE(view->header());

    auto built
        = manager().addScreenByName(QStringLiteral("BuiltScreen"), QStringList{QStringLiteral("none")});
    // Stops at the first frame on which the new screen is current. That is earlier than the end of
    // its entry, which the checks below rely on.
    while (manager().getCurrentScreen() != built)
        framework_test::stepFrames(1);
    auto screen = std::static_pointer_cast<BuiltScreen>(built);
    EXPECT_EQ(screen->builds, 1);
    ASSERT_TRUE(screen->background());
    EXPECT_EQ(screen->background()->id(), 1);
    ASSERT_TRUE(screen->header());
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("BuiltScreen"));
    // The screen is current and built, yet its entry is not complete. completes turns 1 only after
    // settle(), so being current does not mean that the entry has ended.
    EXPECT_EQ(screen->completes, 0);
    EXPECT_EQ(settle(), 4) << "with a build callback the entry ends through callOnFrame(2)";
    EXPECT_EQ(screen->completes, 1);

    auto header = std::static_pointer_cast<TestHeader>(screen->header());
    ASSERT_TRUE(header->onBack);
    // Calls the callback the header was given, as its back button would, to show that it is wired
    // to the screen's navigation.
    header->onBack();
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("AScreen")) << "the back button is navBack";
    EXPECT_EQ(manager().header_layer()->numChildren(), 0) << "a screen without header presets shows none";
}

TEST_F(Bases, TheBackKeyGoesToTheOverlayAloneWhileOneIsOpen)
{
    auto view = show(QStringLiteral("AScreen"));
    int presses = 0;
    framework_test::Owner owner;
    view->setOnAndroidBackButton(platform::guarded(&owner, [&] { ++presses; }));

    // The result tells whether the press was handled. True with a raised count means that the
    // screen's callback ran.
    EXPECT_TRUE(platform::AppLifecycle::instance().pressBack());
    EXPECT_EQ(presses, 1);

    ASSERT_TRUE(manager().addCustomUI(QStringLiteral("gallery_ui")));
    EXPECT_TRUE(platform::AppLifecycle::instance().pressBack())
        << "the overlay holds the key, so the app stays";
    EXPECT_EQ(presses, 1);
    // The overlay would go on taking the key, so it has to go before the screen's own handling can
    // be tested again.
    manager().getCurrentUIOverlay()->removeFromParent();

    // An empty callback takes the handler away, and the press is then reported as not handled.
    view->setOnAndroidBackButton({});
    EXPECT_FALSE(platform::AppLifecycle::instance().pressBack());

    app->system = DeviceOperatingSystem::IOS;
    view->setOnAndroidBackButton(platform::guarded(&owner, [&] { ++presses; }));
    // A callback is set, but with the system switched to iOS the view does not treat the press as
    // handled.
    EXPECT_FALSE(view->onAndroidBackButton());
}

TEST_F(Bases, ARemovedScreenNoLongerHearsTheBackKey)
{
    auto view = show(QStringLiteral("AScreen"));
    int presses = 0;
    framework_test::Owner owner;
    view->setOnAndroidBackButton(platform::guarded(&owner, [&] { ++presses; }));
    // The view's listener below pushes into the same list that records the manager's events, so
    // the order of the two can be read from one place.
    auto& events = recordEvents();
    view->addEventListener(UIEvent::SCREEN_REMOVED,
        platform::guarded(&owner, [&] { events.push_back(QStringLiteral("view")); }));
    show(QStringLiteral("BScreen"));
    EXPECT_EQ(events.front(), QStringLiteral("view"))
        << "the view's screenRemoved comes before the manager's";
    // BScreen sets no callback of its own, so an unhandled press shows that the registration went
    // with the removed screen.
    EXPECT_FALSE(platform::AppLifecycle::instance().pressBack());
    EXPECT_EQ(presses, 0);
}

TEST_F(Bases, NavBackIsIgnoredWhileTheScreenMovesOrAnOverlayIsOpen)
{
    show(QStringLiteral("AScreen"));
    auto b = manager().addScreenByName(QStringLiteral("BScreen"), QStringList{QStringLiteral("left")});
    // After 14 frames BScreen is already the current screen but its slide is still running, which
    // is the state in which navBack must do nothing.
    framework_test::stepFrames(14);
    ASSERT_EQ(manager().getCurrentScreen(), b);
    auto controller = std::static_pointer_cast<PlainScreen>(b)->getController();
    controller->navBack();
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("BScreen"));

    manager().addCustomUI(QStringLiteral("gallery_ui"));
    controller->navBack();
    // No frames are stepped here: an accepted navBack would show in navigating() at once.
    EXPECT_FALSE(manager().navigating());
    manager().getCurrentUIOverlay()->removeFromParent();
    // The same call on the same controller now works, so it was the overlay that held it back.
    controller->navBack();
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("AScreen"));

    auto a = std::static_pointer_cast<PlainScreen>(manager().getCurrentScreen());
    // navTo answers straight away, without waiting for frames: true when the request is taken up,
    // false when it is not.
    EXPECT_TRUE(a->getController()->navTo(QStringLiteral("CScreen")));
    EXPECT_FALSE(a->getController()->navTo(QStringLiteral("Nowhere")));
}

namespace {

// A screen whose presets the test writes.
class TaskbarScreen : public OrvelScreen
{
public:
    // The pointer to the private build() can be taken here because this is inside the class; the
    // base gets it as the build callback.
    explicit TaskbarScreen(int id)
        : OrvelScreen(id, &TaskbarScreen::build)
    { }

private:
    // Does nothing, so the band seen in the test comes from the presets alone.
    void build() { }
};

} // namespace

TEST_F(Bases, TheTaskbarPresetColoursRemovesOrLeavesTheBand)
{
    // A band exists only where the container leaves room for a status bar. An iOS system at 163
    // dpi gives that room, and both values are set before the manager is made from the document.
    app->system = DeviceOperatingSystem::IOS;
    app->screen_dpi = 163;
    ScreenViewRegistry::add<TaskbarScreen>(QStringLiteral("test.TaskbarScreen"));
    struct Case
    {
        QJsonValue taskbar;
        std::optional<quint32> color; // nothing: no band
    };
    // Text such as "0xFF0000" is read as a colour, while true, 1 and "1" take the colour of
    // background 1, 0x6950A1. false and 0 remove the band. The number 16711680 equals 0xFF0000 but
    // is not taken as a colour, so the band keeps the 0x00B8DE it had, just as with no preset.
    // Text that is no number, such as "purple", gives 0.
    const std::vector<Case> cases{
        {QStringLiteral("0xFF0000"), 0xFF0000},
        {true, 0x6950A1},
        {1, 0x6950A1},
        {QStringLiteral("1"), 0x6950A1},
        {false, std::nullopt},
        {0, std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {16711680, 0x00B8DE},
        {QJsonValue(), 0x00B8DE},
        {QStringLiteral("purple"), 0},
    };
    QJsonArray views;
    for (int i = 0; i < int(cases.size()); ++i) {
        QJsonObject presets{{QStringLiteral("background"), 1}};
        // A null case stands for a screen without the preset, so the key is left out instead of
        // being written as null.
        if (!cases[std::size_t(i)].taskbar.isNull())
            presets.insert(QStringLiteral("taskbar"), cases[std::size_t(i)].taskbar);
        views.append(
            screenEntry(i, QStringLiteral("S%1").arg(i), presets, QStringLiteral("test.TaskbarScreen")));
    }
    auto document = testManifest();
    document.insert(QStringLiteral("screens"), QJsonObject{{QStringLiteral("views"), views}});
    manager(document);
    for (int i = 0; i < int(cases.size()); ++i) {
        // Each case starts from a band in a colour that no preset asks for. This tells a band left
        // alone from one recoloured or removed, and brings it back after a case that removed it.
        manager().setTaskbarColor(0x00B8DE);
        show(QStringLiteral("S%1").arg(i));
        const auto& band = manager().taskbar_background();
        const auto& expected = cases[std::size_t(i)].color;
        EXPECT_EQ(band != nullptr, expected.has_value()) << i;
        // The check above has already reported a mismatch; this one keeps a missing band or an
        // empty optional from being dereferenced.
        if (band && expected) {
            EXPECT_EQ(band->color(), *expected) << i;
        }
    }
}

TEST_F(Bases, PresetsAreReadByDottedPaths)
{
    auto view = std::static_pointer_cast<PlainScreen>(show(QStringLiteral("AScreen")));
    EXPECT_EQ(view->getPreset(QStringLiteral("title")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(view->getPreset(QStringLiteral("header.label")).isUndefined());
    // "title" holds text, so the path cannot go deeper. The lookup ends in Undefined, just as it
    // does for a key that is not there.
    EXPECT_TRUE(view->getPreset(QStringLiteral("title.more")).isUndefined());
    EXPECT_TRUE(make<PlainScreen>(-1)->getPreset(QStringLiteral("title")).isUndefined());
}

TEST_F(Bases, ComponentGroupsStackTheirItemsAndSkipMissingArt)
{
    auto& art = *platform::ArtLibrary::shared();
    art.addSymbol(QStringLiteral("band_a"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100"><rect width="300" height="100" fill="#6950A1"/></svg>)");
    art.addSymbol(QStringLiteral("band_b"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="60"><rect width="300" height="60" fill="#00B8DE"/></svg>)");
    CustomComponentRegistry::add<GroupComponent>(QStringLiteral("test.GroupComponent"));
    // Two drawn symbols, one name with no art and one registered class. The two symbols differ in
    // height, 100 against 60, so a wrong order would show in the positions.
    const QJsonArray body{QJsonObject{{QStringLiteral("asset"), QStringLiteral("band_a")}},
        QJsonObject{{QStringLiteral("asset"), QStringLiteral("missing_art")}},
        QJsonObject{{QStringLiteral("asset"), QStringLiteral("test.GroupComponent")},
            {QStringLiteral("values"), QJsonObject{{QStringLiteral("tone"), QStringLiteral("warm")}}}},
        QJsonObject{{QStringLiteral("asset"), QStringLiteral("band_b")}}};
    auto document = testManifest();
    document.insert(QStringLiteral("screens"),
        QJsonObject{{QStringLiteral("views"),
            QJsonArray{screenEntry(0, QStringLiteral("Groups"), {{QStringLiteral("body"), body}})}}});
    manager(document);
    const auto shared = make<ValueObject>();
    auto view = std::static_pointer_cast<PlainScreen>(
        show(QStringLiteral("Groups"), {QStringLiteral("none")}, shared));

    SpriteSheetHelper::Sequences sprites;
    view->createSimpleComponents(QStringLiteral("body"), sprites);
    // Only the two symbols that have art are collected; the missing one and the component class
    // add no sprite sequence.
    ASSERT_EQ(sprites.size(), 2u);
    view->optimizeSprites(sprites);

    auto target = view->addChild(make<platform::Container>());
    // The target already has content 200 high, so the group has to start beneath it and not at 0.
    target->addChild(make<platform::Quad>(300, 200));
    EXPECT_TRUE(view->addComponents(QStringLiteral("body"), target));
    // The quad and three items: missing art adds no child and leaves no gap. The first item starts
    // at 200, the second below the first item's height, and the third 80 further down.
    ASSERT_EQ(target->numChildren(), 4);
    EXPECT_EQ(target->childAt(1)->y(), 200);
    EXPECT_NEAR(target->childAt(2)->y(), 200 + target->childAt(1)->height(), 1) << "directly below the first";
    auto component = std::dynamic_pointer_cast<GroupComponent>(target->childAt(2));
    ASSERT_TRUE(component);
    EXPECT_EQ(component->valueObjectWhenMade, shared) << "the screen's own value object, from the start";
    // The group's name is merged into the values from the entry, so "tone" has to survive beside
    // it.
    EXPECT_EQ(component->values().value(QStringLiteral("group_name")).toString(), QStringLiteral("body"));
    EXPECT_EQ(component->values().value(QStringLiteral("tone")).toString(), QStringLiteral("warm"));
    EXPECT_NEAR(target->childAt(3)->y(), component->y() + 80, 1);
    EXPECT_FALSE(make<GroupComponent>(QJsonObject())->value_object()) << "made outside a group";
    ASSERT_TRUE(view->getComponentBounds(QStringLiteral("body")));
    target->removeFromParent();
    // Bounds are given only while the group is on display, so callers must expect none once its
    // target has been taken off.
    EXPECT_FALSE(view->getComponentBounds(QStringLiteral("body")));
    EXPECT_FALSE(view->addComponents(QStringLiteral("footer"), view->addChild(make<platform::Container>())));
}

TEST_F(Bases, TheEntryScreenLooksAsDesigned)
{
    platform::ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_ART_DIR));
    auto document = testManifest();
    document.insert(QStringLiteral("screens"),
        QJsonObject{{QStringLiteral("views"),
            QJsonArray{screenEntry(0, QStringLiteral("Welcome"), {{QStringLiteral("background"), 6}},
                QStringLiteral("test.BuiltScreen"))}}});
    manager(document);
    show(QStringLiteral("Welcome"));
    scene().stepFrames(2);
    const QString path = scene().saveScreenshot(QStringLiteral("entry_background"));
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    // Samples the third pixel row from the top and the third from the bottom, halfway across. Only
    // relations between the colours are compared, so small changes to the art still pass.
    const QColor top = shot.pixelColor(shot.width() / 2, 2);
    const QColor bottom = shot.pixelColor(shot.width() / 2, shot.height() - 3);
    EXPECT_GT(top.blue(), top.green()) << "purple";
    EXPECT_LT(bottom.lightness(), top.lightness()) << "deepening downwards";
}

TEST_F(Bases, EachScreenShownRecordsOneAnalyticsViewUnderItsNameExceptInDebugMode)
{
    auto& device = platform::DeviceExtensions::instance().useScripted();
    // Provides a descriptor that lists the analytics extension, in place before Analytics::init is
    // called.
    NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
        return QStringLiteral("<application><id>app.quillory</id><extensions><extensionID>"
                              "app.quillory.extension.Analytics</extensionID></extensions></application>");
    }));
    Analytics::init(QStringLiteral("QL-51873-1"));
    show(QStringLiteral("AScreen"));
    show(QStringLiteral("BScreen"));
    // From here on screens are still shown but not recorded, so CScreen must be absent from the
    // list below.
    app->debug = true;
    show(QStringLiteral("CScreen"));
    EXPECT_THAT(device.analytics->screens, ElementsAre(QStringLiteral("AScreen"), QStringLiteral("BScreen")));

    // The analytics state, the descriptor provider and the device extensions are shared by the
    // whole process. They are put back so that later tests do not run on the scripted ones.
    Analytics::reset();
    NativeApplicationUtils::setDescriptorProvider(nullptr);
    platform::DeviceExtensions::instance().useDesktop();
}
