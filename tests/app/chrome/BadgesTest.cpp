// The count badges: the count when made (at most 99), each event's total in full, nothing
// for 0, the achievements gauge, and subscriptions that end with the badge.
#include "NavigationTestSupport.h"
#include "app/data/AchievementEvent.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/MenuIndicator.h"

using namespace navigation_test;

namespace {

class BadgesTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        startChrome();
    }
    // The returned reference keeps the badge alive after it leaves the stage, which lets a test
    // look at a removed one.
    template <class T> Ref<T> onStage()
    {
        auto badge = make<T>();
        scene().root().addChild(badge);
        return badge;
    }
};

TEST_F(BadgesTest, NumberBadgesShowTheStoreAndFollowItsEvents)
{
    messages->unread = 150;
    news->unread = 0;
    const auto inbox = onStage<MessagesMenuIndicator>();
    const auto footer = onStage<MessagesFooterIndicator>();
    const auto latest = onStage<NewsMenuIndicator>();
    EXPECT_EQ(inbox->image() != nullptr, true);
    // The count runs over all texts on the stage: inbox and footer give one "99" each, and the
    // news badge, at 0, adds none.
    int nineties = 0;
    for (const auto& shown : scene().texts())
        nineties += shown.text == QLatin1String("99");
    EXPECT_EQ(nineties, 2) << "clamped to 99 when made";
    EXPECT_FALSE(latest->image()) << "nothing drawn for 0";

    // 149 lies past 99 on purpose: a badge that clamped event totals too would still show 99 here.
    messages->raise(MessageEvent::MESSAGE_READ, 149);
    EXPECT_TRUE(scene().shows(QStringLiteral("149"))) << "an event's total is shown in full";
    messages->raise(MessageEvent::MESSAGE_DELETED, 0);
    EXPECT_FALSE(inbox->image());
    EXPECT_FALSE(footer->image());
    messages->raise(MessageEvent::NEW_MESSAGE, 1);
    EXPECT_TRUE(scene().shows(QStringLiteral("1")));

    news->raise(12);
    EXPECT_TRUE(scene().shows(QStringLiteral("12")));
    // Going from 12 down to 4 shows that an event's total replaces the number shown; adding it
    // would give 16.
    news->dispatchEvent(NewsEvent(NewsEvent::NEW_ITEM, 4, 4));
    EXPECT_TRUE(scene().shows(QStringLiteral("4")));
}

TEST_F(BadgesTest, ALongCountWidensTheBubble)
{
    messages->unread = 1;
    const auto one = onStage<MessagesMenuIndicator>();
    const double narrow = one->width();
    // The same badge grows from one digit to four, so the width has to follow an event and not
    // just the count at creation.
    messages->raise(MessageEvent::NEW_MESSAGE, 1234);
    const auto text = scene().textRect(QStringLiteral("1234"));
    ASSERT_TRUE(text);
    EXPECT_GT(one->width(), narrow);
    EXPECT_LE(text->width(), one->width());
}

TEST_F(BadgesTest, EachBadgeHasASectionOfItsOwnAndLeavesCleanly)
{
    messages->unread = 5;
    auto first = onStage<MessagesMenuIndicator>();
    auto second = onStage<MessagesMenuIndicator>();
    ASSERT_TRUE(first->image() && second->image());
    // Only the stage lets go here. The test still holds the badge, so the next event shows that
    // listening ends with removal, not with destruction.
    first->removeFromParent();
    frames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("5"))) << "the other badge keeps its art";
    messages->raise(MessageEvent::MESSAGE_READ, 4);
    EXPECT_FALSE(first->image()) << "no longer listening";
    EXPECT_TRUE(scene().shows(QStringLiteral("4")));
    first.reset();
    // Deletion may be put off, so it is forced through before the next event; a subscription that
    // outlived its badge would then be called on a dead object.
    platform::flushDeferredDeletes();
    messages->raise(MessageEvent::MESSAGE_READ, 3);
    EXPECT_TRUE(scene().shows(QStringLiteral("3")));
}

TEST_F(BadgesTest, TheAchievementsGaugeKeepsItsHeartOnTheTrack)
{
    // One case: the two counts, then the layout expected for them. The bar ends at 560 + 280 *
    // achieved / total, so 5 of 20 gives 560 + 70 = 630 and 15 of 20 gives 770. With a total of 0
    // there is nothing to divide by and the bar stays at 560.
    struct Row
    {
        int achieved, total;
        double barEnd;
        bool labelTinted;
        double heartX;
        bool heartTinted;
    };
    // The track runs from 560 to 840 in the art's units.
    const std::vector<Row> table{
        {0, 20, 560, true, AchievementsMenuIndicator::kHeartRight, true},
        {20, 20, 840, false, AchievementsMenuIndicator::kHeartLeft, false},
        {5, 20, 630, true, AchievementsMenuIndicator::kHeartRight, true},
        {15, 20, 770, false, 780, true},
        {0, 0, 560, true, AchievementsMenuIndicator::kHeartRight, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(row.achieved) + "/" + std::to_string(row.total));
        achievements->achieved = row.achieved;
        achievements->total = row.total;
        const auto gauge = onStage<AchievementsMenuIndicator>();
        EXPECT_EQ(*gauge->current_value(), QString::number(row.achieved) + u'/' + QString::number(row.total));
        const auto& drawn = gauge->layout();
        EXPECT_NEAR(drawn.barEnd, row.barEnd, 0.5);
        EXPECT_EQ(drawn.labelTinted, row.labelTinted);
        EXPECT_NEAR(drawn.heartX, row.heartX, 0.5);
        EXPECT_EQ(drawn.heartTinted, row.heartTinted);
        EXPECT_TRUE(scene().shows(*gauge->current_value()));
        // Each row makes a new gauge, so the old one leaves the stage first; otherwise its text
        // would still be among those searched for the next row.
        gauge->removeFromParent();
    }
}

TEST_F(BadgesTest, TheGaugeRedrawsOnlyWhenItsTextChanges)
{
    achievements->achieved = 3;
    achievements->total = 20;
    const auto gauge = onStage<AchievementsMenuIndicator>();
    EXPECT_EQ(gauge->draws(), 1);
    // The counts are untouched, so the text is still "3/20" and the event must not cause a second
    // draw.
    achievements->dispatchEvent(AchievementEvent(AchievementEvent::NEW_ACHIEVEMENT));
    EXPECT_EQ(gauge->draws(), 1);
    achievements->achieved = 4;
    achievements->dispatchEvent(AchievementEvent(AchievementEvent::NEW_ACHIEVEMENT));
    EXPECT_EQ(gauge->draws(), 2);
    EXPECT_TRUE(scene().shows(QStringLiteral("4/20")));
}

TEST_F(BadgesTest, WithoutStoresTheBadgesShowNothingAndTheGaugeOneTier)
{
    // The stores go before the badges are made, as a badge reads its store at creation. Without
    // one the gauge counts 0 of a total of 1, not of 0.
    AppStores::setAchievementController({});
    AppStores::setMessageController({});
    const auto gauge = onStage<AchievementsMenuIndicator>();
    EXPECT_EQ(*gauge->current_value(), QStringLiteral("0/1"));
    const auto inbox = onStage<MessagesMenuIndicator>();
    EXPECT_FALSE(inbox->image());
}

TEST(ViewUtilsTest, LetterAvatarFrames)
{
    // Letters count from 1 for a to 26 for z, in either case. This name gets 27, a frame past the
    // alphabet, where its first letter alone would give 17.
    EXPECT_EQ(ViewUtils::getAlphaFrame(QStringLiteral("QuilLory")), 27);
    EXPECT_EQ(ViewUtils::getAlphaFrame(QStringLiteral("12 lemons")), 12);
    EXPECT_EQ(ViewUtils::getAlphaFrame(QStringLiteral("Anna")), 1);
    EXPECT_EQ(ViewUtils::getAlphaFrame(QStringLiteral("zed")), 26);
    // A text without letters has no fixed frame, only a range, so it is asked for repeatedly to
    // catch a value that strays outside 1 to 26.
    for (int i = 0; i < 20; ++i) {
        const int frame = ViewUtils::getAlphaFrame(QStringLiteral("2024"));
        EXPECT_GE(frame, 1);
        EXPECT_LE(frame, 26);
    }
}

} // namespace
