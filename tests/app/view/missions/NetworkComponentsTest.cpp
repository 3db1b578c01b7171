// The share-quota, Instagram and Facebook components: the project's shares against the
// targets and their refresh, the hashtag line, the Instagram check on coming back (twice in a
// row on a desktop), a lapsed connection, and the Facebook tick that only a connected member
// can give and take back.
#include "AppTestSupport.h"
#include "MediaViewsSupport.h"

#include "app/data/ProjectShareData.h"
#include "app/data/ShareComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/MissionComponentClassesC.h"
#include "app/view/missions/NetworkPostMissionComponents.h"
#include "app/view/missions/ShareQuotaMissionComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"

using namespace media_test;

namespace {

// Replies to the oldest unanswered call with a body of the test's choice. The answered count moves
// on before the callback runs, so a call that the callback starts is counted as pending.
void reply(app_test::RecordedFlow& flow, const QJsonObject& body)
{
    ASSERT_GT(flow.pending(), 0);
    (*flow.runs)[flow.answered++].flow->onSuccess.fireOnce(body);
}

// Frame 1 is the ticked state. A view without a textpair counts as not ticked.
bool ticked(const MissionComponent& view)
{
    return view.textpair && view.textpair->currentFrame() == 1;
}

class NetworkComponents : public MediaViewsTest
{
protected:
    // The recorders are made here rather than as plain members because the library has to be
    // cleared before they exist.
    void SetUp() override
    {
        MediaViewsTest::SetUp();
        ServiceFlow::clearLibrary();
        actions = std::make_unique<app_test::RecordedFlow>(ServiceFlowMap::ACTION_MISSION);
        checks = std::make_unique<app_test::RecordedFlow>(ServiceFlowMap::CHECK_INSTAGRAM_FOR_POST);
        quotas = std::make_unique<app_test::RecordedFlow>(ServiceFlowMap::UPDATE_SHARE_QUOTA);
        registerSocialComponentClasses();
    }
    void TearDown() override
    {
        MediaViewsTest::TearDown();
        ServiceFlow::clearLibrary();
    }

    // Clears the body first, so one test can build several views in turn and each stands alone in
    // it. The two frames let the new view settle before it is looked at.
    template <class T> Ref<T> single(const char* type, const QJsonObject& attributes)
    {
        body->removeChildren();
        auto m = missionWith(QJsonArray{component(type, attributes)});
        auto view = build<T>(m);
        frames(2);
        return view;
    }
    Ref<ShareQuotaMissionComponent> quota(int facebook, int instagram, bool moments = true)
    {
        return single<ShareQuotaMissionComponent>("share_quota",
            QJsonObject{{"label", "Spread the word"}, {"body", "Reach the share target on one network."},
                {"facebook_target", facebook}, {"instagram_target", instagram},
                {"show_moments_button", moments}});
    }
    // Changes the project's counts only. A view keeps its own copy, so one already built shows the
    // new numbers only after a refresh.
    void shares(int facebook, int instagram)
    {
        if (!project->share_data)
            project->share_data = make<ProjectShareData>();
        project->share_data->facebook = facebook;
        project->share_data->instagram = instagram;
    }
    Ref<InstagramMissionComponent> instagram(const QString& hashtag = QStringLiteral("MorningRoast"))
    {
        return single<InstagramMissionComponent>("instagram_share",
            QJsonObject{{"label", "Post your cup"}, {"body", "Show your first brew on Instagram."},
                {"hashtag", hashtag}});
    }
    Ref<FacebookMissionComponent> facebook()
    {
        return single<FacebookMissionComponent>("facebook_share",
            QJsonObject{{"label", "Tell your friends"}, {"body", "We will offer a post once you submit."},
                {"url", "https://quillory.example/roast"}});
    }
    // Gives an empty string when no alert is open, so a missing alert shows as a plain mismatch of
    // titles.
    QString alertTitle() const
    {
        const auto alert = openAlert();
        return alert ? alert->alert.title : QString();
    }

    std::unique_ptr<app_test::RecordedFlow> actions;
    std::unique_ptr<app_test::RecordedFlow> checks;
    std::unique_ptr<app_test::RecordedFlow> quotas;
};

} // namespace

TEST_F(NetworkComponents, TheShareQuotaShowsABarPerTargetAndOneNetworkAtItsTargetCompletesIt)
{
    struct Case
    {
        // A target of 0 means that the network is not asked for: it gets no bar and cannot
        // complete the component.
        int facebookTarget, instagramTarget, facebookShares, instagramShares;
        bool moments;
        int bars;
        // Counts that stand right of a fill too short to hold them.
        QStringList outside;
        bool complete;
    };
    // In the first row 3 shares on each network complete nothing, as both targets are 0. In the
    // second, Facebook's 2 of 2 is enough although Instagram has 1 of 5. In the third, 9 shares
    // pass a target of 4. In the last, 0 of 3 and 2 of 3 both fall short.
    const std::vector<Case> cases{
        {0, 0, 3, 3, true, 0, {}, false},
        {2, 5, 2, 1, true, 2, {"1 of 5 shares"}, true},
        {4, 0, 9, 0, false, 1, {}, true},
        {3, 3, 0, 2, true, 2, {"0 of 3 shares"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facebookTarget << "/" << c.instagramTarget);
        // The counts are set before the view is built, since it takes them over while being made.
        shares(c.facebookShares, c.instagramShares);
        auto view = quota(c.facebookTarget, c.instagramTarget, c.moments);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->result(), QJsonValue(c.complete));
        EXPECT_EQ(ticked(*view), c.complete);
        EXPECT_TRUE(view->button(ShareQuotaMissionComponent::ACTION_REFRESH));
        // The refresh button is there in every row, the moments button only where the attributes
        // ask for it.
        EXPECT_EQ(bool(view->button(ShareQuotaMissionComponent::ACTION_MOMENTS)), c.moments);
        int bars = 0;
        // The bars are found by the end of their names, so other children of the view do not
        // count.
        for (const auto& child : view->children())
            bars += child->name.endsWith(QStringLiteral("_progress_bar"));
        EXPECT_EQ(bars, c.bars);
        for (const auto& text : c.outside)
            EXPECT_TRUE(scene().shows(text)) << text.toStdString();
    }
}

TEST_F(NetworkComponents, ARefreshRedrawsTheBarsFromTheProjectsNewCountsAndTicksWithItsSound)
{
    // One share against an Instagram target of 2 leaves the view open, so the tick that appears
    // later can only come from the refresh.
    shares(0, 1);
    auto view = quota(0, 2);
    EXPECT_FALSE(ticked(*view));
    view->button(ShareQuotaMissionComponent::ACTION_REFRESH)->triggerTouch();
    ASSERT_EQ(quotas->count(), 1);
    EXPECT_EQ(quotas->values(0).value<int>(0), 101) << "the project's id as a number";
    // The project's counts change as part of the reply, as they would when the service brings new
    // numbers.
    quotas->answer(true, [&] { shares(0, 2); });
    // Gives the redraw and the tick time to run before the state is read.
    frames(12);
    EXPECT_TRUE(ticked(*view));
    EXPECT_EQ(view->instagram_shares(), 2) << "copied again from the project";
    EXPECT_TRUE(sounds.contains(MissionComponent::SOUND_ON));
    EXPECT_EQ(actions->count(), 0) << "the share quota never saves an answer by itself";
    EXPECT_EQ(view->momentsLink(),
        QStringLiteral("quillory?action=navTo&screen=project&tab_ref=5&project_id=101&origin=mission"));
    shoot(QStringLiteral("mission_sharequota_done"));

    // A second view with 1 of 4 and 0 of 3 is built only for its picture of unfinished bars.
    shares(1, 0);
    quota(4, 3);
    shoot(QStringLiteral("mission_sharequota_open"));
}

// Only a comma separates tags; spaces are taken out. "Morning Roast" is therefore the single tag
// #MorningRoast, while "Roast, First Cup" gives #Roast and #FirstCup and the plural wording.
TEST_F(NetworkComponents, TheInstagramBodyNamesItsHashtagsOnePluralWhenACommaSeparatesThem)
{
    // The text is made from the record alone, so no view, scene or project is needed.
    InstagramMissionComponentData record;
    record.body = QStringLiteral("Show your brew.");
    const std::vector<std::pair<QString, QString>> cases{
        {"", "Show your brew."},
        {"Morning Roast",
            "Show your brew.<br><font color='#6950A1'>Include the hashtag #MorningRoast</font>"},
        {"Roast, First Cup",
            "Show your brew.<br><font color='#6950A1'>Include the hashtags #Roast #FirstCup</font>"},
        // A tag is text, never markup of its own.
        {"Fish&Chips,<b>Bold",
            "Show your brew.<br><font color='#6950A1'>Include the hashtags #Fish&amp;Chips "
            "#&lt;b&gt;Bold</font>"},
    };
    for (const auto& [hashtag, body] : cases) {
        record.hashtag = hashtag;
        EXPECT_EQ(InstagramMissionComponent::bodyOf(record), body);
    }
}

TEST_F(NetworkComponents, OnADesktopAConnectedMembersTapChecksTwiceAndTheSecondReplyDecides)
{
    member->instagram_connected = true;
    auto view = instagram();
    view->visit_button()->triggerTouch();
    ASSERT_EQ(checks->count(), 1);
    // The first reply is negative and still ends nothing: it sets off the second check, whose
    // reply is the one that counts.
    reply(*checks, QJsonObject{{"token_valid", true}, {"answer", false}});
    ASSERT_EQ(checks->count(), 2) << "no app to open: the member counts as back at once";
    reply(*checks, QJsonObject{{"token_valid", true}, {"answer", false}});
    EXPECT_FALSE(ticked(*view));
    EXPECT_EQ(actions->count(), 0) << "a post not found sends nothing";

    // The failed try leaves the button usable, so the same view can be tapped again.
    view->visit_button()->triggerTouch();
    // This first reply has no answer key at all and still leads on to the second check.
    reply(*checks, QJsonObject{{"token_valid", true}});
    // The number 1 counts as a yes, yet what is saved below is the boolean true.
    reply(*checks, QJsonObject{{"token_valid", true}, {"answer", 1}});
    frames(12);
    EXPECT_TRUE(ticked(*view));
    ASSERT_EQ(actions->count(), 1);
    EXPECT_EQ(actions->values(0).value<QJsonValue>(2), QJsonValue(true));
    EXPECT_EQ(view->result(), QJsonValue(true));
    // Enabling the view again after a disable must not bring back the button of a finished
    // component.
    view->disable();
    view->enable();
    EXPECT_TRUE(view->visit_button()->isDisabled()) << "a completed component keeps its button off";
    shoot(QStringLiteral("mission_instagram_done"));
}

TEST_F(NetworkComponents, ALapsedOrMissingInstagramConnectionAsksToConnect)
{
    member->instagram_connected = true;
    auto view = instagram(QStringLiteral("Roast,FirstCup"));
    shoot(QStringLiteral("mission_instagram_open"));
    view->visit_button()->triggerTouch();
    // Without token_valid the answer in the reply is not considered; the member is marked as not
    // connected and the question opens.
    reply(*checks, QJsonObject{{"answer", false}});
    EXPECT_FALSE(member->instagram_connected) << "no token_valid counts as lapsed";
    EXPECT_EQ(alertTitle(), QStringLiteral("Connect Instagram"));
    EXPECT_EQ(checks->count(), 1) << "the question comes in place of a second check";
}

TEST_F(NetworkComponents, OnlyAConnectedMemberTicksTheFacebookComponentAndASecondTapTakesItBack)
{
    auto view = facebook();
    shoot(QStringLiteral("mission_facebook_open"));
    // Without a connection the tap only opens the question: no tick and no saved answer.
    view->visit_button()->triggerTouch();
    EXPECT_EQ(alertTitle(), QStringLiteral("Connect Facebook"));
    EXPECT_EQ(actions->count(), 0);
    EXPECT_FALSE(ticked(*view));

    // The view reads the connection at the time of the tap, so the same view accepts the next one
    // without being rebuilt.
    member->facebook_connected = true;
    view->visit_button()->triggerTouch();
    frames(12);
    EXPECT_TRUE(ticked(*view));
    shoot(QStringLiteral("mission_facebook_done"));
    view->visit_button()->triggerTouch();
    frames(12);
    EXPECT_FALSE(ticked(*view));
    // Three taps give two saved answers, as the first was refused. Taking the tick back sends an
    // explicit false instead of sending nothing.
    ASSERT_EQ(actions->count(), 2);
    EXPECT_EQ(actions->values(0).value<QJsonValue>(2), QJsonValue(true));
    EXPECT_EQ(actions->values(1).value<QJsonValue>(2), QJsonValue(false));
    EXPECT_EQ(view->result(), QJsonValue(false));
}

// The address is settled while the mission is imported. Spaces around a web address are trimmed,
// and an address with another scheme becomes empty.
TEST_F(NetworkComponents, TheFacebookPostLinksOnlyToAWebAddress)
{
    for (const auto& [given, kept] : std::vector<std::pair<QString, QString>>{
             {" https://quillory.example/roast ", "https://quillory.example/roast"},
             {"javascript:alert(1)", ""},
             {"file:///etc/passwd", ""},
         }) {
        // The record is read straight after the import, so the result does not depend on any view.
        auto m = missionWith(QJsonArray{component("facebook_share", QJsonObject{{"url", given}})});
        const auto r = std::dynamic_pointer_cast<FacebookMissionComponentData>(m->components->at(0));
        EXPECT_EQ(r->url, kept) << given.toStdString();
    }
}
