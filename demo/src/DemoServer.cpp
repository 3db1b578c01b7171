#include "DemoServer.h"

#include "World.h"

#include <httplib.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <condition_variable>
#include <iostream>
#include <random>
#include <regex>
#include <set>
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

// Multipart bodies are read whole and taken apart here: the HTTP library refuses a body whose
// closing delimiter has no line break after it, which the standard allows and the app sends.
const char* const kMultipartHeader = "X-Quillory-Multipart-Type";

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Form bodies are decoded here, whatever the method: the app sends them with PUT and
// DELETE as well as POST.
QMultiMap<QString, QString> decodeForm(const std::string& body)
{
    QMultiMap<QString, QString> out;
    const QString text = qs(body).replace('+', ' ');
    for (const QString& pair : text.split('&', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        const QString key = QUrl::fromPercentEncoding(pair.left(eq).toUtf8());
        const QString value = eq < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(eq + 1).toUtf8());
        out.insert(key, value);
    }
    return out;
}

// A multipart body, part by part, for requests whose parts the HTTP library left unread.
void decodeMultipart(const std::string& body, const std::string& contentType, ReceivedRequest& out)
{
    const auto at = contentType.find("boundary=");
    if (at == std::string::npos)
        return;
    std::string boundary = contentType.substr(at + 9);
    if (!boundary.empty() && boundary.front() == '"')
        boundary = boundary.substr(1, boundary.find('"', 1) - 1);
    const std::string delimiter = "--" + boundary;
    size_t pos = body.find(delimiter);
    while (pos != std::string::npos) {
        pos += delimiter.size();
        if (body.compare(pos, 2, "--") == 0)
            break;
        if (body.compare(pos, 2, "\r\n") == 0)
            pos += 2;
        const size_t headersEnd = body.find("\r\n\r\n", pos);
        if (headersEnd == std::string::npos)
            break;
        const std::string headers = body.substr(pos, headersEnd - pos);
        const size_t next = body.find("\r\n" + delimiter, headersEnd + 4);
        if (next == std::string::npos)
            break;
        ReceivedFile part;
        part.content = body.substr(headersEnd + 4, next - headersEnd - 4);
        std::smatch m;
        if (std::regex_search(headers, m, std::regex(R"re(name="([^"]*)")re")))
            part.name = m[1];
        if (std::regex_search(headers, m, std::regex(R"re(filename="([^"]*)")re")))
            part.filename = m[1];
        if (std::regex_search(headers, m, std::regex(R"(Content-Type:\s*([^\r\n]+))", std::regex::icase)))
            part.contentType = m[1];
        if (part.filename.empty() && part.contentType.empty())
            out.form.emplace(part.name, part.content);
        else
            out.files.push_back(std::move(part));
        pos = next + 2;
    }
}

bool loopback(const std::string& host)
{
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// How a request misbehaves in the fault mode.
enum class Misdeed
{
    None,
    Fail,
    Stall,
    Drop,
    Unauthorized,
    Mangle,
};

const char* nameOf(Misdeed m)
{
    switch (m) {
    case Misdeed::None:
        return "";
    case Misdeed::Fail:
        return "fail";
    case Misdeed::Stall:
        return "stall";
    case Misdeed::Drop:
        return "drop";
    case Misdeed::Unauthorized:
        return "401";
    case Misdeed::Mangle:
        return "mangle";
    }
    return "";
}

// The number of values below the root, each member and element counted with its own.
int countValues(const QJsonValue& v)
{
    int n = 0;
    if (v.isObject())
        for (const QJsonValue child : v.toObject())
            n += 1 + countValues(child);
    else if (v.isArray())
        for (const QJsonValue child : v.toArray())
            n += 1 + countValues(child);
    return n;
}

// A value of another type than v's.
QJsonValue otherType(const QJsonValue& v, std::mt19937& rng)
{
    const int pick = int(rng() % 3);
    if (v.isString())
        return pick == 0 ? QJsonValue(42) : pick == 1 ? QJsonValue(QJsonObject{}) : QJsonValue(true);
    if (v.isDouble())
        return pick == 0 ? QJsonValue(QStringLiteral("x7"))
            : pick == 1  ? QJsonValue(QJsonArray{})
                         : QJsonValue(false);
    if (v.isBool())
        return pick == 0 ? QJsonValue(QStringLiteral("yes")) : QJsonValue(1);
    if (v.isObject())
        return pick == 0 ? QJsonValue(QJsonArray{1, 2})
            : pick == 1  ? QJsonValue(QStringLiteral("{}"))
                         : QJsonValue(3);
    if (v.isArray())
        return pick == 0 ? QJsonValue(QJsonObject{{"0", 1}})
            : pick == 1  ? QJsonValue(QStringLiteral("[]"))
                         : QJsonValue(0);
    return pick == 0 ? QJsonValue(0) : QJsonValue(QStringLiteral(""));
}

// v rebuilt with the values numbered in `spoilt` (depth first, from 0) removed, made null or
// given another type; nullopt when v itself goes.
std::optional<QJsonValue> spoil(
    const QJsonValue& v, const std::set<int>& spoilt, int& counter, std::mt19937& rng)
{
    const auto child = [&](const QJsonValue& c) -> std::optional<QJsonValue> {
        const int index = counter++;
        std::optional<QJsonValue> out = spoil(c, spoilt, counter, rng);
        if (!spoilt.contains(index))
            return out;
        switch (rng() % 3) {
        case 0:
            return std::nullopt;
        case 1:
            return QJsonValue(QJsonValue::Null);
        default:
            return otherType(c, rng);
        }
    };
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject in = v.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            if (const auto c = child(it.value()))
                out.insert(it.key(), *c);
        return out;
    }
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue element : v.toArray())
            if (const auto c = child(element))
                out.append(*c);
        return out;
    }
    return v;
}

// The JSON body with one to three values spoilt, now and then the whole body; other bodies
// as they are.
std::string mangle(const std::string& body, std::mt19937& rng)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(body), &error);
    if (error.error != QJsonParseError::NoError)
        return body;
    const QJsonValue root = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const int values = countValues(root);
    if (values == 0 || rng() % 10 == 0)
        return rng() % 2 ? "null" : (doc.isObject() ? "[]" : "{}");
    std::set<int> spoilt;
    const int wanted = 1 + int(rng() % 3);
    for (int i = 0; i < wanted; ++i)
        spoilt.insert(int(rng() % unsigned(values)));
    int counter = 0;
    const QJsonValue out = *spoil(root, spoilt, counter, rng);
    return (out.isObject() ? QJsonDocument(out.toObject()) : QJsonDocument(out.toArray()))
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

} // namespace

std::string ReceivedRequest::header(const std::string& name) const
{
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers)
        if (lower(key) == wanted)
            return value;
    return {};
}

std::string ReceivedRequest::field(const std::string& name) const
{
    if (auto it = form.find(name); it != form.end())
        return it->second;
    if (auto it = query.find(name); it != query.end())
        return it->second;
    return {};
}

struct DemoServer::Impl
{
    httplib::Server http;
    std::thread thread;
    std::unique_ptr<World> world;
    DemoServerOptions options;
    int port = 0;
    std::atomic<bool> running{false};

    mutable std::mutex mutex; // the log and the faults
    mutable std::condition_variable changed;
    std::vector<ReceivedRequest> log;
    std::vector<Fault> faults;
    bool stopping = false;
    std::optional<FaultMode> faultMode;
    std::mt19937 faultDraws;

    // What the fault mode does to the next request, with a seed for the mangling and the
    // length of a stall.
    struct Draw
    {
        Misdeed misdeed = Misdeed::None;
        unsigned seed = 0;
        std::chrono::milliseconds stall{0};
    };
    Draw drawMisdeed()
    {
        std::lock_guard lock(mutex);
        Draw d;
        if (!faultMode || int(faultDraws() % 100) < faultMode->wellPercent)
            return d;
        d.misdeed = Misdeed(1 + faultDraws() % 5);
        d.seed = unsigned(faultDraws());
        const auto longest = std::max<long long>(1, faultMode->longestStall.count());
        d.stall = std::chrono::milliseconds(faultDraws() % longest);
        return d;
    }

    std::string base() const { return "http://" + options.host + ":" + std::to_string(port); }

    // The fault for this request, counted as used.
    std::optional<Fault> faultFor(const ReceivedRequest& r)
    {
        std::lock_guard lock(mutex);
        for (Fault& f : faults) {
            if (f.times == 0 || (!f.method.empty() && f.method != r.method))
                continue;
            const std::regex pattern(f.pathRegex);
            if (!std::regex_match(r.apiPath.empty() ? r.path : r.apiPath, pattern))
                continue;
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

    void serve(const httplib::Request& req, httplib::Response& res)
    {
        ReceivedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.target = req.target;
        r.body = req.body;
        const std::string multipartType = req.get_header_value(kMultipartHeader);
        for (const auto& [k, v] : req.headers) {
            if (k == kMultipartHeader || (!multipartType.empty() && lower(k) == "content-type"))
                continue;
            r.headers.emplace(k, v);
        }
        if (!multipartType.empty())
            r.headers.emplace("Content-Type", multipartType);
        for (const auto& [k, v] : req.params)
            r.query.emplace(k, v);
        if (req.path.rfind("/api/", 0) == 0)
            r.apiPath = req.path.substr(5);
        const std::string contentType = req.get_header_value("Content-Type");
        if (lower(contentType).find("application/x-www-form-urlencoded") == 0) {
            const QMultiMap<QString, QString> form = decodeForm(req.body);
            for (auto it = form.cbegin(); it != form.cend(); ++it)
                r.form.emplace(it.key().toStdString(), it.value().toStdString());
        } else if (!multipartType.empty()) {
            decodeMultipart(req.body, multipartType, r);
        }
        // Query values of the request line win over those the library took from a form body.
        r.query.clear();
        const QUrlQuery query(QUrl(qs(req.target)).query());
        for (const auto& [k, v] : query.queryItems(QUrl::FullyDecoded))
            r.query.emplace(k.toStdString(), v.toStdString());

        const std::optional<Fault> fault = faultFor(r);
        if (!fault && serveMisdeed(r, res))
            return;
        if (fault && fault->kind == Fault::Kind::Stall) {
            std::unique_lock lock(mutex);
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
            res.set_content_provider(
                64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
            r.status = 0;
            record(std::move(r));
            return;
        }

        answer(r, res);
        record(std::move(r));
    }

    // The fault mode's answer; false when the request is to be answered as it should be.
    bool serveMisdeed(ReceivedRequest& r, httplib::Response& res)
    {
        const Draw draw = drawMisdeed();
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
            answer(r, res);
            std::mt19937 rng(draw.seed);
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
    stop();
}

bool DemoServer::start(DemoServerOptions options)
{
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
    d->options = options;
    d->stopping = false;
    auto console = options.console;
    d->world = std::make_unique<World>(World::Paths{qs(options.dataDir), qs(options.stateDir),
                                           qs(options.mediaDir), qs(options.languageFile)},
        [console](const QString& line) { console(line.toStdString()); });
    d->world->setScale(options.scale);
    if (!d->world->load())
        return false;

    d->http.set_payload_max_length(512ull * 1024 * 1024);
    d->http.set_read_timeout(30, 0);
    d->http.set_keep_alive_max_count(100);
    d->http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        if (lower(req.get_header_value("Content-Type")).find("multipart/form-data") == 0) {
            // The request object is the library's own, made writable for its handlers' use.
            auto& request = const_cast<httplib::Request&>(req);
            const std::string type = req.get_header_value("Content-Type");
            request.headers.erase("Content-Type");
            request.headers.emplace("Content-Type", "application/octet-stream");
            request.headers.emplace(kMultipartHeader, type);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { d->serve(req, res); };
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
    d->world->setBaseUrl(qs(d->base()));
    d->running = true;
    d->thread = std::thread([this] { d->http.listen_after_bind(); });
    for (int i = 0; i < 2000 && !d->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DemoServer::stop()
{
    if (!d->running)
        return;
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
        d->changed.notify_all();
    }
    d->http.stop();
    if (d->thread.joinable())
        d->thread.join();
    d->running = false;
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
    return list.mid(1, list.size() - 2).toStdString();
}

std::string DemoServer::upload(const std::string& address) const
{
    if (!d->world)
        return {};
    const QByteArray bytes = d->world->upload(QUrl(qs(address)).path());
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
