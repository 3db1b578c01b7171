/*
 * Checks how a project merges server replies and derives its points, status line and feed from
 * them. A reply may come with the name of the group it was listed under, which sets the project's
 * status; without one the status stays. Missions and moments are matched by id, so records handed
 * out earlier are updated rather than replaced. Moments lose points with age, and share payloads
 * are checked for their starting values.
 */
#include "RecordsTestSupport.h"

#include "app/data/MissionStatus.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/SharePayloads.h"

using namespace platform;
using namespace records_test;

namespace {

struct ProjectRecords : RecordsTest
{
    Ref<ProjectData> project = make<ProjectData>();

    Ref<ProjectMomentData> moment(const QJsonObject& obj)
    {
        auto m = make<ProjectMomentData>();
        m->importFromObject(obj);
        return m;
    }
    // Gives an upload time in the server's text form, counted back from the fixture's time. A
    // negative number gives a time ahead of it.
    QString uploadedAgo(qint64 seconds) const
    {
        return now.addSecs(-seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
};

} // namespace

TEST_F(ProjectRecords, DatesCoverTheWholeEndDayUnlessATimeIsGiven)
{
    // An end date without a time covers its whole day, so March 31 becomes midnight on April 1.
    project->importFromObject(json(R"({"id": 5, "starts_at": "2017-03-01", "ends_at": "2017-03-31"})"));
    EXPECT_EQ(project->id, "5");
    EXPECT_EQ(project->start_date, QDateTime(QDate(2017, 3, 1), QTime(0, 0)));
    EXPECT_EQ(project->end_date, QDateTime(QDate(2017, 4, 1), QTime(0, 0)));

    // Dates are also read without dashes. A given end time replaces the whole-day rule, and its
    // seconds are dropped: 17:00:59 ends at 17:00.
    project->importFromObject(json(R"({"id": 5, "starts_at": "20170301", "start_time": "09:30",
                                       "ends_at": "2017-03-31", "end_time": "17:00:59"})"));
    EXPECT_EQ(project->start_date, QDateTime(QDate(2017, 3, 1), QTime(9, 30)));
    EXPECT_EQ(project->end_date, QDateTime(QDate(2017, 3, 31), QTime(17, 0)));
}

TEST_F(ProjectRecords, ReimportMergesMissionsAndKeepsWhatTheReplyLeavesOut)
{
    project->importFromObject(json(R"({"id": 1, "missions": [{"id": 10, "kp": 100}, {"id": 11}],
        "feed": [{"Id": "A"}, {"Id": "B"}, {"Id": "C"}], "items_shared": {"Facebook": 2, "instagram": 1},
        "hide_moment_bar": true, "feed_url": "https://feed", "leaderboard_url": "https://board"})"),
        "active");
    const auto first = project->getMissionByID("10");
    ASSERT_TRUE(first);

    // The id 10 was a number before and is text now, yet it must find the same mission. Mission 11
    // is missing from this reply and stays, and 12 is added at the end.
    project->importFromObject(json(R"({"id": 1, "missions": [{"id": "10", "kp": 120}, {"id": 12}],
        "items_shared": {"Facebook": 5}})"));

    EXPECT_EQ(project->getMissionByID("10"), first) << "the same record is re-imported";
    EXPECT_EQ(first->kv, 120);
    QStringList ids;
    for (const auto& m : *project->missions)
        ids << m->id;
    EXPECT_EQ(ids, QStringList({"10", "11", "12"}));
    EXPECT_EQ(first->project(), project);

    // Not everything left out is kept: the feed is emptied, while the Instagram count survives
    // next to the new Facebook count.
    EXPECT_TRUE(project->feed.isEmpty());
    EXPECT_EQ(project->share_data->facebook, 5);
    EXPECT_EQ(project->share_data->instagram, 1);
    EXPECT_TRUE(project->hide_moments_bar) << "a later import never shows the bar again";
    EXPECT_EQ(project->feed_url, "https://feed");
    // The feed address is kept, but the leaderboard address ends up as the placeholder although
    // the first reply gave one.
    EXPECT_EQ(project->leaderboard_url, ProjectData::PLACEHOLDER_LEADERBOARD_URL);
    EXPECT_EQ(project->status, ProjectStatus::STARTED) << "no group keeps the status";
}

TEST_F(ProjectRecords, FeedIsNewestFirstAndKnowsTheMembersOwnPosts)
{
    // The server's list is turned round, so the last entry comes first. The order does not come
    // from dates, as two of the three entries have none.
    project->importFromObject(json(R"({"id": 1, "feed": [
        {"Id": 1, "source_name": "Quillory", "image_urls": ["", "https://a.jpg"], "date": "2017-03-02 10:00:00"},
        {"Id": 2, "source_name": "Maya", "user_id": 77, "rating": 0},
        {"Id": 3, "source_name": "Sam", "user_id": 78, "rating": 4.5, "image_urls": [""]}]})"));
    ASSERT_EQ(project->feed.size(), 3);
    EXPECT_EQ(project->feed[0]->id, "3");
    EXPECT_EQ(project->feed[2]->id, "1");
    EXPECT_FALSE(project->feed[2]->user_generated);
    // Empty addresses are dropped from the pictures. An entry left with none has no list at all,
    // so callers must check for a value before reading it.
    EXPECT_EQ(project->feed[2]->image_urls, QStringList{"https://a.jpg"});
    EXPECT_EQ(project->feed[2]->date(), QDateTime(QDate(2017, 3, 2), QTime(10, 0)));
    EXPECT_FALSE(project->feed[0]->image_urls.has_value());
    EXPECT_EQ(project->feed[0]->rating, 4.5);
    // User 77 is the signed-in member, so this post counts as their own and the one by 78 does
    // not.
    EXPECT_TRUE(project->feed[1]->isUser());
    EXPECT_FALSE(project->feed[0]->isUser());
    EXPECT_EQ(project->feed[0]->project.lock(), project);
}

TEST_F(ProjectRecords, StatusGroupsMapOntoStatuses)
{
    // The keys are group names, not statuses: "active" gives STARTED, whereas "started" is no such
    // group and ends as SCREEN_OUT.
    const std::pair<const char*, QString> table[] = {
        {"new_projects", ProjectStatus::NEW},
        {"applied", ProjectStatus::IMPENDING},
        {"active", ProjectStatus::STARTED},
        {"complete", ProjectStatus::CLOSED},
        {"screenout", ProjectStatus::SCREEN_OUT},
        {"started", ProjectStatus::SCREEN_OUT},
    };
    for (const auto& [group, status] : table) {
        project->updateStatus(group);
        EXPECT_EQ(project->status, status) << group;
    }
}

TEST_F(ProjectRecords, PointsAreDerivedUntilTheServerTellsThem)
{
    project->importFromObject(json(R"({"id": 1, "share_points": 30.5, "missions": [
        {"id": 1, "kp": 100, "status": "completed"}, {"id": 2, "kp": 50, "status": "completed"},
        {"id": 3, "kp": 70, "status": "started"}]})"),
        "new_projects");
    // The completed missions give 100 + 50 = 150. The share points of 30.5 bring that to 180.5,
    // reported as 180. The points available are 100 + 50 + 70 = 220 and leave sharing out.
    EXPECT_EQ(project->total_mission_points_achieved(), 150);
    EXPECT_EQ(project->project_points(), 180);
    EXPECT_EQ(project->total_mission_points_available(), 220);
    EXPECT_EQ(project->completed_missions(), 2);
    EXPECT_EQ(project->total_active_missions(), 0) << "a new project has nothing active";
    EXPECT_FALSE(project->softCheckProjectComplete());

    // A zero from the server is a real value. If it were taken for "not set", the derived 150 and
    // 180 would come back.
    project->set_total_mission_points_achieved(0);
    project->set_project_points(0);
    EXPECT_EQ(project->total_mission_points_achieved(), 0);
    EXPECT_EQ(project->project_points(), 0);

    // The open mission was there all along and starts to count once the project itself is active.
    project->updateStatus("active");
    EXPECT_EQ(project->total_active_missions(), 1);
}

TEST_F(ProjectRecords, StatusLineFollowsTheStatusAndTheEnd)
{
    // No group was given, so there is no status and the line is empty. The end is midnight on
    // March 18, two and a half days after the fixture's noon on March 15.
    project->importFromObject(json(R"({"id": 1, "starts_at": "2017-03-01", "ends_at": "2017-03-17"})"));
    EXPECT_EQ(project->getDateCopy(), "");
    project->updateStatus("new_projects");
    EXPECT_EQ(project->getDateCopy(), "Apply now");
    project->updateStatus("active");
    EXPECT_EQ(project->getDateCopy(), "Ends in 2 days, 12 hours");
    EXPECT_EQ(project->getTimeRemainingCopy(), "Ends in 2d 12h");
    // The clock is set to the exact end, which already counts as closed.
    Clock::instance().setWallClock(QDateTime(QDate(2017, 3, 18), QTime(0, 0)));
    EXPECT_EQ(project->getDateCopy(), "Closed");
}

TEST_F(ProjectRecords, MomentsOfferDecayingPointsNeverAboveTheMostOrBelowTheFloor)
{
    struct Case
    {
        const char* what;
        int max, min, decay;
        qint64 ago;
        int expected;
    };
    // One point is lost for each "decay" seconds: after an hour 3600 / 600 = 6, so 750 becomes
    // 744. A week would cost 1008 points, so the floor of 50 applies. A stamp an hour ahead would
    // give 756 and is held at 750. With a decay of 0 the offer is the floor, not the most.
    const Case cases[] = {
        {"one hour old", 750, 50, 600, 3600, 744},
        {"a week old", 750, 50, 600, qint64{7} * 86400, 50},
        {"stamped an hour ahead of the clock", 750, 50, 600, -3600, 750},
        {"no decay", 100, 0, 0, 3600, 0},
        {"nothing on offer", 0, 0, 0, 3600, 0},
    };
    for (const Case& c : cases) {
        const auto m = moment(QJsonObject{{"max_share_points", c.max}, {"min_share_points", c.min},
            {"decay", c.decay}, {"uploaded_at", uploadedAgo(c.ago)}});
        EXPECT_EQ(m->getPointsAvailable(), c.expected) << c.what;
    }
}

TEST_F(ProjectRecords, AMomentSharedOnOneNetworkOffersTheFloorThere)
{
    // The share points name Facebook alone, so the moment counts as posted there and offers the
    // floor of 50. Instagram still offers the hour-old 744. The first flag asks for Facebook, the
    // second for Instagram.
    const auto m = moment(QJsonObject{{"id", 9}, {"max_share_points", 750}, {"min_share_points", 50},
        {"decay", 600}, {"uploaded_at", uploadedAgo(3600)}, {"share_points", json(R"({"facebook": 10})")}});
    EXPECT_EQ(m->id, "9");
    EXPECT_EQ(m->getPointsAvailable(true, false), 50);
    EXPECT_EQ(m->getPointsAvailable(false, true), 744);
    EXPECT_TRUE(m->hasPostedToFacebook());
    EXPECT_FALSE(m->hasPostedToInstagram());
    EXPECT_EQ(m->share_points->total_shares(), 1);
    EXPECT_EQ(m->share_points->total_points(), 10);
}

TEST_F(ProjectRecords, TheBarsMomentsFollowTheFullList)
{
    project->importMomentsBar(QJsonArray{json(R"({"id": 1, "max_share_points": 5})")});
    // The bar's record is taken before the full list arrives. The new value 9 must show up in it,
    // so the bar and the full list may not drift apart for the same id.
    const auto shown = project->moments_bar->at(0);
    project->importMoments(QJsonArray{json(R"({"id": 1, "max_share_points": 9})"), json(R"({"id": 2})")});
    EXPECT_EQ(shown->max_share_points, 9);
    EXPECT_EQ(project->getMomentByID("2")->id, "2");
    EXPECT_FALSE(project->getMomentByID("3"));
}

TEST(SharePayloads, StartAsNothingSharedYet)
{
    const auto overlay = make<FacebookOverlayPayload>();
    EXPECT_TRUE(overlay->image_url.isNull());
    EXPECT_EQ(overlay->share_points, 0);
    EXPECT_FALSE(overlay->shared);
    EXPECT_TRUE(make<FacebookSharePayload>()->cancellable);
    const auto news = make<FacebookShareIntent>(FacebookShareIntent::NEWS);
    EXPECT_TRUE(news->item_id.isNull());
    EXPECT_EQ(RefreshDragConfig{}.pixel_trigger, 300);
}
