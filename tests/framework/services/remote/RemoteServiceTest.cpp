/*
 * Sends calls through RemoteService to a local HTTP server and checks both ends: what the server
 * recorded and what the callback received. A call is created with a path and data, passed to
 * execute, which may refuse it, and finished later from the event loop, so the tests pump events
 * until an Outcome has been counted. Paths containing "/stall" are held by the server until
 * release, which keeps calls in flight for as long as a test needs them. RemoteService keeps its
 * gateway, token, time-out and list of calls in static state, so the fixture resets it after each
 * test.
 */
#include "RemoteTestSupport.h"

#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonObject>

#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;
using namespace remote_test;
using Kind = RemoteServiceBackgroundType;

namespace {

// Adds nothing to the fixture; it gives these tests their suite name.
struct RemoteCalls : RemoteFixture
{
};

const QString kForm = QStringLiteral("application/x-www-form-urlencoded");

} // namespace

// A form body flattens each value to text before encoding it. The array 4, "x", true is joined to
// "4,x,true" and becomes 4%2Cx%2Ctrue, null is sent as the word null, and the plus in the address
// becomes %2B because a bare plus would be read as a space.
TEST_F(RemoteCalls, FormPostCarriesTokenAcceptAndValuesAsTheServerReadsThem)
{
    startServer();
    RemoteService::set_session_token("abc123");

    // QJsonObject keeps its keys sorted, so the body comes out in alphabetical order whatever
    // order the fields are written in.
    const QJsonObject fields{{"email", "maya+1@example.com"}, {"ids", QJsonArray{4, "x", true}},
        {"missing", QJsonValue::Null}, {"points", 12.5}, {"terms", false}};
    const Outcome out = run("auth/login", RemoteServiceCall::METHOD_POST, QJsonValue(fields),
        RemoteServiceCall::VARIABLES, kForm);

    ASSERT_TRUE(out.success);
    const Seen seen = server.seen().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/api/auth/login");
    EXPECT_EQ(seen.header("Authorization"), "Bearer abc123");
    EXPECT_EQ(seen.header("Accept"), kForm.toStdString()) << "Accept repeats the content type";
    EXPECT_EQ(seen.header("Content-Type"), kForm.toStdString());
    EXPECT_FALSE(seen.has("Cache-Control"));
    EXPECT_EQ(
        seen.body, "email=maya%2B1%40example.com&ids=4%2Cx%2Ctrue&missing=null&points=12.5&terms=false");
}

// A slash is added only when neither side brings one. "/api" and "projects" are joined with a new
// slash, either side's own slash is used as it is, and when both have one both stay, giving
// "/api//projects".
TEST_F(RemoteCalls, JsonBodiesAcceptOverridesAndTheSlashBetweenGatewayAndPath)
{
    server.start();
    struct Case
    {
        QString gateway, path, target;
    };
    for (const Case& c :
        {Case{"/api", "projects", "/api/projects"}, Case{"/api/", "projects", "/api/projects"},
            Case{"/api", "/projects", "/api/projects"}, Case{"/api/", "/projects", "/api//projects"}}) {
        // The gateway is replaced for each row. The calls after the loop use the last one,
        // "/api/".
        RemoteService::init(server.url(c.gateway));
        run(c.path);
        EXPECT_EQ(server.seen().back().target, c.target.toStdString())
            << c.gateway.toStdString() << " + " << c.path.toStdString();
    }

    Outcome out;
    auto call = callFor("missions/7/answers", out, QJsonValue(QJsonObject{{"rating", 4}}));
    // The override has to be set before execute, which sends the headers. It changes Accept alone;
    // Content-Type still follows the body.
    call->urlHeaderAccept = "*/*";
    ASSERT_TRUE(RemoteService::execute(call, RemoteServiceCall::METHOD_PUT));
    ASSERT_TRUE(waitFor(out));
    const Seen put = server.seen().back();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.body, R"({"rating":4})");
    EXPECT_EQ(put.header("Accept"), "*/*");
    EXPECT_EQ(put.header("Content-Type"), "application/json");
    EXPECT_FALSE(put.has("Authorization")) << "no token is held";

    // A DELETE carries its data in the body too, as JSON, instead of moving it into the query.
    run("messages/9", RemoteServiceCall::METHOD_DELETE, QJsonValue(QJsonObject{{"all", true}}));
    EXPECT_EQ(server.seen().back().method, "DELETE");
    EXPECT_EQ(server.seen().back().body, R"({"all":true})");
}

// The id contains every character that could change the shape of the address: a slash would add a
// segment, a question mark would start the query and a hash the fragment. The é becomes its two
// UTF-8 bytes, %C3%A9. The rest of the path is not encoded, so "?sort=latest" still works as a
// query.
TEST_F(RemoteCalls, AnIdIsOnePercentEncodedSegmentOfThePath)
{
    startServer();
    const QString id = QStringLiteral("7/../x?y=1#z é");
    const QString path = "projects/" + RemoteService::pathSegment(id) + "/missions?sort=latest";
    run(path);

    const Seen seen = server.seen().at(0);
    EXPECT_EQ(seen.target, "/api/projects/7%2F..%2Fx%3Fy%3D1%23z%20%C3%A9/missions?sort=latest");
    // The server's decoded path gives the id back unchanged, which shows that the encoding loses
    // nothing.
    EXPECT_EQ(seen.path, "/api/projects/" + id.toStdString() + "/missions");
}

// A second foreground call is refused while the first waits, and a background call is let through.
// When the first one finishes, it must leave the list before its callback runs, or a flow could
// not start its next step from there.
TEST_F(RemoteCalls, OneForegroundCallAtATimeAndBackgroundCallsBesideIt)
{
    startServer();
    Outcome first, refused, background, next;
    bool admittedInside = false;
    // The next step of a flow starts from the callback: the finished call has left.
    auto profile = RemoteService::createCall(
        "stall/profile", {}, guarded(owner, [&](bool ok, const QJsonValue&) {
            ++first.calls;
            first.success = ok;
            // The result is kept and checked later, once the event loop has returned to the test
            // body.
            admittedInside = RemoteService::execute(callFor("projects", next), RemoteServiceCall::METHOD_GET);
        }));
    ASSERT_TRUE(RemoteService::execute(profile, RemoteServiceCall::METHOD_GET));
    EXPECT_TRUE(RemoteService::pengincall());

    // Refusal shows in three ways: execute returns false, the path is traced, and, as checked at
    // the end, neither the callback nor the server hears of the call.
    EXPECT_FALSE(RemoteService::execute(callFor("news", refused), RemoteServiceCall::METHOD_GET));
    EXPECT_TRUE(traced.contains("news"));
    ASSERT_TRUE(RemoteService::execute(
        callFor("points", background), RemoteServiceCall::METHOD_GET, Kind::BACKGROUND));
    ASSERT_TRUE(waitFor(background)) << "a background call runs while the foreground one waits";
    EXPECT_EQ(first.calls, 0);

    server.release();
    ASSERT_TRUE(waitFor(next));
    EXPECT_TRUE(admittedInside);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
    EXPECT_EQ(refused.calls, 0) << "a refused call never calls back";
    EXPECT_TRUE(RemoteService::calls().empty());
    for (const Seen& seen : server.seen())
        EXPECT_NE(seen.target, "/api/news");
}

// An overriding call clears away older background calls with the same method and the same full
// path, query included. Five calls are in flight; the two old ones go, the new one is added, and 5
// - 2 + 1 leaves 4.
TEST_F(RemoteCalls, BackgroundOverrideCancelsOnlyBackgroundCallsOfItsPathAndMethod)
{
    startServer();
    Outcome oldA, oldB, foreground, otherQuery, otherMethod, fresh;
    RemoteService::execute(callFor("stall/points", oldA), RemoteServiceCall::METHOD_GET, Kind::BACKGROUND);
    RemoteService::execute(callFor("stall/points", oldB), RemoteServiceCall::METHOD_GET, Kind::BACKGROUND);
    RemoteService::execute(callFor("stall/points", foreground), RemoteServiceCall::METHOD_GET);
    RemoteService::execute(
        callFor("stall/points?page=2", otherQuery), RemoteServiceCall::METHOD_GET, Kind::BACKGROUND);
    RemoteService::execute(
        callFor("stall/points", otherMethod), RemoteServiceCall::METHOD_POST, Kind::BACKGROUND);
    // The result holds positions in the list of calls. The call with "?page=2" at 3 and the POST
    // at 4 do not match, and without a list of kinds the foreground call at 2 is included.
    EXPECT_EQ(RemoteService::callExists("stall/points", RemoteServiceCall::METHOD_GET),
        (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RemoteService::callExists("stall/points", RemoteServiceCall::METHOD_GET, {Kind::FOREGROUND}),
        (std::vector<int>{2}));

    ASSERT_TRUE(RemoteService::execute(
        callFor("stall/points", fresh), RemoteServiceCall::METHOD_GET, Kind::BACKGROUND_OVERRIDE));
    EXPECT_EQ(RemoteService::calls().size(), 4u);
    server.release();
    ASSERT_TRUE(framework_test::runUntil([&] { return RemoteService::calls().empty(); }));
    // Events are run once more after the list is empty, so that a callback from a cancelled call
    // would still be counted before the checks for zero.
    framework_test::settleEvents();

    EXPECT_EQ(oldA.calls, 0);
    EXPECT_EQ(oldB.calls, 0);
    const std::pair<const char*, const Outcome*> keptCalls[] = {{"foreground", &foreground},
        {"other query", &otherQuery}, {"other method", &otherMethod}, {"fresh", &fresh}};
    for (const auto& [what, kept] : keptCalls) {
        EXPECT_EQ(kept->calls, 1) << what;
        EXPECT_TRUE(kept->success) << what << ": " << kept->message().toStdString();
    }
}

// The time-out has a floor of 5000 ms, so asking for 1000 gives 5000. The call is still waiting at
// 4999 and fails at 5000.
TEST_F(RemoteCalls, NoReplyWithinTheTimeOutFailsAndFreesTheForeground)
{
    startServer();
    RemoteService::set_request_timeout(1000);
    EXPECT_EQ(RemoteService::request_timeout(), 5000);

    Outcome out;
    ASSERT_TRUE(RemoteService::execute(callFor("stall/status", out), RemoteServiceCall::METHOD_GET));
    // Waiting for the request to arrive makes sure that the server really holds a reply that can
    // come late.
    ASSERT_TRUE(framework_test::runUntil([&] { return server.count() > 0; }));
    clock.advance(4999);
    framework_test::settleEvents();
    EXPECT_EQ(out.calls, 0);
    clock.advance(1);

    ASSERT_EQ(out.calls, 1);
    EXPECT_FALSE(out.success);
    EXPECT_EQ(out.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
    EXPECT_TRUE(out.message().endsWith("(-103)"));
    EXPECT_FALSE(RemoteService::pengincall());
    // The held reply is let go after the call has already failed; calls must stay at 1, since a
    // second callback could move a flow on twice.
    server.release();
    framework_test::settleEvents();
    EXPECT_EQ(out.calls, 1) << "a late reply changes nothing";
}

// Whatever shape the server uses for an error, the callback finds it as error.code and
// error.message. Each row gives a status and a body and the code and message expected from them.
TEST_F(RemoteCalls, RepliesAreReadIntoOneErrorShape)
{
    startServer();
    // Unusable replies are expected to carry the same text as code 2, so it is taken from the
    // table of codes and not repeated here.
    const QString maintenance = RemoteServicesErrorCode::errorOf(2).value("message").toString();
    struct Case
    {
        const char* what;
        int status;
        std::string body;
        bool success;
        int code; // -999: no error
        QString message; // empty: any message
    };
    // A code inside the body wins over the status: a 400 with code 14 gives 14, while a 422
    // without one gives 422. Text about an invalid token gives 16 under any status tried here. An
    // error in the body fails the call even under 200. Text that is not JSON passes under 200 but
    // not under 201, and an HTML page passes under neither. From a list or object of errors the
    // first message is taken, so "Too weak" is reported and "Too short" is dropped. An empty
    // errors object gives 0, an empty list the status.
    const Case cases[] = {
        {"object", 200, R"({"id":5})", true, -999, {}},
        {"empty body", 200, "", true, -999, {}},
        {"not JSON under 200", 200, "ok", true, -999, {}},
        {"not JSON under 201", 201, "created", false, 2, maintenance},
        {"HTML page under 200", 200, "<html><body>Bad gateway</body></html>", false, 2, maintenance},
        {"HTML page under 502", 502, "\n<!DOCTYPE html><html></html>", false, 2, maintenance},
        {"list under 200", 200, "[1,2]", true, -999, {}},
        {"null", 200, "null", true, -999, {}},
        {"error text", 200, R"({"error":"Mobile number taken"})", false, 200, "Mobile number taken"},
        {"token text", 500, R"({"error":"Token is not a valid token"})", false, 16, {}},
        {"token text under 200", 200, R"({"error":"Not a valid token"})", false, 16, {}},
        {"message only", 500, R"({"message":"Server Error"})", false, 500, "Server Error"},
        {"error object", 422, R"({"error":{"message":"Too short"},"field":"alias"})", false, 422,
            "Too short"},
        {"error object with code", 400, R"({"error":{"message":"Code used","code":14}})", false, 14,
            "Code used"},
        {"errors list", 422, R"({"errors":[{"email":"Taken"}]})", false, 422, "Taken"},
        {"errors object", 422, R"({"errors":{"password":["Too weak","Too short"]}})", false, 422, "Too weak"},
        {"empty errors object", 422, R"({"errors":{}})", false, 0, {}},
        {"empty errors list", 422, R"({"errors":[]})", false, 422, {}},
        {"list under 409", 409, R"(["Already submitted"])", false, 409, "Already submitted"},
        {"bare text under 403", 403, R"("Forbidden")", false, 403, "Forbidden"},
        {"plain object under 400", 400, R"({"data":{"valid":false}})", false, 400, {}},
        {"empty under 500", 500, "", false, 2, maintenance},
        {"session over", 401, R"({"error":{"message":"Unauthenticated."}})", false, 401, "Unauthenticated."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.answer({c.status, c.body});
        const Outcome out = run("reply");
        EXPECT_EQ(out.success, c.success);
        // The status stays the one the server sent even where the error code differs, as with 500
        // and code 16.
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.code(), c.code);
        // Rows with a blank expected message still have to produce some text, because it is what
        // the member gets to read.
        if (c.code != -999) {
            EXPECT_FALSE(out.message().isEmpty());
        }
        if (!c.message.isEmpty()) {
            EXPECT_EQ(out.message(), c.message);
        }
    }

    // The error is added beside the fields of the reply, so a caller can still read data.valid
    // from a refused request.
    server.answer({400, R"({"data":{"valid":false}})"});
    EXPECT_FALSE(run("reply").data.toObject().value("data").toObject().isEmpty()) << "its own fields stay";
    // A list that counts as success is handed over as a list, not wrapped in an object.
    server.answer({200, "[1,2]"});
    EXPECT_EQ(run("reply").data, QJsonValue(QJsonArray{1, 2}));
}

// Failures without any HTTP reply get codes of their own, so a caller can tell them from a
// server's refusal. A broken connection and a failed handshake give different codes.
TEST_F(RemoteCalls, DroppedConnectionsAndRefusedPeersAreLocalFailures)
{
    RawServer dropping;
    RemoteService::init(dropping.url("/api"));
    const Outcome dropped
        = run("profile?key=hidden", RemoteServiceCall::METHOD_POST, QJsonValue(QJsonObject{{"a", 1}}));
    EXPECT_EQ(dropped.code(), RemoteServicesErrorCode::ERROR_IO);
    EXPECT_TRUE(dropped.message().endsWith("(-104)"));
    // The log names the call by method and path with the query cut off: "profile?key=hidden" is
    // logged as "profile".
    EXPECT_TRUE(DebugUtils::logText().contains("Failed: POST profile (")) << DebugUtils::logText();
    EXPECT_FALSE(DebugUtils::logText().contains("hidden")) << "the query stays out of the log";

    // A plain server on the other side of https refuses the handshake.
    startServer();
    RemoteService::init(server.url("/api").replace("http:", "https:"));
    const Outcome refused = run("profile");
    EXPECT_EQ(refused.code(), RemoteServicesErrorCode::ERROR_SECURITY);
    // No HTTP reply was ever read, so the status stays 0.
    EXPECT_EQ(refused.status, 0);
}

// With the API switched off, execute admits calls by the same rules but answers them itself,
// counting frames instead of using the network. The answer is a 200 with an empty object, whatever
// the path.
TEST_F(RemoteCalls, WithoutTheApiEveryCallSucceedsAfterThirtyFramesAndNothingIsSent)
{
    startServer();
    Orvel::core->application()->api_enabled = false;
    Outcome out;
    ASSERT_TRUE(RemoteService::execute(callFor("projects", out), RemoteServiceCall::METHOD_POST));
    // Sharing out with the first call does no harm, because a refused call never calls back.
    EXPECT_FALSE(RemoteService::execute(callFor("news", out), RemoteServiceCall::METHOD_GET))
        << "it counts as in flight";

    // After 31 frames the call is still waiting; the callback comes with the 32nd.
    framework_test::stepFrames(31);
    EXPECT_EQ(out.calls, 0);
    framework_test::stepFrames(1);
    ASSERT_EQ(out.calls, 1);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(out.status, 200);
    EXPECT_EQ(out.data, QJsonValue(QJsonObject()));
    // Pending events are run first, so a request that had been sent after all would have a chance
    // to show up in the count.
    framework_test::settleEvents();
    EXPECT_EQ(server.count(), 0);
    EXPECT_FALSE(RemoteService::pengincall());
}

// A callback may take no arguments, or the success flag and the data; the third form, taking the
// call itself, is the one callFor uses. Both calls are background ones, since a second foreground
// call would be refused while the first is out.
TEST_F(RemoteCalls, CallbacksTakeNothingTheCallOrTheOutcome)
{
    startServer();
    server.answer({200, R"({"points":3})"});
    int bare = 0, outcomes = 0;
    bool ok = false;
    QJsonValue data;
    RemoteService::execute(RemoteService::createCall("a", {}, guarded(owner, [&] { ++bare; })),
        RemoteServiceCall::METHOD_GET, Kind::BACKGROUND);
    RemoteService::execute(RemoteService::createCall("b", {},
                               guarded(owner,
                                   [&](bool s, const QJsonValue& d) {
                                       ++outcomes;
                                       ok = s;
                                       data = d;
                                   })),
        RemoteServiceCall::METHOD_GET, Kind::BACKGROUND);
    ASSERT_TRUE(framework_test::runUntil([&] { return bare == 1 && outcomes == 1; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(data.toObject().value("points"), 3);
}
