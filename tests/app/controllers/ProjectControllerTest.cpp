/*
 * Exercises ProjectController as the store of project records: lists and points replies go in as
 * JSON, and the tests read back records, totals and whether new data is due. Records are matched
 * by id and updated in place, so a reference taken after one import shows the effect of the next.
 * Time comes from a manual clock, which lets the staleness tests step over the refresh period
 * without waiting. The last test reads the sample server's data in full.
 */
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectMissionData.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/utils/DateUtils.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {

// Text that does not parse gives an empty object and no error, so a slip in a test's literal looks
// like a reply without content.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The store is a member with an initializer, so it is constructed before SetUp points the storage
// root at the temporary folder.
struct Projects : ::testing::Test
{
    void SetUp() override
    {
        Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        Clock::instance().setWallClock(QDateTime(QDate(2017, 3, 15), QTime(12, 0)));
    }

    framework_test::ManualClock clock;
    QTemporaryDir dir;
    Ref<ProjectController> store = make<ProjectController>();
};

} // namespace

TEST_F(Projects, AnEmptyStoreAnswersNothing)
{
    EXPECT_EQ(store->getTotalProjects(), 0);
    // The id and name getters answer with an unset value for an empty store, not with an empty
    // list.
    EXPECT_FALSE(store->getAllProjectIds());
    EXPECT_FALSE(store->getAllProjectNames());
    EXPECT_FALSE(store->getProjectById("1"));
    EXPECT_FALSE(store->getProjectsByStatus(ProjectStatus::STARTED));
    EXPECT_EQ(store->total_shares(), 0);
    // A store that was never filled counts as due at once.
    EXPECT_TRUE(store->readyForUpdate());
}

TEST_F(Projects, LaterListsMergeIntoTheSameRecords)
{
    // "bogus" is neither a known group nor a list and must be skipped without disturbing the
    // others. The ids are numbers here but are looked up as text.
    store->importFromAPI(json(R"({"active": [{"id": 7, "name": "Seven", "items_shared": {"facebook": 2}}],
                                  "applied": [], "new_projects": [{"id": 8, "name": "Eight"}], "bogus": 3})"));
    const auto seven = store->getProjectById("7");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->status, ProjectStatus::STARTED);

    store->importFromAPI(json(R"({"complete": [{"id": "7", "name": "Seven"}]})"));
    // Compares the references: the text id "7" has to find the record made from the number 7 and
    // change it, so holders of the old reference see the new status.
    EXPECT_EQ(store->getProjectById("7"), seven);
    EXPECT_EQ(seven->status, ProjectStatus::CLOSED);
    EXPECT_EQ(store->getTotalProjects(), 2);
    EXPECT_EQ(store->getProjectById("8")->status, ProjectStatus::NEW)
        << "a project left out keeps its status";
    EXPECT_EQ(store->getTotalProjects(ProjectStatus::CLOSED), 1);
    EXPECT_EQ(store->getTotalNewProjects(), 1);
    EXPECT_EQ(store->getAllProjectNames(), QStringList({"Seven", "Eight"}));
    EXPECT_EQ(store->getProjectByIndex(1)->id, "8");
    EXPECT_FALSE(store->getProjectByIndex(2));
    // The second list did not mention shares, so the 2 from the first one still stands.
    EXPECT_EQ(store->total_shares(), 2);
}

TEST_F(Projects, PointsRepliesSayWhetherAShownFigureChanged)
{
    store->importFromAPI(json(R"({"active": [{"id": 7, "share_points": 20}]})"));
    // Mission points 100, share points 20 and bonus 0 add up to the stated total of 120, so no
    // shown figure moves.
    const char* same = R"([{"project_id": 7, "mission_points": 100, "completion_bonus": 0,
                            "share_points": 20, "total_kv": 120}])";
    // The mission points are written first, so the derived total already matches.
    EXPECT_FALSE(store->importAllProjectPoints(QJsonDocument::fromJson(same).array()));
    EXPECT_FALSE(store->importAllProjectPoints(QJsonDocument::fromJson(same).array()));
    // The total goes from 120 to 150, which counts as a change.
    EXPECT_TRUE(store->importAllProjectPoints(QJsonDocument::fromJson(R"([{"project_id": "7",
        "mission_points": 100, "share_points": 20, "total_kv": 150, "completion_bonus": 40}])")
                                                  .array()));
    const auto seven = store->getProjectById("7");
    // The stated total wins over the sum of the parts, which would be 100 + 20 + 40 = 160.
    EXPECT_EQ(seven->project_points(), 150);
    EXPECT_EQ(seven->total_mission_points_achieved(), 100);
    EXPECT_EQ(seven->completion_points_awarded, 40);
    // Points for an id the store does not hold report no change.
    EXPECT_FALSE(store->importAllProjectPoints(
        QJsonDocument::fromJson(R"([{"project_id": 99, "total_kv": 5}])").array()));
}

TEST_F(Projects, DataGoesStaleAfterTheRefreshPeriodAndAfterAReset)
{
    store->importFromAPI(json(R"({"active": [{"id": 7}]})"));
    clock.advance(10 * DateUtils::ONE_MINUTE);
    EXPECT_FALSE(store->readyForUpdate());
    // 10 + 6 = 16 minutes since the import, past the default period, while 10 minutes were still
    // within it.
    clock.advance(6 * DateUtils::ONE_MINUTE);
    EXPECT_TRUE(store->readyForUpdate());

    auto presets = make<PresetController>();
    // One minute, so the two minutes below are enough for this store but would not be for the one
    // above.
    presets->data_refresh = 60000;
    auto shortPeriod = make<ProjectController>(presets);
    shortPeriod->importFromAPI(json(R"({"active": []})"));
    clock.advance(2 * DateUtils::ONE_MINUTE);
    EXPECT_TRUE(shortPeriod->readyForUpdate());

    store->importFromAPI(json(R"({"active": [{"id": 7}]})"));
    // The import just before made the data fresh, so it is the reset that makes an update due, by
    // clearing the time along with the records.
    store->reset();
    EXPECT_TRUE(store->readyForUpdate());
    EXPECT_FALSE(store->getAllProjectIds());
    EXPECT_EQ(store->last_update, 0);
}

TEST_F(Projects, TheSampleServersProjectsReadWhole)
{
    store->importFromAPI(app_test::demoProjectList(QStringLiteral(QUILLORY_DEMO_DATA)));
    // These counts and the names below describe the sample data, so a change there has to be
    // matched here.
    EXPECT_EQ(store->getTotalProjects(), 14);
    EXPECT_EQ(store->getTotalActiveProjects(), 3);
    const auto coffee = store->getProjectById("101");
    ASSERT_TRUE(coffee);
    EXPECT_EQ(coffee->name, "Fernhill Coffee: Morning Ritual");
    ASSERT_TRUE(coffee->missions);
    const auto firstCup = coffee->getMissionByID("1001");
    ASSERT_TRUE(firstCup);
    EXPECT_TRUE(firstCup->viewable());
    EXPECT_EQ(firstCup->components->size(), 8);
    EXPECT_EQ(coffee->share_target->facebook, 3);
}
