/*
 * Imports missions whose forms hold different component types and checks the records built from
 * them. The fixture keeps one active project, and its helpers wrap component objects into a
 * mission of that project. Attributes set up a record and the answer sets its completion, while
 * the mission's status, the member's account and files on disk also play a part. The tests cover
 * first imports, later imports into the same mission, upload folders that are read afresh and
 * sharing counts against targets.
 */
#include "RecordsTestSupport.h"

#include "app/data/AnswerComponentData.h"
#include "app/data/ContentComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ShareComponentData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/data/UploadComponentData.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;
using namespace records_test;

namespace {

struct MissionComponents : RecordsTest
{
    // The project is imported before any test builds a mission, because missions are made from it
    // and their upload folders carry its id.
    void SetUp() override
    {
        RecordsTest::SetUp();
        project->importFromObject(
            json(R"({"id": 3, "starts_at": "2017-03-01", "ends_at": "2017-04-30"})"), "active");
    }
    // A mission of one project holding the given components.
    Ref<ProjectMissionData> missionWith(const QJsonArray& components, const char* status = "started")
    {
        auto m = make<ProjectMissionData>(project);
        m->importFromObject(QJsonObject{{"id", 40}, {"status", status}, {"components", components}});
        return m;
    }
    // Imports a mission with a single component and casts the resulting record to T. The cast
    // gives null when the component type built another class, so T must match the type string
    // passed in.
    template <class T> Ref<T> only(const QJsonObject& component, const char* status = "started")
    {
        const auto m = missionWith(QJsonArray{component}, status);
        // The local mission would otherwise be released on return. Each call replaces the one held
        // before, so check a record before calling this again if the check needs its mission.
        keep = m;
        EXPECT_EQ(m->components->size(), 1);
        return std::dynamic_pointer_cast<T>(m->components->value(0));
    }
    Ref<ProjectData> project = make<ProjectData>();
    Ref<ProjectMissionData> keep;
};

// Builds one component as the server sends it. Its id is 7 every time, so components of one
// mission share an id here and differ by type and position.
QJsonObject component(const char* type, const QJsonObject& attributes, const QJsonValue& answer = {})
{
    QJsonObject c{{"type", type}, {"id", 7}, {"attributes", attributes}};
    // A null answer is left out of the object altogether, so the default argument means "not
    // answered". An empty string is not null and is still sent.
    if (!answer.isNull())
        c.insert("answer", answer);
    return c;
}

} // namespace

TEST_F(MissionComponents, EachTypeMakesItsRecordInServerOrderAndUnknownOnesLeaveNoTrace)
{
    // Seven components go in and five records come out: "sparkles" is unknown, and "Title" is too,
    // because the type is matched with its exact case. A button with the action "submit" gets a
    // record of its own kind.
    const auto m = missionWith(QJsonArray{
        component("title", json(R"({"content": "Hi"})")),
        component("sparkles", {}),
        component("button", json(R"({"action": "submit", "button_label": "SUBMIT"})")),
        component("button", json(R"({"action": "link"})")),
        component("input_text_area", {}),
        component("input_text_field", {}),
        component("Title", {}),
    });
    ASSERT_EQ(m->components->size(), 5);
    QStringList views;
    for (const auto& r : *m->components)
        views << r->COMPONENT();
    EXPECT_EQ(views,
        QStringList({"HeaderMissionComponent", "SubmitButtonMissionComponent", "ButtonMissionComponent",
            "TextFieldMissionComponent", "TextFieldMissionComponent"}));
    // The index counts the records kept, not the source entries: the link button is fourth in the
    // source but has index 2, as "sparkles" was dropped before it.
    EXPECT_EQ(m->components->at(2)->index(), 2);
    EXPECT_EQ(m->components->at(0)->mission(), m);
    EXPECT_EQ(m->components->at(0)->project(), project);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextFieldMissionComponentData>(m->components->at(3))->multiline);
    EXPECT_FALSE(std::dynamic_pointer_cast<TextFieldMissionComponentData>(m->components->at(4))->multiline);
    EXPECT_TRUE(m->bonus) << "nothing required makes a bonus mission";
}

TEST_F(MissionComponents, AFalseAnswerLeavesAButtonOrWebPageUndone)
{
    struct Case
    {
        QJsonValue answer;
        bool done;
    };
    // The word "false" in either case, an empty text and a missing answer leave the component
    // undone. Other values count as done, including a word such as "visited" and the number 1.
    const Case cases[] = {{"false", false}, {"FALSE", false}, {"", false}, {QJsonValue(), false},
        {"true", true}, {"visited", true}, {1, true}};
    for (const Case& c : cases) {
        const auto page = only<WebViewMissionComponentData>(component("web_view", {}, c.answer));
        EXPECT_EQ(page->completed, c.done) << page->COMPONENT().toStdString();
        EXPECT_EQ(page->component_completed, c.done);
        const auto button = only<ButtonMissionComponentData>(component("button", {}, c.answer));
        EXPECT_EQ(button->component_completed, c.done);
    }
}

TEST_F(MissionComponents, MultiSelectTicksWholeOptionsOnly)
{
    // The options are chosen to trip a simple search: "Red" is also part of "Dark Red", and "Blue,
    // light" contains the separator itself.
    const QJsonObject attributes = json(R"({"options": ["Red", "Dark Red", "Blue, light", "Green"],
        "actions": {"option_index": 3, "behaviour": "deactivate-all"}})");
    struct Case
    {
        QJsonValue answer;
        QList<bool> ticked;
    };
    // Splitting at commas would break "Red, Blue, light" into three pieces and miss the third
    // option. "Dark Red,Red" must work without a space and tick both, while "Reddish" and the
    // array entry "Dark" match no whole option and tick nothing.
    const Case cases[] = {
        {"Dark Red", {false, true, false, false}},
        {"Red, Blue, light", {true, false, true, false}},
        {"Dark Red,Red", {true, true, false, false}},
        {QJsonArray{"Green", "Dark"}, {false, false, false, true}},
        {"Reddish", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const auto record
            = only<MultiSelectMissionComponentData>(component("multi_select", attributes, c.answer));
        EXPECT_EQ(record->values, c.ticked) << c.answer.toVariant().toString().toStdString();
        EXPECT_EQ(record->component_completed, c.ticked.contains(true));
    }
    // The action names option 3, so the other labels have none and return a null string.
    const auto record = only<MultiSelectMissionComponentData>(component("multi_select", attributes));
    EXPECT_EQ(record->getLabelAction(3), MultiSelectMissionComponentData::BEHAVIOUR_DESELECT_ALL);
    EXPECT_TRUE(record->getLabelAction(0).isNull());
}

TEST_F(MissionComponents, AnswersReadBackAsTheirViewsNeedThem)
{
    // "C" is not among the options, so there is no row to preselect and the index is -1. The
    // question still counts as answered.
    const auto picker = only<ListPickerMissionComponentData>(
        component("multi_choice", json(R"({"options": ["A", "B"]})"), "C"));
    EXPECT_EQ(picker->default_value, -1);
    EXPECT_TRUE(picker->component_completed);

    // The expected value joins the end of the possible values, whose entries keep their JSON
    // types. The answer "456" is text and the list holds the number 456, so they do not match.
    const auto scan = only<BarcodeScannerMissionComponentData>(
        component("scan", json(R"({"expected_value": "123", "possible_values": [456, "789"]})"), "456"));
    EXPECT_EQ(scan->possible_values, QJsonArray({456, "789", "123"}));
    EXPECT_FALSE(scan->component_completed) << "a number never equals a text";
    // Here the types are the other way round: the number 789 is turned into text first and then
    // equals the entry "789".
    const auto numericScan = only<BarcodeScannerMissionComponentData>(
        component("scan", json(R"({"possible_values": [456, "789"]})"), 789));
    EXPECT_EQ(numericScan->scan_data, QStringLiteral("789"));
    EXPECT_TRUE(numericScan->component_completed) << "a numeric answer is kept as its text";

    const auto rating = only<RatingMissionComponentData>(component("rating", {}, "4"));
    EXPECT_EQ(rating->rating, 4);
    EXPECT_TRUE(rating->component_completed);

    const auto hashtag = only<HashtagMissionComponentData>(component("hashtag", {}), "impending");
    EXPECT_TRUE(hashtag->tapped) << "a mission the member cannot open shows its hashtag as taken";

    // The answer "posted" alone does not complete this component.
    const auto facebook
        = only<FacebookMissionComponentData>(component("facebook_share", {}, "posted"), "concluded");
    EXPECT_FALSE(facebook->completed) << "the member's account is not connected";
}

TEST_F(MissionComponents, ARefreshUpdatesTheSameRecordsInPlace)
{
    const auto m = missionWith(
        QJsonArray{component("rating", json(R"({"required": true})")), component("input_text_field", {})});
    // This copy holds the first records themselves, so the comparison after the second import is
    // by pointer. It fails if the import builds equal but new records, which would leave anyone
    // holding the old ones with stale data.
    const auto records = *m->components;
    m->importFromObject(QJsonObject{{"id", 40}, {"status", "started"},
        {"components",
            QJsonArray{component("rating", json(R"({"required": true})"), "5"),
                component("input_text_field", {}, "hello")}}});
    EXPECT_EQ(*m->components, records);
    EXPECT_EQ(std::dynamic_pointer_cast<RatingMissionComponentData>(records[0])->rating, 5);
    EXPECT_EQ(std::dynamic_pointer_cast<TextFieldMissionComponentData>(records[1])->default_value, "hello");
    EXPECT_FALSE(m->bonus);
    EXPECT_TRUE(m->inProgress());

    // One title replaces a rating and a text field, so the old records cannot be reused and the
    // list shrinks to one.
    m->importFromObject(QJsonObject{{"id", 40}, {"components", QJsonArray{component("title", {})}}});
    ASSERT_EQ(m->components->size(), 1) << "a changed form is built anew";
    EXPECT_EQ(m->components->at(0)->COMPONENT(), "HeaderMissionComponent");
}

TEST_F(MissionComponents, UploadRecordsListTheirFolderOnEveryRead)
{
    // The folder is made of the member's id, the project's, the mission's and the component's
    // index, here 77, 3, 40 and 0. With nothing stored yet, the list of paths has no value rather
    // than being empty.
    const auto photos
        = only<ImageUploadMissionComponentData>(component("photo_upload", json(R"({"max": 3})")));
    EXPECT_EQ(photos->max_images, 3);
    EXPECT_EQ(photos->path(), "profiles/77/projects/3/missions/40/0/");
    EXPECT_EQ(photos->num_images(), 0);
    EXPECT_FALSE(photos->getAllPaths().has_value());

    // The files are written after the record was imported, and no new import follows. The count
    // still goes from 0 to 2, so it has to come from the folder at each read.
    ASSERT_TRUE(LocalFileUtils::saveBytes(photos->path() + "1_upload.jpg", "x"));
    ASSERT_TRUE(LocalFileUtils::saveBytes(photos->path() + "2_upload.jpg", "y"));
    EXPECT_EQ(photos->num_images(), 2);
    ASSERT_TRUE(photos->getImagePath(1));
    // Positions start at 0, so 1 is the second file and 2 is already past the end, which gives no
    // path.
    EXPECT_TRUE(photos->getImagePath(1)->endsWith("/2_upload.jpg"));
    EXPECT_FALSE(photos->getImagePath(2));
    EXPECT_EQ(photos->getAllPaths()->size(), 2);

    // The video component is second in its form and gets folder 1, apart from the photos in folder
    // 0. Without a "max" attribute its limit is 0.
    const auto both = missionWith(QJsonArray{component("photo_upload", {}), component("video_upload", {})});
    const auto videos = std::dynamic_pointer_cast<VideoUploadMissionComponentData>(both->components->at(1));
    EXPECT_EQ(videos->max_videos, 0);
    EXPECT_EQ(videos->path(), "profiles/77/projects/3/missions/40/1/");
    ASSERT_TRUE(LocalFileUtils::saveBytes(videos->path() + "clip.mp4", "z"));
    EXPECT_EQ(videos->num_videos(), 1);
    videos->deleteVideo(0);
    EXPECT_EQ(videos->num_videos(), 0);
}

TEST_F(MissionComponents, SocialShareCountsEachNetworkAgainstItsTarget)
{
    // Network names are matched in any case and stored in lower case. The combined target is the
    // larger of 3 and 5, not their sum, and the pinterest entry with its 9 does not raise it.
    const auto share = only<SocialShareMissionComponentData>(component("social_share", json(R"({
        "combine_share_target": true,
        "networks": [
          {"type": "Facebook", "share_target": 3, "images": [
              {"id": 1, "shared": 2}, {"id": 2, "user_uploaded": true, "shared": 1}, {"id": 3}]},
          {"type": "INSTAGRAM", "share_target": 5, "images": [{"id": 4, "shared": 1}, {"id": 5, "shared": 1}]},
          {"type": "pinterest", "share_target": 9}]})")));
    ASSERT_EQ(share->facebook_images.size(), 3);
    EXPECT_EQ(share->facebook_images[0]->id, 2) << "the member's own pictures first";
    EXPECT_EQ(share->facebook_images[0]->component_data.lock(), share);
    EXPECT_EQ(share->instagram_images[0]->network, "instagram");
    // The expected 4 matches the pictures that have a share, two on each network; the "shared"
    // numbers themselves would add up to 5. Four is below the combined target of 5, so the
    // component is not done.
    EXPECT_EQ(share->total_shares(), 4);
    EXPECT_EQ(share->combined_target(), 5);
    EXPECT_FALSE(share->completed());

    // Facebook now has three shared pictures and Instagram keeps its two, which makes five. The
    // larger target is still Instagram's 5, so the component is complete.
    share->importFromObject(json(R"({"combine_share_target": false, "networks": [
        {"type": "facebook", "share_target": 2, "images": [{"id": 6, "shared": 1}, {"id": 7, "shared": 1},
                                                               {"id": 8, "shared": 1}]}]})"));
    EXPECT_TRUE(share->combine_share_target) << "combined counting stays on";
    EXPECT_EQ(share->instagram_images.size(), 2) << "a network left out keeps its pictures";
    EXPECT_TRUE(share->completed()) << "five shares on either network meet the larger target";

    // With combined counting off, each network answers for itself. Instagram, with no target and
    // no pictures, is disabled and does not hold up completion.
    share->combine_share_target = false;
    share->instagram_target = 0;
    share->instagram_images.clear();
    EXPECT_FALSE(share->networkIsEnabled("instagram"));
    EXPECT_TRUE(share->completed()) << "two Facebook shares and no Instagram share";
    // Removing two of the three Facebook pictures leaves one against a target of 2, which is no
    // longer enough.
    share->facebook_images.removeLast();
    share->facebook_images.removeLast();
    EXPECT_FALSE(share->completed());
}
