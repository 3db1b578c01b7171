// The header bar: its bar, heading and buttons as the callbacks ask, the heading's band and
// widening, centred items pulled in beside side buttons, and the menu that follows it.
#include <gtest/gtest.h>

#include "../HeaderMenuTestSupport.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/screen/HeaderTemplate.h"
#include "platform/scene/Image.h"
#include "support/QtPrinters.h"

using namespace header_menu_test;
using platform::Action;
using platform::detached;
using platform::make;
using platform::Ref;

namespace {

// Builds the manifest entry that a header is made from. In the alignment map -1 puts an item at
// the left, 1 at the right and 0 in the centre. A map passed by a test replaces the whole default,
// so it must name each item the test relies on.
QJsonObject entry(const QString& asset,
    QJsonObject alignment = {{QStringLiteral("back_button"), -1}, {QStringLiteral("menu_button"), 1},
        {QStringLiteral("logo_button"), 0}})
{
    return {{QStringLiteral("id"), 1}, {QStringLiteral("template"), HeaderTemplate::CLASS_PATH},
        {QStringLiteral("asset"), asset}, {QStringLiteral("alignment"), alignment}};
}

// Searches direct children only, and the first match wins. Null means the header was built without
// a heading.
Ref<platform::DisplayObject> headingOf(const HeaderTemplate& header)
{
    for (const auto& child : header.children())
        if (child->name == QStringLiteral("heading"))
            return child;
    return nullptr;
}

class Header : public ChromeTest
{
protected:
    static void SetUpTestSuite()
    {
        // The registry has to know the class before show() asks for it by its class path, or there
        // is no header to build.
        HeaderTemplate::registerClass();
        // A bar with a big heading, a side back button 183 wide and a centred logo 902 wide.
        platform::ArtLibrary::shared()->addSymbol(QStringLiteral("test_header_bar"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1242" height="170">
                 <rect width="1242" height="170" fill="#6950A1"/></svg>)");
        platform::ArtLibrary::shared()->addSymbol(QStringLiteral("test_header_side"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="183" height="170" data-frame-count="2">
                 <rect width="183" height="170" fill="#45346A"/></svg>)");
        platform::ArtLibrary::shared()->addSymbol(QStringLiteral("test_header_logo"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="902" height="100" data-frame-count="2">
                 <rect width="902" height="100" fill="#FFD200"/></svg>)");
        // The logo runs from 170 to 170 + 902 = 1072, centred in 1242, while the back button
        // covers 0 to 183. The 13 by which they overlap is what the pull-in test measures.
        platform::ArtLibrary::shared()->addSymbol(QStringLiteral("test_header"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1242" height="170">
                 <use id="bg" data-symbol="test_header_bar"/>
                 <rect id="heading" x="170" y="40" width="902" height="120" fill="none" data-text=" "
                       font-size="120" data-color="#FFFFFF" data-align="center"/>
                 <use id="back_button" data-symbol="test_header_side"/>
                 <use id="logo_button" data-symbol="test_header_logo" x="170" y="35"/></svg>)");
        platform::ArtLibrary::shared()->addSymbol(QStringLiteral("test_header_big"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1242" height="170">
                 <use id="bg" data-symbol="test_header_bar"/>
                 <rect id="heading" x="170" y="40" width="902" height="120" fill="none" data-text=" "
                       font-size="120" data-color="#FFFFFF" data-align="center"/>
                 <use id="back_button" data-symbol="mc_header_back"/></svg>)");
    }

    // Creates, builds and stages a header, then runs one frame, so tests read it on a live stage.
    // Mind the order of the callbacks: menu comes before back. An empty Action leaves its button
    // out. The header stays on the stage until the caller removes it.
    Ref<HeaderTemplate> show(const QJsonObject& manifest, const QString& heading, const Action& onMenu = {},
        const Action& onBack = {}, const Action& onLogo = {})
    {
        auto header = std::dynamic_pointer_cast<HeaderTemplate>(
            HeaderRegistry::create(HeaderTemplate::CLASS_PATH, manifest));
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which this method cannot
        // do.
        EXPECT_TRUE(header) << "registered under its class path";
        header->build(BuildArguments::of(heading, onMenu, onBack, onLogo));
        scene().root().addChild(header);
        scene().stepFrames(1);
        return header;
    }
};

} // namespace

TEST_F(Header, ShowsTheBarHeadingAndTheButtonsThatHaveCallbacks)
{
    int backs = 0;
    int menus = 0;
    auto header = show(entry(QStringLiteral("mc_header0")), QStringLiteral("PROJECTS"),
        detached([&] { ++menus; }), detached([&] { ++backs; }));
    scene().saveScreenshot(QStringLiteral("header_back_and_menu"));

    EXPECT_EQ(header->id(), 1);
    EXPECT_NEAR(header->width(), testing_support::TestScene::kWidth, 1);
    EXPECT_TRUE(scene().shows(QStringLiteral("PROJECTS")));
    ASSERT_TRUE(header->getBackButton());
    ASSERT_TRUE(header->getMenuButton());
    EXPECT_EQ(header->getBackButton()->name, QStringLiteral("0_but"));
    EXPECT_EQ(header->getMenuButton()->name, QStringLiteral("1_but"));
    EXPECT_LT(header->getBackButton()->x(), 1) << "on the left edge";
    EXPECT_NEAR(header->getMenuButton()->bounds(header.get()).right(), testing_support::TestScene::kWidth, 1);

    scene().tap(*header->getBackButton());
    scene().tap(*header->getMenuButton());
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(menus, 1);

    // Disabling stops taps but leaves the look alone, so the count stays at 1. Once enabled again,
    // a direct trigger brings it to 2.
    header->disableButtons();
    scene().tap(*header->getBackButton());
    EXPECT_EQ(backs, 1) << "disabled";
    EXPECT_EQ(header->getBackButton()->alpha(), 1) << "not faded";
    header->enableButtons();
    header->getBackButton()->triggerTouch();
    EXPECT_EQ(backs, 2);

    // The local reference still holds the header here, so the pack is released by leaving the
    // stage and not by the header's destruction.
    header->removeFromParent();
    EXPECT_FALSE(TexturePack::getTexturePack(QStringLiteral("HeaderTemplate"))) << "its packs go with it";
}

TEST_F(Header, WithoutCallbacksItShowsOnlyTheBarAndTheHeading)
{
    auto header = show(entry(QStringLiteral("mc_header0")), QStringLiteral("WELCOME"));
    EXPECT_FALSE(header->getBackButton());
    EXPECT_FALSE(header->getMenuButton());
    EXPECT_TRUE(scene().shows(QStringLiteral("WELCOME")));
    // The bar and the heading make two: a button without a callback leaves no hidden child behind.
    EXPECT_EQ(header->numChildren(), 2);
}

TEST_F(Header, TheHeadingBandLeavesRoomForTheButtonsOrKeepsTheGutters)
{
    // The art is 1242 wide and scaled to the stage. On a stage 621 wide the bar would be 85 high
    // and the gutter 25.
    const double barHeight = 170.0 * testing_support::TestScene::kWidth / 1242;
    const double gutter = 50.0 * testing_support::TestScene::kWidth / 1242;
    const QJsonObject logoRight{{QStringLiteral("logo_button"), 1}};
    struct Case
    {
        const char* what;
        bool back;
        double left;
    };
    // With a back button the band starts one bar height in. With the logo alone it starts at the
    // gutter, although the logo sits at the right. The band is symmetric in both cases, so the
    // right edge is checked against the same inset.
    for (const Case& c :
        {Case{"with a back button", true, barHeight}, Case{"with a logo only", false, gutter}}) {
        auto header = show(entry(QStringLiteral("mc_header0"), logoRight), QStringLiteral("NEWS"), Action(),
            c.back ? Action(detached([] {})) : Action(), detached([] {}));
        const auto heading = headingOf(*header);
        ASSERT_TRUE(heading) << c.what;
        const QRectF bounds = heading->bounds(header.get());
        EXPECT_NEAR(bounds.left(), c.left, 1.5) << c.what;
        EXPECT_NEAR(bounds.right(), testing_support::TestScene::kWidth - c.left, 1.5) << c.what;
        EXPECT_NEAR(bounds.center().y(), barHeight / 2, 1.5) << c.what << ": logo 1 centres the heading";
        header->removeFromParent();
    }
}

TEST_F(Header, AFirstWordWiderThanTheBandWidensTheHeadingButALineBreakFirstDoesNot)
{
    const double stage = testing_support::TestScene::kWidth;
    // Measures while the header is on the stage, then removes it so the next heading is measured
    // without it.
    auto widthOf = [&](const char* heading) {
        // No side buttons, which would pull a widened heading back in.
        auto header = show(entry(QStringLiteral("test_header_big")), QString::fromLatin1(heading));
        const QRectF bounds = headingOf(*header)->bounds(header.get());
        EXPECT_NEAR(bounds.center().x(), stage / 2, 2) << heading << " is centred";
        header->removeFromParent();
        return bounds.width();
    };
    // Widening could never bring the space of the first onto the first line; the build must
    // still end, with the heading in its band like a heading of one word.
    const double band = widthOf("MY<br>DAY OUT");
    EXPECT_EQ(widthOf("INCOMPREHENSIBILITIESABOUND"), band);
    EXPECT_EQ(widthOf("SHORT ONE"), band);
    // Of the four headings, this one alone has a space after a first word too wide for the band,
    // so here widening can help. The other three must match the band exactly, without a tolerance,
    // because nothing may have touched it.
    EXPECT_GT(widthOf("INCOMPREHENSIBILITIES ABOUND"), band + 2 * HeaderTemplate::kHeadingWidenStep * 0.29);
}

TEST_F(Header, ALongHeadingIsSetSmallerToStayOnOneLine)
{
    const auto heightOf = [&](const char* heading) {
        auto header = show(entry(QStringLiteral("test_header_big")), QString::fromLatin1(heading));
        const double height = headingOf(*header)->height();
        header->removeFromParent();
        return height;
    };
    // One line is the yardstick. A heading on two lines is about twice as high, so less than 1.2
    // times means it did not wrap and more than 1.5 times means it did.
    const double oneLine = heightOf("NEWS");
    EXPECT_LT(heightOf("RUN THE CITY NOW"), oneLine * 1.2) << "one line, a little smaller";
    EXPECT_GT(heightOf("MY<br>DAY OUT"), oneLine * 1.5) << "a break on purpose keeps its lines";
}

TEST_F(Header, ACentredItemBesideASideButtonIsPulledInAtBothEnds)
{
    // On a viewport 1242 wide one unit of the art is one pixel, so the numbers below can be read
    // straight from the symbol.
    app->viewport_size = QSizeF(1242, 2208);
    auto header = show(entry(QStringLiteral("test_header"),
                           {{QStringLiteral("back_button"), -1}, {QStringLiteral("logo_button"), 0}}),
        QString(), {}, detached([] {}), detached([] {}));
    Ref<OrvelButton> logo;
    for (const auto& child : header->children())
        if (auto button = std::dynamic_pointer_cast<OrvelButton>(child);
            button && button->action == "logo_button")
            logo = button;
    ASSERT_TRUE(logo);
    // Centred at x 170, it runs 13 pixels under the back button.
    const QRectF bounds = logo->bounds(header.get());
    // 183 is the back button's right edge. Giving up 13 at both ends leaves 876, and 183 + 438 =
    // 621 is still the middle of 1242.
    EXPECT_NEAR(bounds.left(), 170 + 13, 0.01);
    EXPECT_NEAR(bounds.width(), 902 - 26, 0.01);
    EXPECT_NEAR(logo->scaleY(), logo->scaleX(), 1e-9);
    // Centred above the heading's top (40): its middle stays at (40 - 100) / 2 + 50.
    EXPECT_NEAR(bounds.center().y(), 20, 1);
}

TEST_F(Header, TheSlideMenuComesWithAMenuButtonAndGoesWithout)
{
    auto manager = make<ScreenManager>();
    // The service is global. The manager goes in before the first header is shown and comes out at
    // the end, so later tests do not meet it.
    DisplayServices::screen_manager = manager;
    auto header = show(entry(QStringLiteral("mc_header0")), QStringLiteral("A"), detached([] {}));
    const auto menu = manager->getMenu();
    EXPECT_TRUE(menu);
    header = show(entry(QStringLiteral("mc_header0")), QStringLiteral("B"), detached([] {}));
    EXPECT_EQ(manager->getMenu(), menu) << "kept while headers have a menu button";
    // A back callback alone brings no menu, and showing this header is enough to drop the old one:
    // the test has not removed the earlier headers.
    header = show(entry(QStringLiteral("mc_header0")), QStringLiteral("C"), {}, detached([] {}));
    EXPECT_FALSE(manager->getMenu());
    DisplayServices::screen_manager.reset();
}
