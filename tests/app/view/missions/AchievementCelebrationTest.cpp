// The full-screen celebration of an achievement, a submitted mission or a completed
// project: what it says, when it listens, how it goes, and the next one started from its end.
#include "MissionViewsSupport.h"

#include "app/controllers/AppHooks.h"
#include "app/data/AchievementData.h"
#include "app/view/missions/AchievementUI.h"
#include "framework/display/components/OrvelButton.h"

using namespace mission_test;

namespace {

// Adds two things to the base fixture: the registered mission classes, and a TearDown that takes
// down whatever celebration is still up, since that is reached through static functions and not
// owned by a test.
class AchievementCelebration : public MissionViewsTest
{
protected:
    void SetUp() override
    {
        MissionViewsTest::SetUp();
        registerMissionClasses();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early, perhaps with a celebration still on the stage, so
        // it is removed before the base fixture is torn down.
        if (const auto shown = AchievementUI::current())
            shown->removeFromParent();
        MissionViewsTest::TearDown();
    }

    Ref<AchievementData> tier(int tier)
    {
        auto record = make<AchievementData>();
        record->name = QStringLiteral("Early Riser");
        record->description = QStringLiteral("Five missions before nine");
        record->icon = 2;
        record->tier = tier;
        return record;
    }
    void tapMiddle()
    {
        scene().tap(
            QPointF(testing_support::TestScene::kWidth / 2.0, testing_support::TestScene::kHeight / 2.0));
    }

    // Raised by the end callbacks; a test that expects 1 proves its callback ran exactly once.
    int ended = 0;
};

} // namespace

TEST_F(AchievementCelebration, AMissionAlertPraisesTheMissionAndStaysUntilTapped)
{
    const auto mission = missionWith(QJsonArray{});
    const auto alert = make<MissionCompleteAlert>(mission);
    EXPECT_TRUE(AppHooks::pathOf(CelebrationRegistry::names(), AppHooks::CELEBRATION_CLASS).size() > 0);

    AchievementUI::addToStage(alert, detached([this] { ++ended; }));
    ASSERT_TRUE(AchievementUI::showing());
    const auto shown = AchievementUI::current();
    EXPECT_EQ(shown->praise()[0], alert->heading);
    EXPECT_EQ(shown->praise()[1], alert->subheading);
    // Comparing the text with its own upper case checks the capitals without fixing the words. An
    // empty text would pass too, hence the next check.
    EXPECT_EQ(shown->achievement()[0], shown->achievement()[0].toUpper());
    EXPECT_FALSE(shown->achievement()[0].isEmpty());
    EXPECT_EQ(shown->achievement()[1], "You've completed a mission!");
    EXPECT_TRUE(std::find(AchievementUI::COLOR_POOL.begin(), AchievementUI::COLOR_POOL.end(), shown->color())
        != AchievementUI::COLOR_POOL.end());
    EXPECT_EQ(sounds, QStringList{"new_achievement.mp3"});

    // The tap comes after 30 frames and must be ignored. If it were taken, the celebration would
    // already be closing when it is asserted to be interactive, 92 frames in.
    frames(30);
    tapMiddle();
    frames(2);
    EXPECT_FALSE(shown->interactive()) << "too early to listen";
    frames(60);
    ASSERT_TRUE(shown->interactive());
    ASSERT_TRUE(shown->closeButton() && shown->closeButton()->visible());
    EXPECT_TRUE(scene().shows("You've completed a mission!"));
    scene().saveScreenshot(QStringLiteral("mission_celebration"));

    frames(400);
    EXPECT_TRUE(AchievementUI::showing()) << "a mission alert waits for the member";
    // The tap removes the button and plays the sound at once, but the celebration itself needs
    // some frames to go. The reference in shown keeps the object alive for the stage check at the
    // end.
    tapMiddle();
    EXPECT_FALSE(shown->closeButton());
    EXPECT_EQ(sounds.last(), "close_achievement.mp3");
    frames(60);
    EXPECT_FALSE(AchievementUI::showing());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shown->stage());
}

TEST_F(AchievementCelebration, ATierShowsItsHeartsAndGoesByItselfAndTheNextStartsFromItsEnd)
{
    const auto first = tier(2);
    // Starts as true, so finding it false later proves both that the callback ran and that the
    // first celebration had already gone by then.
    bool showingInside = true;
    AchievementUI::addToStage(first, detached([&] {
        showingInside = AchievementUI::showing();
        AchievementUI::addToStage(tier(3), detached([this] { ++ended; }));
    }));
    const auto shown = AchievementUI::current();
    EXPECT_EQ(shown->achievement()[0], "Early Riser");
    EXPECT_EQ(shown->achievement()[1], "Five missions before nine");
    EXPECT_TRUE(shown->praise()[0].endsWith('!'));
    EXPECT_EQ(shown->praise()[1], "You've earned a new achievement");

    frames(AchievementUI::kInteractiveAfterFrames + 2);
    ASSERT_TRUE(shown->interactive());
    // Together the two waits come to kInteractiveAfterFrames + kDismissFrames - 3 frames, so the
    // celebration must still be up just short of that sum.
    frames(AchievementUI::kDismissFrames - 5);
    EXPECT_EQ(AchievementUI::current(), shown) << "not yet";
    frames(60);
    EXPECT_FALSE(showingInside);
    ASSERT_TRUE(AchievementUI::showing()) << "the next one began from the end of the first";
    // Since shown still holds the first one, its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(AchievementUI::current(), shown);

    // Its close button ends it at once, before the timer.
    frames(AchievementUI::kInteractiveAfterFrames + 2);
    const auto next = AchievementUI::current();
    ASSERT_TRUE(next->closeButton());
    scene().tap(*next->closeButton());
    frames(60);
    EXPECT_FALSE(AchievementUI::showing());
    EXPECT_EQ(ended, 1);
}
