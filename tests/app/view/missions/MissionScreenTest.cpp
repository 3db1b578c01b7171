// The mission screen's body over recorded flows: the head and the views stacked under it,
// the submit button and its label, required answers enforced, and what follows a
// submission: the mission concluded, the project's celebration, the mission's queued, back.
#include "MissionViewsSupport.h"

#include "app/controllers/AchievementController.h"
#include "app/data/ContentComponentData.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectStatus.h"
#include "app/data/SharePayloads.h"
#include "app/net/FacebookPostComposer.h"
#include "app/view/missions/BarcodeScannerMissionComponent.h"
#include "app/view/missions/ButtonMissionComponent.h"
#include "app/view/missions/HashtagMissionComponent.h"
#include "app/view/missions/ListPickerMissionComponent.h"
#include "app/view/missions/MissionComponentClassesA.h"
#include "app/view/missions/SubmitButtonMissionComponent.h"
#include "app/view/missions/TextFieldMissionComponent.h"
#include "app/view/missions/WebViewMissionComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/scene/Image.h"
#include "platform/scene/RenderTexture.h"

using namespace mission_test;

namespace {

// A submit button is an ordinary button record whose action is "submit". Left empty, the label
// falls back to the screen's own "SUBMIT MISSION".
QJsonObject submitComponent(int id, const QString& label = {}, const QString& body = {})
{
    return QJsonObject{{"type", "button"}, {"id", id},
        {"attributes", QJsonObject{{"action", "submit"}, {"button_label", label}, {"body", body}}}};
}

// The screen that open() shows first, so that leaving the mission has somewhere to go back to.
// Tests compare the current screen's name with it to see whether the mission was left.
const QString kBefore = QStringLiteral("MessageListScreen");

// Records the requests of a submission and holds them until a test answers, so that each step can
// succeed, fail or stay pending. The fixture keeps it in an optional and fills it in SetUp, after
// the base fixture has been set up.
struct Flows
{
    RecordedFlow answers{ServiceFlowMap::ACTION_MISSION};
    RecordedFlow closes{ServiceFlowMap::CLOSE_MISSION};
    RecordedFlow missionLists{ServiceFlowMap::GET_MISSION_LIST};
    RecordedFlow points{ServiceFlowMap::GET_PROJECT_POINTS};
    RecordedFlow missions{ServiceFlowMap::GET_MISSION};
};

class MissionScreen : public MissionViewsTest
{
protected:
    void SetUp() override
    {
        MissionViewsTest::SetUp();
        registerStandInViews();
        flows.emplace();
        AppStores::setAchievementController(achievements);
        MissionScreenParts::head = [](const Ref<ProjectMissionData>&) {
            return SpriteSequence::createQuad(testing_support::TestScene::kWidth, 120, 0x6950A1);
        };
        // The celebration's end is kept and not run, so a test can look at the state while the
        // celebration is still up and then finish it with celebrationDone.
        MissionScreenParts::projectComplete = [this](const QString& message, platform::Action done) {
            celebrated << message;
            celebrationDone = std::move(done);
            return make<DisplayItem>();
        };
    }
    void TearDown() override
    {
        MissionScreenParts::head = {};
        // This hook holds the fixture's own pointer and is reached through a static member, so it
        // has to be emptied before the fixture goes.
        MissionScreenParts::projectComplete = {};
        MissionViewsTest::TearDown();
    }

    // The mission screen opened from another screen (its groups stand empty here).
    Ref<MissionReviewComponent> open(const Ref<ProjectMissionData>& m)
    {
        auto vo = make<ValueObject>();
        vo->set(QStringLiteral("mission_data"), m);
        vo->set(QStringLiteral("project_data"), project);
        // A test that opens several missions in turn may already be back on this screen, and then
        // it is not shown a second time.
        if (manager().getCurrentScreenName() != kBefore)
            show(kBefore);
        const auto screen = show(QStringLiteral("MissionScreen"), {QStringLiteral("none")}, vo);
        frames(3);
        return screen ? find(*screen) : nullptr;
    }
    // Searches depth first and returns the first mission body it meets, or null when there is
    // none. A child is tried as a body before it is searched as a container, so the search never
    // goes down into a body it has found.
    static Ref<MissionReviewComponent> find(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto body = std::dynamic_pointer_cast<MissionReviewComponent>(child))
                return body;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto body = find(*box))
                    return body;
        }
        return nullptr;
    }
    // Gives null when the view at that index is of another class, so a wrong type shows up at the
    // caller's first use or check.
    template <class T> Ref<T> view(const Ref<MissionReviewComponent>& body, int i)
    {
        return std::dynamic_pointer_cast<T>(body->comps().at(std::size_t(i)));
    }
    // Every step of the submission answers, successfully.
    void submissionSucceeds()
    {
        // Answers go out one at a time, and a reply can bring the next one up, so the loop asks
        // again after each reply until none is pending. The close, the mission list and the points
        // then follow in the order the submission asks for them.
        while (flows->answers.pending() > 0)
            flows->answers.answer();
        flows->closes.answer();
        flows->missionLists.answer();
        flows->points.answer();
    }

    std::optional<Flows> flows;
    Ref<AchievementController> achievements = make<AchievementController>();
    QStringList celebrated;
    platform::Action celebrationDone;
};

} // namespace

TEST_F(MissionScreen, TheViewsStandUnderTheHeadInServerOrderAndMakeRoomWhenOneGrows)
{
    const auto m = missionWith(
        QJsonArray{textComponent(13, true), textComponent(14, false, "Anything else?"), submitComponent(15)});
    const auto body = open(m);
    ASSERT_TRUE(body);
    ASSERT_EQ(body->comps().size(), 3u);
    ASSERT_EQ(body->numChildren(), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Image>(body->childAt(0))) << "the head first";
    // The gap is measured between the first two views and not written down as a number. The same
    // distance is then expected between the head and the first view, and again after the first
    // view has grown.
    const double gap = body->comps()[1]->y() - body->comps()[0]->bounds(body.get()).bottom();
    EXPECT_GT(gap, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(body->comps()[i]->name, QString::number(i) + "_comp");
        EXPECT_NEAR(body->comps()[i]->x(), scaled(50), 0.5);
    }
    EXPECT_NEAR(body->comps()[0]->y(), body->childAt(0)->height() + gap, 0.5);
    ASSERT_TRUE(body->submit_button());
    scene().saveScreenshot(QStringLiteral("mission_screen_open"));

    const double before = body->comps()[2]->y();
    // Growing the first view by 200 design pixels has to push the third one down by just as much,
    // which shows that the growth is passed on through the view between them.
    view<StandInAnswer>(body, 0)->grow(scaled(200));
    EXPECT_NEAR(body->comps()[2]->y(), before + scaled(200), 0.5);
    EXPECT_NEAR(body->comps()[1]->y() - body->comps()[0]->bounds(body.get()).bottom(), gap, 0.5);

    // The header carries the project's name.
    EXPECT_TRUE(scene().shows("MORNING ROAST"));
}

TEST_F(MissionScreen, AMissionWithoutComponentsShowsItsHeadAlone)
{
    const auto body = open(missionWith(QJsonArray{}));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->comps().empty());
    EXPECT_FALSE(body->submit_button());
    EXPECT_EQ(body->numChildren(), 1);
}

TEST_F(MissionScreen, TheButtonLabelIsTheRecordsCutAfterItsFortySixthCharacter)
{
    // The three lengths stand around the limit. At 45 characters the label stays as it is. At 46
    // nothing is cut off, yet the dots are already added, which makes 49. At 60 the first 46 stay
    // and the dots follow.
    const QString of45(45, 'a'), of46(46, 'b'), of60(60, 'c');
    EXPECT_EQ(SubmitButtonMissionComponent::buttonLabel(of45), of45);
    EXPECT_EQ(SubmitButtonMissionComponent::buttonLabel(of46), of46 + "...");
    EXPECT_EQ(SubmitButtonMissionComponent::buttonLabel(of60), of60.left(46) + "...");
    EXPECT_EQ(SubmitButtonMissionComponent::buttonLabel({}), "SUBMIT MISSION");

    const auto body = open(
        missionWith(QJsonArray{submitComponent(15, "Send my morning ritual", "Check your answers first.")}));
    ASSERT_TRUE(body);
    EXPECT_TRUE(scene().shows("Send my morning ritual"));
    EXPECT_TRUE(scene().shows("Check your answers first."));
}

TEST_F(MissionScreen, ARequiredAnswerMissingKeepsTheMissionAndSaysSo)
{
    auto& dialogs = scriptedDialogs();
    const auto m = missionWith(
        QJsonArray{textComponent(13, true), textComponent(14, false, "Anything else?"), submitComponent(15)});
    // The mission has a required question, an optional one and the submit button. The first tap
    // must save nothing, because the required answer is missing.
    const auto body = open(m);
    ASSERT_TRUE(body && body->submit_button());
    EXPECT_FALSE(body->submit_button()->isDisabled()) << "the tap, not the button, says what is missing";
    scene().tap(*body->submit_button());
    frames(2);
    ASSERT_TRUE(dialogs.top());
    EXPECT_EQ(dialogs.top()->alert.title, "Almost there");
    ASSERT_EQ(dialogs.top()->alert.options.size(), 1);
    EXPECT_EQ(dialogs.top()->alert.options[0].label, "OK");
    dialogs.top()->choose(0);
    EXPECT_EQ(flows->answers.count(), 0);

    // Given, the answer is saved at once, in the background.
    view<StandInAnswer>(body, 0)->give(QStringLiteral("Pour-over, always"));
    // Giving the answer saves it without a submit. It carries three values, and the fourth, the
    // progress, comes only with the saves of a submission.
    ASSERT_EQ(flows->answers.count(), 1);
    EXPECT_EQ(flows->answers.values(0).size(), 3u);
    flows->answers.answer();

    frames(12);
    scene().tap(*body->submit_button());
    frames(2);
    // Every view with an answer goes again, the unanswered optional one ("") and the submit
    // button's true included.
    ASSERT_EQ(flows->answers.count(), 2);
    // Entry 0 was the background save, so the submission's own saves are entries 1 to 3. The next
    // one is recorded once the one before has been answered, which is why the count is checked
    // after each reply.
    EXPECT_EQ(flows->answers.values(1).value<QJsonValue>(2), QJsonValue("Pour-over, always"));
    flows->answers.answer();
    ASSERT_EQ(flows->answers.count(), 3);
    EXPECT_EQ(flows->answers.values(2).value<QJsonValue>(2), QJsonValue(""));
    flows->answers.answer();
    ASSERT_EQ(flows->answers.count(), 4);
    EXPECT_EQ(flows->answers.values(3).value<QJsonValue>(2), QJsonValue(true));
    EXPECT_EQ(flows->answers.values(3).value<QJsonObject>(3).value("PROGRESS").toString(), "3 of 3");
}

TEST_F(MissionScreen, ASubmittedMissionIsConcludedQueuedForItsCelebrationAndLeft)
{
    // A second mission, id 1003, stays open beside the submitted one. Without it this would be the
    // project's last mission and the project's celebration would come first, as in the next test.
    missionWith(QJsonArray{}, "started", 1003);
    const auto m = missionWith(QJsonArray{submitComponent(15)});
    const auto body = open(m);
    ASSERT_TRUE(body && body->submit_button());
    scene().tap(*body->submit_button());
    frames(2);
    submissionSucceeds();
    frames(5);
    EXPECT_EQ(m->status, MissionStatus::CONCLUDED);
    EXPECT_TRUE(m->complete());
    EXPECT_TRUE(celebrated.isEmpty()) << "another mission is still open";
    ASSERT_FALSE(achievements->queue().empty());
    const auto alert = std::dynamic_pointer_cast<MissionCompleteAlert>(achievements->queue().front());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->mission, m);
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), kBefore);
}

TEST_F(MissionScreen, TheLastMissionOfAProjectIsCelebratedFirstAndAClosedProjectQueuesNothing)
{
    for (const bool closed : {false, true}) {
        // Clearing the list leaves the mission made next as the project's only one, and so its
        // last, in both rounds.
        project->missions.reset();
        project->status = closed ? ProjectStatus::CLOSED : QStringLiteral("started");
        const auto m = missionWith(QJsonArray{submitComponent(15)});
        const auto body = open(m);
        ASSERT_TRUE(body && body->submit_button());
        // The queue lives on from one round to the next, so its length is noted before each
        // submission. Once the celebration ends it must have grown by 1 for the started project
        // and by 0 for the closed one.
        const std::size_t queued = achievements->queue().size();
        scene().tap(*body->submit_button());
        frames(2);
        submissionSucceeds();
        ASSERT_EQ(celebrated.size(), closed ? 2 : 1);
        EXPECT_EQ(achievements->queue().size(), queued) << "the celebration comes first";
        celebrationDone.fireOnce();
        EXPECT_EQ(achievements->queue().size(), queued + (closed ? 0 : 1));
        settle();
        EXPECT_EQ(manager().getCurrentScreenName(), kBefore);
    }
}

TEST_F(MissionScreen, ACompleteMissionShowsItsButtonSubmittedAndOff)
{
    const auto m = missionWith(QJsonArray{textComponent(13, true), submitComponent(15)}, "completed");
    ASSERT_TRUE(m->complete());
    const auto body = open(m);
    ASSERT_TRUE(body && body->submit_button());
    EXPECT_TRUE(body->submit_button()->isDisabled());
    EXPECT_EQ(body->submit_button()->action, "submitted");
    EXPECT_TRUE(scene().shows("SUBMITTED"));
    // Enabling the whole body, as happens after a scroll or a dialog, must not bring the button of
    // a finished mission back to life.
    body->enable();
    EXPECT_TRUE(body->submit_button()->isDisabled());
    scene().saveScreenshot(QStringLiteral("mission_screen_submitted"));
}

TEST_F(MissionScreen, BackRefreshesTheProjectsMissionsAndLeavesWhateverTheAnswer)
{
    for (const bool succeeds : {true, false}) {
        const auto body = open(missionWith(QJsonArray{submitComponent(15)}));
        ASSERT_TRUE(body);
        const auto screen = manager().getCurrentScreen();
        ASSERT_TRUE(screen && screen->header());
        const auto back = screen->header()->getBackButton();
        ASSERT_TRUE(back);
        back->triggerTouch();
        ASSERT_EQ(flows->missionLists.pending(), 1);
        // The recorder keeps the requests of both rounds, so the latest is at count() - 1. Its
        // first value is the project's id, 101.
        EXPECT_EQ(flows->missionLists.values(flows->missionLists.count() - 1).value<int>(0), 101);
        EXPECT_EQ(manager().getCurrentScreenName(), "MissionScreen") << "not before the refresh has ended";
        flows->missionLists.answer(succeeds);
        settle();
        EXPECT_EQ(manager().getCurrentScreenName(), kBefore);
    }
}

TEST_F(MissionScreen, AClosedMissionWhoseReplyWasLostStillOffersItsPostsWhenSentAgain)
{
    DisplayServices::application_container = manager().getApplicationContainer();
    member->facebook_connected = true;
    std::vector<platform::Action> posts;
    FacebookPostComposer::setMaker(
        [&](const Ref<FacebookSharePayload>&, platform::Action sent, const platform::Action&) {
            posts.push_back(std::move(sent));
            return make<DisplayItem>();
        });
    // The saved answer true means the share is already ticked, so a post is due once the mission
    // is closed.
    const QJsonObject ticked{{"type", "facebook_share"}, {"id", 23}, {"answer", true},
        {"attributes", QJsonObject{{"label", "Post it"}, {"url", "https://fernhill.example/23"}}}};
    missionWith(QJsonArray{}, "started", 1003);
    const auto m = missionWith(QJsonArray{ticked, submitComponent(15)});
    const auto body = open(m);
    ASSERT_TRUE(body && body->submit_button());

    scene().tap(*body->submit_button());
    frames(2);
    // Two saves go out, one for the ticked share and one for the submit button. The close follows
    // them and is then made to fail.
    flows->answers.answer();
    flows->answers.answer();
    // The server closed the mission, but its reply never came back.
    flows->closes.answer(false);
    EXPECT_TRUE(posts.empty());

    scene().tap(*body->submit_button());
    frames(2);
    ASSERT_EQ(flows->missions.pending(), 1) << "the mission is read again before anything is sent";
    // The function given here stands for what the new reading brings: the mission turns out to be
    // complete. From there the submission skips its saves and its close, so their counts stay at 2
    // and 1, and goes on to the post.
    flows->missions.answer(true, [&] { m->set_complete(true); });
    EXPECT_EQ(flows->answers.count(), 2) << "a closed mission takes no more answers";
    EXPECT_EQ(flows->closes.count(), 1);
    ASSERT_EQ(posts.size(), 1u) << "the post was never offered";
    // Reports the post as sent. The mission list and the points are answered after that, and then
    // the mission is concluded and queued.
    posts[0]();
    flows->missionLists.answer();
    flows->points.answer();
    EXPECT_EQ(m->status, MissionStatus::CONCLUDED);
    EXPECT_FALSE(achievements->queue().empty());

    FacebookPostComposer::setMaker({});
    DisplayServices::application_container.reset();
}

TEST_F(MissionScreen, SentAgainASubmissionGoesOnFromTheLastStepTheServerSurelyTook)
{
    // Failed before its close: the member's own answers go again, none read back from the
    // server. Failed after it: nothing is sent again, and the project is read once more.
    missionWith(QJsonArray{}, "started", 1003);
    // Unlike a close whose reply was lost, both of these failures leave no doubt about what the
    // server has taken, so the mission is not read again in either round.
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "after the close" : "before the close");
        const auto m = missionWith(QJsonArray{textComponent(13, false), submitComponent(15)});
        const auto body = open(m);
        ASSERT_TRUE(body && body->submit_button());
        scene().tap(*body->submit_button());
        frames(2);
        // Taken after the tap, this count already includes the first save, while the close has not
        // been asked for yet. In the round after the close, one more save and one more close
        // complete the first attempt, so a total of +1 each proves that the second tap sent
        // neither again.
        const int answersBefore = flows->answers.count();
        const int closesBefore = flows->closes.count();
        if (closed) {
            flows->answers.answer();
            flows->answers.answer();
            flows->closes.answer();
            flows->missionLists.answer(false);
        } else {
            flows->answers.answer(false);
        }

        scene().tap(*body->submit_button());
        frames(2);
        EXPECT_EQ(flows->missions.pending(), 0);
        if (closed) {
            EXPECT_EQ(flows->answers.count(), answersBefore + 1);
            EXPECT_EQ(flows->closes.count(), closesBefore + 1);
            ASSERT_EQ(flows->missionLists.pending(), 1);
            flows->missionLists.answer();
            flows->points.answer();
            EXPECT_TRUE(m->complete());
        } else {
            // Here the first save was refused and no second one followed, so the +1 is the repeat.
            // It sits at index answersBefore and belongs to component 13, the first in the
            // mission.
            ASSERT_EQ(flows->answers.count(), answersBefore + 1) << "sent again from the first";
            EXPECT_EQ(flows->answers.values(answersBefore).value<int>(1), 13);
        }
        settle();
    }
}

// A finger that lands on a view's button and drags the body scrolls it: the button moves
// with the finger, so the release lands on it, yet it must not fire. A tap still does.
TEST_F(MissionScreen, ADragThatStartsOnAButtonScrollsTheBodyAndNeverPressesIt)
{
    registerAnswerComponentClasses();
    MissionComponentRegistry::add<StandInAnswer>(TextFieldMissionComponent::CLASS_PATH);
    // Adds the wording that the five records share to whatever each one needs for itself. The
    // object is taken by value, so the caller's own is left alone.
    const auto attributes = [](QJsonObject more) {
        more.insert("label", "Find a launch-day run");
        more.insert("body", "Free 5K runs on launch day.");
        more.insert("button_label", "SEE THE RUNS");
        return more;
    };
    const QJsonArray buttons{QJsonObject{{"type", "web_view"}, {"id", 21},
                                 {"attributes", attributes({{"url", "https://example.com/runs"}})}},
        QJsonObject{{"type", "button"}, {"id", 22},
            {"attributes",
                attributes({{"action", "navTo"},
                    {"values", QJsonObject{{"screen", "project"}, {"project_id", "101"}}}})}},
        QJsonObject{{"type", "hashtag"}, {"id", 23}, {"attributes", attributes({{"hashtag", "#Roast"}})}},
        QJsonObject{{"type", "multi_choice"}, {"id", 25},
            {"attributes", attributes({{"options", QJsonArray{"5K", "10K"}}})}},
        QJsonObject{
            {"type", "scan"}, {"id", 26}, {"attributes", attributes({{"expected_value", "4006381"}})}}};
    // The classes offer their button under different names and share no accessor, so each is tried
    // in turn. A view of another class gives null, which the test stops at.
    const auto buttonOf = [](const Ref<MissionComponent>& view) -> Ref<OrvelButton> {
        if (const auto page = std::dynamic_pointer_cast<WebViewMissionComponent>(view))
            return page->button();
        if (const auto link = std::dynamic_pointer_cast<ButtonMissionComponent>(view))
            return link->button();
        if (const auto tag = std::dynamic_pointer_cast<HashtagMissionComponent>(view))
            return tag->button();
        if (const auto picker = std::dynamic_pointer_cast<ListPickerMissionComponent>(view))
            return picker->dropdown();
        if (const auto scan = std::dynamic_pointer_cast<BarcodeScannerMissionComponent>(view))
            return scan->button();
        return nullptr;
    };

    for (int i = 0; i < int(buttons.size()); ++i) {
        SCOPED_TRACE(i);
        // The view under test stands first, in sight; a tall answer below lets the body scroll.
        const auto body = open(missionWith(QJsonArray{buttons[i], textComponent(24, false)}));
        ASSERT_TRUE(body);
        // Three screen heights of answer leave far more room to scroll than the quarter screen the
        // finger moves, so the body cannot reach its end during the drag.
        view<StandInAnswer>(body, 1)->grow(testing_support::TestScene::kHeight * 3);
        frames(2);
        const auto button = buttonOf(body->comps().at(0));
        ASSERT_TRUE(button);
        int fired = 0;
        // Counting replaces the button's real action, so a press can be told by the number alone
        // and no page or screen opens.
        button->onRelease = detached([&fired] { ++fired; });

        const QPointF from = button->bounds(nullptr).center();
        // Makes sure the finger really lands on the button. If something else lay on top, the drag
        // would fire nothing for the wrong reason.
        ASSERT_EQ(scene().stage().hitTest(from), button.get());
        const QPointF to = from - QPointF(0, testing_support::TestScene::kHeight / 4.0);
        const double top = body->bounds(nullptr).top();
        scene().press(from);
        frames(1);
        // Slowly, as a finger does, so that the button never falls behind it.
        for (int step = 1; step <= 60; ++step) {
            // Sixty steps over a quarter of the height move the finger by 1/240 of the screen each
            // frame.
            scene().move(from + (to - from) * (step / 60.0));
            frames(1);
        }
        frames(40); // the body catches up with the resting finger
        // The release counts as a trial only if it falls on the button. Anywhere else a plain
        // button would stay quiet too.
        ASSERT_TRUE(button->bounds(nullptr).contains(to)) << "the button stayed under the finger";
        EXPECT_LT(body->bounds(nullptr).top(), top - testing_support::TestScene::kHeight / 5.0);
        scene().release(to);
        // The body gets time to come to rest, because the tap that follows looks up the button's
        // new place and must find it there.
        frames(60);
        EXPECT_EQ(fired, 0);
        EXPECT_FALSE(button->isDisabled()) << "back once the finger let go";

        scene().tap(button->bounds(nullptr).center());
        EXPECT_EQ(fired, 1);
    }
}

// A mission taller than the screen: the views in view come with it, each one below on a later
// frame. A button below the fold, under a finger's scroll while it is built, is locked too.
TEST_F(MissionScreen, ALongMissionBuildsTheViewsInViewFirstAndTheRestOneAtATimeToTheSameBody)
{
    registerAnswerComponentClasses();
    MissionComponentRegistry::add<StandInAnswer>(TextFieldMissionComponent::CLASS_PATH);
    // Fifteen records: a required question, the submit button, twelve optional questions with the
    // ids 22 to 33, and a link button at the end. Submit stands second so that it is built at once
    // and can be tapped while views are still to come. The link comes last so that it is built
    // during the scroll.
    QJsonArray records{textComponent(20, true, "What did you brew first?"), submitComponent(21)};
    for (int id = 22; id < 34; ++id)
        records.append(textComponent(id, false,
            QStringLiteral("Question %1: which cup would you pour for a friend on a slow Sunday, and why?")
                .arg(id)));
    records.append(QJsonObject{{"type", "button"}, {"id", 34},
        {"attributes",
            QJsonObject{{"label", "Find a launch-day run"}, {"button_label", "SEE THE RUNS"},
                {"action", "navTo"},
                {"values", QJsonObject{{"screen", "project"}, {"project_id", "101"}}}}}});
    const int views = int(records.size());
    // Draws the body in its own space, on white and as high as its content, so two bodies can be
    // compared whole wherever they are scrolled to.
    const auto pixels = [](const MissionReviewComponent& body) {
        auto target = make<platform::RenderTexture>(
            testing_support::TestScene::kWidth, int(std::ceil(body.bounds(&body).bottom())));
        target->clear(Qt::white);
        target->draw(body, QTransform());
        return target->bitmap()->image();
    };

    const auto stepped = open(missionWith(records));
    ASSERT_TRUE(stepped);
    ASSERT_TRUE(stepped->building());
    int built = stepped->numChildren();
    EXPECT_GT(built, 3) << "the head and the views in view";
    EXPECT_LT(built, views + 1);
    EXPECT_GE(stepped->bounds(nullptr).bottom(), testing_support::TestScene::kHeight)
        << "what is built reaches below the screen";
    // Stands for the finger's scroll. It comes before the remaining views exist, so the later
    // check on the last button shows that a new view takes on the body's disabled state.
    stepped->disable();
    // The limit of 300 frames ends the loop if building should never finish, and the assertion
    // after it then fails.
    for (int frame = 0; frame < 300 && stepped->building(); ++frame) {
        frames(1);
        EXPECT_LE(stepped->numChildren(), built + 1) << "one view at a time";
        built = stepped->numChildren();
    }
    ASSERT_FALSE(stepped->building());
    ASSERT_EQ(stepped->numChildren(), views + 1);
    // Measured between two views and then expected between each pair of neighbours, starting with
    // the head at child 0. For i = 2, the third view must start this far below the second.
    const double gap = stepped->comps()[1]->y() - stepped->comps()[0]->bounds(stepped.get()).bottom();
    for (int i = 0; i < views; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stepped->childAt(i + 1), stepped->comps()[std::size_t(i)]) << "in server order";
        EXPECT_EQ(stepped->comps()[std::size_t(i)]->name, QString::number(i) + "_comp");
        EXPECT_NEAR(
            stepped->childAt(i + 1)->y(), stepped->childAt(i)->bounds(stepped.get()).bottom() + gap, 0.5);
    }
    const auto link = std::dynamic_pointer_cast<ButtonMissionComponent>(stepped->comps().back());
    ASSERT_TRUE(link && link->button());
    EXPECT_TRUE(link->button()->isDisabled()) << "built while the body scrolled";
    stepped->enable();
    EXPECT_FALSE(link->button()->isDisabled());
    const QImage whole = pixels(*stepped);

    // A tap on submit while views are still to come builds them there and then, and then
    // checks them all: the same body as the one built a view at a time.
    const auto atOnce = open(missionWith(records));
    ASSERT_TRUE(atOnce && atOnce->building() && atOnce->submit_button());
    scene().tap(*atOnce->submit_button());
    EXPECT_FALSE(atOnce->building());
    ASSERT_EQ(atOnce->numChildren(), views + 1);
    // Building the rest on a tap does not skip the check. Question 20 has no answer, so neither a
    // save nor a close may go out.
    EXPECT_EQ(flows->answers.count() + flows->closes.count(), 0) << "the required answer is still missing";
    EXPECT_TRUE(pixels(*atOnce) == whole) << "the same pictures in the same places";
}

TEST_F(MissionScreen, LeavingALongMissionWhileItIsBuiltBuildsNoMore)
{
    QJsonArray records;
    for (int id = 40; id < 56; ++id)
        records.append(textComponent(id, false,
            QStringLiteral("Question %1: which cup would you pour for a friend on a slow Sunday, and why?")
                .arg(id)));
    show(kBefore);
    frames(3);
    // Counted on the screen before, once it has settled, as the number of packs that must be left
    // when the mission is gone again.
    const int packs = TexturePack::count();
    const auto body = open(missionWith(records));
    ASSERT_TRUE(body && body->building());
    const int built = body->numChildren();
    show(kBefore);
    // With 16 questions, sixty frames leave more than three for each view, time enough for a build
    // that had not stopped to show itself.
    frames(60);
    EXPECT_EQ(body->numChildren(), built);
    // The body lists all its views from the start, whether built or not. The last one having no
    // parent means that it was never stacked.
    EXPECT_FALSE(body->comps().back()->parent());
    EXPECT_EQ(TexturePack::count(), packs) << "no sheet drawn for a body that left";
}

// A body that wraps one line further beside the tick: the open view keeps no room for that
// line, so its button stands as far below the shown text open as ticked, and the views
// below follow the view as it grows.
TEST_F(MissionScreen, AViewKeepsRoomOnlyForTheLinesItShows)
{
    registerAnswerComponentClasses();
    MissionComponentRegistry::add<StandInAnswer>(TextFieldMissionComponent::CLASS_PATH);
    // The action "none" leads nowhere, so a tap ticks the view and leaves the mission screen in
    // place.
    const auto linkButton = [](const QString& body) {
        return QJsonObject{{"type", "button"}, {"id", 31},
            {"attributes",
                QJsonObject{{"label", "Join the launch run"}, {"body", body}, {"button_label", "I'M IN"},
                    {"action", "none"}}}};
    };
    // The bottom of the text the view's text pair shows, in the body's space.
    const auto textBottom = [](const MissionComponent& component, const platform::DisplayObject& space) {
        // The text rectangles are measured from the top of the frame's picture, so the pair's top
        // is added to bring the lowest one into the space asked for.
        const auto& pair = component.textpair;
        const auto& shown = pair->frames().at(std::size_t(pair->currentFrame()));
        double bottom = 0;
        for (const auto& text : shown->texts())
            bottom = std::max(bottom, text.rect.bottom());
        return pair->bounds(&space).top() + bottom;
    };

    const QStringList words = QStringLiteral("Bring a friend to the launch run and share the route "
                                             "with the crew before the start so that nobody loses "
                                             "the way between the bridge and the old market hall")
                                  .split(QLatin1Char(' '));
    QString wrapping;
    // Where a line breaks depends on the measured font, so the wording is searched for and not
    // fixed. It starts with four words and adds one at a time until a text breaks one line further
    // on the tick frame.
    for (qsizetype n = 4; n <= words.size() && wrapping.isEmpty(); ++n) {
        const QString text = words.mid(0, n).join(QLatin1Char(' '));
        const auto trial = make<StandInBody>();
        const auto drawn
            = MissionComponent::createFor(valuesOf(missionWith(QJsonArray{linkButton(text)}), 0));
        trial->stack(drawn, int(n)); // a section of its own each
        ASSERT_TRUE(drawn->textpair);
        const auto& pictures = drawn->textpair->frames();
        const auto lowest = [](const Ref<platform::Texture>& frame) {
            double bottom = 0;
            for (const auto& drawn : frame->texts())
                bottom = std::max(bottom, drawn.rect.bottom());
            return bottom;
        };
        // Ten design pixels tell a whole extra line from the small shifts the labels may make
        // between the two frames.
        if (lowest(pictures.at(1)) > lowest(pictures.at(0)) + scaled(10))
            wrapping = text;
    }
    ASSERT_FALSE(wrapping.isEmpty()) << "no body wraps further beside the tick";

    const auto body = open(missionWith(QJsonArray{linkButton(wrapping), textComponent(32, false)}));
    ASSERT_TRUE(body);
    const auto link = view<ButtonMissionComponent>(body, 0);
    ASSERT_TRUE(link && link->button());
    const auto next = body->comps().at(1);
    // These distances are taken while the view is open: from the view to the next one, and from
    // the shown text to the button. Both must be the same again after the tick.
    const double between = next->y() - link->bounds(body.get()).bottom();
    const double textOpen = textBottom(*link, *link);
    const double gapOpen = link->button()->y() - textOpen;

    scene().tap(*link->button());
    frames(15);
    ASSERT_TRUE(link->validated());
    // Comes first because the two checks after it would mean little if the text had not grown.
    // With a line more, an equal gap can only come from the button having moved down by that line.
    EXPECT_GT(textBottom(*link, *link), textOpen + scaled(10)) << "a line more beside the tick";
    EXPECT_NEAR(link->button()->y() - textBottom(*link, *link), gapOpen, 1) << "the same gap open as ticked";
    EXPECT_NEAR(next->y() - link->bounds(body.get()).bottom(), between, 0.5) << "the body stacked again";
}
