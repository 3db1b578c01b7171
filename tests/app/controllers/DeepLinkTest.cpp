/*
 * Follows links from their raw text to the screen they open. processEvent parses a link and either
 * keeps it as the waiting payload or, for push and in-app origins, performs it at once;
 * triggerAction consumes a waiting one. Screens that need server data open only after the recorded
 * flow is answered, so the tests call answer() by hand. Links that come too soon after the last
 * one are dropped, which is why the clock is moved between them.
 */
#include "app/controllers/StartupTestSupport.h"

#include "app/controllers/InvokeController.h"
#include "app/controllers/MessageController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectListScreenVO.h"
#include "app/data/ProjectMessageScreenVO.h"

using namespace startup_test;

namespace {

struct DeepLinks : StartupTest
{
    void SetUp() override
    {
        StartupTest::SetUp();
        // Links are performed only from a suitable screen; on LoginScreen, for example, they are
        // consumed without effect.
        screens->current = QStringLiteral("DashboardScreen");
        invoke->addEventListener(BrennInvokeEvent::DATA_RECEIVED, guarded(owner, [this] { ++received; }));
    }
    // A link from outside, performed when the refresh rule would ask for it.
    bool follow(const QString& link)
    {
        invoke->processEvent({link});
        const bool navigated = invoke->triggerAction();
        // Moves past the debounce period, so the next link in the same test is not dropped as a
        // repeat.
        clock.advance(InvokeController::kDebounceMs + 1);
        return navigated;
    }
    template <class VO> Ref<VO> shown() const
    {
        // Gives null when the last value object is of another type, so tests assert on the result
        // before using it.
        return std::dynamic_pointer_cast<VO>(screens->lastValueObject);
    }

    Ref<InvokeController> invoke = make<InvokeController>();
    int received = 0;
};

} // namespace

TEST_F(DeepLinks, ALinkIsReadAsItsPairs)
{
    using Payload = InvokeController::Payload;
    // The rules by example: the last of two equal keys wins, a key without = gets an empty value,
    // a second question mark vanishes ("1?b=2" becomes "1b=2"), percent codes stay undecoded, and
    // a missing or empty origin becomes external_application. Without a question mark the whole
    // text is read as pairs.
    const QList<std::pair<QString, Payload>> cases{
        {"quillory?action=navTo&screen=message",
            {{"action", "navTo"}, {"screen", "message"}, {"origin", "external_application"}}},
        {"?a=1", {{"a", "1"}, {"origin", "external_application"}}},
        {"anything://x?a=b=c&a=2&flag", {{"a", "2"}, {"flag", ""}, {"origin", "external_application"}}},
        {"q?a=1?b=2&origin=push", {{"a", "1b=2"}, {"origin", "push"}}},
        {"q?k=x%20y&origin=", {{"k", "x%20y"}, {"origin", "external_application"}}},
        {"no-question-mark", {{"no-question-mark", ""}, {"origin", "external_application"}}},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(InvokeController::parse(link), expected) << link.toStdString();
    EXPECT_EQ(InvokeController::parse("q?v=a=b").value("v"), "a=b") << "only the first = separates";
}

TEST_F(DeepLinks, TheProjectListOpensOnTheCategoryClampedToTheFive)
{
    // The categories run from 0 to 4. A number outside is clamped, leading digits are enough
    // ("2abc" gives 2) and text without digits gives 0, but a missing tab_id gives 4.
    const QList<std::pair<const char*, int>> cases{
        {"q?action=navTo&screen=projects&tab_id=9", 4},
        {"q?action=navTo&screen=projects&tab_id=-3", 0},
        {"q?action=navTo&screen=projects", 4},
        {"q?action=navTo&screen=projects&tab_id=2abc", 2},
        {"q?action=navTo&screen=projects&tab_id=x", 0},
    };
    for (const auto& [link, category] : cases) {
        // Each case starts from the same screen, so that one link's result does not affect the
        // next.
        screens->current = QStringLiteral("DashboardScreen");
        ASSERT_TRUE(follow(link)) << link;
        EXPECT_EQ(screens->opened.last(), "ProjectListScreen");
        ASSERT_TRUE(shown<ProjectListScreenVO>()) << link;
        EXPECT_EQ(shown<ProjectListScreenVO>()->category, category) << link;
    }
}

TEST_F(DeepLinks, ALinkFromOutsideWaitsAndThenOpensTheProjectDashboardAfterItsMissions)
{
    // The values NAVTO and Project are matched without regard to case. An external link raises the
    // event and then waits.
    invoke->processEvent({"quillory?ACTION=x&action=NAVTO&screen=Project&project_id=7"});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(invoke->payload()->value("origin"), "external_application");
    EXPECT_TRUE(screens->opened.isEmpty());

    EXPECT_TRUE(invoke->triggerAction());
    // The payload is consumed as soon as the action starts, although the screen opens later, when
    // the missions have arrived.
    EXPECT_FALSE(invoke->payload());
    ASSERT_EQ(missionList.count(), 1);
    EXPECT_EQ(missionList.values(0).value<QString>(0), "7");
    EXPECT_TRUE(screens->opened.isEmpty()) << "the dashboard waits for the missions";
    missionList.answer();
    ASSERT_EQ(screens->opened, QStringList{"ProjectDashboardScreen"});
    const auto vo = shown<ProjectDashboardScreenVO>();
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->project_id, "7");
    // Tab and reference both fall back to 1 when the link does not name them.
    EXPECT_EQ(vo->current_tab, 1);
    EXPECT_EQ(vo->current_ref, 1);
}

TEST_F(DeepLinks, ProjectLinkWhileTheDashboardIsShownReloadsItWithTheNewProject)
{
    screens->current = QStringLiteral("ProjectDashboardScreen");
    follow("q?action=navTo&screen=project&project_id=8&tab_id=3&tab_ref=5");
    missionList.answer();
    // Opening the screen that is already current would not show the new project, so the value
    // object is replaced and the screen reloaded.
    EXPECT_TRUE(screens->opened.isEmpty());
    EXPECT_EQ(screens->reloads, 1);
    EXPECT_EQ(shown<ProjectDashboardScreenVO>()->project_id, "8");
    EXPECT_EQ(shown<ProjectDashboardScreenVO>()->current_tab, 3);
    EXPECT_EQ(shown<ProjectDashboardScreenVO>()->current_ref, 5);
}

TEST_F(DeepLinks, ASecondLinkWithinThreeSecondsIsLost)
{
    invoke->processEvent({"q?action=navTo&screen=messages"});
    EXPECT_TRUE(invoke->triggerAction());
    // 2000 ms lies inside the debounce period. The second link is consumed as well, so it cannot
    // turn up later.
    clock.advance(2000);
    invoke->processEvent({"q?action=navTo&screen=projects"});
    EXPECT_FALSE(invoke->triggerAction());
    EXPECT_FALSE(invoke->payload()) << "dropped, not delayed";
    EXPECT_EQ(screens->opened, QStringList{"MessageListScreen"});
}

TEST_F(DeepLinks, LinksThatCannotNavigateAreConsumed)
{
    // In order: a screen that does not allow links, an unknown origin, an unknown action, an
    // unknown screen, a message link without an id, and a link without an action. The last check
    // shows that the missing id is noticed before a list is fetched.
    const QList<std::pair<const char*, const char*>> cases{
        {"q?action=navTo&screen=projects&origin=push", "LoginScreen"},
        {"q?action=navTo&screen=projects&origin=elsewhere", "DashboardScreen"},
        {"q?action=open&screen=projects", "DashboardScreen"},
        {"q?action=navTo&screen=settings", "DashboardScreen"},
        {"q?action=navTo&screen=message", "DashboardScreen"},
        {"q", "DashboardScreen"},
    };
    for (const auto& [link, on] : cases) {
        screens->current = QString::fromLatin1(on);
        invoke->processEvent({link});
        EXPECT_FALSE(invoke->triggerAction()) << link;
        EXPECT_FALSE(invoke->payload()) << link;
        clock.advance(InvokeController::kDebounceMs + 1);
    }
    EXPECT_TRUE(screens->opened.isEmpty());
    EXPECT_EQ(messageList.count(), 0);
}

TEST_F(DeepLinks, AnInvocationWithoutArgumentsDropsTheWaitingLink)
{
    invoke->processEvent({"q?action=navTo&screen=messages"});
    // An empty argument list clears the payload without raising the event, so the count stays at
    // the one from the first link.
    invoke->processEvent({});
    EXPECT_FALSE(invoke->payload());
    EXPECT_EQ(received, 1);
}

TEST_F(DeepLinks, PushAndInAppLinksArePerformedAtOnceInTheForeground)
{
    invoke->processEvent({"q?action=navTo&screen=messages&origin=push"});
    EXPECT_EQ(screens->opened, QStringList{"MessageListScreen"});
    // The event announces links that wait; these two are performed inside processEvent and do not
    // raise it.
    EXPECT_EQ(received, 0);
    clock.advance(InvokeController::kDebounceMs + 1);
    screens->current = QStringLiteral("DashboardScreen");
    invoke->processEvent({"q?action=navTo&screen=projects&origin=mission"});
    EXPECT_EQ(screens->opened.last(), "ProjectListScreen");
}

TEST_F(DeepLinks, AMessageLinkOpensTheMessageOrElseTheList)
{
    auto messages = make<MessageController>();
    // The link handler finds messages through AppStores, so the store must be registered there
    // before a link is followed.
    AppStores::setMessageController(messages);
    follow("q?action=navTo&screen=message&message_id=42");
    // The callback fills the store as part of the answer, so message 42 is there when the handler
    // looks for it. The numeric id in the JSON is compared as text.
    messageList.answer(true, [&] {
        messages->importFromArray(array(R"([{"id": 42, "title": "Your first cup", "body": "Well done."}])"));
    });
    ASSERT_EQ(screens->opened.last(), "MessageScreen");
    ASSERT_TRUE(shown<ProjectMessageScreenVO>());
    EXPECT_EQ(shown<ProjectMessageScreenVO>()->message->id, "42");

    // The fetch succeeds but brings no message 43, so the list opens instead. With 44 the fetch
    // itself fails, and the number of opened screens stays at two.
    follow("q?action=navTo&screen=message&message_id=43");
    messageList.answer();
    EXPECT_EQ(screens->opened.last(), "MessageListScreen");

    follow("q?action=navTo&screen=message&message_id=44");
    messageList.answer(false);
    EXPECT_EQ(screens->opened.size(), 2) << "a failed list opens nothing";
}

TEST_F(DeepLinks, AMissionLinkOpensOnlyAViewableMissionOfAKnownProject)
{
    follow("q?action=navTo&screen=mission&project_id=7&mission_id=70");
    ASSERT_EQ(refreshData.count(), 1);
    EXPECT_EQ(refreshData.values(0).value<qint64>(0), 7) << "the refresh takes the project id as a number";
    // The refresh succeeds without bringing project 7, so the mission cannot be resolved and the
    // link ends without a screen.
    refreshData.answer();
    EXPECT_TRUE(screens->opened.isEmpty()) << "no such project in the store";
}
