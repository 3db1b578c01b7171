// The submission of a mission, step by step over recorded flows: the answers again in screen
// order with their labels, the files one at a time, the close, the Facebook posts, the
// refreshes and where a failure ends it; and where a stored file is found.
#include "MissionViewsSupport.h"

#include "app/data/SharePayloads.h"
#include "app/net/FacebookPostComposer.h"
#include "app/view/missions/MissionLedgerHelper.h"
#include "framework/utils/LocalFileUtils.h"

using namespace mission_test;

namespace {

// Argument 3 of a recorded answer or upload call is a JSON object whose PROGRESS text reads like
// "1 of 3". A missing key gives an empty string, so a comparison fails instead of crashing.
QString progressOf(const BuildArguments& values)
{
    return values.value<QJsonObject>(3).value("PROGRESS").toString();
}

// The id is also the end of the url, so id 23 gives an address ending in /23 and a post can be
// traced back to its component.
QJsonObject facebookComponent(int id, bool ticked)
{
    QJsonObject c{{"type", "facebook_share"}, {"id", id},
        {"attributes",
            QJsonObject{{"label", "Post it"}, {"url", QString("https://fernhill.example/%1").arg(id)}}}};
    // An unticked component carries no answer key at all, rather than a false one. The submission
    // test relies on this to show that false is still sent for it.
    if (ticked)
        c.insert("answer", true);
    return c;
}

// One recorder per service call that a submission makes. A test answers each call by hand and can
// look at the state between two steps.
struct Flows
{
    RecordedFlow answers{ServiceFlowMap::ACTION_MISSION};
    RecordedFlow uploads{ServiceFlowMap::ACTION_MISSION_MEDIA};
    RecordedFlow closes{ServiceFlowMap::CLOSE_MISSION};
    RecordedFlow missionLists{ServiceFlowMap::GET_MISSION_LIST};
    RecordedFlow points{ServiceFlowMap::GET_PROJECT_POINTS};
};

class MissionSubmission : public MissionViewsTest
{
protected:
    // The base SetUp has to run first: it clears the flow library, and the recorders made by
    // emplace() must come after that.
    void SetUp() override
    {
        MissionViewsTest::SetUp();
        registerStandInViews();
        flows.emplace();
        DisplayServices::application_container = manager().getApplicationContainer();
        // No real composer opens. The payload and both callbacks are kept, so the test decides
        // when a post ends and in which way.
        FacebookPostComposer::setMaker(
            [this](const Ref<FacebookSharePayload>& payload, platform::Action sent, platform::Action closed) {
                composers.push_back({payload, std::move(sent), std::move(closed)});
                return make<DisplayItem>();
            });
    }
    void TearDown() override
    {
        // The maker captured this fixture, so it is emptied before the fixture goes away.
        FacebookPostComposer::setMaker({});
        DisplayServices::application_container.reset();
        MissionViewsTest::TearDown();
    }

    // The views of the mission as the body makes them, in its order.
    MissionLedgerHelper::Ledger viewsOf(const Ref<ProjectMissionData>& m)
    {
        MissionLedgerHelper::Ledger views;
        for (int i = 0; i < m->components->size(); ++i)
            views.push_back(MissionComponent::createFor(valuesOf(m, i)));
        return views;
    }

    // Writes count small files named 0_upload.jpg, 1_upload.jpg and so on into the component's own
    // folder, with lengths of 10, 11, 12 bytes. The assertion leaves only this helper when it
    // fails, not the calling test.
    void storePhotos(const Ref<ProjectMissionData>& m, int index, int count)
    {
        // The index must be that of an upload component; for another kind the cast gives null and
        // record->path() below would dereference it.
        const auto record = std::dynamic_pointer_cast<MediaUploadComponentData>(m->components->at(index));
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(LocalFileUtils::saveBytes(
                record->path() + QString::number(i) + "_upload.jpg", QByteArray(10 + i, 'p')));
    }

    // One composer that was asked for. Calling sent or closed stands for the member finishing with
    // it.
    struct Composer
    {
        Ref<FacebookSharePayload> payload;
        platform::Action sent;
        platform::Action closed;
    };
    std::vector<Composer> composers;
    // Made once the library has been cleared for the test.
    std::optional<Flows> flows;
    // Counts how often a submission's completion callback ran. It adds up across submissions in
    // one test.
    int completed = 0;
};

} // namespace

// Two progress counts are in play. An answer counts components, so 13 is "1 of 3" and 14 is "3 of
// 3"; an upload counts the files of its own component, so the three photos of 11 run from "1 of 3"
// to "3 of 3".
TEST_F(MissionSubmission, AnswersAndFilesGoInScreenOrderThenTheCloseAndBothRefreshes)
{
    const auto m = missionWith(QJsonArray{textComponent(13, true),
        QJsonObject{{"type", "photo_upload"}, {"id", 11}, {"attributes", QJsonObject{{"max", 5}}}},
        textComponent(14, false)});
    // Index 1 is the photo component, between the two texts. Its files are on disk before the
    // views are made.
    storePhotos(m, 1, 3);
    auto helper = make<MissionLedgerHelper>(viewsOf(m), m);
    helper->process(detached([this] { ++completed; }));
    helper.reset(); // the steps in flight hold it

    ASSERT_EQ(flows->answers.count(), 1);
    EXPECT_EQ(flows->answers.values(0).value<int>(1), 13);
    EXPECT_EQ(progressOf(flows->answers.values(0)), "1 of 3");
    flows->answers.answer();
    for (int file = 0; file < 3; ++file) {
        // The count grows by one per answer, which shows that a file goes out only after the reply
        // to the one before it.
        ASSERT_EQ(flows->uploads.count(), file + 1);
        const BuildArguments& sent = flows->uploads.values(file);
        EXPECT_EQ(sent.value<int>(1), 11);
        EXPECT_EQ(progressOf(sent), QString("%1 of 3").arg(file + 1));
        // The folder "1/" is the component's index in the mission, not its id 11.
        EXPECT_EQ(sent.value<QString>(2), m->mediaFolder() + "1/" + QString::number(file) + "_upload.jpg");
        flows->uploads.answer();
    }
    ASSERT_EQ(flows->answers.count(), 2);
    EXPECT_EQ(flows->answers.values(1).value<int>(1), 14);
    EXPECT_EQ(progressOf(flows->answers.values(1)), "3 of 3");
    // The last answer is still waiting for its reply here, so the close must not have been sent.
    EXPECT_EQ(flows->closes.count(), 0);
    flows->answers.answer();

    ASSERT_EQ(flows->closes.count(), 1);
    EXPECT_EQ(flows->closes.values(0).value<Ref<ProjectMissionData>>(0), m);
    flows->closes.answer();
    ASSERT_EQ(flows->missionLists.count(), 1);
    // The mission list takes the project's id as a number, the points take it as text; reading
    // either with the other type would not match.
    EXPECT_EQ(flows->missionLists.values(0).value<int>(0), 101);
    flows->missionLists.answer();
    ASSERT_EQ(flows->points.count(), 1);
    EXPECT_EQ(flows->points.values(0).value<QString>(0), "101");
    // Completion waits for the reply to the points, the last of the steps.
    EXPECT_EQ(completed, 0);
    flows->points.answer();
    EXPECT_EQ(completed, 1);
}

// Each row submits the same mission afresh, lets the steps before the named one succeed and fails
// that one. A failed points refresh still completes, because the submission itself is done by
// then.
TEST_F(MissionSubmission, AFailureEndsItWhereItHappenedExceptForThePoints)
{
    const auto m = missionWith(QJsonArray{textComponent(13, true)});
    struct Row
    {
        const char* step;
        bool completes;
    };
    for (const Row& row :
        {Row{"answer", false}, Row{"close", false}, Row{"missions", false}, Row{"points", true}}) {
        // The counter runs on over all four rows, so each row compares the difference: 0 for the
        // first three and 1 for "points".
        const int before = completed;
        make<MissionLedgerHelper>(viewsOf(m), m)->process(detached([this] { ++completed; }));
        const std::string step = row.step;
        // The argument is false only in the row that names this step. For "close", the answer
        // succeeds and the close is the one that fails.
        flows->answers.answer(step != "answer");
        if (step != "answer") {
            flows->closes.answer(step != "close");
            if (step != "close") {
                flows->missionLists.answer(step != "missions");
                if (step != "missions")
                    flows->points.answer(false);
            }
        }
        EXPECT_EQ(completed - before, row.completes ? 1 : 0) << row.step;
        // A call sent after the failure would stay unanswered and show up here, so a sum of 0
        // proves that nothing followed.
        EXPECT_EQ(flows->answers.pending() + flows->closes.pending() + flows->missionLists.pending()
                + flows->points.pending(),
            0)
            << row.step;
    }
}

// With no views there is no answer to wait for, so the close goes out within process() itself. The
// call also shows that the completion callback may be left out.
TEST_F(MissionSubmission, AnEmptyLedgerClosesAtOnce)
{
    const auto m = missionWith(QJsonArray{});
    make<MissionLedgerHelper>(MissionLedgerHelper::Ledger{}, m)->process();
    EXPECT_EQ(flows->answers.count(), 0);
    EXPECT_EQ(flows->closes.count(), 1);
}

TEST_F(MissionSubmission, TickedFacebookViewsOfferTheirPostsInOrderAfterTheClose)
{
    project->image_url = QStringLiteral("https://fernhill.example/cup.jpg");
    member->facebook_connected = true;
    const auto m = missionWith(
        QJsonArray{facebookComponent(23, true), facebookComponent(24, false), facebookComponent(25, true)});
    m->description = QStringLiteral("Share your morning cup.");
    make<MissionLedgerHelper>(viewsOf(m), m)->process(detached([this] { ++completed; }));
    // The three answers go out one after another, so each is answered before the next exists.
    for (int i = 0; i < 3; ++i)
        flows->answers.answer();
    EXPECT_EQ(flows->answers.values(1).value<QJsonValue>(2), QJsonValue(false))
        << "an unticked post is still an answer";
    EXPECT_TRUE(composers.empty()) << "posts come after the close";
    flows->closes.answer();

    // Two posts are due, for 23 and 25, but only one composer may be open at a time.
    ASSERT_EQ(composers.size(), 1u);
    const auto& first = *composers[0].payload;
    EXPECT_EQ(first.title, "Your first cup");
    EXPECT_EQ(first.content, "Share your morning cup.");
    EXPECT_EQ(first.thumbnail, "https://fernhill.example/cup.jpg");
    EXPECT_EQ(first.url, "https://fernhill.example/23");
    EXPECT_FALSE(first.cancellable);
    ASSERT_TRUE(first.intent);
    EXPECT_EQ(first.intent->type, FacebookShareIntent::MISSION);
    // The parent is the mission, with the default id 1002 of missionWith; the item is the
    // component. Both travel as text.
    EXPECT_EQ(first.intent->parent_id, "1002");
    EXPECT_EQ(first.intent->item_id, "23");
    // A failed post (the composer flows->closes) still leads on to the next one.
    composers[0].closed();
    ASSERT_EQ(composers.size(), 2u);
    // Component 24 is passed over because it was not ticked.
    EXPECT_EQ(composers[1].payload->intent->item_id, "25");
    // The refreshes hold back until the last post has ended, not just the first.
    EXPECT_EQ(flows->missionLists.count(), 0);
    composers[1].sent();
    EXPECT_EQ(flows->missionLists.count(), 1);
}
