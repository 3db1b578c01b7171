// The swipe base on a scrolling screen of the app's manifest (where a swipe may begin, which
// way it reports, the slide-out) and the pull-to-refresh band fed pull by pull.
#include "ChromeTestSupport.h"

#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/chrome/SwipeComponent.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "platform/scene/TextBox.h"

using namespace chrome_test;

namespace {

// A body as tall as its values say, recording what reaches it.
class RecordingSwipe : public SwipeComponent
{
public:
    using SwipeComponent::SwipeComponent;
    // The quad gives the body its height, 300 when the values name none. The height decides
    // whether the screen has anything to scroll.
    void construct() override
    {
        SwipeComponent::construct();
        addChild(make<platform::Quad>(testing_support::TestScene::kWidth,
            values().value(QStringLiteral("height")).toDouble(300), 0xF4F2F9));
    }
    // The base class handles the swipe first, so the record adds to the real behaviour and does
    // not replace it.
    void onSwipe(int dir) override
    {
        SwipeComponent::onSwipe(dir);
        swipes.push_back(dir);
    }
    void disable() override
    {
        SwipeComponent::disable();
        ++disables;
    }
    using SwipeComponent::swipeOut;
    // One entry for each reported swipe: -1 for a finger moving left, 1 for one moving right.
    std::vector<int> swipes;
    int disables = 0;
};

class SwipeBase : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        // The class has to be registered before start(), because the edited manifest names it as
        // the only block of the dashboard's body.
        CustomComponentRegistry::add<RecordingSwipe>(QStringLiteral("test.RecordingSwipe"));
        start(entry_test::manifestWith(QStringLiteral("DashboardScreen"), [](QJsonObject& presets) {
            presets.insert(QStringLiteral("body"),
                QJsonArray{QJsonObject{
                    {"asset", "test.RecordingSwipe"}, {"values", QJsonObject{{"height", 1400}}}}});
        }));
        view = std::dynamic_pointer_cast<ComponentStackScreen>(show(QStringLiteral("DashboardScreen")));
        // The swipe control is installed when the screen's entry has ended, so the entry gets its
        // frames before a test looks for the control.
        frames(4);
        // If no such child is found, body stays null, which is why the tests assert it before use.
        for (const auto& child : view->body()->children())
            if (auto found = std::dynamic_pointer_cast<RecordingSwipe>(child))
                body = found;
    }

    // Drags sideways in eight equal steps, one per frame, as a finger would: a dx of -200 moves 25
    // pixels a frame. The last frames give the body time to spring back.
    void swipe(QPointF from, double dx)
    {
        scene().press(from);
        frames(1);
        for (int i = 1; i <= 8; ++i) {
            scene().move(from + QPointF(dx * i / 8, 0));
            frames(1);
        }
        // Read while the finger is still down. A screen with no scroll control also gives false,
        // so a test relying on this has to check view->ssc() as well.
        scrollOnDuringSwipe = view->ssc() && view->ssc()->enabled();
        scene().release(from + QPointF(dx, 0));
        frames(30);
    }
    // Starts as true so that expecting false cannot pass unless swipe() has run.
    bool scrollOnDuringSwipe = true;

    Ref<ComponentStackScreen> view;
    Ref<RecordingSwipe> body;
};

TEST_F(SwipeBase, ASwipeOverTheBodyReportsItsDirectionOnce)
{
    ASSERT_TRUE(body);
    ASSERT_TRUE(body->swipeControl()) << "installed when the entry ended";
    const double middle = view->canvas()->y() + 100;
    swipe({300, middle}, -200);
    EXPECT_EQ(body->swipes, std::vector<int>{-1});
    ASSERT_TRUE(view->ssc()) << "the tall body scrolls";
    EXPECT_FALSE(scrollOnDuringSwipe) << "the vertical scroll keeps still during a sideways swipe";
    EXPECT_TRUE(view->ssc()->enabled()) << "and works again once the finger lifts";
    swipe({60, middle}, 200);
    EXPECT_EQ(body->swipes, (std::vector<int>{-1, 1}));
    EXPECT_GT(body->disables, 0) << "the body is locked while a finger drags it sideways";
    EXPECT_FALSE(body->isProtected());
    EXPECT_NEAR(body->x(), 0, 1) << "the released body springs back";
}

TEST_F(SwipeBase, ASwipeThatStartsOutsideTheTapAreaDoesNothing)
{
    ASSERT_TRUE(body && body->swipeControl());
    // The tap area shrinks to a strip 50 high, while the finger goes down 200 below the canvas's
    // top, outside it.
    body->updateTapArea(QRectF(0, 0, testing_support::TestScene::kWidth, 50));
    swipe({300, view->canvas()->y() + 200}, -200);
    EXPECT_TRUE(body->swipes.empty());
    // Without an argument the call brings back the usual area. The same gesture now counts, which
    // shows that the area stopped the first one and not the way the finger moved.
    body->updateTapArea();
    swipe({300, view->canvas()->y() + 200}, -200);
    EXPECT_EQ(body->swipes.size(), 1u);
}

TEST_F(SwipeBase, ABodyBuiltAfterTheScreenArrivedGetsItsControlToo)
{
    // Made after SetUp has let the entry finish, so this body cannot rely on the end of the entry
    // to get its control.
    auto later = std::dynamic_pointer_cast<RecordingSwipe>(
        CustomComponent::createInGroup(QStringLiteral("test.RecordingSwipe"), {{"height", 200}},
            QStringLiteral("body"), view->valueObject()));
    ASSERT_TRUE(later);
    view->body()->addChild(later);
    frames(4);
    EXPECT_TRUE(later->swipeControl());
}

TEST_F(SwipeBase, AVerticalScrollSwitchesTheSwipeOffUntilRelease)
{
    ASSERT_TRUE(body && body->swipeControl());
    // No finger is involved: disable() and enable() are called directly, and the swipe control has
    // to follow the body both ways.
    body->disable();
    EXPECT_FALSE(body->swipeControl()->enabled());
    body->enable();
    EXPECT_TRUE(body->swipeControl()->enabled());
}

TEST_F(SwipeBase, TheSlideOutTakesFiveFramesAndThenCallsBack)
{
    ASSERT_TRUE(body);
    // The tween's five frames are converted to the test's own steps. One step short of the end the
    // callback must not have run; the next step must bring it.
    const int steps = screens_test::tweenSteps(5);
    bool done = false;
    body->swipeOut(-testing_support::TestScene::kWidth, platform::guarded(owner, [&] { done = true; }));
    frames(steps - 1);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    // Compared exactly: the slide must end on its target, not merely near it.
    EXPECT_EQ(body->x(), -testing_support::TestScene::kWidth);
}

class PullToRefresh : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        start();
        // The pull at which the band arms: 300 design pixels, about 24% of the stage's width.
        trigger = 300 * scene().kWidth / 1242.0;
        freshStrip();
    }
    // The band remembers between calls whether it is armed, so each case needs a new one and a
    // count starting at zero. On the first call there is no old band to remove.
    void freshStrip()
    {
        if (strip)
            strip->removeFromParent();
        triggers = 0;
        RefreshDragConfig config;
        config.color = 0xBFEDF7;
        config.font_on_color = 0x005A99;
        config.pull_copy = QStringLiteral("Pull to refresh");
        config.release_copy = QStringLiteral("Release to refresh");
        strip = make<RefreshDragComponent>(config);
        strip->setOnTrigger(platform::guarded(owner, [this] { ++triggers; }));
        scene().root().addChild(strip);
    }

    Ref<RefreshDragComponent> strip;
    int triggers = 0;
    double trigger = 0;
};

TEST_F(PullToRefresh, OnlyAReleaseAtFullPullRefreshes)
{
    // What counts is whether the band is still armed at release. Falling back to 0.5 of the
    // trigger disarms it, but dropping to nothing or below one pixel does not, so a quick snap
    // back still refreshes. The second release in "full pull" must not fire again.
    const struct
    {
        const char* name;
        // Each pair is a share of the trigger height and whether the finger is still down; a pair
        // with false is the release.
        std::vector<std::pair<double, bool>> pulls;
        int triggers;
    } cases[] = {
        {"short pull", {{0.3, true}, {0.6, true}, {0.6, false}}, 0},
        {"full pull", {{0.5, true}, {1.0, true}, {1.2, true}, {1.2, false}, {1.2, false}}, 1},
        {"snapped back in one frame", {{1.1, true}, {0, true}, {-0.1, false}}, 1},
        {"pulled back through the band", {{1.1, true}, {0.5, true}, {0.5, false}}, 0},
        {"under a pixel", {{1.1, true}, {0.5 / 300, true}, {0.5 / 300, false}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshStrip();
        for (const auto& [share, touching] : c.pulls)
            strip->setHeight(share * trigger, touching);
        EXPECT_EQ(triggers, c.triggers);
    }
}

TEST_F(PullToRefresh, TheWordingFollowsTheBarOneFrameLate)
{
    // Half the pull gives half the opacity, and the bar is as high as the pull.
    strip->setHeight(trigger * 0.5, true);
    ASSERT_TRUE(strip->bar() && strip->text());
    EXPECT_NEAR(strip->bar()->alpha(), 0.5, 1e-9);
    EXPECT_EQ(strip->bar()->height(), trigger * 0.5);
    EXPECT_EQ(strip->text()->text(), QStringLiteral("Pull to refresh"));
    EXPECT_EQ(strip->text()->color(), 0xFFFFFFu);

    // Reaching the trigger arms the band in this call, but the wording was chosen from the state
    // before it. The new words and their colour come with the next call.
    strip->setHeight(trigger, true);
    EXPECT_TRUE(strip->armed());
    EXPECT_EQ(strip->text()->text(), QStringLiteral("Pull to refresh"));
    strip->setHeight(trigger + 4, true);
    EXPECT_EQ(strip->text()->text(), QStringLiteral("Release to refresh"));
    EXPECT_EQ(strip->text()->color(), 0x005A99u);
    // The words stay centred in the band as it grows.
    EXPECT_NEAR(strip->text()->bounds(strip.get()).center().y(), (trigger + 4) / 2, 1);

    // Between 0 and 1 pixel the band hides and stays armed.
    strip->setHeight(0.5, true);
    EXPECT_EQ(strip->bar()->parent(), nullptr);
    EXPECT_TRUE(strip->armed());
    // Once the band is higher than a pixel again, the same bar is put back on it.
    strip->setHeight(trigger * 0.2, true);
    EXPECT_EQ(strip->bar()->parent(), strip.get());
}

} // namespace
