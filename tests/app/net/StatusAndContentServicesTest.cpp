// The status check at start-up, news, messages, help, the onboarding overlays and
// achievements, against the stand-in server: the wire, the stores after the reply, and the
// failures a member can meet on the way.
#include "ServiceTestSupport.h"

#include "app/data/MessageData.h"
#include "app/net/AccountServices.h"
#include "app/net/ContentServices.h"
#include "app/net/ProfileServices.h"
#include "app/net/StatusService.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;
using namespace service_test;
using quillory::demo::Fault;

namespace {

// Registers the flows of the status, content and sign-in services under the names the tests start
// them by. The Login flow must be registered here before signInDemoMember() asks for its shorter
// one, as the first flow under a name stays.
class ContentServices : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        flow<GetStatusService>(QStringLiteral("getStatus"));
        flow<NewsListService>(QStringLiteral("GetNewsList"));
        flow<MessageListService>(QStringLiteral("GetMessageList"));
        flow<MessageActionService>(QStringLiteral("actionMessage"));
        flow<HelpListService>(QStringLiteral("helpList"));
        flow<HelpItemService>(QStringLiteral("helpItem"));
        flow<GetHelpOverlaysService>(QStringLiteral("getOnboardingCollections"));
        flow<HelpOverlayReadService>(QStringLiteral("helpOverlayViewed"));
        flow<HelpOverlayGlobalActionService>(QStringLiteral("helpOverlayGlobalAction"));
        registerAchievements();
        // A sign-in chain whose last step may fail alone; the full tier list, which shares
        // its address, breaks on failure.
        flow<LoginService, GetProfileService, NewsListService, MessageListService, GetHelpOverlaysService,
            RecentAchievementListService>(QStringLiteral("Login"), false);
    }

    // Two calls to the same address, first for the full list and then for the latest, of which the
    // second is told not to break the flow when it fails.
    void registerAchievements()
    {
        auto achievementFlow = make<ServiceFlow>(QStringLiteral("getAchievements"));
        achievementFlow->addCall<AchievementListService>();
        achievementFlow->addCall<RecentAchievementListService>(false);
        achievementFlow->addToLibrary();
    }

    // Reads through alert() without a check, so a test must first assert that one is open.
    QStringList labels() const
    {
        QStringList names;
        for (const auto& option : alert()->alert.options)
            names << option.label;
        return names;
    }

    // Makes the next status checks answer 200 with this body. Faults stay until cleared, so a test
    // that sets a second body calls clearFaults() first.
    void status(const QString& body)
    {
        demo.addFault({Fault::Kind::Rubbish, "GET", "status/ios", 200, body.toStdString()});
    }
};

} // namespace

// Needs no fixture, as isNewer() is static and works on its two strings alone.
TEST(StatusVersions, ANewerVersionIsToldPartByPartAsNumbers)
{
    struct Case
    {
        const char *server, *app;
        bool newer;
    };
    // In the first case 10 beats 4 as a number, though as text "10" would sort before "4". In the
    // second, 1.4 counts as 1.4.0 and loses to 1.4.2. With 1.x.3 against 1.2.1 the middle part is
    // passed over and 3 against 1 decides. An empty server version is not newer than 1.0.
    for (const Case& c : {
             Case{"1.10.0", "1.4.2", true},
             Case{"1.4", "1.4.2", false},
             Case{"2.0.1", "2.0", true}, // a part the app's version lacks is 0
             Case{"2.0", "2.0.1", false},
             Case{"1.0.0", "1.0.0", false},
             Case{"1.x.3", "1.2.1", true}, // a part that is no number decides nothing
             Case{"3b", "2", true},
             Case{"", "1.0", false},
         }) {
        SCOPED_TRACE(std::string(c.server) + " against " + c.app);
        EXPECT_EQ(
            GetStatusService::isNewer(QString::fromLatin1(c.server), QString::fromLatin1(c.app)), c.newer);
    }
}

TEST_F(ContentServices, TheStatusBringsThePresetsAndNoAlertForTheSameVersion)
{
    // A value the server does not send, so the 5 found later must have come from the reply.
    presets->page_limit = 99;
    ASSERT_TRUE(start(QStringLiteral("getStatus")));
    // Checked before the wait, while the request is still under way; afterwards it would prove
    // nothing.
    EXPECT_FALSE(spinning()) << "a background check";
    waitUntilIdle();
    EXPECT_EQ(ended.successes, 1);
    ASSERT_EQ(sent("status/ios", "GET").size(), 1u);
    EXPECT_EQ(sent("status/ios", "GET")[0].target, "/api/status/ios?version=1.0.0");
    EXPECT_EQ(presets->page_limit, 5);
    EXPECT_FALSE(alert());
}

// The alert has one button and no way past it: choosing it opens the store, but the flow calls
// neither callback, so whatever waits on the status check does not go on.
TEST_F(ContentServices, ACriticalUpdateStopsAtItsAlertAndOpensTheStore)
{
    // The service takes either spelling of the key, and both must lead to the same alert.
    for (const char* flag : {"critical", "critital"}) {
        SCOPED_TRACE(flag);
        // Without this the body of the first pass would still be in place for the second.
        demo.clearFaults();
        systemOpened.clear();
        // A version the app's 1.0.0 lacks the last part of: 1.0 against 1.0.1.
        NativeApplicationUtils::setDescriptorProvider(detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID></extensions></application>")
                .arg(ExtensionId::Dialogs);
        }));
        // The flag's name is filled in as the JSON key, so each pass sends only one of the two.
        status(QStringLiteral(R"({"version":"1.0.1","%1":true,"store":"https://store.example/quillory"})")
                   .arg(QLatin1String(flag)));
        ASSERT_TRUE(start(QStringLiteral("getStatus")));
        waitUntilIdle();
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alert.title, QStringLiteral("Time to update"));
        EXPECT_EQ(labels(), QStringList{QStringLiteral("OK")});
        alert()->choose(0);
        // Gives a callback that should not come the time to arrive before the count is checked.
        processFor(50);
        EXPECT_EQ(systemOpened, QList<QUrl>{QUrl(QStringLiteral("https://store.example/quillory"))});
        EXPECT_EQ(ended.calls(), 0) << "start-up waits here for good";
    }
}

// Button 0 opens the store and button 1 does not, yet the flow succeeds either way, so start-up
// goes on.
TEST_F(ContentServices, AnOptionalUpdateLetsTheMemberChoose)
{
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        systemOpened.clear();
        demo.clearFaults();
        // Against the app's 1.0.0 the second part decides, 1 over 0.
        status(QStringLiteral(R"({"version":"1.1","critical":false,"store":"https://store.example/q"})"));
        ASSERT_TRUE(start(QStringLiteral("getStatus")));
        waitUntilIdle();
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alert.title, QStringLiteral("A new version is here"));
        EXPECT_EQ(labels(), (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        alert()->choose(choice);
        // Read with no wait after the choice, so the callback has to come while the button is
        // handled.
        EXPECT_EQ(ended.successes, 1);
        EXPECT_EQ(systemOpened.size(), choice == 0 ? 1 : 0);
    }
}

// Fills each store from the demo server first, then answers the same flows with bodies that hold
// no list and expects the counts to stay as they were.
TEST_F(ContentServices, ListsReachTheirStoresAndAReplyWithoutAListKeepsWhatTheyHad)
{
    signInDemoMember();
    ASSERT_EQ(run(QStringLiteral("GetNewsList")).successes, 1);
    EXPECT_EQ(news->getTotal(), 7);
    EXPECT_TRUE(news->getNewsById(QStringLiteral("301")));

    ASSERT_EQ(run(QStringLiteral("GetMessageList")).successes, 1);
    EXPECT_EQ(sent("messages", "GET").at(0).target, "/api/messages?project=0");
    EXPECT_TRUE(messages->getMessageById(QStringLiteral("401")));

    ASSERT_EQ(run(QStringLiteral("helpList")).successes, 1);
    EXPECT_EQ(help->length(), 6);
    ASSERT_EQ(run(QStringLiteral("helpItem"), BuildArguments::of(QStringLiteral("201"))).successes, 1);
    EXPECT_FALSE(help->getHelpDataById(QStringLiteral("201"))->body.isEmpty());

    // One run makes two requests, and their order is checked through the sort value: all, then
    // latest.
    ASSERT_EQ(run(QStringLiteral("getAchievements"), BuildArguments::of(true)).successes, 1);
    EXPECT_EQ(sent("achievements", "GET").size(), 2u);
    EXPECT_EQ(sent("achievements", "GET")[0].target, "/api/achievements?sort=all");
    EXPECT_EQ(sent("achievements", "GET")[1].target, "/api/achievements?sort=latest");
    // Only compared with itself later, so the demo server may change how many tiers it has.
    const int tiers = achievements->getTotalAchievements();
    EXPECT_GT(tiers, 0);

    // No body at all, a data field that is text, and a data field that is an object instead of an
    // array. Each still ends the flow as a success, so a store must not take success to mean that
    // a list came.
    for (const char* body : {"null", R"({"data":"none"})", R"({"data":{"id":1}})"}) {
        SCOPED_TRACE(body);
        demo.clearFaults();
        demo.addFault({Fault::Kind::Rubbish, "GET", "news", 200, body});
        // Matches both achievement requests, so neither the full nor the latest list brings data
        // in this pass.
        demo.addFault({Fault::Kind::Rubbish, "GET", "achievements", 200, body});
        demo.addFault({Fault::Kind::Rubbish, "GET", "help", 200, body});
        EXPECT_EQ(run(QStringLiteral("GetNewsList")).successes, 1);
        EXPECT_EQ(run(QStringLiteral("getAchievements"), BuildArguments::of(true)).successes, 1);
        EXPECT_EQ(run(QStringLiteral("helpList")).successes, 1);
        EXPECT_EQ(news->getTotal(), 7);
        EXPECT_EQ(achievements->getTotalAchievements(), tiers);
        EXPECT_EQ(help->length(), 6) << "the help topics stay";
    }
}

// An id holding slashes or a question mark must not lead the request to another address or add a
// query to it.
TEST_F(ContentServices, IdsGoIntoPathsEncodedAsOneSegment)
{
    signInDemoMember();
    auto message = make<MessageData>();
    message->id = QStringLiteral("401/../../users");
    // The second argument, true, asks for the message to be deleted; without it the service sends
    // READ.
    ASSERT_TRUE(start(QStringLiteral("actionMessage"), BuildArguments::of(message, true)));
    waitUntilIdle();
    const auto all = demo.requests();
    ASSERT_EQ(all.size(), 1u);
    // Each slash becomes %2F. The dots stay as they are but form no segment of their own, so the
    // path cannot climb out of messages.
    EXPECT_EQ(all[0].target, "/api/messages/401%2F..%2F..%2Fusers");
    EXPECT_EQ(all[0].field("status"), "DELETE");
    EXPECT_TRUE(sent("users", "GET").empty() && sent("users", "PUT").empty());

    demo.clearRequests();
    ASSERT_TRUE(start(QStringLiteral("helpItem"), BuildArguments::of(QStringLiteral("201?x=1"))));
    waitUntilIdle();
    ASSERT_EQ(demo.requests().size(), 1u);
    // The question mark becomes %3F and the equals sign %3D, so both reach the server as part of
    // the id, not as a query.
    EXPECT_EQ(demo.requests()[0].target, "/api/help/201%3Fx%3D1");
    // No topic need exist under this id, so an error alert may be open; it is closed if so.
    if (alert())
        alert()->choose(0);
}

// Starts the same action twice for one message while the first request is held up. The second run
// succeeds and the first calls back neither way.
TEST_F(ContentServices, AMessageReadIsMarkedInTheBackgroundAndTheLatestMarkWins)
{
    signInDemoMember();
    auto message = make<MessageData>();
    message->id = QStringLiteral("402");
    // Holds up one request for 800 ms; the count of 1 lets the second mark through at once.
    demo.addFault({Fault::Kind::Stall, "PUT", "messages/402", 0, {}, std::chrono::milliseconds(800), 1});
    // A record of its own, because run() clears the shared one and would mix the two results.
    Ended first;
    ASSERT_TRUE(ServiceFlow::executeFlow(QStringLiteral("actionMessage"),
        guarded(owner, [&first] { ++first.successes; }), guarded(owner, [&first] { ++first.failures; }),
        BuildArguments::of(message)));
    EXPECT_FALSE(spinning());
    EXPECT_EQ(run(QStringLiteral("actionMessage"), BuildArguments::of(message)).successes, 1);
    // Further time in which a late callback of the first run would show up.
    processFor(300);
    EXPECT_EQ(first.successes + first.failures, 0);
    EXPECT_EQ(sent("messages/402", "PUT").back().field("status"), "READ");
}

// Follows the overlays from the first fetch through marking a single one to switching all of them,
// comparing what was sent with what the store holds afterwards.
TEST_F(ContentServices, TheOnboardingOverlaysAreFetchedMarkedAndSwitchedOffAndOn)
{
    signInDemoMember();
    ASSERT_EQ(run(QStringLiteral("getOnboardingCollections")).successes, 1);
    ASSERT_GT(onboarding->total_collections(), 0);
    const auto first = onboarding->getCollectionById(QStringLiteral("1"));
    ASSERT_TRUE(first);

    ASSERT_EQ(run(QStringLiteral("helpOverlayViewed"), BuildArguments::of(QStringLiteral("1"))).successes, 1);
    EXPECT_EQ(sent("help/overlay", "POST").at(0).field("id"), "1");
    EXPECT_TRUE(first->user_viewed());
    // The id may also be given as a number. The server is still told of it, though there is
    // nothing in the store to mark.
    EXPECT_EQ(run(QStringLiteral("helpOverlayViewed"), BuildArguments::of(999)).successes, 1)
        << "a collection the store lacks is passed over";
    EXPECT_EQ(sent("help/overlay", "POST").at(1).field("id"), "999");

    // The order matters: collection 1 was marked as viewed above, so the first pass has something
    // to undo, and the second then has to change every collection.
    for (bool off : {false, true}) {
        SCOPED_TRACE(off);
        demo.clearRequests();
        ASSERT_EQ(run(QStringLiteral("helpOverlayGlobalAction"), BuildArguments::of(off)).successes, 1);
        const auto seen = sent("help/overlays", "PUT");
        ASSERT_EQ(seen.size(), 1u);
        // The two fields are sent as opposites, so exactly one of them is true.
        EXPECT_EQ(seen[0].field("viewed"), off ? "true" : "false");
        EXPECT_EQ(seen[0].field("unviewed"), off ? "false" : "true");
        for (int i = 0; i < onboarding->total_collections(); ++i)
            EXPECT_EQ(onboarding->getCollectionByIndex(i)->user_viewed(), off);
    }
}

// In the sign-in chain the failures are passed over, while the same overlay failure in a flow of
// its own reaches the member. Both flows register the overlay step as one that breaks: it is fifth
// of six in Login, where --left gives 1, and last in its own flow, where the default is true. The
// difference therefore does not come from that argument.
TEST_F(ContentServices, TheOverlaysAndRecentAchievementsNeverStopASignIn)
{
    // Returns a copy of the record, so a later start, which clears it, leaves the outcome alone.
    const auto signIn = [&] {
        EXPECT_TRUE(start(QStringLiteral("Login"),
            BuildArguments::of(QString::fromStdString(DemoServer::demoEmail()),
                QString::fromStdString(DemoServer::demoPassword()))));
        waitUntilIdle();
        EXPECT_FALSE(alert());
        EXPECT_FALSE(spinning());
        return ended;
    };
    demo.addFault({Fault::Kind::Fail, "GET", "help/overlay", 500});
    demo.addFault({Fault::Kind::Fail, "GET", "achievements", 503});
    auto outcome = signIn();
    EXPECT_EQ(outcome.successes, 1);
    // The failed last step ends the run through the success callback, with the error reply as its
    // data. A success count of 1 therefore does not mean that the data is free of an error.
    EXPECT_EQ(outcome.code(), 503) << "the recent achievements' failed reply ends the run";

    demo.clearFaults();
    demo.addFault({Fault::Kind::Fail, "GET", "help/overlay", 401});
    outcome = signIn();
    EXPECT_EQ(outcome.successes, 1) << "a 401 for the overlays is passed over too";
    // A 401 on the news list ends the session, as a later test shows; on the overlays the member
    // must stay signed in.
    EXPECT_FALSE(RemoteService::session_token().isNull());

    demo.clearFaults();
    demo.addFault({Fault::Kind::Fail, "GET", "help/overlay", 500});
    ASSERT_TRUE(start(QStringLiteral("getOnboardingCollections")));
    waitUntilIdle();
    ASSERT_TRUE(alert()) << "its own flow shows the error";
    // The failure count is read after the alert has been answered.
    alert()->choose(0);
    EXPECT_EQ(ended.failures, 1);
}

// Goes through failures of the news request in turn: broken or unreadable replies, a timeout that
// is tried again, and a 401 that ends the session.
TEST_F(ContentServices, FailuresOnTheWayGiveTheMemberTheRightWordsAndNoCrash)
{
    signInDemoMember();
    // The code is expected twice, in brackets in the alert's text and in the data of the failure
    // callback; retry tells whether the alert offers a second button.
    struct Case
    {
        const char* what;
        Fault fault;
        int code;
        bool retry;
    };
    // A reply that is not JSON gives code 2 whatever its status, so the HTML page sent with 502
    // shows (2) and not (502). The JSON error keeps its status, 500. Of these four, only the
    // dropped connection offers to try again.
    const Case cases[]{
        {"dropped connection", {Fault::Kind::Drop, "GET", "news"}, -104, true},
        {"HTML error page", {Fault::Kind::Fail, "GET", "news", 502, "<html><body>Bad gateway</body></html>"},
            2, false},
        {"HTML page with 200", {Fault::Kind::Rubbish, "GET", "news", 200, {}}, 2, false},
        {"server error",
            {Fault::Kind::Fail, "GET", "news", 500, R"({"error":{"message":"Down for a moment"}})"}, 500,
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        demo.clearFaults();
        demo.addFault(c.fault);
        ASSERT_TRUE(start(QStringLiteral("GetNewsList")));
        waitUntilIdle();
        ASSERT_TRUE(alert());
        EXPECT_FALSE(spinning());
        EXPECT_TRUE(alert()->alert.message.contains(QStringLiteral("(%1)").arg(c.code)))
            << alert()->alert.message.toStdString();
        EXPECT_EQ(alert()->alert.options.size(), c.retry ? 2 : 1);
        // Where a retry is offered, button 0 would send the request again, so button 1 is chosen
        // to end the run; otherwise there is just button 0.
        alert()->choose(c.retry ? 1 : 0);
        EXPECT_EQ(ended.failures, 1);
        EXPECT_EQ(ended.code(), c.code);
    }

    demo.clearFaults();
    // Stalls one request only, so the one sent again gets the real answer.
    demo.addFault({Fault::Kind::Stall, "GET", "news", 0, {}, std::chrono::seconds(2), 1});
    ASSERT_TRUE(start(QStringLiteral("GetNewsList")));
    // The request has to be on its way before the clock is moved, or there would be nothing to
    // time out.
    processFor(200);
    // Moves the test's clock one step past the limit, so the timeout comes without a real wait of
    // that length.
    clock.advance(RemoteService::request_timeout() + 1);
    waitUntilIdle();
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->alert.message.contains(QStringLiteral("(-103)")));
    alert()->choose(0);
    // Checked straight after the choice, while the second request is still running.
    EXPECT_TRUE(spinning()) << "Yes sends the request again";
    waitUntilIdle();
    EXPECT_EQ(ended.successes, 1);

    demo.clearFaults();
    demo.addFault({Fault::Kind::Fail, "GET", "news", 401});
    ASSERT_TRUE(start(QStringLiteral("GetNewsList")));
    waitUntilIdle();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alert.title, QStringLiteral("Session ended"));
    // The token is gone while the alert is still open, so the session does not wait for the
    // member's answer to end.
    EXPECT_TRUE(RemoteService::session_token().isNull());
    alert()->choose(0);
}
