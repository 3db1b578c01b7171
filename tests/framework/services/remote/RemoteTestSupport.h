// A running framework over a storage folder of its own, a loopback server that records
// every request and answers as the test says, and a raw socket server for replies that no
// well-behaved server library would send.
#pragma once

#include <gtest/gtest.h>

#include <QJsonValue>
#include <QTcpServer>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>

#include "framework/FrameworkTestSupport.h"
#include "framework/services/remote/RemoteService.h"
#include "platform/base/Trace.h"
#include "platform/net/LoopbackServer.h"

namespace remote_test {

// A fresh storage folder, protected store and debug log under root, and the framework
// started on a full phone stage from a configuration that lets calls go out.
void startFrameworkForCalls(const QString& root);

// What the server saw of one request.
struct Seen
{
    std::string method;
    std::string target; // the path and query as sent, still percent-encoded
    std::string path; // decoded
    std::string body;
    httplib::Headers headers;
    httplib::MultipartFormDataMap parts; // of a multipart body
    std::string header(const std::string& name) const;
    bool has(const std::string& name) const { return headers.count(name) > 0; }
};

struct Answer
{
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
};

// Answers every path and method; requests to a path holding "/stall" wait until
// release() (or the server's end).
class RecordingServer
{
public:
    RecordingServer();
    ~RecordingServer();

    void start() { server_.start(); }
    QString url(const QString& path = {}) const { return server_.url(path); }
    void answer(Answer answer);
    // Requests whose path ends in pathEnd get this answer instead (latest given first).
    void answer(const std::string& pathEnd, Answer answer);
    void release();
    std::vector<Seen> seen();
    int count();
    httplib::Server& routes() { return server_.routes(); }

private:
    void handle(const httplib::Request& req, httplib::Response& res);

    std::mutex mutex_;
    std::condition_variable released_;
    bool free_ = false;
    Answer answer_;
    std::vector<std::pair<std::string, Answer>> byPath_;
    std::vector<Seen> seen_;
    testing_support::LoopbackServer server_;
};

// Writes its canned reply to whoever sends a request; with no reply it drops the
// connection instead.
class RawServer
{
public:
    explicit RawServer(QByteArray reply = {});
    QString url(const QString& path) const;

private:
    QTcpServer tcp_;
    QByteArray reply_;
};

// What one call reported.
struct Outcome
{
    int calls = 0;
    bool success = false;
    QJsonValue data;
    int status = 0;
    int code() const;
    QString message() const;
};

struct RemoteFixture : ::testing::Test
{
    static void SetUpTestSuite() { framework_test::ensureApplication(); }
    void SetUp() override;
    void TearDown() override;

    // Starts the server and points the gateway at it.
    void startServer(const QString& gatewayPath = QStringLiteral("/api"));
    // A call whose outcome lands in out.
    platform::Ref<RemoteServiceCall> callFor(
        const QString& path, Outcome& out, RemoteServiceCall::Data data = {});
    // Sends and waits for the outcome.
    Outcome run(const QString& path, const QString& method = RemoteServiceCall::METHOD_GET,
        RemoteServiceCall::Data data = {}, const QString& format = RemoteServiceCall::TEXT,
        const QString& contentType = QStringLiteral("application/json"));
    bool waitFor(const Outcome& out);
    // Every file below the storage folder that holds this text in the clear.
    QStringList filesHolding(const QString& text) const;

    QTemporaryDir dir;
    framework_test::ManualClock clock;
    platform::TraceCapture traced;
    platform::Ref<framework_test::Owner> owner = platform::make<framework_test::Owner>();
    RecordingServer server;
};

} // namespace remote_test
