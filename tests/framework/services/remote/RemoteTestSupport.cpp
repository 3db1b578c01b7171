/*
 * Provides the two local servers, the recorded outcome of a call and the fixture that starts and
 * stops the framework around each test. RecordingServer answers on its own threads, so everything
 * it shares with the test is guarded by one mutex; RawServer runs on Qt's event loop and answers
 * only while the test pumps events. A test starts the server, points RemoteService at it, and
 * sends calls whose callbacks write into an Outcome the test owns.
 */
#include "RemoteTestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QTcpSocket>

#include "framework/core/Orvel.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "support/StoredFiles.h"

using namespace platform;

namespace remote_test {

namespace {

// The base size equals the size of the stage made below, and api_enabled is on so that calls
// really go out; a test that wants them off changes the application afterwards.
const QString kConfiguration = QStringLiteral(R"(<data>
  <values><value name="environment">test</value></values>
  <assets/>
  <application>
    <base_width>1242</base_width>
    <base_height>2208</base_height>
    <api_enabled>true</api_enabled>
  </application>
</data>)");

Ref<NativeStage> fullStage()
{
    auto stage = make<NativeStage>();
    stage->stageWidth = stage->fullScreenWidth = 1242;
    stage->stageHeight = stage->fullScreenHeight = 2208;
    return stage;
}

} // namespace

// A missing header reads as an empty string, the same as one sent without a value.
std::string Seen::header(const std::string& name) const
{
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

// One handler takes every path for the four methods, so a wrong address is recorded for the test
// to compare instead of being lost in a 404.
RecordingServer::RecordingServer()
{
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_.routes().Get(".*", handler);
    server_.routes().Post(".*", handler);
    server_.routes().Put(".*", handler);
    server_.routes().Delete(".*", handler);
}

RecordingServer::~RecordingServer()
{
    // Held requests are let go before the server stops; otherwise a handler could sit out its 20
    // seconds during shutdown.
    release();
    server_.stop();
}

void RecordingServer::handle(const httplib::Request& req, httplib::Response& res)
{
    std::unique_lock lock(mutex_);
    // The request is recorded before any waiting, so a test can see that a held request has
    // arrived.
    seen_.push_back({req.method, req.target, req.path, req.body, req.headers, req.files});
    // Waiting gives the mutex back, so other requests and the test's own reads go on meanwhile.
    // After 20 seconds the request is answered even without a release, and once free_ is set later
    // ones are not held at all.
    if (req.path.find("/stall") != std::string::npos)
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return free_; });
    // The answer is looked up after the wait, so one set while the request was held still counts.
    // The search runs from the newest entry back: of two answers for "/users" the later wins, and
    // without a match the general answer is used.
    const Answer* given = &answer_;
    for (auto it = byPath_.rbegin(); it != byPath_.rend(); ++it)
        if (req.path.ends_with(it->first)) {
            given = &it->second;
            break;
        }
    res.status = given->status;
    if (!given->body.empty())
        res.set_content(given->body, given->contentType.c_str());
}

void RecordingServer::answer(const std::string& pathEnd, Answer answer)
{
    std::lock_guard lock(mutex_);
    byPath_.emplace_back(pathEnd, std::move(answer));
}

void RecordingServer::answer(Answer answer)
{
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

void RecordingServer::release()
{
    {
        // The flag is set under the mutex, so a handler between its check and its wait cannot miss
        // the change.
        std::lock_guard lock(mutex_);
        free_ = true;
    }
    released_.notify_all();
}

std::vector<Seen> RecordingServer::seen()
{
    std::lock_guard lock(mutex_);
    // A copy is returned, so the test can go through it while further requests are being recorded.
    return seen_;
}

int RecordingServer::count()
{
    std::lock_guard lock(mutex_);
    return int(seen_.size());
}

RawServer::RawServer(QByteArray reply)
    : reply_(std::move(reply))
{
    // No port is named, so the system picks a free one, and url asks the socket for it.
    tcp_.listen(QHostAddress::LocalHost);
    QObject::connect(&tcp_, &QTcpServer::newConnection, &tcp_, [this] {
        QTcpSocket* socket = tcp_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Headers can arrive in several pieces. Peeking leaves them in the buffer until the
            // blank line that ends them is there, so the next signal sees the whole text again.
            if (!socket->peek(1 << 16).contains("\r\n\r\n"))
                return;
            socket->readAll();
            if (reply_.isEmpty()) {
                // An empty reply means hanging up: abort closes the connection at once, while
                // disconnectFromHost below first sends what was written.
                socket->abort();
            } else {
                socket->write(reply_);
                socket->disconnectFromHost();
            }
        });
    });
}

QString RawServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(tcp_.serverPort()) + path;
}

int Outcome::code() const
{
    // -999 stands for a reply without an error code, which keeps it apart from a real code of 0.
    return loose::int32(data.toObject().value("error").toObject().value("code"), -999);
}

QString Outcome::message() const
{
    return data.toObject().value("error").toObject().value("message").toString();
}

// The storage root is set before anything else, and the secret store is dropped and asked for
// anew, so that nothing held from an earlier test is used.
void startFrameworkForCalls(const QString& root)
{
    Storage::setAppRoot(root);
    SecretStore::resetApp();
    SecretStore::app();
    DebugUtils::reset();
    QDomDocument configuration;
    configuration.setContent(kConfiguration);
    // The object is not kept here; the fixture reaches it through Orvel::core.
    make<Orvel>(fullStage(), Action(), configuration, QJsonObject{});
}

void RemoteFixture::SetUp()
{
    startFrameworkForCalls(dir.filePath("storage"));
    ASSERT_TRUE(Orvel::core && Orvel::core->application());
}

void RemoteFixture::TearDown()
{
    // Calls are dropped before the server lets go of held requests, so late replies do not reach a
    // test that is over. The application goes after that, and the stores and the log last.
    RemoteService::reset();
    server.release();
    if (Orvel::core)
        Orvel::core->stopProcessEngine();
    Orvel::core.reset();
    SecretStore::resetApp();
    DebugUtils::reset();
}

void RemoteFixture::startServer(const QString& gatewayPath)
{
    server.start();
    RemoteService::init(server.url(gatewayPath));
}

// The callback writes through a reference, so out has to outlive the call. It adds to calls
// instead of setting a flag, which lets a test notice a second callback.
Ref<RemoteServiceCall> RemoteFixture::callFor(const QString& path, Outcome& out, RemoteServiceCall::Data data)
{
    return RemoteService::createCall(
        path, std::move(data), guarded(owner, [&out](const Ref<RemoteServiceCall>& call) {
            ++out.calls;
            out.success = call->success();
            out.data = call->response_data();
            out.status = call->response_code();
        }));
}

// Sends a foreground call and pumps events until it is answered, so it cannot be used while
// another foreground call is out. It checks with EXPECT because the ASSERT macros need a function
// that returns nothing.
Outcome RemoteFixture::run(const QString& path, const QString& method, RemoteServiceCall::Data data,
    const QString& format, const QString& contentType)
{
    Outcome out;
    const auto call = callFor(path, out, std::move(data));
    EXPECT_TRUE(
        RemoteService::execute(call, method, RemoteServiceBackgroundType::FOREGROUND, format, contentType));
    EXPECT_TRUE(waitFor(out)) << path.toStdString();
    return out;
}

bool RemoteFixture::waitFor(const Outcome& out)
{
    return framework_test::runUntil([&] { return out.calls > 0; });
}

QStringList RemoteFixture::filesHolding(const QString& text) const
{
    return testing_support::filesHolding(Storage::app().root(), text);
}

} // namespace remote_test
