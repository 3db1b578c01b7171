// The slide menu: where the panel and the layers stand while it slides, turning round
// midway, taps beside it, a chosen button's action after the close, the controller's
// actions, and a menu removed while it is out.
#include <gmock/gmock.h>

#include "../HeaderMenuTestSupport.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/menu/OrvelMenuController.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/ColorPreset.h"
#include "framework/utils/ClassDescription.h"
#include "framework/utils/ClassLookup.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/scene/Quad.h"
#include "support/QtPrinters.h"

using namespace header_menu_test;
using platform::detached;
using platform::make;
using platform::Ref;

namespace {

// Kept at namespace scope because the menu makes its controller from a registered name, which
// leaves the tests no instance to ask. SetUp empties it for each test.
std::vector<QString> chosen;

// Writes the action down instead of carrying it out, so the tests can see which one arrived and
// when.
class RecordingController : public OrvelMenuController
{
public:
    void onMenu(const QString& action) override { chosen.push_back(action); }
};

// A static value a "[URL]" action may name.
struct HelpLinks
{
    static inline QJsonObject pages{
        {QStringLiteral("faq"), QStringLiteral("https://help.quillory.example/faq")}};
    static const StaticMembers statics;
};
// Maps the name used in an action to the address of the value, so a lookup reads the object
// itself.
const StaticMembers HelpLinks::statics{{"pages", &HelpLinks::pages}};

// Describes a menu with three buttons whose actions are "Screen_" and the id, such as
// "Screen_news". Without the recording flag no controller is named, and without the footer flag
// the key is left out altogether.
QJsonObject menuObject(const QString& align, bool recording = true, bool footer = true)
{
    QJsonArray buttons;
    for (const char* id : {"news", "projects", "help"})
        buttons.append(QJsonObject{{QStringLiteral("asset"), QStringLiteral("mc_menu_button")},
            {QStringLiteral("icon"), 1}, {QStringLiteral("language_id"), QString::fromLatin1(id)},
            {QStringLiteral("action"), QString(QStringLiteral("Screen_") + QString::fromLatin1(id))}});
    QJsonObject menu{{QStringLiteral("align"), align}, {QStringLiteral("buttons"), buttons},
        {QStringLiteral("header"), QStringLiteral("mc_menu_header")},
        {QStringLiteral("background"), double(0xFFFFFF)}};
    if (footer)
        menu.insert(QStringLiteral("footer"), QStringLiteral("mc_menu_footer"));
    if (recording)
        menu.insert(QStringLiteral("controller"), QStringLiteral("test.RecordingController"));
    return menu;
}

class Menu : public ChromeTest
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once before the first test of the suite. The menu object names its controller by
        // this string, so the name has to be known before a menu is built.
        MenuControllerRegistry::add<RecordingController>(QStringLiteral("test.RecordingController"));
    }

    void SetUp() override
    {
        ChromeTest::SetUp();
        chosen.clear();
        // Fresh layers for each test, added before the menu so that it stands above them.
        for (auto& layer : layers) {
            layer = make<platform::Container>();
            scene().root().addChild(layer);
        }
    }

    // The layers are handed over and the menu is put on the stage before init, and one frame
    // passes before a test looks at it.
    Ref<OrvelMenu> build(const QJsonObject& object)
    {
        auto menu = make<OrvelMenu>(object);
        menu->setParallaxTargets(layers[0], layers[1], layers[2]);
        scene().root().addChild(menu);
        menu->init();
        scene().stepFrames(1);
        return menu;
    }

    // The dimmer is the menu's first child. The cast gives null if something else stands there.
    Ref<platform::Quad> dimmer(const OrvelMenu& menu) const
    {
        return std::dynamic_pointer_cast<platform::Quad>(menu.childAt(0));
    }

    void expectLayersAt(double x) const
    {
        for (const auto& layer : layers)
            EXPECT_NEAR(layer->x(), x, 1e-6);
    }

    Ref<platform::Container> layers[3];
};

} // namespace

TEST_F(Menu, SlidesOutFromItsSideAndMovesTheLayersAQuarterOfItsWidth)
{
    const double stage = testing_support::TestScene::kWidth;
    for (const char* align : {"l", "r"}) {
        SCOPED_TRACE(align);
        // Wrapped before comparing, since == on two plain character pointers would compare
        // addresses and not text.
        const bool left = QLatin1String(align) == QLatin1String("l");
        auto menu = build(menuObject(QString::fromLatin1(align)));
        const double w = menu->panel()->width();
        EXPECT_EQ(menu->state(), OrvelMenuState::CLOSED);
        EXPECT_FALSE(menu->visible());
        // A closed panel waits one pixel beyond its edge: at a width of 500 a left one stands at
        // -501, while a right one stands at the stage's width plus 1.
        EXPECT_EQ(menu->panel()->x(), left ? -w - 1 : stage + 1);

        menu->openMenu();
        EXPECT_EQ(menu->state(), OrvelMenuState::OPENING);
        frames(4);
        // Four frames bring the slide to 0.4 of its way, a tenth for each frame, and the dimmer's
        // alpha grows in the same proportion.
        EXPECT_NEAR(dimmer(*menu)->alpha(), 0.4 * ColorPreset::OVERLAY_ALPHA, 1e-9);
        // The layers go the way the panel goes, right for a left menu and left for a right one.
        // With a panel 500 wide they stand 50 off after four frames and 125 off when it is open.
        expectLayersAt((left ? 1 : -1) * 0.4 * w / 4);
        frames(7);
        EXPECT_EQ(menu->state(), OrvelMenuState::OPEN);
        // An open panel overlaps its own edge of the stage by one pixel, so no gap shows there.
        EXPECT_EQ(menu->panel()->x(), left ? -1 : stage - w + 1);
        expectLayersAt((left ? 1 : -1) * w / 4);
        if (left)
            scene().saveScreenshot(QStringLiteral("menu_open"));

        menu->openMenu();
        EXPECT_EQ(menu->state(), OrvelMenuState::OPEN) << "opening an open menu changes nothing";

        menu->closeMenu();
        frames(OrvelMenu::kSlideFrames + 1);
        EXPECT_EQ(menu->state(), OrvelMenuState::CLOSED);
        EXPECT_FALSE(menu->visible());
        expectLayersAt(0);
        // Takes the left menu away before the right one is built, since both are given the same
        // three layers.
        menu->removeFromParent();
    }
}

TEST_F(Menu, TurnsRoundMidwayFromWhereThePanelIs)
{
    auto menu = build(menuObject(QStringLiteral("l")));
    menu->openMenu();
    frames(5);
    const double halfway = menu->panel()->x();
    menu->closeMenu();
    EXPECT_EQ(menu->state(), OrvelMenuState::CLOSING);
    frames(1);
    EXPECT_LT(menu->panel()->x(), halfway);
    // One frame into the close the panel must still be well short of its closed place; a slide
    // restarted from an end would jump.
    EXPECT_GT(menu->panel()->x(), -menu->panel()->width() - 1) << "from where it stood, not from the end";
    const double closing = menu->panel()->x();
    menu->openMenu();
    frames(1);
    EXPECT_GT(menu->panel()->x(), closing);
    // The rest of the way is shorter than a full slide, so a full slide's frames are more than
    // enough.
    frames(OrvelMenu::kSlideFrames + 1);
    EXPECT_EQ(menu->state(), OrvelMenuState::OPEN);
}

TEST_F(Menu, AChosenButtonActsOnceTheMenuHasClosedAndATapBesideDropsIt)
{
    auto menu = build(menuObject(QStringLiteral("l")));
    menu->openMenu();
    frames(OrvelMenu::kSlideFrames + 1);
    ASSERT_TRUE(scene().tapText(QStringLiteral("Projects")));
    // Once the choose delay has run out the menu is closing, but the action is still held back. It
    // reaches the controller when the slide has ended.
    frames(OrvelMenu::kChooseDelayFrames + 2);
    EXPECT_EQ(menu->state(), OrvelMenuState::CLOSING);
    EXPECT_TRUE(chosen.empty());
    frames(OrvelMenu::kSlideFrames + 1);
    EXPECT_THAT(chosen, testing::ElementsAre(QStringLiteral("Screen_projects")));

    menu->openMenu();
    frames(OrvelMenu::kSlideFrames + 1);
    ASSERT_TRUE(scene().tapText(QStringLiteral("News")));
    // Taps just inside the right edge, beside the left panel, with no frames stepped since the
    // button was tapped, so the choice is still waiting out its delay and gets dropped.
    scene().tap(QPointF(testing_support::TestScene::kWidth - 5, 300));
    frames(OrvelMenu::kChooseDelayFrames + OrvelMenu::kSlideFrames + 4);
    EXPECT_EQ(menu->state(), OrvelMenuState::CLOSED);
    // The one entry is "Screen_projects" from the first half, so a second would mean that the
    // dropped choice had acted after all.
    EXPECT_EQ(chosen.size(), 1u) << "the action came after the menu had closed";
    for (const auto& child : menu->body()->children()) {
        // The body also holds children that aren't buttons; for those the cast gives null and they
        // are passed over.
        if (auto button = std::dynamic_pointer_cast<OrvelButton>(child)) {
            EXPECT_FALSE(button->isDisabled()) << "usable again";
        }
    }
}

TEST_F(Menu, RemovedWhileOutItPutsTheLayersAndTheScrollControlsBack)
{
    // A scroll control that has nothing to do with the menu. It has to stop while the menu is out
    // and work again afterwards.
    auto other = make<SwipeScrollControl>();
    auto content = scene().root().addChild(make<platform::Container>());
    other->init(content, QRectF(0, 0, 100, 100));
    auto menu = build(menuObject(QStringLiteral("l")));
    menu->openMenu();
    frames(5);
    EXPECT_FALSE(other->enabled());

    menu->removeFromParent();
    // Frames go on after the removal, so a slide that was still running would push the layers away
    // from 0 again and be caught.
    frames(10);
    expectLayersAt(0);
    EXPECT_TRUE(other->enabled());
    // The local variable still holds the menu here, so the packs must be released by the removal
    // and not by the destructor.
    EXPECT_FALSE(TexturePack::getTexturePack(QStringLiteral("OrvelMenu"))) << "its packs go with it";
    other->kill();
}

TEST_F(Menu, AShortPanelEndsWithItsFooterAtTheBottomAndTakesTheButtonsScale)
{
    auto menu = build(menuObject(QStringLiteral("l")));
    menu->openMenu();
    frames(OrvelMenu::kSlideFrames + 1);
    EXPECT_FALSE(SwipeScrollControl::getControls(menu.get())) << "no scroll control for a short panel";
    // The footer is reached by position, as the third child of the panel's second child, so a
    // change in either order breaks this line.
    const auto footer = std::dynamic_pointer_cast<platform::Container>(
        std::dynamic_pointer_cast<platform::Container>(menu->panel()->childAt(1))->childAt(2));
    EXPECT_NEAR(footer->bounds(menu->panel().get()).bottom(), testing_support::TestScene::kHeight, 1);
    ASSERT_TRUE(menu->menu_scale());
    // The expected scale is 0.8 of the stage's width divided by 900; a stage 900 wide would give
    // 0.8.
    EXPECT_NEAR(*menu->menu_scale(), 0.8 * testing_support::TestScene::kWidth / 900, 0.01);
    menu->removeFromParent();

    // Menus without buttons: with a footer the scale is taken from that, and with no art at all
    // the optional stays empty.
    auto art = [](bool footer) {
        QJsonObject o{{QStringLiteral("align"), QStringLiteral("l")}};
        if (footer)
            o.insert(QStringLiteral("footer"), QStringLiteral("mc_menu_footer"));
        return o;
    };
    auto footerOnly = build(art(true));
    EXPECT_TRUE(footerOnly->menu_scale()) << "the footer's scale";
    footerOnly->removeFromParent();
    auto bare = build(art(false));
    EXPECT_FALSE(bare->menu_scale());
}

TEST_F(Menu, TheControllerRunsFlowsOpensLinksByTheirSchemeAndOpensScreens)
{
    std::vector<QString> webView, system;
    // The openers are static and these lambdas hold references to local vectors, which is why both
    // are reset at the end.
    OutsideLinks::setWebViewOpener(detached([&](const QUrl& url) { webView.push_back(url.toString()); }));
    OutsideLinks::setSystemOpener(detached([&](const QUrl& url) { system.push_back(url.toString()); }));
    ClassLookup::add<HelpLinks>(QStringLiteral("test.HelpLinks"));
    int flows = 0;
    auto flow = make<ServiceFlow>(QStringLiteral("GetNewsList"));
    // The call counts its runs and checks that a flow started from the menu gets no values and no
    // success handler.
    flow->addCall(
        QStringLiteral("GetNewsListService"), [&](const Ref<ServiceFlow>& run, const BuildArguments& values) {
            EXPECT_EQ(values.size(), 0u);
            EXPECT_FALSE(run->onSuccess);
            ++flows;
            return true;
        });
    flow->addToLibrary();

    auto controller = make<OrvelMenuController>();
    controller->onMenu(QStringLiteral("[SERVICE_FLOW]GetNewsList"));
    // An unknown flow name runs nothing, so the count below stays at 1.
    controller->onMenu(QStringLiteral("[SERVICE_FLOW]NoSuchFlow"));
    controller->onMenu(QStringLiteral("[URL]HTTPS://www.quillory.example/terms"));
    controller->onMenu(QStringLiteral("[URL]https://www.quillory.example/privacy"));
    controller->onMenu(QStringLiteral("[URL]http://www.quillory.example/blog"));
    // A link by name: the class registered above, then its static "pages", then the key "faq"
    // within it. The address found there goes through the same choice by scheme.
    controller->onMenu(QStringLiteral("[URL]test.HelpLinks:pages.faq"));
    controller->onMenu(QStringLiteral("[URL]file:///etc/passwd"));
    controller->onMenu(QStringLiteral("[URL]javascript:alert(1)"));

    EXPECT_EQ(flows, 1);
    // Three reach the web view: the two https addresses, one with its scheme in capitals, and the
    // one found by name. The plain http address goes to the system opener.
    EXPECT_EQ(webView.size(), 3u);
    EXPECT_EQ(webView.back(), QStringLiteral("https://help.quillory.example/faq"));
    EXPECT_THAT(system, testing::ElementsAre(QStringLiteral("http://www.quillory.example/blog")))
        << "files and scripts open nowhere";

    OutsideLinks::setWebViewOpener({});
    OutsideLinks::setSystemOpener({});
    // The library outlives the test while the flow's call refers to a local counter, so the flow
    // must not stay in it.
    ServiceFlow::clearLibrary();
}
