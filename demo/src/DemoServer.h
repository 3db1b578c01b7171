#pragma once

// The stand-in server: a small HTTP server on loopback that answers every request of the
// app as its real server would, keeps its state in a folder, and lets tests read what it
// received and make paths misbehave.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quillory::demo {

class World;

struct ReceivedFile
{
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

// One request as the server read it.
struct ReceivedRequest
{
    std::string method;
    std::string path; // the path alone, e.g. "/api/auth/login"
    std::string apiPath; // below the gateway without the query, e.g. "auth/login"; empty otherwise
    std::string target; // path and query as sent
    std::multimap<std::string, std::string> headers;
    std::multimap<std::string, std::string> query;
    std::multimap<std::string, std::string> form; // URL-encoded or multipart text fields
    std::vector<ReceivedFile> files; // multipart file parts
    std::string body;
    int status = 0; // the status answered; 0 when the connection was dropped
    std::string fault; // what the fault mode did to it ("fail", "stall", ...); empty: nothing

    std::string header(const std::string& name) const;
    std::string field(const std::string& name) const; // form field, else query value
};

// How a path misbehaves.
struct Fault
{
    enum class Kind
    {
        Fail, // answer `status` with `body` (a JSON error by default)
        Stall, // wait `stall` before answering normally
        Drop, // send the status line and headers, then close the connection
        Rubbish, // answer 200 with `body` (an HTML page by default)
    };
    Kind kind = Kind::Fail;
    std::string method; // empty: any method
    std::string pathRegex; // matched against the whole api path ("auth/login") or path ("/media/x.png")
    int status = 500;
    std::string body;
    std::chrono::milliseconds stall{0};
    int times = -1; // how many requests it applies to; -1: all
};

// The fault mode: a generator seeded from `seed` decides for each request whether it is
// answered as it should be or misbehaves: a 500, a stall before the true answer, the
// connection dropped before the body, a 401, or the true reply with fields removed, made
// null or given a value of another type. The same seed gives the same sequence of
// decisions; which request draws which depends on the order they arrive in.
struct FaultMode
{
    unsigned seed = 1;
    int wellPercent = 40; // the share of requests answered as they should be
    std::chrono::milliseconds longestStall{1500};
};

struct DemoServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0; // 0: any free port
    std::string stateDir; // state folder; empty: state in memory only
    std::string dataDir; // sample data; empty: the built-in folder
    std::string mediaDir; // built media (the short video); empty: the built-in folder
    std::string languageFile; // the language file served; empty: the built-in one
    int scale = 1; // the sample projects, moments and messages this many times over
    std::function<void(const std::string&)> console; // console lines; default: standard output
};

class DemoServer
{
public:
    DemoServer();
    ~DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // Loads the state (seeding it from the sample data when the folder has none), binds and
    // starts serving on a thread of its own. False when the address cannot be bound.
    bool start(DemoServerOptions options = {});
    void stop();
    bool running() const;

    int port() const;
    std::string baseUrl() const; // "http://127.0.0.1:PORT"
    std::string gatewayUrl() const; // baseUrl() + "/api/"

    // The requests received so far, oldest first.
    std::vector<ReceivedRequest> requests() const;
    std::vector<ReceivedRequest> requestsTo(const std::string& apiPath, const std::string& method = {}) const;
    void clearRequests();
    // Waits until a request to that api path (and method) has been answered or dropped.
    bool waitForRequest(const std::string& apiPath, const std::string& method = {},
        std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    void addFault(Fault fault);
    void clearFaults();

    // Faults added one by one go first; the fault mode takes the other requests. Only on a
    // loopback address: false, and nothing changes, when the server listens elsewhere.
    bool setFaultMode(FaultMode mode);
    // Every request answered as it should be again (faults added one by one stay).
    void setWell();
    bool inFaultMode() const;

    // The activation code last sent to that member (as the console shows it); empty when none.
    std::string activationCode(const std::string& email) const;
    // What the server holds of a member's answer to a mission's component, as JSON text (a
    // text answer in quotes, uploads as a list of their addresses); empty when there is none.
    std::string answer(const std::string& email, const std::string& missionId, int componentId) const;
    // The bytes the server keeps of an upload, by its address or file name; empty when none.
    std::string upload(const std::string& address) const;
    // The demo member's sign-in.
    static std::string demoEmail();
    static std::string demoPassword();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace quillory::demo
