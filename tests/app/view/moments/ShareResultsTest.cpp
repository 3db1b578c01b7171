// The celebration after a share, the panel of an Instagram share not found, and the
// confetti: which share reaches the target, what each shows and plays, how long it takes,
// when a touch may cut it short, and that each burst frees its own paper.
#include "ShareTestSupport.h"
#include "app/view/entry/WelcomeScreenFooter.h"
#include "app/view/moments/Confetti.h"
#include "app/view/moments/ShareFail.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/animation/OrvelParticles.h"
#include "framework/textures/TexturePack.h"
#include "platform/scene/Quad.h"

using namespace share_test;

namespace {

// Time is counted in frames the test runs itself, so lengths and moments can be checked exactly.
// The sounds list and the completed counter show what a celebration played and whether it called
// back.
class ShareResults : public ShareViewsTest
{
protected:
    // Starts the stage itself, so a test calls it once and does not call start() first. A second
    // celebration has to be made by hand, as the last test does.
    Ref<ShareSuccess> celebrate(int points, const QString& network, const QString& message = {},
        const Ref<ProjectData>& pd = nullptr, const Ref<ProjectMomentData>& pmd = nullptr)
    {
        start();
        auto success = make<ShareSuccess>(
            points, network, message, platform::Action(platform::detached([this] { ++completed; })), pd, pmd);
        manager().getApplicationContainer()->addChild(success);
        return success;
    }

    // Frames until the celebration has called back; how many it took.
    int framesUntilDone(int bound = 600)
    {
        // Counts from 1, and the counter is never reset, so it suits the first callback only. A
        // celebration that never ends gives -1, which drags the caller's total below its lower
        // limit: 280 - 1 = 279, under 380.
        for (int i = 1; i <= bound; ++i) {
            frames(1);
            if (completed > 0)
                return i;
        }
        return -1;
    }

    // Only direct children count, so confetti laid on another container is not found.
    static bool hasParticles(const platform::Container& where)
    {
        for (const auto& child : where.children())
            if (std::dynamic_pointer_cast<OrvelParticles>(child))
                return true;
        return false;
    }

    int completed = 0;
};

} // namespace

// The rule is a static function of the counts, so it is tested without a stage. A share counts
// when it lifts its own network from one below the target to the target while the other network is
// already there.
TEST_F(ShareResults, TheShareTargetIsReachedOnlyByTheShareThatCompletesItsNetwork)
{
    struct Case
    {
        // Printed when a case fails, since all of them run in one loop.
        const char* what;
        // The counts as they stand before the share: Facebook at 2 of 3 is completed by the share
        // under test.
        int facebook, instagram, facebookTarget, instagramTarget;
        QString network;
        int points;
        // Points the moment already holds from earlier shares. A moment with 700 Facebook points
        // that is shared again for 0 is a repeat and must not complete the target.
        int momentFacebook, momentInstagram;
        bool reached;
    };
    const QString fb = QStringLiteral("facebook");
    const QString ig = QStringLiteral("instagram");
    const QString none = QStringLiteral("none");
    const std::vector<Case> cases{
        {"the last Facebook share with Instagram met", 2, 2, 3, 2, fb, 500, 0, 0, true},
        {"Instagram not yet met", 2, 1, 3, 2, fb, 500, 0, 0, false},
        {"Facebook already at its target", 3, 2, 3, 2, fb, 500, 0, 0, false},
        {"the last Instagram share with Facebook met", 3, 1, 3, 2, ig, 500, 0, 0, true},
        {"both targets 0", 0, 0, 0, 0, fb, 500, 0, 0, false},
        {"both targets 0, network none", 0, 0, 0, 0, none, 0, 0, 0, false},
        {"a repeated share of a moment that holds more points", 2, 2, 3, 2, fb, 0, 700, 0, false},
        {"a project completed, any counts", 0, 0, 3, 2, none, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        const auto pd = project(c.facebook, c.instagram, c.facebookTarget, c.instagramTarget);
        const auto pmd = moment(QStringLiteral("7"), c.momentFacebook, c.momentInstagram);
        EXPECT_EQ(ShareSuccess::awardsShareTarget(c.points, c.network, pd.get(), pmd.get()), c.reached)
            << c.what;
    }
    // Without a project the network decides: "none" celebrates in full, a real network does not.
    EXPECT_TRUE(ShareSuccess::awardsShareTarget(0, none, nullptr, nullptr)) << "no project: none celebrates";
    EXPECT_FALSE(ShareSuccess::awardsShareTarget(500, fb, nullptr, nullptr));
}

// Follows a plain celebration from start to end, at frames 140 and 280 and at its callback.
TEST_F(ShareResults, AFacebookShareShowsItsPointsUnderTheLogoTwinklesAndEndsAfterItsAnimation)
{
    auto success = celebrate(1500, QStringLiteral("facebook"));
    EXPECT_FALSE(success->award_share_target());
    EXPECT_FALSE(success->backdrop()) << "Facebook brings no dark backdrop of its own";
    EXPECT_FALSE(success->strip());
    EXPECT_EQ(sounds, QStringList{ShareSuccess::SOUND});
    EXPECT_EQ(success->message1(), QStringLiteral("+1,500pts!"));
    EXPECT_EQ(success->message2(), QStringLiteral("Big thank you for sharing!"));
    // The top edge of the canvas lies at or below the bottom of the stage, give or take a pixel.
    EXPECT_GE(success->canvas()->bounds(nullptr).top(), testing_support::TestScene::kHeight - 1)
        << "out of sight until it rises";

    // By frame 140 the canvas has risen and shows the points; by frame 280 the thanks have taken
    // their place.
    frames(140);
    EXPECT_TRUE(scene().shows(QStringLiteral("+1,500pts!")));
    scene().saveScreenshot(QStringLiteral("share_success_facebook"));
    EXPECT_LT(success->canvas()->bounds(nullptr).bottom(), testing_support::TestScene::kHeight);
    frames(140);
    EXPECT_FALSE(scene().shows(QStringLiteral("+1,500pts!")));
    EXPECT_TRUE(scene().shows(QStringLiteral("Big thank you for sharing!")));

    // The 280 frames already run are added to the rest, so another 105 would make 385. The upper
    // limit of 393 is the 380 frames, ten end steps and three to spare.
    const int total = 280 + framesUntilDone();
    // 380 frames of tweens and pauses, and the end step of each of its ten tweens.
    EXPECT_GE(total, 380);
    EXPECT_LE(total, 393);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(success->parent()) << "it removed itself before the callback";
}

TEST_F(ShareResults, TheShareThatHitsTheTargetCelebratesWithConfettiApplauseAndTheLetters)
{
    // Facebook stands at 2 of 3 and Instagram at 2 of 2, so this share completes the target. The
    // bonus of 2500 differs from the share's 500 points, so the message shows which of the two was
    // used.
    auto pd = project(2, 2, 3, 2);
    pd->share_bonus = 2500;
    auto success = celebrate(500, QStringLiteral("facebook"), {}, pd, moment(QStringLiteral("7")));
    ASSERT_TRUE(success->award_share_target());
    EXPECT_TRUE(hasParticles(*success)) << "the confetti is the overlay's own";
    EXPECT_TRUE(sounds.contains(Confetti::SOUND));
    EXPECT_TRUE(sounds.contains(ShareSuccess::TARGET_SOUND));
    EXPECT_TRUE(sounds.contains(ShareSuccess::APPLAUSE_SOUND));
    // The target's sounds replace the usual one and are not added to it.
    EXPECT_FALSE(sounds.contains(ShareSuccess::SOUND));
    ASSERT_TRUE(success->strip());
    EXPECT_EQ(success->message1(), QStringLiteral("+2,500pts!")) << "the share bonus replaces the points";
    EXPECT_EQ(success->message2(), QStringLiteral("Wow! You've hit your share target!"));
    frames(150);
    scene().saveScreenshot(QStringLiteral("share_success_target"));
    const QRectF strip = success->strip()->bounds(nullptr);
    // The strip may end up to a tenth of its height above the edge: one 200 high may wobble 20 up.
    EXPECT_GE(strip.bottom(), testing_support::TestScene::kHeight - strip.height() / 10)
        << "the letters stand on the bottom edge (and wobble about it)";
    EXPECT_GE(success->canvas()->bounds(nullptr).left(), 0);
    EXPECT_LE(success->canvas()->bounds(nullptr).right(), testing_support::TestScene::kWidth);
    EXPECT_LT(success->canvas()->bounds(nullptr).bottom(), success->strip()->bounds(nullptr).top() + 1)
        << "the character rests above the letters";
    // This celebration runs a little longer than the plain one, 390 to 404 frames against 380 to
    // 393.
    const int total = 150 + framesUntilDone();
    EXPECT_GE(total, 390);
    EXPECT_LE(total, 404);
}

// Two departures from the usual celebration at once: no points, and a message of the caller's own.
TEST_F(ShareResults, NoPointsShowTheLogoAloneAndACallersMessageReplacesTheThanks)
{
    auto success = celebrate(0, QStringLiteral("instagram"), QStringLiteral("Your photo is on its way!"));
    EXPECT_TRUE(success->backdrop()) << "Instagram lays its own dark backdrop";
    EXPECT_NEAR(success->backdrop()->alpha(), ShareSuccess::kBackdropAlpha, 1e-9);
    EXPECT_EQ(success->message2(), QStringLiteral("Your photo is on its way!"));
    frames(140);
    EXPECT_FALSE(scene().shows(QStringLiteral("+0pts!")));
    // With points, a line of text would stand under the logo. A first message less than half as
    // high as the bubble shows that the line was left out and not just drawn empty.
    const QRectF logo = success->firstMessage()->bounds(nullptr);
    EXPECT_LT(logo.height(), success->bubble()->bounds(nullptr).height() / 2) << "the logo alone";
    scene().saveScreenshot(QStringLiteral("share_success_instagram_no_points"));
}

// No project is passed, so it is the network "none" that brings the letters, the confetti and the
// backdrop.
TEST_F(ShareResults, AFinishedProjectCelebratesInFullWithTheCallersWordsAndNoLanguageText)
{
    auto success = celebrate(0, QStringLiteral("none"), QStringLiteral("You finished Morning Roast!"));
    EXPECT_TRUE(success->award_share_target());
    EXPECT_TRUE(success->backdrop());
    EXPECT_TRUE(success->strip());
    EXPECT_TRUE(hasParticles(*success));
    EXPECT_EQ(success->message2(), QStringLiteral("You finished Morning Roast!"));
    // The caller's words are the second message, so the bubble has to get past the first before
    // they can be seen.
    frames(290);
    EXPECT_TRUE(scene().shows(QStringLiteral("You finished Morning Roast!")));
    scene().saveScreenshot(QStringLiteral("share_success_project_complete"));
}

TEST_F(ShareResults, ATouchEndsTheCelebrationOnlyAfterItsFirstSecond)
{
    auto success = celebrate(1500, QStringLiteral("facebook"));
    const QPointF middle(testing_support::TestScene::kWidth / 2.0, testing_support::TestScene::kHeight / 2.0);
    // The first tap falls at frame 30 and must be ignored. The second comes at frame 72 (30 + 2 +
    // 40), when touches count.
    frames(30);
    scene().tap(middle);
    frames(2);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(success->parent());
    frames(40);
    scene().tap(middle);
    frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(success->parent());
    // The third tap finds the celebration gone. The 400 frames outlast a full celebration, so a
    // tween left running would have called back a second time by then.
    scene().tap(middle);
    frames(400);
    EXPECT_EQ(completed, 1) << "once";
}

TEST_F(ShareResults, ACelebrationTakenOffTheStageStopsWithoutCallingBack)
{
    auto success = celebrate(1500, QStringLiteral("facebook"));
    frames(20);
    success->removeFromParent();
    // Longer than the 393 frames a whole celebration may take, so a callback that was only delayed
    // would be caught.
    frames(400);
    EXPECT_EQ(completed, 0);
}

TEST_F(ShareResults, TheNotFoundPanelNamesTheSharesFoundSoFar)
{
    // The text is a static function of the count, so no panel is needed. Zero has a text of its
    // own, which asks for the hashtag and the account instead of naming a number.
    EXPECT_EQ(ShareFail::bodyText(7),
        QStringLiteral(
            "It looks like you've shared 7 Instagram moments, check the moments gallery to see your "
            "shared moments."));
    EXPECT_EQ(ShareFail::bodyText(0),
        QStringLiteral(
            "It looks like we weren’t able to find any images on your Instagram account. Make sure you "
            "pasted the hashtag and have connected your current Instagram account."));
}

TEST_F(ShareResults, TryAgainRunsOnlyAfterThePanelHasClosedAndRemovedItself)
{
    start();
    int reconnects = 0;
    int retries = 0;
    // Declared before it is made, because the retry action captures it by reference and asks for
    // its parent only when it runs. This reference also keeps the panel alive after it has left
    // the stage, so the question can still be asked.
    Ref<ShareFail> fail;
    bool goneWhenRetried = false;
    fail = make<ShareFail>(0, platform::Action(platform::detached([&] { ++reconnects; })),
        platform::Action(platform::detached([&] {
            ++retries;
            goneWhenRetried = !fail->parent();
        })));
    manager().getApplicationContainer()->addChild(fail);
    ASSERT_EQ(fail->buttons().size(), 3U);
    // The panel takes no touches until it has opened, so the 20 frames below are needed before the
    // tap can work.
    EXPECT_FALSE(fail->panel()->touchable()) << "no touches while it opens";
    frames(20);
    scene().saveScreenshot(QStringLiteral("share_fail"));
    EXPECT_TRUE(scene().shows(ShareFail::RECONNECT_LABEL));
    EXPECT_TRUE(scene().shows(ShareFail::TRY_AGAIN_LABEL));
    EXPECT_TRUE(scene().shows(ShareFail::CANCEL_LABEL));
    EXPECT_NEAR(fail->panel()->bounds(nullptr).center().x(), testing_support::TestScene::kWidth / 2.0, 2);

    ASSERT_TRUE(scene().tapText(ShareFail::TRY_AGAIN_LABEL));
    EXPECT_EQ(retries, 0);
    // The tap only starts the closing. Five frames later the panel is still on its way out; after
    // fifteen it is gone and the action has run once.
    frames(5);
    EXPECT_EQ(retries, 0) << "still closing";
    frames(10);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(goneWhenRetried);
    EXPECT_EQ(reconnects, 0);
}

TEST_F(ShareResults, CancelClosesThePanelWithoutAnAction)
{
    start();
    int actions = 0;
    // Both actions raise the same counter, so it stays at 0 only if neither reconnect nor retry
    // ran.
    auto fail = make<ShareFail>(3, platform::Action(platform::detached([&] { ++actions; })),
        platform::Action(platform::detached([&] { ++actions; })));
    manager().getApplicationContainer()->addChild(fail);
    frames(20);
    ASSERT_TRUE(scene().tapText(ShareFail::CANCEL_LABEL));
    frames(15);
    EXPECT_FALSE(fail->parent());
    EXPECT_EQ(actions, 0);
}

TEST_F(ShareResults, EachBurstOfConfettiHasItsOwnPackFreedWhenItsPiecesHaveFallen)
{
    start();
    const auto container = manager().getApplicationContainer();
    // The number of bursts goes on counting across tests, so the pack names are worked out from
    // its present value. If 4 have gone before, the two packs are named 4 and 5, each with the
    // suffix.
    const int first = Confetti::bursts();
    auto a = Confetti::addConfetti(container);
    auto b = Confetti::addConfetti(container);
    ASSERT_TRUE(a && b);
    const QString aName = QString::number(first) + Confetti::SEQUENCE_SUFFIX;
    const QString bName = QString::number(first + 1) + Confetti::SEQUENCE_SUFFIX;
    // Both packs exist side by side, so the second burst has neither reused nor replaced the first
    // one's.
    EXPECT_TRUE(TexturePack::getTexturePack(Confetti::POOL, aName));
    EXPECT_TRUE(TexturePack::getTexturePack(Confetti::POOL, bName));
    EXPECT_EQ(a->particles().size(), std::size_t(Confetti::kPieces));
    EXPECT_EQ(sounds.count(Confetti::SOUND), 2);
    frames(30);
    scene().saveScreenshot(QStringLiteral("confetti"));
    // Enough frames for all the pieces to fall. The local reference keeps the first burst alive,
    // so its empty list of particles can still be read.
    frames(1000);
    EXPECT_TRUE(a->particles().empty());
    EXPECT_FALSE(TexturePack::getTexturePack(Confetti::POOL, aName));
    EXPECT_FALSE(TexturePack::getTexturePack(Confetti::POOL, bName));
}

TEST_F(ShareResults, ACelebrationThatEndsLeavesTheArtOfAnotherStanding)
{
    auto first = celebrate(1500, QStringLiteral("facebook"));
    // Made without celebrate(), which would start the stage again.
    auto second = make<ShareSuccess>(700, QStringLiteral("instagram"));
    manager().getApplicationContainer()->addChild(second);
    frames(20);
    // The first goes while both are on the stage. If it took shared art with it, the second could
    // no longer draw its points, which are due on screen at frame 140 (20 + 120).
    first->removeFromParent();
    frames(120);
    EXPECT_TRUE(scene().shows(QStringLiteral("+700pts!"))) << "the second still draws its points";
}
