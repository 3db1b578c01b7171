// The display side: the container's status-bar offset, the taskbar, the screen area,
// backgrounds, headers, the slide menu and overlays.
#include "ScreenTestSupport.h"
#include "framework/display/menu/OrvelMenu.h"
#include "platform/art/ArtLibrary.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace screens_test;
using ::testing::HasSubstr;

namespace {

class Layers : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // Square art on a portrait screen has to be distorted, cut or given empty bands, which
        // makes the ways of placing it differ.
        platform::ArtLibrary::shared()->addSymbol(QStringLiteral("square1000"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">
                 <rect width="1000" height="1000" fill="#00B8DE"/></svg>)");
    }
};

} // namespace

TEST_F(Layers, TheContainerSitsBelowTheStatusBarOfIosDevices)
{
    struct Case
    {
        QString os;
        QSizeF size;
        double dpi;
        double offset;
    };
    // The offset depends on system, size and dpi together. On Windows the size decides: 1125 x
    // 2436 gets the same 92 as iOS, while 1000 x 2000 gets none. The same size on a Mac gets none
    // either.
    const std::vector<Case> cases{
        {DeviceOperatingSystem::IOS, {1125, 2436}, 458, 92},
        {DeviceOperatingSystem::IOS, {750, 1334}, 326, 51},
        {DeviceOperatingSystem::IOS, {320, 480}, 163, 45},
        {DeviceOperatingSystem::WINDOWS, {1125, 2436}, 458, 92},
        {DeviceOperatingSystem::WINDOWS, {1000, 2000}, 458, 0},
        {DeviceOperatingSystem::MACINTOSH, {1125, 2436}, 458, 0},
        {DeviceOperatingSystem::ANDROID, {1242, 2208}, 401, 0},
    };
    for (const Case& c : cases) {
        app->system = c.os;
        app->viewport_size = c.size;
        app->screen_dpi = c.dpi;
        // A new manager for each case, made after the application values are set, because the
        // offset belongs to the container it builds.
        auto layers = make<ScreenManager>(testManifest());
        const auto& container = *layers->getApplicationContainer();
        EXPECT_EQ(container.y(), c.offset) << c.os.toStdString() << " " << c.size.width();
        EXPECT_EQ(container.mask().has_value(), c.offset > 0);
        if (c.offset > 0) {
            // The mask is in the container's own coordinates, so it starts at 0 and loses the
            // offset in height. In the first case that is 2436 - 92 = 2344, which ends exactly at
            // the bottom of the screen.
            EXPECT_EQ(*container.mask(), QRectF(0, 0, c.size.width(), c.size.height() - c.offset));
        }
        layers->setTaskbarColor(0xFF0000);
        // Without a status-bar offset there is no place for a band, so setting a colour creates
        // none.
        EXPECT_EQ(layers->taskbar_background() != nullptr, c.offset > 0);
        if (c.offset > 0) {
            // One unit taller than the offset, 93 for 92, so the band reaches under the
            // container's top edge and leaves no seam between them.
            EXPECT_EQ(layers->taskbar_background()->height(), c.offset + 1);
            EXPECT_EQ(scene().root().childIndex(layers->taskbar_background().get()), 0)
                << "behind the container";
        }
        // Also runs for the cases that never had a band, so removing must tolerate there being
        // none.
        layers->removeTaskbar();
        EXPECT_FALSE(layers->taskbar_background());
        // Takes this case's container off the display so that it does not pile up under the next
        // manager's.
        layers->getApplicationContainer()->removeFromParent();
    }
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        HasSubstr("ScreenManager :: iOS Application tray accounted for."));
}

TEST_F(Layers, TheScreenAreaLiesBelowTheHeader)
{
    EXPECT_EQ(manager().getScreenArea(), QRectF(0, 0, 360, 640));
    auto header = manager().showHeader(1, BuildArguments::of(QStringLiteral("Projects")));
    ASSERT_TRUE(header);
    EXPECT_EQ(std::static_pointer_cast<TestHeader>(header)->label, QStringLiteral("Projects"));
    EXPECT_EQ(std::static_pointer_cast<TestHeader>(header)->entry.value(QStringLiteral("asset")).toString(),
        QStringLiteral("header_main"))
        << "the entry without a template is passed over";
    // The header takes 170 from the top, which leaves 640 - 170 = 470 for the screen.
    EXPECT_EQ(manager().getScreenArea(), QRectF(0, 170, 360, 470));
}

TEST_F(Layers, HeadersComeFromTheirEntriesOrNotAtAll)
{
    auto numbered = manager().showHeader(2);
    ASSERT_TRUE(numbered) << "template 2 names HeaderTemplate2";
    EXPECT_EQ(manager().header_layer()->numChildren(), 1);
    EXPECT_FALSE(manager().showHeader(7));
    // The failed request has still removed the header shown before, so the layer ends up empty and
    // does not keep the old one.
    EXPECT_EQ(manager().header_layer()->numChildren(), 0);
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        HasSubstr("com.norvane.controllers.ScreenManager :: Error showing header with id '7'"));
}

TEST_F(Layers, OverlaysStackAboveEverythingAndTheMenuBelowThem)
{
    show(QStringLiteral("AScreen"));
    auto& container = *manager().getApplicationContainer();
    // Added on top of the manager's layers, so the overlay layer is no longer the last child and
    // has to be raised by the next opener.
    auto veil = container.addChild(make<platform::Quad>(10, 10));

    EXPECT_FALSE(manager().addPrompt(QStringLiteral("Hi"), QString(), {}, {}, 5));
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        HasSubstr("Error adding prompt. Has it been set up in the Orvel manifest correctly?"));
    EXPECT_EQ(container.childAt(container.numChildren() - 1), manager().ui_overlay_layer())
        << "the layer is raised even when the opener fails";
    EXPECT_FALSE(manager().hasUIOverlay());

    int chosen = -1;
    framework_test::Owner owner;
    EXPECT_TRUE(manager().addPrompt(QStringLiteral("Delete?"), QStringLiteral("For good"),
        {QStringLiteral("Yes"), QStringLiteral("No")},
        platform::guarded(&owner, [&](int i) { chosen = i; })));
    auto prompt = std::dynamic_pointer_cast<TestOverlay>(manager().getCurrentUIOverlay());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->args.value<QString>(0), QStringLiteral("Delete?"));
    EXPECT_EQ(prompt->args.value<QStringList>(2), QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
    // The prompt receives title, text, options and callback by position. Calling the fourth with 1
    // must reach the caller's function, which gets the index of "No" and not its text.
    prompt->args.value<ScreenManager::Select>(3)(1);
    EXPECT_EQ(chosen, 1);

    // Adds the veil again so that the gallery, too, has to bring the overlay layer above it.
    container.addChild(veil);
    auto gallery = manager().addCustomUI(QStringLiteral("gallery_ui"), BuildArguments::of(7));
    ASSERT_TRUE(gallery);
    EXPECT_EQ(manager().getCurrentUIOverlay(), gallery);
    // The prompt stays open beneath the gallery; the newest overlay is the one reported as
    // current.
    EXPECT_EQ(manager().ui_overlay_layer()->numChildren(), 2);
    EXPECT_GT(container.childIndex(manager().ui_overlay_layer().get()), container.childIndex(veil.get()));

    auto menu = manager().addMenu();
    ASSERT_TRUE(menu);
    // The menu layer sits directly below the overlay layer, with nothing in between, so an overlay
    // covers an open menu.
    EXPECT_EQ(container.childIndex(manager().menu_layer().get()) + 1,
        container.childIndex(manager().ui_overlay_layer().get()));
    // Opening the menu while it is open returns the same one. After removeMenu() the next call has
    // to build another.
    EXPECT_EQ(manager().addMenu(), menu);
    manager().removeMenu();
    EXPECT_FALSE(manager().getMenu());
    auto second = manager().addMenu();
    // The local reference keeps the first menu alive, so the second cannot be given its address
    // and the comparison is reliable.
    EXPECT_TRUE(second && second != menu);

    gallery->removeFromParent();
    // Only the top overlay has gone. The answer stays true until the last one has left the layer.
    EXPECT_TRUE(manager().hasUIOverlay());
    prompt->removeFromParent();
    EXPECT_FALSE(manager().hasUIOverlay());
}

TEST_F(Layers, OpenersFailWithoutAClassPath)
{
    EXPECT_FALSE(manager().addWebView(QStringLiteral("https://example.org")))
        << "a numeric template names no class";
    EXPECT_FALSE(manager().addCustomUI(QStringLiteral("video_ui")));
    // Works with the test manifest, unlike the same opener on the empty manifest below, so the
    // failure there comes from the missing entry.
    EXPECT_TRUE(manager().addLongPicker({QStringLiteral("One")}, {}));
    const std::string log = DebugUtils::logText().toStdString();
    EXPECT_THAT(log, HasSubstr("Error adding web view. Has it been set up in the Orvel manifest correctly?"));
    EXPECT_THAT(log,
        HasSubstr("Error adding custom UI (video_ui). Has it been set up in the Orvel manifest correctly?"));

    auto bare = make<ScreenManager>(QJsonObject{});
    EXPECT_FALSE(bare->addLongPicker({}, {}));
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        HasSubstr("Error adding long picker. Has it been set up in the Orvel manifest correctly?"));
    bare->getApplicationContainer()->removeFromParent();
}

TEST_F(Layers, AColourBackgroundFillsTheUsableArea)
{
    app->system = DeviceOperatingSystem::IOS;
    app->screen_dpi = 163;
    // The flag passes the background's colour on to the taskbar, which is why both are expected to
    // be 0x6950A1.
    auto background = manager().showBackground(1, true);
    ASSERT_TRUE(background && background->quad());
    EXPECT_EQ(background->color, 0x6950A1u);
    // The area ends at the bottom of the screen but starts below the 45 kept for the status bar,
    // so the quad is 595 high.
    EXPECT_EQ(background->quad()->size(), QSizeF(360, 640 - 45));
    ASSERT_TRUE(manager().taskbar_background());
    EXPECT_EQ(manager().taskbar_background()->color(), 0x6950A1u);

    EXPECT_EQ(manager().showBackground(1), background) << "the id shown builds nothing new";
    manager().removeTaskbar();
    // The background is already on display and is not rebuilt, yet the band must come back. The
    // taskbar therefore has to be handled even when the id has not changed.
    manager().showBackground(1, true);
    ASSERT_TRUE(manager().taskbar_background());
    EXPECT_EQ(manager().taskbar_background()->color(), 0x6950A1u);

    // An unknown id still yields a background object, only one without a quad, so callers can use
    // the result without a null check but not its quad.
    EXPECT_FALSE(manager().showBackground(9)->quad());
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        HasSubstr(
            "com.norvane.display.screen.OrvelBackground :: Error loading background with id 9. Please check "
            "your manifest for it's existance."));
}

TEST_F(Layers, AFadingBackgroundIsNoLongerTheCurrentOne)
{
    auto document = testManifest();
    auto section = document.value(QStringLiteral("background")).toObject();
    // The section is a copy of what the document holds, so it has to be inserted again for the
    // change to take effect.
    section.insert(QStringLiteral("fade_frames"), 12);
    document.insert(QStringLiteral("background"), section);
    manager(document);
    const int steps = tweenSteps(12);

    auto a = manager().showBackground(1);
    auto b = manager().showBackground(2);
    EXPECT_EQ(manager().current_background(), b);
    EXPECT_EQ(manager().background_layer()->childAt(0), b) << "the new one beneath the fading one";
    // Background 1 is still fading out at this point. Asking for it must build a new one, because
    // the old one is about to be removed.
    auto again = manager().showBackground(1);
    EXPECT_NE(again, a) << "the fading one does not come back";
    EXPECT_EQ(manager().current_background(), again);

    // Both fades began on the same frame and so end together: three backgrounds are present up to
    // the last step, and one after it.
    framework_test::stepFrames(steps - 1);
    EXPECT_EQ(manager().background_layer()->numChildren(), 3);
    framework_test::stepFrames(1);
    EXPECT_EQ(manager().background_layer()->numChildren(), 1);
    EXPECT_EQ(manager().current_background(), again);
    EXPECT_EQ(again->quad()->alpha(), 1);
}

// A colour screen followed by one on art: the colour fades out and frees what it drew, not
// the art that shows beneath it.
TEST_F(Layers, ABackgroundThatFadesOutLeavesTheNextOnesPictureDrawn)
{
    auto document = testManifest();
    auto section = document.value(QStringLiteral("background")).toObject();
    section.insert(QStringLiteral("fade_frames"), 4);
    document.insert(QStringLiteral("background"), section);
    manager(document);

    manager().showBackground(1);
    auto art = manager().showBackground(4);
    // One step past the end of the fade, so the colour background has been removed and has freed
    // its drawing before the art is checked.
    framework_test::stepFrames(tweenSteps(4) + 1);
    ASSERT_EQ(manager().background_layer()->numChildren(), 1);
    ASSERT_TRUE(art->canvas());
    EXPECT_FALSE(art->canvas()->texture()->disposed());
}

TEST_F(Layers, ArtIsStretchedCroppedOrFittedToTheScreen)
{
    app->viewport_size = QSizeF(1242, 2208);
    struct Case
    {
        int id;
        QRectF bounds;
    };
    // 3 and 4 fill the screen exactly. 5 keeps its square shape at the full width of 1242, which
    // leaves 2208 - 1242 = 966, or 483 above and below.
    const std::vector<Case> cases{
        {3, {0, 0, 1242, 2208}},
        {4, {0, 0, 1242, 2208}},
        {5, {0, 483, 1242, 1242}},
    };
    for (const Case& c : cases) {
        auto background = manager().showBackground(c.id);
        ASSERT_TRUE(background->canvas()) << c.id;
        EXPECT_EQ(background->canvas()->bounds(background.get()), c.bounds) << c.id;
        // A white tint multiplies by one, so the art is drawn in its own colours.
        EXPECT_EQ(background->canvas()->tint(), 0xFFFFFFu);
        EXPECT_FALSE(manager().taskbar_background());
    }
    const auto& layer = *manager().background_layer();
    EXPECT_EQ(layer.numChildren(), 1) << "replaced backgrounds without a fade go at once";
}

TEST_F(Layers, TheEntryArtCoversEveryPixelOfScreensOfItsProportions)
{
    platform::ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_ART_DIR));
    // The drawn pixels are read back, so they are kept as on a device.
    TexturePack::context_controls_disposal = true;
    // All three sizes are 9 to 16, so one piece of art should cover each of them without an empty
    // edge.
    for (const QSizeF size : {QSizeF(360, 640), QSizeF(540, 960), QSizeF(1080, 1920)}) {
        app->viewport_size = size;
        // Showing the id already on display builds nothing. Going through background 1 forces 6 to
        // be drawn anew for each size instead of keeping the one made for the size before.
        manager().showBackground(1);
        const auto background = manager().showBackground(6);
        ASSERT_TRUE(background->canvas()) << size.width();
        const auto& texture = background->canvas()->texture();
        ASSERT_TRUE(texture && texture->bitmap()) << size.width();
        const QImage& pixels = texture->bitmap()->image();
        // The texture may be just a part of a larger bitmap, so the corners are looked up in the
        // root bitmap's coordinates.
        const QRect region = texture->regionInRoot().toRect();
        // QRect's right and bottom are the last pixels inside it, so each corner is a pixel of the
        // region itself. An edge rounded short would show here as an alpha below 255.
        for (const QPoint corner :
            {region.topLeft(), region.topRight(), region.bottomLeft(), region.bottomRight()})
            EXPECT_EQ(qAlpha(pixels.pixel(corner)), 255)
                << size.width() << " at " << corner.x() << "," << corner.y();
    }
    // The flag is static and would otherwise carry over into the tests that follow.
    TexturePack::context_controls_disposal = false;
}
