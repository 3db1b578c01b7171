/*
 * Puts the welcome screen on a test stage and reads back its layout, tweens, button locks and the
 * screen it leads to. Cases build it either from the stock manifest or, through showWelcome, from
 * one with its buttons replaced. Time passes only as the cases step frames or settle, so a touch,
 * the lock it sets and the navigation after its delay can be checked one after the other. The last
 * two cases leave the screen out and drive its animation and footer directly.
 */
#include "app/screens/WelcomeScreen.h"
#include "EntryScreensSupport.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/screens/ComponentStackClasses.h"
#include "app/view/entry/WelcomeAnimation.h"
#include "app/view/entry/WelcomeScreenFooter.h"

using namespace entry_test;

namespace {

// Adds to the shared entry fixture a way to show the screen with chosen buttons, and two checks on
// the locked state of a whole button group.
class Welcome : public EntryScreensTest
{
protected:
    // The welcome screen with its buttons replaced.
    Ref<WelcomeScreen> showWelcome(
        const QJsonArray& buttons, QStringList transitions = {QStringLiteral("none")})
    {
        // The insert replaces the whole array under its key, so no stock button survives and a
        // test can count on exactly the buttons it passed.
        start(manifestWith(QStringLiteral("WelcomeScreen"),
            [&](QJsonObject& presets) { presets.insert(QStringLiteral("buttons"), buttons); }));
        // The view comes back as the general screen type. The cast below gives null when there is
        // no view or it is of another class.
        auto view = manager().addScreenByName(QStringLiteral("WelcomeScreen"), transitions);
        return std::dynamic_pointer_cast<WelcomeScreen>(view);
    }
    static QJsonObject button(const char* asset, const char* id, const char* action)
    {
        return QJsonObject{{QStringLiteral("asset"), QString::fromLatin1(asset)},
            {QStringLiteral("language_id"), QString::fromLatin1(id)},
            {QStringLiteral("action"), QString::fromLatin1(action)}};
    }
    // An empty list satisfies both this check and allDisabled, so either one tells something only
    // about a group that holds buttons. A mixed group satisfies neither.
    static bool allEnabled(const std::vector<Ref<OrvelButton>>& buttons)
    {
        return std::none_of(buttons.begin(), buttons.end(), [](const auto& b) { return b->isDisabled(); });
    }
    static bool allDisabled(const std::vector<Ref<OrvelButton>>& buttons)
    {
        return std::all_of(buttons.begin(), buttons.end(), [](const auto& b) { return b->isDisabled(); });
    }
};

} // namespace

// The buttons form a column of three, and the fourth starts where the third ends. Those two are
// compared by their bottom edges, not their tops, so they may differ in height and still share a
// baseline. The tolerance of one pixel absorbs rounding.
TEST_F(Welcome, FourButtonsStackInThreeRowsTheLastBesideTheThirdAndRestOnTheBottom)
{
    start();
    const auto welcome = showScreen<WelcomeScreen>(QStringLiteral("WelcomeScreen"));
    ASSERT_TRUE(welcome);
    const auto buttons = buttonsOf(*welcome->buttonGroup());
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_NEAR(buttons[1]->y(), buttons[0]->y() + buttons[0]->height(), 1);
    EXPECT_NEAR(buttons[2]->y(), buttons[1]->y() + buttons[1]->height(), 1);
    EXPECT_NEAR(buttons[3]->x(), buttons[2]->x() + buttons[2]->width(), 1);
    EXPECT_NEAR(buttons[3]->y() + buttons[3]->height(), buttons[2]->y() + buttons[2]->height(), 1);
    const QRectF group = welcome->buttonGroup()->bounds(welcome.get());
    EXPECT_NEAR(group.center().x(), testing_support::TestScene::kWidth / 2.0, 1);
    EXPECT_NEAR(group.bottom(), testing_support::TestScene::kHeight, 1);
    const QRectF logo = welcome->logo()->bounds(welcome.get());
    EXPECT_NEAR(logo.center().x(), testing_support::TestScene::kWidth / 2.0, 1);
    // With the next check this fixes the order from top to bottom: logo, animation, button group,
    // with a gap between each pair.
    EXPECT_LT(logo.bottom(), welcome->animation()->y());
    EXPECT_LT(welcome->animation()->y() + welcome->animation()->height(), group.top());
    for (const char* label : {"Register", "Login", "Why Join", "Contact Us"})
        EXPECT_TRUE(scene().shows(QString::fromLatin1(label))) << label;
}

TEST_F(Welcome, ThreeButtonsOnlyStack)
{
    const auto welcome = showWelcome({button("mc_welcomescreen_button2", "button2", "RegisterScreen"),
        button("mc_welcomescreen_button1", "button3", "LoginScreen"),
        button("mc_welcomescreen_button1", "button1", "WhyJoinScreen")});
    settle();
    const auto buttons = buttonsOf(*welcome->buttonGroup());
    ASSERT_EQ(buttons.size(), 3u);
    // An exact zero for each button shows that the third does not move sideways to leave room when
    // no fourth stands beside it.
    for (const auto& b : buttons)
        EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(buttons[2]->y(), buttons[1]->y() + buttons[1]->height());
}

TEST_F(Welcome, ButtonsComingFromTheRightStart500DesignPixelsOutAndSettleTwoFramesApart)
{
    start();
    // Nothing settles between adding the screen and reading its tweens, because the checks need
    // the buttons still at their starting places.
    const auto welcome = std::dynamic_pointer_cast<WelcomeScreen>(
        manager().addScreenByName(QStringLiteral("WelcomeScreen"), QStringList{QStringLiteral("right")}));
    ASSERT_TRUE(welcome && welcome->buttonGroup());
    const auto buttons = buttonsOf(*welcome->buttonGroup());
    ASSERT_EQ(buttons.size(), 4u);
    // The screen stands off to the side it comes from while it builds.
    const double side = welcome->x() > 0 ? 1 : -1;
    // The line above would take an x of zero for the left side, so this rules zero out before the
    // sign is used.
    ASSERT_NE(welcome->x(), 0);
    for (const auto& b : buttons) {
        const auto tweens = BTween::getAllTargetTweens(b.get());
        ASSERT_EQ(tweens.size(), 1u);
        // The distance still to travel is the current x minus the tween's target. For a screen
        // standing to the right it is plus 500 design pixels after scaling, for one to the left
        // minus 500.
        EXPECT_NEAR(b->x() - tweens[0]->getTargetValue(QStringLiteral("x")), side * scaled(500), 0.01);
    }
    // Each entry holds the first frame at which that button had no tween left, with -1 meaning it
    // still moves. If the first button settles at frame 10, the others must follow at 12, 14 and
    // 16. A button still moving after 40 frames keeps its -1 and breaks the spacing.
    std::vector<int> settledAt(4, -1);
    for (int f = 0; f < 40; ++f) {
        frames(1);
        for (int k = 0; k < 4; ++k)
            if (settledAt[k] < 0 && !BTween::targetExistsInCue(buttons[k].get()))
                settledAt[k] = f;
    }
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(settledAt[k] - settledAt[k - 1], 2) << k;
}

TEST_F(Welcome, WithoutATransitionTheButtonsDoNotMove)
{
    start();
    const auto welcome = showScreen<WelcomeScreen>(QStringLiteral("WelcomeScreen"));
    for (const auto& b : buttonsOf(*welcome->buttonGroup()))
        EXPECT_FALSE(BTween::targetExistsInCue(b.get()));
}

TEST_F(Welcome, AButtonWithoutActionSaysComingSoonAndUnlocksAfterOK)
{
    // The scripted dialogs are in place before the touch. The next test makes the same touch
    // without asking for them and expects no lock to remain.
    auto& dialogs = scriptedDialogs();
    const auto welcome = showWelcome({button("mc_welcomescreen_button2", "button2", "")});
    settle();
    const auto buttons = buttonsOf(*welcome->buttonGroup());
    buttons[0]->triggerTouch();
    ASSERT_TRUE(dialogs.top());
    EXPECT_EQ(dialogs.top()->alert.title, QStringLiteral("Coming Soon"));
    EXPECT_EQ(dialogs.top()->alert.message,
        QStringLiteral("This section is coming soon. You can access the app through Login or Registration"));
    ASSERT_EQ(dialogs.top()->alert.options.size(), 1);
    EXPECT_EQ(dialogs.top()->alert.options[0].label, QStringLiteral("OK"));
    // The buttons stay locked for as long as the dialog waits. Choosing option 0, the OK, unlocks
    // them, but only once the pending events have run, hence the settling before the last check.
    EXPECT_TRUE(allDisabled(buttons));
    dialogs.top()->choose(0);
    framework_test::settleEvents();
    EXPECT_TRUE(allEnabled(buttons));
}

TEST_F(Welcome, WithoutDialogsAButtonWithoutActionShowsNothingAndStaysUsable)
{
    const auto welcome = showWelcome({button("mc_welcomescreen_button2", "button2", "")});
    settle();
    const auto buttons = buttonsOf(*welcome->buttonGroup());
    buttons[0]->triggerTouch();
    // With no dialog there is no OK to unlock the buttons, so a lock left behind by the touch
    // would last for good.
    EXPECT_TRUE(allEnabled(buttons));
}

TEST_F(Welcome, AnActionNoScreenAnswersLeavesTheScreenUsable)
{
    const auto welcome = showWelcome({button("mc_welcomescreen_button2", "button2", "NoSuchScreen"),
        button("mc_welcomescreen_button1", "button3", "WhyJoinScreen")});
    settle();
    const auto buttons = buttonsOf(*welcome->buttonGroup());
    buttons[0]->triggerTouch();
    // The lock comes at once with the touch, while the navigation waits kNavDelayFrames. The three
    // extra frames below leave room for the failed attempt to finish and unlock.
    EXPECT_TRUE(allDisabled(buttons));
    frames(WelcomeScreenController::kNavDelayFrames + 3);
    EXPECT_EQ(manager().getCurrentScreen(), welcome);
    EXPECT_TRUE(allEnabled(buttons));

    // A second button that does lead somewhere shows that the screen really works after the
    // failure, and not merely that its buttons look enabled.
    buttons[1]->triggerTouch();
    frames(WelcomeScreenController::kNavDelayFrames + 3);
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("WhyJoinScreen"));
}

// The dashboard finds its project through a dashboard value object, never a plain one.
TEST_F(Welcome, AButtonToTheDashboardOpensItOnTheFirstProject)
{
    registerComponentStackClasses();
    const auto welcome
        = showWelcome({button("mc_welcomescreen_button2", "button2", "ProjectDashboardScreen")});
    settle();
    buttonsOf(*welcome->buttonGroup())[0]->triggerTouch();
    frames(WelcomeScreenController::kNavDelayFrames + 3);
    settle();
    ASSERT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectDashboardScreen"));
    // The cast gives null for a plain value object, so the assertion below tests the type before
    // the project id is read.
    const auto vo
        = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(manager().getCurrentScreen()->valueObject());
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->project_id, QStringLiteral("1"));
}

TEST_F(Welcome, EveryFifthTapOnTheHandHighFives)
{
    start();
    const auto welcome = showScreen<WelcomeScreen>(QStringLiteral("WelcomeScreen"));
    const auto animation = welcome->animation();
    ASSERT_TRUE(animation && animation->handImage());
    // Past the hold and the climb, the hand stands in the window.
    frames(WelcomeAnimation::kStartDelay + WelcomeAnimation::kLoopStart + 2);
    // The centre is taken in stage coordinates once the hand has climbed, and the same point
    // serves all ten taps.
    const QPointF hand = animation->handImage()->bounds(nullptr).center();
    for (int i = 0; i < 4; ++i)
        scene().tap(hand);
    EXPECT_FALSE(scene().shows(QStringLiteral("HIGH FIVE!")));
    scene().tap(hand);
    frames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("HIGH FIVE!")));
    // The message has to be gone before the next five taps, otherwise the final check could be met
    // by the first one still on show.
    frames(130);
    EXPECT_FALSE(scene().shows(QStringLiteral("HIGH FIVE!"))) << "risen, faded and gone";
    for (int i = 0; i < 5; ++i)
        scene().tap(hand);
    frames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("HIGH FIVE!"))) << "the tenth tap";
}

TEST_F(Welcome, TheHandHoldsThenClimbsThenWandersInTheSecondPartOfItsClip)
{
    start();
    auto animation = make<WelcomeAnimation>();
    // The looping part runs from kLoopStart up to total_frames, so a clip no longer than
    // kLoopStart would leave it empty.
    ASSERT_GT(animation->total_frames, WelcomeAnimation::kLoopStart);
    // Calling the handler directly counts frames exactly: kStartDelay calls leave the clip on
    // frame 0, and the next kLoopStart calls move it on by one each.
    for (int i = 0; i < WelcomeAnimation::kStartDelay; ++i)
        animation->onEnterFrame();
    EXPECT_EQ(animation->current_frame, 0);
    for (int i = 0; i < WelcomeAnimation::kLoopStart; ++i)
        animation->onEnterFrame();
    EXPECT_EQ(animation->current_frame, WelcomeAnimation::kLoopStart);
    // The many steps check that the clip neither drops back into the climb nor reaches
    // total_frames, which is one past its last frame.
    for (int i = 0; i < 5000; ++i) {
        animation->onEnterFrame();
        ASSERT_GE(animation->current_frame, WelcomeAnimation::kLoopStart);
        ASSERT_LT(animation->current_frame, animation->total_frames);
    }
}

TEST_F(Welcome, AFooterWobblesOnlyWhileOnTheStageAndLateArrivalsCatchTheSecondChain)
{
    start();
    // One letter with a live tween in either row is enough, so a false answer means that the whole
    // footer stands still.
    const auto wobbling = [](const WelcomeScreenFooter& footer) {
        for (const auto& row : footer.rows())
            for (const auto& letter : row->children())
                if (BTween::targetExistsInCue(letter.get()))
                    return true;
        return false;
    };
    // Added at once.
    auto footer = make<WelcomeScreenFooter>();
    scene().root().addChild(footer);
    frames(4);
    EXPECT_EQ(footer->rows().size(), 2u);
    EXPECT_EQ(footer->numChildren(), 2) << "the second row joined a frame later";
    EXPECT_TRUE(wobbling(*footer));
    footer->removeFromParent();
    // Leaving the stage has to end the wobble for good: no chain may start it again in the hundred
    // frames that follow.
    frames(100);
    EXPECT_FALSE(wobbling(*footer));

    // Added between the first chain's start and the second's.
    auto late = make<WelcomeScreenFooter>();
    // These six frames pass off the stage, so the first chain finds the footer absent. The second
    // chain must look after this point, yet before the twentieth frame, since the footer added
    // after twenty frames below never wobbles.
    frames(6);
    scene().root().addChild(late);
    frames(16);
    EXPECT_TRUE(wobbling(*late));
    late->removeFromParent();

    // Added after both chains looked, or never animated.
    auto tooLate = make<WelcomeScreenFooter>();
    auto still = make<WelcomeScreenFooter>(false);
    frames(20);
    scene().root().addChild(tooLate);
    scene().root().addChild(still);
    frames(100);
    EXPECT_FALSE(wobbling(*tooLate));
    EXPECT_FALSE(wobbling(*still));
}
