/*
 * Checks the mission record itself: its status, dates, unlock rule, bonus flag, countdown text and
 * media folder, and the alerts shown on completion. Missions are added to one shared project,
 * which supplies fallback dates and the list in which an unlock rule finds the mission it names.
 * Expected statuses and texts rest on the fixture's clock, which the countdowns place at noon on
 * March 15, 2017.
 */
#include "RecordsTestSupport.h"

#include "app/data/AchievementData.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"

using namespace platform;
using namespace records_test;

namespace {

struct MissionRecords : RecordsTest
{
    void SetUp() override
    {
        RecordsTest::SetUp();
        project->importFromObject(
            json(R"({"id": 3, "starts_at": "2017-03-01", "ends_at": "2017-04-30"})"), "active");
    }
    // Makes a mission, lists it in the project and imports the source into it. Missions pile up in
    // the project during a test, and those without an id all get 40, so tests that look missions
    // up by id must give their own.
    Ref<ProjectMissionData> mission(const QJsonObject& source)
    {
        QJsonObject obj = source;
        if (!obj.contains("id"))
            obj.insert("id", 40);
        auto m = make<ProjectMissionData>(project);
        // The mission is listed before it is imported, so the import already runs on a member of
        // the project's list.
        project->missions->append(m);
        m->importFromObject(obj);
        return m;
    }
    Ref<ProjectData> project = make<ProjectData>();
};

} // namespace

TEST_F(MissionRecords, ServerStatusesInAnyCase)
{
    struct Case
    {
        const char* source;
        QString status;
        bool complete;
    };
    // Dates can override the server's word. An end on March 14 at 17:00 is 19 hours past and still
    // within a day's grace, while one at midnight is 36 hours past and concluded. A start on March
    // 20 turns "started" into impending, but "completed" stands despite a start in April. An
    // unknown status leaves the text empty.
    const Case cases[] = {
        {R"({"status": "STARTED", "ends_at": "2017-03-20"})", MissionStatus::STARTED, false},
        {R"({"status": "Not Started", "ends_at": "2017-03-20"})", MissionStatus::STARTED, false},
        {R"({"status": "started", "ends_at": "2017-03-15"})", MissionStatus::STARTED, false},
        {R"({"status": "started", "ends_at": "2017-03-14", "end_time": "17:00"})", MissionStatus::STARTED,
            false},
        {R"({"status": "started", "ends_at": "2017-03-14"})", MissionStatus::CONCLUDED, false},
        {R"({"status": "completed", "start_date": "2017-04-01"})", MissionStatus::CONCLUDED, true},
        {R"({"status": "concluded"})", MissionStatus::CONCLUDED, false},
        {R"({"status": "started", "start_date": "2017-03-20"})", MissionStatus::IMPENDING, false},
        {R"({"status": "odd"})", QString(), false},
    };
    for (const Case& c : cases) {
        const auto m = mission(json(c.source));
        EXPECT_EQ(m->status, c.status) << c.source;
        EXPECT_EQ(m->complete(), c.complete) << c.source;
    }
}

TEST_F(MissionRecords, DatesFallBackOnTheProjectsAndNeverStartBeforeIt)
{
    // February 1 lies before the project's start on March 1, so the mission is moved up to the
    // project's date.
    const auto early = mission(json(R"({"start_date": "2017-02-01", "start_time": "10:00"})"));
    EXPECT_EQ(early->start_date, project->start_date);
    // A start time without a date is ignored, and both dates come from the project.
    const auto timeOnly = mission(json(R"({"start_time": "10:00"})"));
    EXPECT_EQ(timeOnly->start_date, project->start_date);
    EXPECT_EQ(timeOnly->end_date, project->end_date);
    const auto timed
        = mission(json(R"({"start_date": "2017-03-02", "start_time": "10:15", "ends_at": "2017-03-20"})"));
    EXPECT_EQ(timed->start_date, QDateTime(QDate(2017, 3, 2), QTime(10, 15)));
    // Without an end time a mission's end date is the midnight that begins the day, unlike a
    // project's, which is moved to the following midnight.
    EXPECT_EQ(timed->end_date, QDateTime(QDate(2017, 3, 20), QTime(0, 0)));
}

TEST_F(MissionRecords, OwnCompletionAndUnlockRuleSurviveAReimport)
{
    const auto first = mission(json(R"({"id": 1, "status": "started"})"));
    // Mission 2 opens once mission 1 is complete. The rule arrives as a number here and is kept as
    // text, which is why it is compared with "1" below.
    const auto second = mission(json(R"({"id": 2, "status": "started", "open_criteria": 1})"));
    EXPECT_FALSE(second->criteria_met());
    EXPECT_FALSE(second->viewable());
    EXPECT_EQ(second->getDateCopy(), "Locked");

    // Completion set on the device outranks a later reply that still says "started"; otherwise a
    // refresh would take back what the member just finished.
    first->set_complete(true);
    first->importFromObject(json(R"({"id": 1, "status": "started"})"));
    EXPECT_TRUE(first->complete());
    EXPECT_EQ(first->getDateCopy(), "Completed");

    // This reply leaves the rule out and the old one is kept. The mission opens because mission 1
    // is now complete, not because the rule is gone.
    second->importFromObject(json(R"({"id": 2, "status": "started"})"));
    EXPECT_EQ(second->open_criteria, "1");
    EXPECT_TRUE(second->viewable());

    const auto orphan = mission(json(R"({"id": 3, "status": "started", "open_criteria": "99"})"));
    EXPECT_TRUE(orphan->viewable()) << "a rule naming no mission is met";
}

TEST_F(MissionRecords, RequiredOnlyMakesABonusWhenLooselyFalse)
{
    // False, 0, "0" and an empty text count as not required. The text "false" does not, since it
    // is a non-empty string, and a missing key leaves the mission an ordinary one.
    const std::pair<const char*, bool> table[] = {
        {R"({"required": false})", true},
        {R"({"required": 0})", true},
        {R"({"required": "0"})", true},
        {R"({"required": ""})", true},
        {R"({"required": "false"})", false},
        {R"({"required": true})", false},
        {R"({})", false},
    };
    for (const auto& [source, bonus] : table)
        EXPECT_EQ(mission(json(source))->bonus, bonus) << source;
}

TEST_F(MissionRecords, DateCopyDescribesEachStatus)
{
    // The end was 18 hours ago, so the mission still runs but has no time left to count down.
    const auto running
        = mission(json(R"({"status": "started", "ends_at": "2017-03-14", "end_time": "18:00"})"));
    EXPECT_EQ(running->getDateCopy(), "Ends in Now") << "within the grace day";
    // From noon on March 15 to midnight on March 20 is four and a half days.
    const auto later = mission(json(R"({"status": "started", "ends_at": "2017-03-20"})"));
    EXPECT_EQ(later->getDateCopy(), "Ends in 4 days, 12 hours");
    const auto soon = mission(json(R"({"status": "impending", "start_date": "2017-03-16"})"));
    EXPECT_EQ(soon->getDateCopy(), "Starts in 12 hours");
    const auto over = mission(json(R"({"status": "concluded", "ends_at": "2017-03-01"})"));
    EXPECT_EQ(over->getDateCopy(), "Closed - Wed Mar 1 2017");
    // The argument is used in place of the mission's own status; a submitted mission reads the
    // same as a started one.
    EXPECT_EQ(later->getDateCopy(MissionStatus::SUBMITTED), "Ends in 4 days, 12 hours");
}

TEST_F(MissionRecords, MediaFolderIsBuiltFromSafeNames)
{
    const auto m = mission(json(R"({"id": 40})"));
    EXPECT_EQ(m->mediaFolder(), "profiles/77/projects/3/missions/40/");

    // The ids hold path separators and parent steps. The folder must still have six slashes, as
    // many as with plain ids, so no id can add a level or climb out of "profiles/".
    member->id = "../..";
    project->id = "a/b";
    m->id = "..";
    const QString folder = m->mediaFolder();
    EXPECT_TRUE(folder.startsWith("profiles/"));
    EXPECT_FALSE(folder.contains("/../")) << folder.toStdString();
    EXPECT_EQ(folder.count('/'), 6) << folder.toStdString();
}

TEST_F(MissionRecords, CelebrationsNameTheMissionsPointsAndABonusOnlyForAWhollyCompleteProject)
{
    const auto first = mission(json(R"({"id": 40, "kp": 120, "status": "completed"})"));
    const auto second = mission(json(R"({"id": 41, "kp": 80, "status": "started"})"));

    const auto missionAlert = make<MissionCompleteAlert>(first);
    EXPECT_EQ(missionAlert->icon, MissionCompleteAlert::kIcon);
    EXPECT_EQ(missionAlert->heading, QStringLiteral("Mission complete!"));
    EXPECT_EQ(missionAlert->subheading, QStringLiteral("You earned 120 points"));
    EXPECT_EQ(missionAlert->mission, first);

    struct Case
    {
        const char* bonus;
        bool secondComplete;
        QString subheading;
    };
    // The bonus is named when it is above zero and both missions are complete. The first mission
    // is complete throughout, so the second one decides.
    const Case cases[] = {
        {R"({"completion_bonus": 250})", true, "You earned a 250 point completion bonus"},
        {R"({"completion_bonus": 250})", false, "Thanks for taking part"},
        {R"({"completion_bonus": 0})", true, "Thanks for taking part"},
        {R"({})", true, "Thanks for taking part"},
    };
    for (const auto& c : cases) {
        // A missing bonus is stored as NaN, which keeps "not told" apart from 0; both lead to the
        // plain thanks.
        project->completion_bonus = json(c.bonus).value("completion_bonus").toDouble(std::nan(""));
        second->set_complete(c.secondComplete);
        const auto projectAlert = make<ProjectCompleteAlert>(project);
        EXPECT_EQ(projectAlert->icon, ProjectCompleteAlert::kIcon);
        EXPECT_EQ(projectAlert->heading, QStringLiteral("Project complete!"));
        EXPECT_EQ(projectAlert->subheading, c.subheading) << c.bonus << c.secondComplete;
    }
}
