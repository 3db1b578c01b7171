#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/base/Clock.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HttpCall.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/MultipartFileBody.h"
#include "platform/net/OnceBody.h"

using namespace platform;
using namespace testing_support;

namespace {

// Has no content of its own; its lifetime decides whether the callbacks guarded by it still run.
struct Owner : Object
{
};

// Collects what a call reports, in order.
struct Recorder
{
    QStringList events;
    HttpReply head;
    HttpReply reply;
    int doneCount = 0;

    // The callback keeps a pointer to this recorder, so the recorder must outlive the call.
    // Assigning a fresh Recorder() to it is fine between calls, as the address stays the same.
    HttpCall::Done done(const Ref<Owner>& owner)
    {
        return guarded(owner, [this](const HttpReply& r) {
            events << "done";
            reply = r;
            ++doneCount;
        });
    }
    // Attached after send() has returned. That is early enough because the head is reported from
    // the event loop, which has not run in between.
    void watchHead(const Ref<HttpCall>& call, const Ref<Owner>& owner)
    {
        call->onHead = guarded(owner, [this](const HttpReply& h) {
            events << "head";
            head = h;
        });
    }
};

struct Http : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void TearDown() override
    {
        // A test that switched to the manual clock may stop early at a failed assertion, so real
        // time is restored here and not at the end of that test.
        Clock::instance().setManual(false);
        flushDeferredDeletes();
    }

    Ref<Owner> owner = make<Owner>();
    Recorder rec;

    // Waits for the first "done" in rec, so rec must be fresh: with a count left from an earlier
    // call the wait would end at once, before the new reply. A failed ASSERT here leaves just this
    // helper, and the calling test goes on.
    void sendAndWait(const HttpRequest& request)
    {
        auto call = HttpCall::send(request, rec.done(owner));
        rec.watchHead(call, owner);
        ASSERT_TRUE(runUntil([&] { return rec.doneCount > 0; }));
    }
};

HttpRequest get(const QString& url)
{
    HttpRequest request;
    request.url = QUrl(url);
    return request;
}

} // namespace

TEST_F(Http, ErrorStatusesCarryTheirBodyAndHeadersComeFirst)
{
    LoopbackServer server;
    // The digits in the path choose both the status and the body: /status/404 answers 404 with
    // {"error":"nope 404"}.
    server.routes().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_header("X-Reason", "because");
        res.set_content(R"({"error":"nope )" + std::string(req.matches[1]) + "\"}", "application/json");
    });
    server.start();

    for (int status : {200, 400, 401, 404, 500}) {
        SCOPED_TRACE(status);
        rec = Recorder();
        sendAndWait(get(server.url("/status/" + QString::number(status))));
        EXPECT_EQ(rec.events, (QStringList{"head", "done"}));
        EXPECT_EQ(rec.head.status, status);
        // The server sends "X-Reason"; the lookup must not depend on case.
        EXPECT_EQ(rec.head.header("x-reason"), "because");
        EXPECT_TRUE(rec.head.body.isEmpty());
        // A 4xx or 5xx is still a delivered answer, so failure stays None and just ok() tells it
        // from a success.
        EXPECT_EQ(rec.reply.failure, HttpFailure::None);
        EXPECT_EQ(rec.reply.status, status);
        EXPECT_EQ(rec.reply.ok(), status == 200);
        EXPECT_EQ(rec.reply.text(), QString(R"({"error":"nope %1"})").arg(status));
    }
}

TEST_F(Http, StatusArrivesWhileTheBodyIsStillComing)
{
    // The server holds back the end of the body until the client has seen the status.
    std::mutex mutex;
    std::condition_variable seen;
    bool headSeen = false;
    LoopbackServer server;
    server.routes().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        res.status = 202;
        // httplib calls the provider again with the number of bytes already written. At offset 0
        // it writes the 6 bytes of "first " and returns; at offset 6 it waits for the client, then
        // writes "last" and ends the body.
        res.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                sink.write("first ", 6);
                return true;
            }
            std::unique_lock lock(mutex);
            // The predicate covers a head that was seen before this wait began. The limit of 20
            // seconds keeps the server thread from hanging, and with it the join in stop(), if the
            // client never reports the head.
            seen.wait_for(lock, std::chrono::seconds(20), [&] { return headSeen; });
            sink.write("last", 4);
            sink.done();
            return true;
        });
    });
    server.start();

    auto call = HttpCall::send(get(server.url("/slow")), rec.done(owner));
    call->onHead = guarded(owner, [&](const HttpReply& head) {
        rec.events << "head " + QString::number(head.status);
        // The flag is read on the server's thread, so it is set under the same mutex that the wait
        // uses. A notification cannot then fall between the check and the sleep.
        std::lock_guard lock(mutex);
        headSeen = true;
        seen.notify_all();
    });
    ASSERT_TRUE(runUntil([&] { return rec.doneCount > 0; }));
    EXPECT_EQ(rec.events, (QStringList{"head 202", "done"}));
    EXPECT_EQ(rec.reply.text(), "first last");
}

TEST_F(Http, TokenNeverFollowsARedirectToAnotherOrigin)
{
    LoopbackServer elsewhere;
    // Counted on the server's thread and read on the test's, hence atomic. The plain string beside
    // it is read after the reply has come in.
    std::atomic<int> elsewhereHits = 0;
    std::string elsewhereAuth;
    elsewhere.routes().Get("/landing", [&](const httplib::Request& req, httplib::Response& res) {
        elsewhereAuth = req.get_header_value("Authorization");
        ++elsewhereHits;
        res.set_content("elsewhere", "text/plain");
    });
    elsewhere.start();

    LoopbackServer home;
    std::string homeAuth;
    home.routes().Get("/away", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(elsewhere.url("/landing").toStdString());
    });
    // A redirect to a path without a host stays on the home server, so the token may go along.
    home.routes().Get(
        "/around", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/landing"); });
    home.routes().Get("/landing", [&](const httplib::Request& req, httplib::Response& res) {
        homeAuth = req.get_header_value("Authorization");
        res.set_content("home", "text/plain");
    });
    home.start();

    // Asking for any redirect does not let the token leave.
    HttpRequest away = get(home.url("/away")).header("Authorization", "Bearer secret");
    away.redirects = HttpRedirects::Any;
    sendAndWait(away);
    EXPECT_EQ(elsewhereHits, 0);
    // The call stops at the redirect itself: the reply carries its 302 together with the failure,
    // and the other server has had no request.
    EXPECT_EQ(rec.reply.failure, HttpFailure::Security);
    EXPECT_EQ(rec.reply.status, 302);

    rec = Recorder();
    // Leaves redirects at its default, which is enough to follow one within the same origin.
    sendAndWait(get(home.url("/around")).header("Authorization", "Bearer secret"));
    EXPECT_EQ(rec.reply.text(), "home");
    EXPECT_EQ(homeAuth, "Bearer secret");

    // Without a token a picture may live on another host.
    rec = Recorder();
    HttpRequest picture = get(home.url("/away"));
    picture.redirects = HttpRedirects::Any;
    sendAndWait(picture);
    EXPECT_EQ(rec.reply.text(), "elsewhere");
    EXPECT_EQ(elsewhereHits, 1);
    // get_header_value() gives an empty string for a header that was not sent.
    EXPECT_EQ(elsewhereAuth, "");
}

TEST_F(Http, PostThatGetsNoAnswerIsSentOnce)
{
    // A server that answers a GET and keeps the connection, then hangs up on a POST without
    // a word, as a server does when it drops an idle connection just as a request arrives.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int posts = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // One signal may stand for several waiting connections, so the loop empties the queue.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &posts] {
                const QByteArray request = socket->readAll();
                if (request.startsWith("GET ")) {
                    // Content-Length marks the end of the body, so the client can finish this
                    // reply while the connection stays open for the next request.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                } else if (request.startsWith("POST ")) {
                    ++posts;
                    // The socket closes 100 ms after the POST has been read, with no byte of an
                    // answer. The client can't tell whether the server acted on the request, so a
                    // resend could submit it twice. Passing the socket as context cancels the
                    // timer if the socket goes first.
                    QTimer::singleShot(100, socket, [socket] { socket->disconnectFromHost(); });
                }
            });
        }
    });
    const QString base = QString("http://127.0.0.1:%1").arg(server.serverPort());
    sendAndWait(get(base + "/status"));
    // The POST below is meant to follow a successful exchange, which has left an open connection
    // behind.
    ASSERT_EQ(rec.reply.text(), "ok");

    rec = Recorder();
    HttpRequest request = get(base + "/submit");
    request.method = HttpMethod::Post;
    request.body = R"({"mission":1})";
    request.header("Content-Type", "application/json");
    sendAndWait(request);

    EXPECT_EQ(rec.reply.failure, HttpFailure::Transport)
        << rec.reply.failureText.toStdString() << rec.reply.status;
    // Let a resend, if there were one, reach the server.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(posts, 1) << rec.reply.failureText.toStdString();
}

TEST_F(Http, ABodyStartsOverOnlyWhileNoneOfItHasBeenRead)
{
    // The network layer asks a body to start over when it moves its request to a fresh
    // connection, also one that never went out: what it has not read cannot have reached the
    // server, what it has read may have.
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'v'));
    file.close();
    FileUpload upload;
    upload.filePath = clip;

    // size is the expected length in bytes; {"mission":1} has 13. For the file it is -1, which
    // skips the check, since part headers and boundaries come on top of the 1000 bytes of content.
    const struct
    {
        const char* what;
        std::function<std::unique_ptr<QIODevice>()> make;
        qint64 size;
    } cases[] = {
        {"a body", [] { return std::make_unique<OnceBody>(R"({"mission":1})"); }, 13},
        {"a file's body", [&] { return std::make_unique<MultipartFileBody>(upload); }, -1},
        {"an empty body", [] { return std::make_unique<OnceBody>(QByteArray()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QIODevice> body = c.make();
        EXPECT_TRUE(body->reset()) << "nothing read yet";
        const QByteArray whole = body->readAll();
        if (c.size >= 0) {
            EXPECT_EQ(whole.size(), c.size);
        }
        // After readAll() a body with content must refuse to start over. The empty one may still
        // do so, as nothing of it can have been sent.
        EXPECT_EQ(body->reset(), whole.isEmpty()) << "read " << whole.size() << " bytes";
    }
}

TEST_F(Http, PostAfterAnIdlePauseGoesOnAFreshConnection)
{
    // A server that closes a connection left idle as the next request arrives on it, as one
    // does at the end of its keep-alive time: the request is lost and cannot be sent again.
    // The client lets idle connections go before any server would.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++connections;
            // TCP may deliver a request in pieces, so they are gathered per connection. The shared
            // pointers let both values live as long as the socket's handler.
            auto received = std::make_shared<QByteArray>();
            auto served = std::make_shared<int>(0);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, received, served] {
                *received += socket->readAll();
                // A GET is complete at the blank line after its headers, the POST at the end of
                // its known body.
                const bool whole = received->startsWith("GET ") ? received->endsWith("\r\n\r\n")
                                                                : received->endsWith("username=maya");
                if (!whole)
                    return;
                received->clear();
                // The first request on a connection is answered; a second one on the same
                // connection gets a hang-up instead. A POST sent over the kept connection would
                // therefore fail.
                if ((*served)++ > 0) {
                    socket->disconnectFromHost();
                    return;
                }
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            });
        }
    });
    const QString base = QString("http://127.0.0.1:%1").arg(server.serverPort());
    sendAndWait(get(base + "/status"));
    ASSERT_EQ(rec.reply.text(), "ok");

    // Runs the event loop for 3 seconds, since the client needs it running to let go of its idle
    // connection. Sleeping would block that.
    runUntil([] { return false; }, 3000);
    rec = Recorder();
    HttpRequest request = get(base + "/auth/login");
    request.method = HttpMethod::Post;
    request.body = "username=maya";
    request.header("Content-Type", "application/x-www-form-urlencoded");
    sendAndWait(request);

    EXPECT_EQ(rec.reply.failure, HttpFailure::None) << rec.reply.failureText.toStdString();
    EXPECT_EQ(rec.reply.text(), "ok");
    // One connection for the GET and a new one for the POST.
    EXPECT_EQ(connections, 2);
}

TEST_F(Http, MethodsCarryTheirBodies)
{
    LoopbackServer server;
    // Answers with what reached the server, so the expected texts show both the method and the
    // body.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + " " + req.body, "text/plain");
    };
    server.routes().Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo).Get("/echo", echo);
    server.start();

    const struct
    {
        HttpMethod method;
        QByteArray body;
        QString expected;
    } cases[] = {
        {HttpMethod::Get, "ignored", "GET "},
        {HttpMethod::Post, "a=1", "POST a=1"},
        {HttpMethod::Put, "{\"b\":2}", "PUT {\"b\":2}"},
        {HttpMethod::Delete, "{\"ids\":[3]}", "DELETE {\"ids\":[3]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        rec = Recorder();
        HttpRequest request = get(server.url("/echo"));
        request.method = c.method;
        request.body = c.body;
        request.header("Content-Type", "text/plain");
        sendAndWait(request);
        EXPECT_EQ(rec.reply.text(), c.expected);
    }
}

TEST_F(Http, FormValuesSurviveTheTrip)
{
    LoopbackServer server;
    server.routes().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("password") + "|" + req.get_param_value("name"), "text/plain");
    });
    server.start();

    // Holds characters with a meaning of their own in a form. A bare "+" would be read as a space,
    // "&" and "=" would split the value, and the literal "%25" would become "%" if the percent
    // sign were not encoded itself. The last two characters take several bytes in UTF-8.
    const QString password = "a+b&c=d %25 ü€";
    const QString name = "Zoë + Ana";
    HttpRequest request = get(server.url("/form"));
    request.method = HttpMethod::Post;
    request.body = encodeForm({{"password", password}, {"name", name}});
    request.header("Content-Type", kFormContentType);
    sendAndWait(request);
    EXPECT_EQ(rec.reply.text(), password + "|" + name);
}

TEST_F(Http, BadCertificateIsASecurityFailure)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem");
    const QString key = dir.filePath("key.pem");
    // Makes a certificate signed by its own key, which no authority vouches for, so a client that
    // checks certificates must turn it down. "-nodes" leaves the key without a passphrase, so
    // nothing prompts for one.
    QProcess openssl;
    openssl.start("openssl",
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj",
            "/CN=127.0.0.1"});
    // A program that could not start or ran past 60 seconds has no usable exit code and counts as
    // -1.
    const int rc = openssl.waitForFinished(60000) ? openssl.exitCode() : -1;
    ASSERT_EQ(rc, 0) << "openssl could not make a certificate";

    LoopbackServer server(
        std::make_unique<httplib::SSLServer>(cert.toUtf8().constData(), key.toUtf8().constData()));
    bool reached = false;
    server.routes().Get("/secure", [&](const httplib::Request&, httplib::Response& res) {
        reached = true;
        res.set_content("should not be read", "text/plain");
    });
    server.start();

    sendAndWait(get(server.url("/secure", "https")));
    EXPECT_EQ(rec.reply.failure, HttpFailure::Security);
    // The handshake fails before HTTP begins, so there is no status to report and the route is
    // never run.
    EXPECT_EQ(rec.reply.status, 0);
    EXPECT_FALSE(reached);
}

namespace {
// A server whose one route answers only when the test lets it.
struct StalledServer
{
    // Guards free, which the test's thread sets and the handlers wait on.
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    std::atomic<int> arrived = 0;
    // Declared last and so destroyed first: its destructor joins the server thread while the mutex
    // and condition that the handlers use still exist.
    LoopbackServer server;

    StalledServer()
    {
        server.routes().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a test can tell that its request is being held.
            ++arrived;
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(20), [this] { return free; });
            res.set_content("late", "text/plain");
        });
        server.start();
    }
    // Frees the waiting handlers before the members are destroyed. Without this, stopping the
    // server would have to wait for them to run out their 20 seconds.
    ~StalledServer()
    {
        {
            // The braces give the lock up before notify_all(), so a woken handler can take the
            // mutex at once.
            std::lock_guard lock(mutex);
            free = true;
        }
        released.notify_all();
    }
};
} // namespace

TEST_F(Http, TimeOutEndsTheCallOnce)
{
    StalledServer stalled;
    // Switched before the call is sent, so that its time-out is measured on the manual clock from
    // the start.
    Clock::instance().setManual(true);
    HttpRequest request = get(stalled.server.url("/stall"));
    request.timeoutMs = 5000;
    auto call = HttpCall::send(request, rec.done(owner));
    ASSERT_TRUE(runUntil([&] { return stalled.arrived > 0; }));

    // 4999 ms is one short of the limit and must not end the call; the next step makes it 5000.
    // The event loop does not run between advance() and the checks, so the time-out is reported
    // from inside advance().
    Clock::instance().advance(4999);
    EXPECT_EQ(rec.doneCount, 0);
    Clock::instance().advance(1);
    EXPECT_EQ(rec.doneCount, 1);
    EXPECT_EQ(rec.reply.failure, HttpFailure::Timeout);
    EXPECT_FALSE(call->running());

    // Gives a second report, such as one from the request being torn down, time to appear.
    runUntil([] { return false; }, 200);
    EXPECT_EQ(rec.doneCount, 1);
}

TEST_F(Http, AbortReportsOnceAndCancelNotAtAll)
{
    StalledServer stalled;
    Weak<HttpCall> aborted = HttpCall::send(get(stalled.server.url("/stall")), rec.done(owner));
    int cancelledDone = 0;
    Weak<HttpCall> cancelled = HttpCall::send(
        get(stalled.server.url("/stall")), guarded(owner, [&](const HttpReply&) { ++cancelledDone; }));
    // Both requests must be held by the server first, so that each call is ended in the middle of
    // its work.
    ASSERT_TRUE(runUntil([&] { return stalled.arrived == 2; }));

    // Only weak references are left: the calls hold themselves.
    ASSERT_FALSE(aborted.expired());
    // abort() reports to its callback before it returns, as the count is checked without running
    // the event loop. cancel() ends its call in silence.
    aborted.lock()->abort();
    cancelled.lock()->cancel();
    EXPECT_EQ(rec.doneCount, 1);
    EXPECT_EQ(rec.reply.failure, HttpFailure::Aborted);

    runUntil([] { return false; }, 200);
    // Objects waiting for deferred deletion are destroyed here, so the weak references can show
    // that the calls no longer hold themselves.
    flushDeferredDeletes();
    EXPECT_EQ(rec.doneCount, 1);
    EXPECT_EQ(cancelledDone, 0);
    EXPECT_TRUE(aborted.expired());
    EXPECT_TRUE(cancelled.expired());
}

TEST_F(Http, DoneIsDroppedWithItsOwnerButTheCallStillEnds)
{
    LoopbackServer server;
    server.routes().Get(
        "/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.start();

    Weak<HttpCall> call = HttpCall::send(get(server.url("/ok")), rec.done(owner));
    // The owner goes while the request is still on its way. The reply then has nobody to report
    // to, but the call must finish and let go of itself.
    owner.reset();
    ASSERT_TRUE(runUntil([&] {
        // Flushed in each round, because the call's last release may itself be a deferred delete
        // that expired() would otherwise not see.
        flushDeferredDeletes();
        return call.expired();
    }));
    EXPECT_EQ(rec.doneCount, 0);
}
