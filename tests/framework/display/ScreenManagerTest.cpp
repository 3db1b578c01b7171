// Navigation: the factory, the history and its back rule, transitions and their events,
// waiting navigations, reloads and the template skeletons.
#include "ScreenTestSupport.h"

using namespace screens_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Adds nothing to ScreensTest; the empty class gives these tests a suite name of their own. Each
// test gets a new fixture object, so history, events and globals start afresh.
class Navigation : public ScreensTest
{
};

// Short names for the four event types, so that the ElementsAre lists below read as the order in
// which the manager dispatched them.
const QString kStarted = UIEvent::SCREEN_TRANSITION_STARTED;
const QString kRemoved = UIEvent::SCREEN_REMOVED;
const QString kAdded = UIEvent::SCREEN_ADDED;
const QString kComplete = UIEvent::SCREEN_TRANSITION_COMPLETE;

} // namespace

TEST_F(Navigation, TheFirstScreenIsPlacedInsideTheCall)
{
    // Listening has to begin before the navigation, because the added event is dispatched inside
    // addScreenByName. The reference stays bound to the fixture's list, so later expectations see
    // it grow.
    auto& events = recordEvents();
    auto view = manager().addScreenByName(QStringLiteral("AScreen"), QStringList{QStringLiteral("none")});

    // With no outgoing screen there is nothing to tween or remove, so neither a started nor a
    // removed event comes before the added one.
    ASSERT_TRUE(view);
    EXPECT_THAT(events, ElementsAre(kAdded));
    EXPECT_EQ(manager().getCurrentScreen(), view);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("AScreen"));
    EXPECT_TRUE(view->transitioning());
    EXPECT_EQ(settle(), 3) << "a view without a build callback finishes on the third frame";
    EXPECT_FALSE(view->transitioning());
    EXPECT_THAT(events, ElementsAre(kAdded, kComplete));
}

TEST_F(Navigation, TheFactoryBuildsViewModelAndControllerAroundOneValueObject)
{
    auto vo = make<ValueObject>();
    // The static cast relies on the manifest naming test.PlainScreen as the view of AScreen.
    // PlainScreen also makes getModel and getController callable from here.
    auto view = std::static_pointer_cast<PlainScreen>(
        show(QStringLiteral("AScreen"), {QStringLiteral("none")}, vo));
    auto model = std::dynamic_pointer_cast<RecordingModel>(view->getModel());
    auto controller = std::dynamic_pointer_cast<RecordingController>(view->getController());

    ASSERT_TRUE(model && controller);
    EXPECT_EQ(view->valueObject(), vo);
    EXPECT_EQ(model->vo(), vo);
    EXPECT_EQ(model->view(), view);
    EXPECT_EQ(controller->model(), model);
    EXPECT_EQ(model->populated, 1) << "the concrete model's populateModel runs once";
    // The manifest has id 0 twice: AScreen with the title preset "A", and further down Shadowed
    // without presets. Reading the later entry would leave the title empty.
    EXPECT_EQ(model->title, QStringLiteral("A")) << "the first entry with the id is the screen's";
    EXPECT_EQ(manager().screen_history()->back().valueObject, vo);

    // Asks the factory directly for id 1, BScreen, without navigating. The null value object
    // separates the two receivers: the view fills the gap itself, the model keeps the null.
    auto payload = manager().getFactoryPayload(1, nullptr);
    ASSERT_TRUE(payload && payload->view);
    EXPECT_TRUE(payload->view->valueObject()) << "the view makes its own";
    EXPECT_FALSE(payload->model->vo()) << "the model gets exactly what was given";
    // No screen entry has id 9, so there is no payload at all, rather than a payload with empty
    // parts.
    EXPECT_FALSE(manager().getFactoryPayload(9, nullptr));
}

TEST_F(Navigation, AMovingTransitionRunsItsStepsInOrder)
{
    // Measured before any navigation starts, since tweenSteps advances the frames itself and would
    // otherwise move the transition along.
    const int steps10 = tweenSteps(10);
    auto first = show(QStringLiteral("AScreen"));
    // Recording starts after AScreen has settled, so its own added and complete events stay out of
    // the list.
    auto& events = recordEvents();
    const double width = app->viewport_size.width();

    // "left" sends both screens the same way: the outgoing one from 0 to -width, the incoming one
    // from +width to 0.
    auto next = manager().addScreenByName(QStringLiteral("BScreen"), QStringList{QStringLiteral("left")});
    ASSERT_TRUE(next);
    EXPECT_THAT(events, ElementsAre(kStarted));
    EXPECT_TRUE(first->transitioning());
    // Touch input stays off from the start of the transition until the new screen is placed, and
    // comes back before the entry tween has ended.
    EXPECT_FALSE(scene().stage().touchable());
    EXPECT_EQ(manager().getCurrentScreen(), first) << "the outgoing screen, while it tweens";
    EXPECT_EQ(next->x(), width);

    // Stops one step short of the end, then takes the last step alone, which pins the removal to
    // an exact frame.
    framework_test::stepFrames(steps10 - 1);
    EXPECT_THAT(events, ElementsAre(kStarted)) << "the outgoing tween lasts 10 frames";
    framework_test::stepFrames(1);
    EXPECT_THAT(events, ElementsAre(kStarted, kRemoved));
    EXPECT_EQ(first->x(), -width);
    // Between removal and placement there is no current screen, so callers of getCurrentScreen
    // have to expect null during a navigation.
    EXPECT_EQ(manager().getCurrentScreen(), nullptr);

    framework_test::stepFrames(2);
    EXPECT_EQ(manager().getCurrentScreen(), nullptr);
    framework_test::stepFrames(1);
    EXPECT_EQ(manager().getCurrentScreen(), next) << "placed on the third frame after the removal";
    EXPECT_TRUE(scene().stage().touchable());
    EXPECT_THAT(events, ElementsAre(kStarted, kRemoved, kAdded));

    // The entry tween starts at the placement and has the same length as the exit, so the same
    // number of steps finishes it.
    framework_test::stepFrames(steps10);
    EXPECT_EQ(next->x(), 0);
    EXPECT_FALSE(next->transitioning());
    EXPECT_THAT(events, ElementsAre(kStarted, kRemoved, kAdded, kComplete));
}

// Runs a table of transition lists through one manager, checking where the incoming screen starts,
// where the outgoing one ends, and that the incoming screen finally rests at the origin, fully
// opaque.
TEST_F(Navigation, TransitionListsMoveAndFadeBothScreens)
{
    const int steps10 = tweenSteps(10);
    const double width = app->viewport_size.width();
    struct Case
    {
        QStringList transitions;
        // Position of the outgoing screen once its tween is over; not compared when atOnce is set.
        QPointF outgoingTo;
        // Position of the incoming screen directly after the call, before a single frame has run.
        QPointF incomingFrom;
        double incomingAlpha;
        // True when the outgoing screen is removed inside the call, which shows as a null current
        // screen.
        bool atOnce;
    };
    // Words in a list combine. "none" beside "left" drops the exit tween but still starts the new
    // screen at +width. An explicit empty list keeps the exit's duration without movement. Of
    // "right" and "left", the later one decides.
    const std::vector<Case> cases{
        {{QStringLiteral("left"), QStringLiteral("fade")}, {-width, 0}, {width, 0}, 0, false},
        {{QStringLiteral("left"), QStringLiteral("none")}, {0, 0}, {width, 0}, 1, true},
        {{}, {0, 0}, {0, 0}, 1, false},
        {{QStringLiteral("right"), QStringLiteral("left")}, {-width, 0}, {width, 0}, 1, false},
    };
    show(QStringLiteral("AScreen"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transitions.join(QLatin1Char(',')).toStdString());
        // Holding the reference keeps the outgoing screen readable after its removal, when its
        // final position is compared.
        auto first = manager().getCurrentScreen();
        // The four cases go A to B, B to C, C to B and B to C, so no case asks for the screen
        // already shown, which would be refused.
        const bool onB = manager().getCurrentScreenName() == QStringLiteral("BScreen");
        auto next = manager().addScreenByName(
            onB ? QStringLiteral("CScreen") : QStringLiteral("BScreen"), c.transitions);
        ASSERT_TRUE(next);
        EXPECT_EQ(at(*next), c.incomingFrom);
        EXPECT_EQ(next->alpha(), c.incomingAlpha);
        EXPECT_EQ(manager().getCurrentScreen() == nullptr, c.atOnce);
        if (!c.atOnce) {
            framework_test::stepFrames(steps10);
            EXPECT_EQ(at(*first), c.outgoingTo);
        }
        settle();
        EXPECT_EQ(at(*next), QPointF(0, 0));
        EXPECT_EQ(next->alpha(), 1);
    }
}

TEST_F(Navigation, TheTweenLengthFollowsTheGlobals)
{
    // Each row holds the configured frames, the frames expected and the measured steps: 1 is
    // raised to 2, 0 falls back to 10, and 14 is used as it is.
    const std::vector<std::tuple<int, int, int>> cases{
        {1, 2, tweenSteps(2)}, {0, 10, tweenSteps(10)}, {14, 14, tweenSteps(14)}};
    for (const auto& [configured, expected, steps] : cases) {
        withTransitions(configured);
        // Moves to the other of A and B first, so that the tweened navigation below always has an
        // outgoing screen. In the first round nothing is shown yet and AScreen is chosen.
        show(manager().getCurrentScreenName() == QStringLiteral("AScreen") ? QStringLiteral("BScreen")
                                                                           : QStringLiteral("AScreen"));
        auto& events = recordEvents();
        // The list survives from round to round, and from the second round on it has also recorded
        // the show() above; clearing leaves just the navigation being measured.
        events.clear();
        manager().addScreenByName(manager().getCurrentScreenName() == QStringLiteral("AScreen")
                ? QStringLiteral("BScreen")
                : QStringLiteral("AScreen"),
            QStringList{QStringLiteral("up")});
        framework_test::stepFrames(steps - 1);
        EXPECT_THAT(events, ElementsAre(kStarted)) << configured;
        framework_test::stepFrames(1);
        EXPECT_THAT(events, ElementsAre(kStarted, kRemoved)) << configured;
        settle();
    }
}

TEST_F(Navigation, WithoutGlobalsScreensChangeWithoutMovement)
{
    const int steps4 = tweenSteps(4);
    show(QStringLiteral("AScreen"));
    auto& events = recordEvents();
    // Leaving the list out differs from passing an empty one: without globals it acts as "none"
    // and replaces the screen inside the call, with no started event.
    auto next = manager().addScreenByName(QStringLiteral("BScreen"));
    EXPECT_THAT(events, ElementsAre(kRemoved)) << "\"none\" replaces at once";
    EXPECT_EQ(at(*next), QPointF(0, 0));

    // The globals change while BScreen is still being placed. The navigation to CScreen, requested
    // after settling, is the one that follows the new lists.
    withTransitions(4, {QStringLiteral("up")}, {QStringLiteral("down")});
    settle();
    manager().addScreenByName(QStringLiteral("CScreen"));
    EXPECT_EQ(at(*manager().getCurrentScreen()), QPointF(0, 0));
    // One step before completion the tween has already reached its end value, so the outgoing
    // BScreen stands a full viewport height above the origin.
    framework_test::stepFrames(steps4 - 1);
    EXPECT_EQ(next->y(), -app->viewport_size.height()) << "the forward list of the globals";
    settle();
    // Back is requested without a list here. Its target is known at once, but A, B and C stay in
    // the history until BScreen is placed, so code reading the history during the exit still sees
    // three entries.
    manager().addLastScreen();
    framework_test::stepFrames(steps4 - 1);
    EXPECT_EQ(manager().screen_history()->size(), 3u) << "the history shrinks when Back is placed";
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("BScreen"));
}

TEST_F(Navigation, TheBackRuleIsDecidedWhenAScreenIsPlaced)
{
    show(QStringLiteral("AScreen"));
    show(QStringLiteral("BScreen"));
    EXPECT_THAT(historyIds(), ElementsAre(0, 1));
    EXPECT_EQ(manager().getLastScreenName(), QStringLiteral("AScreen"));

    auto again = make<ValueObject>();
    // The entry before the current one is also named AScreen, so this forward call counts as Back:
    // the ids go from 0, 1 to 0. The surviving entry takes the new value object.
    show(QStringLiteral("AScreen"), {QStringLiteral("none")}, again);
    EXPECT_THAT(historyIds(), ElementsAre(0)) << "A, B, A by name is A";
    EXPECT_EQ(manager().screen_history()->back().valueObject, again);
    EXPECT_EQ(manager().getLastScreenName(), QString());

    EXPECT_EQ(manager().addLastScreen(), nullptr) << "one entry: no Back";
    EXPECT_THAT(historyIds(), ElementsAre(0));

    show(QStringLiteral("BScreen"));
    show(QStringLiteral("CScreen"));
    // From 0, 1, 2 Back removes the last entry and leaves 0, 1.
    manager().addLastScreen(QStringList{QStringLiteral("none")});
    settle();
    EXPECT_THAT(historyIds(), ElementsAre(0, 1));
    // Clearing keeps the entry of the current screen, which leaves id 1 alone and no target for
    // Back.
    manager().clearScreenHistory();
    EXPECT_THAT(historyIds(), ElementsAre(1));
}

TEST_F(Navigation, TheHistoryKeepsItsLatestEntriesUpToItsBound)
{
    // Round and round A, B, C by name: every step is a push.
    const QStringList names{QStringLiteral("AScreen"), QStringLiteral("BScreen"), QStringLiteral("CScreen")};
    std::vector<Ref<ValueObject>> shown;
    // Five more screens than the bound. With three names in rotation the next one never equals the
    // entry before the current one, so the back rule never shortens the list.
    for (std::size_t n = 0; n < ScreenManager::kHistoryBound + 5; ++n) {
        shown.push_back(make<ValueObject>());
        show(names[int(n % 3)], {QStringLiteral("none")}, shown.back());
    }
    const auto& history = *manager().screen_history();
    ASSERT_EQ(history.size(), ScreenManager::kHistoryBound);
    // The first five entries, shown[0] to shown[4], have been pushed out, so shown[5] is now the
    // oldest.
    EXPECT_EQ(history.front().valueObject, shown[5]) << "the oldest went first";
    EXPECT_EQ(history.back().valueObject, shown.back());

    manager().setLastScreen(QStringLiteral("AScreen"));
    EXPECT_EQ(manager().screen_history()->size(), ScreenManager::kHistoryBound) << "seeding keeps the bound";
    // The seeded AScreen is the last entry, so Back drops it and returns to the entry beneath,
    // which still holds the last value object shown.
    manager().addLastScreen(QStringList{QStringLiteral("none")});
    settle();
    EXPECT_EQ(manager().getCurrentScreen()->valueObject(), shown.back()) << "Back still retraces the steps";
}

TEST_F(Navigation, ReloadsKeepTheStoredValueObjectForALaterBack)
{
    auto original = make<ValueObject>();
    show(QStringLiteral("AScreen"), {QStringLiteral("none")}, original);
    show(QStringLiteral("BScreen"));
    auto fresh = make<ValueObject>();
    // A reload replaces the view without adding an entry. A second entry for BScreen would make
    // the Back below land on BScreen instead of AScreen.
    manager().reloadCurrentScreen(fresh);
    settle();
    EXPECT_EQ(manager().getCurrentScreen()->valueObject(), fresh);
    manager().addLastScreen(QStringList{QStringLiteral("none")});
    settle();
    EXPECT_EQ(manager().getCurrentScreen()->valueObject(), original);
    EXPECT_THAT(historyIds(), ElementsAre(0));

    // Without an argument the reload uses the value object the current screen already has.
    manager().reloadCurrentScreen();
    settle();
    EXPECT_EQ(manager().getCurrentScreen()->valueObject(), original);
    EXPECT_THAT(historyIds(), ElementsAre(0));
}

TEST_F(Navigation, SeededEntriesAreTheTargetsOfBack)
{
    // Seeded before any screen exists; the CScreen entry is discarded by the first real navigation
    // and does not become a target of Back.
    manager().setLastScreen(QStringLiteral("CScreen"));
    show(QStringLiteral("AScreen"));
    EXPECT_THAT(historyIds(), ElementsAre(0)) << "the first navigation starts a new history";

    // A name that is not in the manifest adds no entry, so just BScreen is appended to the
    // history.
    manager().setLastScreen(QStringLiteral("Nobody"));
    manager().setLastScreen(QStringLiteral("BScreen"));
    EXPECT_THAT(historyIds(), ElementsAre(0, 1));
    // The current name comes from the last history entry, not from the stage, where AScreen still
    // stands. A navigation to BScreen is therefore refused as already current.
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("BScreen"));
    EXPECT_EQ(manager().addScreenByName(QStringLiteral("BScreen")), nullptr);

    show(QStringLiteral("CScreen"));
    // The history is 0, 1, 2 at this point, so Back leads to the seeded BScreen, although that
    // screen was never on stage before.
    auto back = manager().addLastScreen(QStringList{QStringLiteral("none")});
    settle();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id(), 1);
    auto model = std::static_pointer_cast<PlainScreen>(back)->getModel();
    EXPECT_FALSE(model->vo()) << "seeded without a value object";
    // The seeded entry had no value object; after the placement it holds the one the view made, so
    // a later return finds the same object.
    EXPECT_EQ(manager().screen_history()->back().valueObject, back->valueObject());
    EXPECT_TRUE(back->valueObject());
}

TEST_F(Navigation, RefusalsAreLoggedAndChangeNothing)
{
    show(QStringLiteral("AScreen"));
    auto shown = manager().getCurrentScreen();
    // Three refusals: an unknown name, the screen already current, and an empty payload. None of
    // them may touch the current screen or the history.
    EXPECT_EQ(manager().addScreenByName(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(manager().addScreenByName(QStringLiteral("AScreen")), nullptr);
    EXPECT_EQ(manager().addScreenByPayload(std::nullopt), nullptr);
    EXPECT_EQ(manager().getCurrentScreen(), shown);
    EXPECT_THAT(historyIds(), ElementsAre(0));
    // SetUp resets DebugUtils, so the log holds what was written during this test and cannot match
    // text from an earlier one.
    const QString log = DebugUtils::logText();
    EXPECT_THAT(log.toStdString(),
        HasSubstr(
            "com.norvane.controllers.ScreenManager :: Error loading screen with name 'Missing' - Please "
            "check the manifest declaration"));
    EXPECT_THAT(log.toStdString(),
        HasSubstr(
            "com.norvane.controllers.ScreenManager :: Error loading screen with name 'AScreen' - Screen "
            "state is already on stage."));
    EXPECT_THAT(log.toStdString(),
        HasSubstr("com.norvane.controllers.ScreenManager :: Error loading screen - Please check the manifest "
                  "declaration"));
}

TEST_F(Navigation, ANavigationDuringATransitionWaitsAndTheLatestWins)
{
    const int steps10 = tweenSteps(10);
    show(QStringLiteral("AScreen"));
    auto b = manager().addScreenByName(QStringLiteral("BScreen"), QStringList{QStringLiteral("left")});
    framework_test::stepFrames(3);
    // Null here means that the request has to wait, not that it was rejected. The Back requested
    // next takes its place, so CScreen is never built.
    EXPECT_EQ(
        manager().addScreenByName(QStringLiteral("CScreen"), QStringList{QStringLiteral("none")}), nullptr);
    EXPECT_EQ(manager().addLastScreen(QStringList{QStringLiteral("none")}), nullptr);
    EXPECT_EQ(manager().getCurrentScreen(), manager().screens()->childAt(0));

    // The remaining steps of the exit tween, three having run already, plus the three frames until
    // BScreen is placed.
    framework_test::stepFrames(steps10 - 3 + 3);
    EXPECT_EQ(manager().getCurrentScreen(), b) << "the first navigation runs to its end";
    settle();
    // The waiting request may begin only as the first navigation ends, so settling twice lets both
    // run out. Back then turns the ids 0, 1 into 0; had CScreen won, id 2 would be there.
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("AScreen"))
        << "only the latest request ran: Back";
    EXPECT_THAT(historyIds(), ElementsAre(0));
}

TEST_F(Navigation, AScreenTakenAwayDuringItsEntryHoldsUpNoLaterNavigation)
{
    show(QStringLiteral("AScreen"));
    auto b = manager().addScreenByName(QStringLiteral("BScreen"), QStringList{QStringLiteral("left")});
    // Steps to the exact frame of the placement, so that the entry tween is still under way when
    // the screen is taken away.
    while (manager().getCurrentScreen() != b)
        framework_test::stepFrames(1);
    ASSERT_TRUE(b->transitioning());
    // Empties the container behind the manager's back, so the entry cannot end in the usual way
    // and navigating() must notice that the screen is gone.
    manager().screens()->removeChildren();

    EXPECT_FALSE(manager().navigating());
    // A non-null result proves that the request ran at once instead of waiting for the entry of a
    // screen that is no longer there.
    EXPECT_TRUE(manager().addScreenByName(QStringLiteral("CScreen"), QStringList{QStringLiteral("none")}));
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("CScreen"));
}

TEST_F(Navigation, TwoQuickReloadsInDebugModeOpenTheViewerOnce)
{
    app->debug = true;
    show(QStringLiteral("AScreen"));
    manager().reloadCurrentScreen();
    settle();
    EXPECT_FALSE(DebugUtils::isShowing());
    // Few frames separate this from the previous reload, which makes it the second quick one. The
    // viewer opens inside the call, and the reload still runs to its end.
    manager().reloadCurrentScreen();
    EXPECT_TRUE(DebugUtils::isShowing());
    EXPECT_THAT(DebugUtils::logText().toStdString(), HasSubstr("Reload loop encountered"));
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("AScreen"));

    // Closes the viewer and clears the log, so the next check can tell whether a single further
    // reload opens it again.
    DebugUtils::reset();
    manager().reloadCurrentScreen();
    settle();
    EXPECT_FALSE(DebugUtils::isShowing()) << "the timer was reset";

    // The same quick pair with debug off must leave the viewer closed.
    app->debug = false;
    manager().reloadCurrentScreen();
    settle();
    manager().reloadCurrentScreen();
    EXPECT_FALSE(DebugUtils::isShowing());
}

namespace {

// Stands in for a template class. The skeletons use the name string given at the declaration, not
// the C++ type name, and take the presets from getManifestExample.
struct LoginScreen
{
    static QJsonObject getManifestExample()
    {
        return {{QStringLiteral("presets"), QJsonObject{{QStringLiteral("background"), 0}}}};
    }
};
struct EmptyScreen
{
    // An empty example still counts as a manifest: the class gets a skeleton, just without a
    // presets member.
    static QJsonObject getManifestExample() { return {}; }
};
// Has no getManifestExample, yet ScreenTemplate::of must still compile for it; the lack is
// reported in the log.
struct BareScreen
{
};

} // namespace

TEST_F(Navigation, TemplateSkeletonsListTheDeclaredClasses)
{
    // The declaration order sets the ids: LoginScreen 0, BareScreen 1, EmptyScreen 2. BareScreen
    // is left out of the output but keeps its number, so the list jumps from 0 to 2.
    manager().declareCustomTemplate(
        ScreenTemplate::of<LoginScreen>(QStringLiteral("com.norvane.display.template.LoginScreen")));
    manager().declareCustomTemplate(ScreenTemplate::of<BareScreen>(QStringLiteral("app.BareScreen")));
    manager().declareCustomTemplate(ScreenTemplate::of<EmptyScreen>(QStringLiteral("app.EmptyScreen")));

    // The comparison is exact, down to the spaces. Controller and model names are built from the
    // short class name under fixed packages, even for app.EmptyScreen, whose view name lies
    // elsewhere.
    EXPECT_EQ(manager().getAllTemplateManifests(),
        QStringLiteral(
            "[{\"id\":0, \"name\":\"LoginScreen\", \"view\":\"com.norvane.display.template.LoginScreen\", "
            "\"controller\":\"com.norvane.controllers.screen.LoginScreenController\", "
            "\"model\":\"com.norvane.model.screen.LoginScreenModel\", \"presets\":{\"background\":0} },"
            "{\"id\":2, \"name\":\"EmptyScreen\", \"view\":\"app.EmptyScreen\", "
            "\"controller\":\"com.norvane.controllers.screen.EmptyScreenController\", "
            "\"model\":\"com.norvane.model.screen.EmptyScreenModel\" }]"));
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        HasSubstr("Manifest does not exist for Class: [class BareScreen]"));
    // The lookup ignores case. A single skeleton uses the key "template" where the full list has
    // "view", and carries no controller or model.
    EXPECT_EQ(manager().getTemplateManifest(QStringLiteral("loginscreen")),
        QStringLiteral(
            "{\"id\":0, \"name\":\"LoginScreen\", \"template\":\"com.norvane.display.template.LoginScreen\", "
            "\"presets\":{\"background\":0} }"));
    EXPECT_EQ(manager().getTemplateManifest(QStringLiteral("Nothing")), QString());
}
