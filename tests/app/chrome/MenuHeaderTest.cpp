// The slide menu's header: the member's card (texts, the avatar's letter, names shown as
// typed, a redraw on each save, the points that lead to help) and the power gauge below it.
#include "NavigationTestSupport.h"
#include "app/view/chrome/MenuIndicator.h"
#include "app/view/chrome/PowerBarComponent.h"
#include "app/view/chrome/ProfileHeadComponent.h"
#include "app/view/chrome/SlideMenuHeader.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/events/UserDataEvent.h"

using namespace navigation_test;

namespace {

// The parts under test are built in two places: alone on the scene's root through onStage, or
// inside a real slide menu through openMenu, from which headerOf digs out the header. The
// difference matters because a part in the menu waits for it to close before asking for help,
// while one outside asks at once. Requests land in help->topics, which keeps growing during a
// test. The member is signed in before a part is built, except where the test is about having
// none.
class MenuHeaderTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since it registers the chrome classes and the stores that the
        // chrome started below relies on.
        ChromeTest::SetUp();
        startChrome();
        show(QStringLiteral("OtherScreen"));
    }
    template <class T> Ref<T> onStage(const QJsonObject& values = {})
    {
        // The values go straight to the component's constructor, and an empty object leaves it at
        // its defaults. The scene's root keeps the part after the test drops its reference, so a
        // test that builds several in a row removes each one itself.
        auto view = make<T>(values);
        scene().root().addChild(view);
        return view;
    }
    static Ref<SlideMenuHeader> headerOf(const OrvelMenu& menu)
    {
        // The panel is held in a local for the whole walk, because the list below stores raw
        // pointers into its tree.
        const auto panel = menu.panel();
        std::vector<platform::DisplayObject*> todo{panel.get()};
        // A depth-first search with its own stack. The result is null when the menu was built with
        // another header class, so callers assert it before use.
        while (!todo.empty()) {
            auto* item = todo.back();
            todo.pop_back();
            if (auto* found = dynamic_cast<SlideMenuHeader*>(item))
                return found->self<SlideMenuHeader>();
            // Items that are not containers have no children to add, and are simply dropped from
            // the stack.
            if (auto* box = dynamic_cast<platform::Container*>(item))
                for (const auto& child : box->children())
                    todo.push_back(child.get());
        }
        return nullptr;
    }
};

TEST_F(MenuHeaderTest, TheCardShowsTheMemberWithTheirNameAsTyped)
{
    // signIn has already made this object the current member, so fields written through the
    // reference are what a card built afterwards will show.
    auto member = signIn();
    member->alias = QStringLiteral("<b>Al</b> & co");
    // The level is stored counting from zero and shown counting from one, so 2 reads "Level 3" on
    // the card.
    member->set_level(2);
    member->level_name = QStringLiteral("Trendsetter");
    member->kp = 12345;
    const auto card = onStage<ProfileHeadComponent>(QJsonObject{{QStringLiteral("font_scale"), 1}});
    // The order of the texts is level, level name, membership, name, points; other tests rely on
    // it when they read index 3 for the name and 4 for the points. The membership label comes
    // escaped for markup, while the card reports plain text, hence the replacement.
    EXPECT_EQ(card->texts(),
        (QStringList{QStringLiteral("Level 3"), QStringLiteral("Trendsetter"),
            QStringLiteral("Member for ")
                + member->member_since_label().replace(QStringLiteral("&lt;"), QStringLiteral("<")),
            QStringLiteral("<b>Al</b> & co"), QStringLiteral("12,345")}));
    EXPECT_TRUE(scene().shows(QStringLiteral("<b>Al</b> & co"))) << "markup typed by a member is not read";
    // Frames count the alphabet from a = 1. The alias starts with "<", which is skipped, and the
    // "b" of the tag gives 2.
    EXPECT_EQ(card->avatarFrame(), 2) << "the first a-z character, here of the typed markup";
}

TEST_F(MenuHeaderTest, WithoutNamesTheAddressGivesTheNameAndASaveRedraws)
{
    auto member = signIn();
    member->email = QStringLiteral("robin.h@quillory.example");
    member->kp = 0;
    const auto card = onStage<ProfileHeadComponent>(QJsonObject{{QStringLiteral("font_scale"), 1}});
    // With no alias and no first or last name, the part of the address before the @ is used.
    EXPECT_EQ(card->texts().at(3), QStringLiteral("robin.h"));
    EXPECT_EQ(card->texts().at(4), QStringLiteral("0")) << "no points is still a number";
    // The "r" of robin is the 18th letter.
    EXPECT_EQ(card->avatarFrame(), 18);

    member->first_name = QStringLiteral("Ana");
    member->last_name = QStringLiteral("Lind");
    // The event is what a save sends. The texts are read right after it with no frame in between,
    // so the card has to redraw while the event is being handled.
    member->dispatchEvent(UserDataEvent(UserDataEvent::SAVED_TO_LOCAL_DATA));
    EXPECT_EQ(card->texts().at(3), QStringLiteral("Ana Lind"));
    EXPECT_TRUE(scene().shows(QStringLiteral("Ana Lind")));
    // The redraw replaces the button, so it is fetched through card->button() again; a reference
    // kept from before the save would point at the old one.
    EXPECT_FALSE(card->button()->isDisabled()) << "a new, enabled button";
}

TEST_F(MenuHeaderTest, WithNobodySignedInTheCardMakesAnEmptyRecord)
{
    const auto card = onStage<ProfileHeadComponent>();
    ASSERT_TRUE(AppReach::currentMember());
    // The record made here has had no level set and shows 0, unlike a stored level of 2, which
    // shows as 3. Without an address there is nothing to take a name from, so that text stays
    // empty.
    EXPECT_EQ(card->texts().at(0), QStringLiteral("Level 0"));
    EXPECT_EQ(card->texts().at(3), QString());
}

TEST_F(MenuHeaderTest, OnlyThePointsOpenHelpAndInTheMenuOnlyOnceItHasClosed)
{
    signIn()->kp = 250;
    const auto menu = openMenu();
    const auto header = headerOf(*menu);
    ASSERT_TRUE(header);
    const auto& card = header->card();
    // The area is in the card's own coordinates, so the taps below pass through localToGlobal
    // first.
    const QRectF area = card->tapArea();
    ASSERT_FALSE(area.isEmpty());

    // This point lies 40 units left of the points, at the same height. The wait that follows lasts
    // longer than a full slide, so a menu that had begun to close would be found out.
    scene().tap(card->localToGlobal(QPointF(area.left() - 40, area.center().y())));
    frames(OrvelMenu::kSlideFrames + 4);
    EXPECT_TRUE(help->topics.isEmpty());
    EXPECT_EQ(menu->state(), OrvelMenuState::OPEN);

    scene().tap(card->localToGlobal(area.center()));
    frames(2);
    EXPECT_TRUE(help->topics.isEmpty()) << "not before the menu has closed";
    frames(OrvelMenu::kSlideFrames + 4);
    EXPECT_EQ(help->topics, QStringList{HelpController::KV});
    EXPECT_EQ(menu->state(), OrvelMenuState::CLOSED);

    // Outside the menu the card opens the topic at once.
    const auto dashboardCard = onStage<ProfileHeadComponent>();
    dashboardCard->setY(scaled(900));
    frames(1);
    scene().tap(dashboardCard->localToGlobal(dashboardCard->tapArea().center()));
    // The list still holds the topic from the menu, so this one makes two. No frame runs between
    // the tap and the check.
    EXPECT_EQ(help->topics.size(), 2);
}

TEST_F(MenuHeaderTest, TheMenuHeaderStacksTheCardOverThePowerBarAtTheMenusScale)
{
    signIn();
    const auto menu = openMenu();
    const auto header = headerOf(*menu);
    ASSERT_TRUE(header && header->card() && header->powerBar());
    EXPECT_NEAR(header->powerBar()->y(), header->card()->height(), 0.5);
    const double scale = *menu->menu_scale();
    // The header's scale is the menu's share of the stage width, not the menu's own scale: the
    // menu's design width times its scale, divided by the width of the stage.
    EXPECT_NEAR(header->config().value(QStringLiteral("scale")).toDouble(),
        SlideMenuHeader::kMenuWidth * scale / testing_support::TestScene::kWidth, 1e-9);
    EXPECT_NEAR(header->card()->width(), SlideMenuHeader::kMenuWidth * scale, 4) << "as wide as the menu";
    EXPECT_TRUE(scene().shows(QStringLiteral("YOUR POWER")));

    // Header and parts are locked as one, as a moving menu would need: disabling the header has to
    // reach both the card's button and the power bar's.
    header->disable();
    EXPECT_TRUE(header->card()->button()->isDisabled());
    EXPECT_TRUE(header->powerBar()->button()->isDisabled());
    header->enable();
    EXPECT_FALSE(header->card()->button()->isDisabled());
    EXPECT_FALSE(header->powerBar()->button()->isDisabled());

    // The badges ride on their buttons.
    EXPECT_TRUE(scene().shows(QStringLiteral("0/1")));
}

TEST_F(MenuHeaderTest, ThePowerBarGrowsWithTheValueAndShowsTheTrend)
{
    // share is the expected position between the narrowest and the widest bar. With widths from 20
    // to 120, a share of 0.5 would be 20 + 0.5 * 100 = 70.
    struct Row
    {
        double kr;
        int trend;
        double share;
        quint32 color;
        bool turned;
    };
    // Values outside 0 to 1 are held at the ends: -0.4 draws like 0 and 3 like 1. Not-a-number
    // must also end up at 0 instead of reaching the width. A trend of 0 counts as rising; below 0
    // it is falling, whatever its size.
    const std::vector<Row> table{{0, 1, 0, PowerBarComponent::kRising, true},
        {-0.4, 0, 0, PowerBarComponent::kRising, true}, {0.5, -1, 0.5, PowerBarComponent::kFalling, false},
        {1, 1, 1, PowerBarComponent::kRising, true}, {3, -2, 1, PowerBarComponent::kFalling, false},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0, PowerBarComponent::kRising, true}};
    // Filled by the first row with a turned icon and compared with the later ones. Those rows have
    // bars of different lengths, so an equal gap shows that the icon moves along with the bar's
    // end.
    std::optional<double> gap;
    for (const auto& row : table) {
        SCOPED_TRACE(row.kr);
        auto member = signIn();
        member->kr = row.kr;
        member->kr_trend = row.trend;
        const auto bar = onStage<PowerBarComponent>();
        const auto& drawn = bar->drawn();
        EXPECT_NEAR(drawn.barWidth, drawn.minWidth + row.share * (drawn.maxWidth - drawn.minWidth), 0.01);
        EXPECT_EQ(drawn.barColor, row.color);
        EXPECT_EQ(drawn.iconTurned, row.turned);
        if (row.turned) {
            if (!gap)
                gap = drawn.iconGap;
            EXPECT_NEAR(drawn.iconGap, *gap, 0.01) << "the marker keeps its distance from the bar's end";
        }
        EXPECT_EQ(drawn.title, QStringLiteral("YOUR POWER"));
        bar->removeFromParent();
    }
}

TEST_F(MenuHeaderTest, ThePowerBarInTheMenuClosesItBeforeOpeningHelp)
{
    signIn()->kr = 0.3;
    const auto menu = openMenu();
    const auto header = headerOf(*menu);
    ASSERT_TRUE(header);
    scene().tap(*header->powerBar()->button());
    frames(2);
    EXPECT_TRUE(help->topics.isEmpty());
    frames(OrvelMenu::kSlideFrames + 4);
    EXPECT_EQ(help->topics, QStringList{HelpController::POWER_BAR});

    const auto alone = onStage<PowerBarComponent>();
    alone->button()->triggerTouch();
    EXPECT_EQ(help->topics.size(), 2) << "outside the menu at once";
}

TEST_F(MenuHeaderTest, ThePowerBarFitsTheMenuAndSpansTheStageElsewhere)
{
    signIn()->kr = 0.6;
    const auto menu = openMenu();
    const auto header = headerOf(*menu);
    ASSERT_TRUE(header);
    EXPECT_NEAR(header->powerBar()->width(), header->card()->width(), 4) << "as wide as the menu";
    EXPECT_LT(header->powerBar()->width(), testing_support::TestScene::kWidth * 0.9);

    // The bar in the menu carries the same title, so the menu is slid away before the title of the
    // lone bar is looked up.
    menu->closeMenu();
    frames(OrvelMenu::kSlideFrames + 4);
    const auto alone = onStage<PowerBarComponent>();
    frames(1);
    EXPECT_NEAR(alone->width(), testing_support::TestScene::kWidth, 2);
    const auto title = scene().textRect(QStringLiteral("YOUR POWER"));
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->center().x(), testing_support::TestScene::kWidth / 2.0, 3)
        << "its middle on the stage's";
    // The header is still held by its reference, so its numbers can be read after the menu has
    // closed. They are in the gauge's own units and agree although the two bars are shown at
    // different sizes.
    EXPECT_NEAR(alone->drawn().barWidth, header->powerBar()->drawn().barWidth, 0.01) << "the same gauge";
}

TEST_F(MenuHeaderTest, InANarrowMenuThePowerBarKeepsWithinIt)
{
    // A tablet's menu is narrower than the art at the design scale.
    signIn()->kr = 0.6;
    const double stage = testing_support::TestScene::kWidth;
    const auto bar = onStage<PowerBarComponent>(
        QJsonObject{{QStringLiteral("slide_menu"), true}, {QStringLiteral("scale"), 0.5}});
    EXPECT_NEAR(bar->width(), stage * 0.5, 1);
    // The scale is an upper bound on the width, not a target: at 0.5 the bar shrinks to half the
    // stage, while at 0.95 it stays below 0.9 of it instead of being stretched.
    const auto wide = onStage<PowerBarComponent>(
        QJsonObject{{QStringLiteral("slide_menu"), true}, {QStringLiteral("scale"), 0.95}});
    EXPECT_LT(wide->width(), stage * 0.9) << "a menu wider than the art leaves it as drawn";
}

TEST_F(MenuHeaderTest, TheSecondHeaderIsAPlainBar)
{
    const auto menu = openMenu(menuBlock(SlideMenuHeader2::CLASS_PATH));
    const double scale = *menu->menu_scale();
    // The bar gets no values of its own, yet has to match the scale of the menu opened above, so
    // the menu must exist before the bar is built.
    const auto bar = onStage<SlideMenuHeader2>();
    EXPECT_NEAR(bar->width(), SlideMenuHeader2::kWidth * scale, 0.01);
    EXPECT_NEAR(bar->height(), SlideMenuHeader2::kHeight * scale, 0.01);
}

} // namespace
