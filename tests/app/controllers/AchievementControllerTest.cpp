/*
 * Drives the achievement controller with hand-made server lists and checks what it stores, queues
 * and shows. A list goes in through importFromArray, newly reached tiers wait in the queue, and
 * arriving on a suitable screen hands them to the celebration callback, which the fixture replaces
 * with a recorder. Between controllers, a snapshot file per member carries what was already
 * achieved, so several tests build a second controller to imitate a restart. The controller reads
 * shared state such as the signed-in member, the current screen and the clock, so the order of
 * sign-in, clock moves and imports decides the outcome.
 */
#include <QDomDocument>
#include <limits>
#include <utility>

#include "app/AppTestSupport.h"
#include "app/controllers/AchievementController.h"
#include "app/controllers/PresetController.h"
#include "app/data/AchievementEvent.h"
#include "app/data/AchievementGroup.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "framework/settings/Language.h"
#include "framework/utils/DateUtils.h"

using namespace platform;
using namespace app_test;

namespace {

// Tiers as the server sends them: three of "Level" (image 1), one-offs, and a second group.
QJsonArray tiers(int levelReached, bool onboarded = true)
{
    // Targets are 2, 4 and 6 for Level, and 5 and 10 for the photos with a total fixed at 5. So
    // tiers(4) reaches Level 1 and 2 and Photos 1, plus Onboarding unless it is switched off.
    QJsonArray items;
    for (int t = 1; t <= 3; ++t)
        items.append(QJsonObject{{"name", "Level"}, {"description", "Reach level [X]"}, {"image", 1},
            {"tier", t}, {"target_total", 2 * t}, {"current_total", levelReached}});
    items.append(QJsonObject{{"name", "Onboarding"}, {"description", "Register and activate account"},
        {"image", 5}, {"awarded", onboarded}});
    for (int t = 1; t <= 2; ++t)
        items.append(QJsonObject{{"name", "Quality Photos"}, {"description", "Upload [X] quality photos"},
            {"image", 4}, {"tier", t}, {"target_total", 5 * t}, {"current_total", 5}});
    return items;
}

// Plays the part of the celebration view: a record stays in onStage until the test dismisses it,
// while shown keeps the full sequence as name plus tier, such as "Level3".
struct Achievements : AppTest
{
    void SetUp() override
    {
        AppTest::SetUp();
        member = signIn(QStringLiteral("417"));
        // The callback pair is static and captures this fixture, so TearDown has to empty it
        // before the next test gets a new one. The first function tells the controller whether a
        // celebration is still open.
        AchievementController::celebration = {[this] { return !onStage.empty(); },
            [this](const Ref<AchievementData>& record, Action onClose) {
                onStage.push_back({record, std::move(onClose)});
                shown << record->name + QString::number(record->tier);
            }};
        presets = make<PresetController>();
        store = make<AchievementController>(presets);
        store->addEventListener(AchievementEvent::NEW_ACHIEVEMENT, guarded(owner, [this] { ++raised; }));
    }
    void TearDown() override
    {
        AchievementController::celebration = {};
        AppTest::TearDown();
    }
    // The member taps the celebration away.
    void dismiss()
    {
        ASSERT_FALSE(onStage.empty());
        // The pair is copied out and erased before onClose runs, because closing can make the
        // controller put the next record into onStage, which would change the vector in the middle
        // of the call.
        auto [record, onClose] = onStage.front();
        onStage.erase(onStage.begin());
        onClose();
    }
    void dismissAll()
    {
        // The list is tested again on each round, so records that arrive as a result of a
        // dismissal are dismissed too.
        while (!onStage.empty())
            dismiss();
    }

    Ref<QuilloryUserData> member;
    Ref<PresetController> presets;
    Ref<AchievementController> store;
    RecordedFlow fetch{AchievementController::GET_ACHIEVEMENTS_FLOW};
    std::vector<std::pair<Ref<AchievementData>, Action>> onStage;
    QStringList shown;
    int raised = 0;
};

TEST_F(Achievements, TiersAreReadWithOneOffsInGroupsOfTheirOwn)
{
    // Before an import the store already holds a built-in list of 60; the import replaces it
    // instead of adding to it, which leaves the six records of tiers().
    EXPECT_EQ(store->getTotalAchievements(), 60);
    EXPECT_EQ(store->getAchievementById(QStringLiteral("16"))->target_metric, 288);
    store->importFromArray(tiers(4));

    EXPECT_EQ(store->getTotalAchievements(), 6);
    // Level 1 and 2, Onboarding and Photos 1 make four. Only Onboarding has its whole group
    // achieved, as Level still lacks tier 3 and the photos tier 2.
    EXPECT_EQ(store->getTotalAchieved(), 4);
    EXPECT_EQ(store->getTotalAchievementGroups(), 3);
    EXPECT_EQ(store->getTotalGroupsAchieved(), 1);
    const auto onboarding = store->getAchievementById(QStringLiteral("3"));
    // Ids follow the position in the list, and a one-off takes its negated position as group: the
    // fourth item has id 3 and group -3. The icon is zero-based, so image 5 gives 4.
    EXPECT_EQ(onboarding->group, -3);
    EXPECT_EQ(onboarding->tier, 1);
    EXPECT_EQ(onboarding->icon, 4);

    const AchievementGroup level(store->getAchievementsByGroupIndex(0));
    EXPECT_EQ(level.name(), QStringLiteral("Level"));
    // The group is measured against its highest tier: a total of 4 out of 6 gives level 2 of 3 and
    // a percentage of two thirds.
    EXPECT_EQ(level.max_metric(), 6);
    EXPECT_EQ(level.max_tier(), 3);
    EXPECT_EQ(level.level(), 2);
    EXPECT_FALSE(level.completed());
    EXPECT_EQ(level.progress_copy(), QStringLiteral("4/6"));
    EXPECT_NEAR(level.percentage(), 4.0 / 6, 1e-9);
    const AchievementGroup oneOff(*store, 1);
    EXPECT_EQ(oneOff.group(), -3);
    // A one-off has no progress to count, so its copy is empty even when it is completed.
    EXPECT_EQ(oneOff.progress_copy(), QStringLiteral(""));
    EXPECT_TRUE(oneOff.completed());
}

TEST_F(Achievements, AOneOffAtTheTopOfTheListSharesGroupZero)
{
    // Negating position 0 still gives 0, so this one-off lands in the same group as the three
    // Level tiers, which makes four records.
    QJsonArray items{QJsonObject{{"name", "Onboarding"}, {"image", 5}, {"current_total", 1}}};
    for (const auto& item : tiers(0))
        items.append(item);
    store->importFromArray(items);
    EXPECT_EQ(store->getAchievementById(QStringLiteral("0"))->group, 0);
    EXPECT_EQ(store->getAchievementsByGroup(0).size(), 4u);
}

TEST_F(Achievements, AFirstImportCelebratesTheHighestTierOfEachAchievementFourAtATime)
{
    QJsonArray items = tiers(6);
    for (int g = 0; g < 3; ++g)
        items.append(
            QJsonObject{{"name", QStringLiteral("Extra %1").arg(g)}, {"image", 20 + g}, {"awarded", true}});
    // The import happens on a screen where nothing may be celebrated, so the queue can be
    // inspected before it drains.
    screens->current = QStringLiteral("LoginScreen");
    store->importFromArray(items);

    // The event is raised once for the import, not once for each of the six queued records.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(store->queue().size(), 6u); // Level 3, Onboarding, Photos 1 and three extras

    // One arrival shows four celebrations, each after the one before is closed; the remaining two
    // need another arrival. "Extra 01" is the name "Extra 0" followed by tier 1.
    screens->arriveOn(QStringLiteral("DashboardScreen"));
    dismissAll();
    EXPECT_EQ(shown, QStringList({"Level3", "Onboarding1", "Quality Photos1", "Extra 01"}));

    screens->arriveOn(QStringLiteral("ProjectListScreen"));
    dismissAll();
    EXPECT_EQ(shown.size(), 6);
    EXPECT_TRUE(store->queue().empty());
}

TEST_F(Achievements, OnlyTiersAchievedSinceTheLastSnapshotAreQueued)
{
    store->importFromArray(tiers(2, false));
    EXPECT_TRUE(LocalFileUtils::fileExists(QStringLiteral("profiles/achievements/417.json")));
    store = make<AchievementController>(presets);
    // One unit short of a week, the snapshot still counts. Level 2 and 3 are both new, but only
    // the higher is queued, and Photos 1 was achieved before.
    clock.advance(DateUtils::ONE_WEEK - 1);

    store->importFromArray(tiers(6, false));
    ASSERT_EQ(store->queue().size(), 1u);
    EXPECT_EQ(store->queue().front()->tier, 3);

    // A tier already in the snapshot as achieved is never queued again.
    store = make<AchievementController>(presets);
    store->importFromArray(tiers(6, false));
    EXPECT_TRUE(store->queue().empty());
}

TEST_F(Achievements, ASnapshotAWeekOldQueuesNothingAndADamagedOneCountsAsMissing)
{
    store->importFromArray(tiers(0, false));
    // At exactly one week the snapshot is too old to compare with, so the import stays silent
    // although Level went from 0 to 6.
    clock.advance(DateUtils::ONE_WEEK);
    store = make<AchievementController>(presets);
    store->importFromArray(tiers(6, false));
    EXPECT_TRUE(store->queue().empty());

    // The text breaks off inside the JSON. It is handled like a first import, which queues Level 3
    // and Photos 1, and the file is then written anew with six records.
    LocalFileUtils::saveString(
        QStringLiteral("profiles/achievements/417.json"), QStringLiteral("{\"data\": [{\"id"));
    store = make<AchievementController>(presets);
    store->importFromArray(tiers(6, false));
    EXPECT_EQ(store->queue().size(), 2u);
    EXPECT_EQ(fileObject(QStringLiteral("profiles/achievements/417.json")).value("data").toArray().size(), 6);
}

TEST_F(Achievements, AServerUserIdNamesOneFileInsideTheFolder)
{
    // The id contains path separators, yet the snapshot must remain a single file directly under
    // FOLDER and must not end up as the user data file.
    member->userId = QStringLiteral("../../user");
    store->importFromArray(tiers(2));
    const QString path = AchievementController::snapshotPath();
    EXPECT_TRUE(path.startsWith(AchievementController::FOLDER));
    EXPECT_FALSE(path.mid(AchievementController::FOLDER.size()).contains(u'/'));
    EXPECT_TRUE(LocalFileUtils::fileExists(path));
    EXPECT_TRUE(LocalFileUtils::fileExists(UserData::FILE_PATH) == false);
}

TEST_F(Achievements, AMissionAlertIsCelebratedNextAndNeverPrunedAway)
{
    // Language is shared by the whole process, so it is reset before the test and again at the end
    // to keep this text out of other tests.
    Language::reset();
    QDomDocument language;
    language.setContent(
        QStringLiteral("<data><category name=\"MissionCompleteAlert\"><field id=\"heading\">Mission "
                       "complete!</field><field id=\"subheading\">You earned [POINTS] "
                       "points</field></category></data>"));
    Language::setSource(language);
    store->importFromArray(tiers(2));
    ASSERT_FALSE(store->queue().empty());
    auto mission = make<ProjectMissionData>(make<ProjectData>());
    // The points in the alert's subheading come from kv, which has to be set before the alert is
    // built.
    mission->kv = 250;
    auto alert = make<MissionCompleteAlert>(mission);
    EXPECT_EQ(alert->subheading, QStringLiteral("You earned 250 points"));
    // Group 0 is also the group of the Level tiers, so keeping only the highest tier per group
    // would drop this tier 0 alert in favour of Level 3 if it were not exempt.
    EXPECT_EQ(alert->group, 0);
    EXPECT_EQ(alert->tier, 0);
    store->pushInToNotificationCue(alert);

    // A later import brings an achieved tier of group 0; the alert stays first.
    store->importFromArray(tiers(6));
    ASSERT_FALSE(store->queue().empty());
    EXPECT_EQ(store->queue().front(), alert);

    screens->arriveOn(QStringLiteral("MessageScreen"));
    ASSERT_FALSE(onStage.empty());
    EXPECT_EQ(onStage.front().first, alert);
    Language::reset();
}

TEST_F(Achievements, NothingIsShownOverAnOverlayOrDuringATransition)
{
    screens->current = QStringLiteral("LoginScreen");
    store->importFromArray(tiers(6));
    // Each obstacle is tried alone on a screen that otherwise allows celebrations. Once both are
    // gone a single record shows, since the next one waits for it to be closed.
    screens->overlay = true;
    screens->arriveOn(QStringLiteral("DashboardScreen"));
    EXPECT_TRUE(shown.isEmpty());
    screens->overlay = false;
    screens->transitioning = true;
    store->showPendingNotification(true);
    EXPECT_TRUE(shown.isEmpty());
    screens->transitioning = false;
    store->showPendingNotification(true);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(Achievements, ASafeScreenFetchesWhenTheDataIsStaleInTheBackground)
{
    screens->arriveOn(QStringLiteral("DashboardScreen"));
    ASSERT_EQ(fetch.count(), 1);
    // The flow's first value is the flag for fetching in the background.
    EXPECT_TRUE(fetch.values(0).value<bool>(0));
    screens->arriveOn(QStringLiteral("LoginScreen"));
    EXPECT_EQ(fetch.count(), 1);

    // An import makes the data fresh, so the next suitable screen does not fetch until the refresh
    // period has run out, as it has after 15 minutes.
    store->importFromArray(tiers(0));
    screens->arriveOn(QStringLiteral("ProfileScreen"));
    EXPECT_EQ(fetch.count(), 1);
    clock.advance(15 * DateUtils::ONE_MINUTE);
    screens->arriveOn(QStringLiteral("InfoScreen"));
    EXPECT_EQ(fetch.count(), 2);
    store->importFromArray(tiers(0));
    store->flagForUpdate();
    EXPECT_TRUE(store->readyForUpdate());

    // A refresh period that is not a number never runs out: only sign-ins fetch then.
    presets->data_refresh = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(store->readyForUpdate());
    screens->arriveOn(QStringLiteral("DashboardScreen"));
    EXPECT_EQ(fetch.count(), 2);
}

TEST_F(Achievements, TheHistoryHoldsEveryTierMatchingARecentItem)
{
    EXPECT_FALSE(store->getHistory());
    store->importFromArray(tiers(6));
    store->importHistoryFromArray(
        array(R"([{"name": "Onboarding", "description": "Register and activate account",
        "image": 5}, {"name": "Level", "description": "Reach level [X]", "image": 1, "tier": 2, "target_total": 4}])"));
    const auto history = store->getHistory();
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 2u);
    // The history keeps the order of the recent items, not of the store: Onboarding comes first
    // although Level 2 stands before it in the list.
    EXPECT_EQ(history->at(1)->tier, 2);
    // An empty answer leaves the previous history in place, while a list that matches no record
    // clears it, so getHistory is null again.
    store->importHistoryFromArray(QJsonArray());
    EXPECT_EQ(store->getHistory()->size(), 2u);
    store->importHistoryFromArray(array(R"([{"name": "Nothing like it"}])"));
    EXPECT_FALSE(store->getHistory());
}

TEST_F(Achievements, AnotherMemberInheritsNoCelebrationsOrHistory)
{
    screens->current = QStringLiteral("LoginScreen");
    store->importFromArray(tiers(6));
    store->importHistoryFromArray(
        array(R"([{"name": "Onboarding", "description": "Register and activate account",
        "image": 5}])"));
    ASSERT_FALSE(store->queue().empty());

    // The queue was filled for member 417 and not yet shown. After the change of member it must be
    // gone, and the newcomer's data counts as stale, which causes the one fetch.
    signIn(QStringLiteral("418"));
    screens->arriveOn(QStringLiteral("DashboardScreen"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(store->getHistory());
    EXPECT_EQ(fetch.count(), 1);
}

} // namespace
