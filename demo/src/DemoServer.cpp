/*
 * Runs an HTTP server on its own thread, gets each true answer from a World, and can make requests
 * misbehave on the way. A request is read into a ReceivedRequest, checked against the faults added
 * one by one and then against the fault mode, and goes to the world unless one of these replaces
 * the answer. It is logged once its answer is prepared. One mutex guards the log, the faults, the
 * fault mode and the stopping flag, which worker threads share with callers. The world exists from
 * start() until stop(), which joins the listening thread before destroying it.
 */
#include "DemoServer.h"

#include "Misdeeds.h"
#include "RequestReading.h"
#include "World.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <condition_variable>
#include <iostream>
#include <random>
#include <regex>
#include <thread>

#ifndef QUILLORY_DEMO_DATA_DIR
#define QUILLORY_DEMO_DATA_DIR ""
#endif
#ifndef QUILLORY_DEMO_MEDIA_DIR
#define QUILLORY_DEMO_MEDIA_DIR ""
#endif
#ifndef QUILLORY_DEMO_LANGUAGE_FILE
#define QUILLORY_DEMO_LANGUAGE_FILE ""
#endif

namespace quillory::demo {

namespace {

// Reads the bytes as UTF-8.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

bool loopback(const std::string& host)
{
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

} // namespace

struct DemoServer::Impl
{
    httplib::Server http;
    std::thread thread;
    std::unique_ptr<World> world;
    DemoServerOptions options;
    int port = 0;
    // Atomic because running() reads it without the mutex.
    std::atomic<bool> running{false};

    mutable std::mutex mutex; // the log and the faults
    // Serves two kinds of waiter: waitForRequest() looks for a log entry, stalled requests look
    // for `stopping`. Hence notify_all, with each waiter testing its own condition on waking.
    mutable std::condition_variable changed;
    std::vector<ReceivedRequest> log;
    std::vector<Fault> faults;
    bool stopping = false;
    std::optional<FaultMode> faultMode;
    // Advanced only under the mutex, as worker threads share its one sequence.
    std::mt19937 faultDraws;

    // What the fault mode does to the next request, with a seed for the mangling and the
    // length of a stall.
    struct Draw
    {
        Misdeed misdeed = Misdeed::None;
        unsigned seed = 0;
        std::chrono::milliseconds stall{0};
    };
    // A request that is to go well uses one number of the sequence, a misbehaving one four,
    // whichever misdeed it gets. Changing the number or order of the draws changes what a given
    // seed produces.
    Draw drawMisdeed()
    {
        std::lock_guard lock(mutex);
        Draw d;
        // The remainder runs from 0 to 99. With wellPercent 40, 0 to 39 go well and 40 to 99
        // misbehave; 0 spoils every request and 100 none.
        if (!faultMode || int(faultDraws() % 100) < faultMode->wellPercent)
            return d;
        // 1 plus 0 to 4 reaches Fail to Mangle and skips None. It relies on the order and number
        // of the enumerators in Misdeed.
        d.misdeed = Misdeed(1 + faultDraws() % 5);
        d.seed = unsigned(faultDraws());
        // At least 1, so that the remainder below never divides by zero. A longest stall of 1500
        // gives 0 to 1499 ms.
        const auto longest = std::max<long long>(1, faultMode->longestStall.count());
        d.stall = std::chrono::milliseconds(faultDraws() % longest);
        return d;
    }

    // Needs the port that start() stores; before that it ends in ":0".
    std::string base() const { return "http://" + options.host + ":" + std::to_string(port); }

    // The fault for this request, counted as used.
    std::optional<Fault> faultFor(const ReceivedRequest& r)
    {
        // Finding a fault and counting it down happen under one lock, so two simultaneous requests
        // cannot both take its last use. The first match in order of adding wins, and the caller
        // gets a copy that outlives clearFaults().
        std::lock_guard lock(mutex);
        for (Fault& f : faults) {
            if (f.times == 0 || (!f.method.empty() && f.method != r.method))
                continue;
            const std::regex pattern(f.pathRegex);
            if (!std::regex_match(r.apiPath.empty() ? r.path : r.apiPath, pattern))
                continue;
            // A fault with times 2 goes to 1, then 0, and is passed over from then on. A negative
            // count is never lowered, so it lasts until the faults are cleared.
            if (f.times > 0)
                --f.times;
            return f;
        }
        return std::nullopt;
    }

    void record(ReceivedRequest r)
    {
        std::lock_guard lock(mutex);
        log.push_back(std::move(r));
        changed.notify_all();
    }

    // Runs on the library's worker threads, several at once. Each path out of here records the
    // request exactly once, either here or in serveMisdeed().
    void serve(const httplib::Request& req, httplib::Response& res)
    {
        ReceivedRequest r = readRequest(req);

        // A matching fault keeps serveMisdeed() from being called, so that request uses up nothing
        // of the fault mode's sequence.
        const std::optional<Fault> fault = faultFor(r);
        if (!fault && serveMisdeed(r, res))
            return;
        if (fault && fault->kind == Fault::Kind::Stall) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so other requests go on meanwhile. stop() ends the wait
            // early; either way the request falls through to the true answer below.
            changed.wait_for(lock, fault->stall, [this] { return stopping; });
        }
        if (fault && fault->kind == Fault::Kind::Fail) {
            res.status = fault->status;
            res.set_content(fault->body.empty()
                    ? R"({"error":{"message":"The server had a problem. Please try again later."}})"
                    : fault->body,
                "application/json");
            r.status = res.status;
            record(std::move(r));
            return;
        }
        if (fault && fault->kind == Fault::Kind::Rubbish) {
            res.status = 200;
            res.set_content(
                fault->body.empty() ? "<html><body><h1>502 Bad Gateway</h1></body></html>" : fault->body,
                "text/html");
            r.status = 200;
            record(std::move(r));
            return;
        }
        if (fault && fault->kind == Fault::Kind::Drop) {
            // Headers promise a body that never comes: the connection closes under the reader.
            res.status = 200;
            // Announces 64 bytes, then returns false at the first call for data, which makes the
            // library give up on the body.
            res.set_content_provider(
                64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
            r.status = 0;
            record(std::move(r));
            return;
        }

        // Answering comes first because it sets the logged status, and because a caller woken by
        // waitForRequest() can then already see the request's effect on the world.
        answer(r, res);
        record(std::move(r));
    }

    // The fault mode's answer; false when the request is to be answered as it should be.
    bool serveMisdeed(ReceivedRequest& r, httplib::Response& res)
    {
        const Draw draw = drawMisdeed();
        // Set before the switch so that a stalled request, which serve() answers and records,
        // still carries "stall" in the log.
        r.fault = nameOf(draw.misdeed);
        switch (draw.misdeed) {
        case Misdeed::None:
            return false;
        case Misdeed::Stall: {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, draw.stall, [this] { return stopping; });
            return false;
        }
        case Misdeed::Fail:
            res.status = 500;
            res.set_content(R"({"error":{"message":"The server had a problem. Please try again later."}})",
                "application/json");
            break;
        case Misdeed::Unauthorized:
            res.status = 401;
            res.set_content(
                R"({"error":{"message":"Your session has ended. Please sign in again.","code":401}})",
                "application/json");
            break;
        case Misdeed::Drop:
            res.status = 200;
            res.set_content_provider(
                64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        case Misdeed::Mangle: {
            // The world really handles the request, so its effects stay although the reply is
            // spoilt. Fail, Unauthorized and Drop never reach the world.
            answer(r, res);
            // A generator of its own, seeded from the draw, lets the mangling run without the
            // mutex and leaves the shared sequence alone.
            std::mt19937 rng(draw.seed);
            // Other content, such as a picture, goes out unchanged, though the log still says
            // "mangle".
            if (res.get_header_value("Content-Type").find("json") != std::string::npos) {
                const std::string type = res.get_header_value("Content-Type");
                res.set_content(mangle(res.body, rng), type);
            }
            break;
        }
        }
        r.status = res.status;
        if (draw.misdeed == Misdeed::Drop)
            r.status = 0;
        record(std::move(r));
        return true;
    }

    // The true answer, from the world.
    void answer(ReceivedRequest& r, httplib::Response& res)
    {
        WorldRequest w;
        w.method = qs(r.method);
        w.path = qs(r.path);
        w.apiPath = qs(r.apiPath);
        for (const auto& [k, v] : r.query)
            w.query.insert(qs(k), qs(v));
        for (const auto& [k, v] : r.form)
            w.form.insert(qs(k), qs(v));
        for (const ReceivedFile& f : r.files)
            w.files.push_back(
                {qs(f.name), qs(f.filename), qs(f.contentType), QByteArray::fromStdString(f.content)});
        w.authorization = QByteArray::fromStdString(r.header("Authorization"));
        // Called without the mutex, so World must cope with several threads at once.
        const WorldReply reply = world->handle(w);
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers)
            res.set_header(k.toStdString(), v.toStdString());
        res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        r.status = reply.status;
    }
};

DemoServer::DemoServer()
    : d(std::make_unique<Impl>())
{ }

DemoServer::~DemoServer()
{
    // Joins the thread first: destroying a std::thread that is still joinable ends the program.
    stop();
}

bool DemoServer::start(DemoServerOptions options)
{
    // On a running server the new options are ignored.
    if (d->running)
        return true;
    if (!options.console)
        options.console = [](const std::string& line) { std::cout << line << std::endl; };
    if (options.dataDir.empty())
        options.dataDir = QUILLORY_DEMO_DATA_DIR;
    if (options.mediaDir.empty())
        options.mediaDir = QUILLORY_DEMO_MEDIA_DIR;
    if (options.languageFile.empty())
        options.languageFile = QUILLORY_DEMO_LANGUAGE_FILE;
    // Kept before anything is bound, as base() and setFaultMode() read the host from here.
    d->options = options;
    // Left over from an earlier stop(), this would end every stall at once.
    d->stopping = false;
    auto console = options.console;
    d->world = std::make_unique<World>(World::Paths{qs(options.dataDir), qs(options.stateDir),
                                           qs(options.mediaDir), qs(options.languageFile)},
        [console](const QString& line) { console(line.toStdString()); });
    d->world->setScale(options.scale);
    // Fails before anything is bound, with `running` still false, so stop() then has nothing to
    // do.
    if (!d->world->load())
        return false;

    d->http.set_payload_max_length(512ull * 1024 * 1024);
    d->http.set_read_timeout(30, 0);
    d->http.set_keep_alive_max_count(100);
    // Runs before the library reads the body. Unhandled passes the request on to the handlers
    // below.
    d->http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        // The request object is the library's own, made writable for its handlers' use.
        setMultipartAside(const_cast<httplib::Request&>(req));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { d->serve(req, res); };
    // The pattern takes every path, so the world, not the library, answers unknown ones.
    d->http.Get(".*", handler);
    d->http.Post(".*", handler);
    d->http.Put(".*", handler);
    d->http.Delete(".*", handler);
    d->http.Patch(".*", handler);

    if (options.port == 0) {
        d->port = d->http.bind_to_any_port(options.host);
        if (d->port <= 0)
            return false;
    } else {
        if (!d->http.bind_to_port(options.host, options.port))
            return false;
        d->port = options.port;
    }
    // The port is known only after binding, and the world needs the address before the first
    // request is served.
    d->world->setBaseUrl(qs(d->base()));
    d->running = true;
    // Binding was done on the caller's thread so that its failure could be returned; only the
    // accept loop runs here.
    d->thread = std::thread([this] { d->http.listen_after_bind(); });
    // Waits up to about two seconds for the accept loop, so that callers normally get back a
    // server already listening.
    for (int i = 0; i < 2000 && !d->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DemoServer::stop()
{
    if (!d->running)
        return;
    {
        // Stalled requests are woken before the join, which would otherwise last until their
        // stalls ran out.
        std::lock_guard lock(d->mutex);
        d->stopping = true;
        d->changed.notify_all();
    }
    d->http.stop();
    if (d->thread.joinable())
        d->thread.join();
    d->running = false;
    // Only after the join, since requests in progress still use the world. The log and the faults
    // survive a stop.
    d->world.reset();
}

bool DemoServer::running() const
{
    return d->running;
}
int DemoServer::port() const
{
    return d->port;
}
std::string DemoServer::baseUrl() const
{
    return d->base();
}
std::string DemoServer::gatewayUrl() const
{
    return d->base() + "/api/";
}

std::vector<ReceivedRequest> DemoServer::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->log;
}

std::vector<ReceivedRequest> DemoServer::requestsTo(
    const std::string& apiPath, const std::string& method) const
{
    std::lock_guard lock(d->mutex);
    std::vector<ReceivedRequest> out;
    for (const ReceivedRequest& r : d->log)
        if (r.apiPath == apiPath && (method.empty() || r.method == method))
            out.push_back(r);
    return out;
}

void DemoServer::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->log.clear();
}

bool DemoServer::waitForRequest(
    const std::string& apiPath, const std::string& method, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(d->mutex);
    // Looks through the whole log, so a request received earlier satisfies it at once. To wait for
    // a new one, call clearRequests() first.
    return d->changed.wait_for(lock, timeout, [&] {
        for (const ReceivedRequest& r : d->log)
            if (r.apiPath == apiPath && (method.empty() || r.method == method))
                return true;
        return false;
    });
}

void DemoServer::addFault(Fault fault)
{
    std::lock_guard lock(d->mutex);
    d->faults.push_back(std::move(fault));
}

void DemoServer::clearFaults()
{
    std::lock_guard lock(d->mutex);
    d->faults.clear();
}

bool DemoServer::setFaultMode(FaultMode mode)
{
    std::lock_guard lock(d->mutex);
    if (!loopback(d->options.host))
        return false;
    // Setting a mode restarts the sequence, even with the same seed.
    d->faultDraws.seed(mode.seed);
    d->faultMode = mode;
    return true;
}

void DemoServer::setWell()
{
    std::lock_guard lock(d->mutex);
    d->faultMode.reset();
}

bool DemoServer::inFaultMode() const
{
    std::lock_guard lock(d->mutex);
    return d->faultMode.has_value();
}

std::string DemoServer::activationCode(const std::string& email) const
{
    return d->world ? d->world->activationCode(qs(email)).toStdString() : std::string();
}

std::string DemoServer::answer(const std::string& email, const std::string& missionId, int componentId) const
{
    if (!d->world)
        return {};
    const QJsonValue value = d->world->answer(qs(email), qs(missionId), QString::number(componentId));
    if (value.isUndefined() || value.isNull())
        return {};
    // A bare value is written as the one element of a list and cut out of it.
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For a text answer hi the list is ["hi"], six characters; the middle four are "hi" with its
    // quotes.
    return list.mid(1, list.size() - 2).toStdString();
}

std::string DemoServer::upload(const std::string& address) const
{
    if (!d->world)
        return {};
    const QByteArray bytes = d->world->upload(QUrl(qs(address)).path());
    // Built with an explicit size, so zero bytes in the file do not cut it short.
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string DemoServer::demoEmail()
{
    return World::demoEmail().toStdString();
}
std::string DemoServer::demoPassword()
{
    return World::demoPassword().toStdString();
}

} // namespace quillory::demo
