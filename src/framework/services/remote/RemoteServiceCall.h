// One request to the app's server: it encodes its body, sets the headers, sends through the
// platform's HTTP client (or streams a file), takes a new session token from the reply's
// headers, reads the JSON reply into one error shape and calls back once.
//
//   auto call = RemoteService::createCall(QStringLiteral("auth/login"),
//       QJsonObject{{"email", email}, {"password", password}},
//       guarded(this, [this](const Ref<RemoteServiceCall>& call) { onReply(call); }));
//   RemoteService::execute(call, RemoteServiceCall::METHOD_POST, RemoteServiceBackgroundType::FOREGROUND,
//       RemoteServiceCall::VARIABLES, kFormContentType);
//
// While it runs the registry of RemoteService holds it; it leaves the registry before its
// callback runs, so the callback may start the next foreground call at once. A cancelled
// call never calls back. A failed call's response_data has an error object with message
// and code (see RemoteServicesErrorCode).
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"
#include "platform/net/HttpRequest.h"

namespace platform {
class HttpCall;
class Timer;
struct HttpReply;
} // namespace platform

class BTween;
class RemoteServiceCall;

// The completion callback in one of three forms, picked by what the function takes:
// nothing; the call itself (then read success, response_data and response_code); or the
// success flag and response_data.
class RemoteServiceDone
{
public:
    RemoteServiceDone() = default;
    RemoteServiceDone(std::nullptr_t) { }
    template <class F> RemoteServiceDone(platform::Guarded<F> g)
    {
        if constexpr (std::is_invocable_v<F&, bool, const QJsonValue&>) {
            auto outcome = [f = std::move(g.fn)](
                               const auto& call) mutable { f(call->success(), call->response_data()); };
            fn_ = platform::Guarded<decltype(outcome)>{g.guard, std::move(outcome), g.hasOwner};
        } else {
            fn_ = std::move(g);
        }
    }

    explicit operator bool() const { return bool(fn_); }
    void fireOnce(const platform::Ref<RemoteServiceCall>& call) { fn_.fireOnce(call); }
    void reset() { fn_.reset(); }

private:
    platform::Callback<void(const platform::Ref<RemoteServiceCall>&)> fn_;
};

class RemoteServiceCall : public platform::Object
{
public:
    static inline const QString METHOD_GET{QStringLiteral("GET")};
    static inline const QString METHOD_POST{QStringLiteral("POST")};
    static inline const QString METHOD_PUT{QStringLiteral("PUT")};
    static inline const QString METHOD_DELETE{QStringLiteral("DELETE")};

    // Body encodings: a URL-encoded form, a JSON text, or raw bytes (a multipart body, or
    // the form variables that go along with a streamed file).
    static inline const QString VARIABLES{QStringLiteral("variables")};
    static inline const QString TEXT{QStringLiteral("text")};
    static inline const QString BINARY{QStringLiteral("binary")};

    // Form fields or a JSON value (an object, a list or a text), bytes, or nothing.
    using Data = std::variant<std::monostate, QJsonValue, QByteArray>;

    ~RemoteServiceCall() override;

    // The path below the gateway, with any query ("achievements?sort=latest").
    QString call;
    QString gateway;
    Data data;
    RemoteServiceDone callback;
    QString backgroundType;
    QString urlRequestMethod;
    QString urlLoaderDataFormat;
    QString urlContentType;
    // Sent as Accept in place of the content type.
    std::optional<QString> urlHeaderAccept;
    // Milliseconds; uploads raise it before they are sent.
    double timeout = 0;
    // A native path: the file is streamed as multipart form data under the field "value".
    QString file_path;
    // The name and type the server is told for the streamed file; the file's own name and
    // "application/octet-stream" when empty.
    QString file_name;
    QString file_mime_type;
    // The share of the file sent, 0 to 1. While set, every report of progress restarts the
    // time-out, so a slow upload ends only after timeout milliseconds without progress.
    platform::Callback<void(double fraction)> onProgress;

    const QJsonValue& response_data() const { return response_data_; }
    // Services add keys of their own to a completed reply before it reaches the run.
    void set_response_data(QJsonValue data) { response_data_ = std::move(data); }
    bool success() const { return success_; }
    int response_code() const { return response_code_; }
    // Whether the request went with the session token held now: a reply to one sent before
    // the member signed in again (or signed out) speaks of a session that is over.
    bool ofCurrentSession() const;

    // Sends the request; RemoteService::execute calls it once the call is admitted.
    void execute();
    // Stops the request and the timer and leaves the registry; no callback follows.
    void cancel();

    // The address: the gateway, one "/" when neither side brings one, the path.
    QString address() const;

private:
    platform::HttpHeaders headers(bool withContentType) const;
    void sendRequest();
    void sendFile();
    void answerWithoutServer();
    void watch(const platform::Ref<platform::HttpCall>& http);
    void armTimer();
    void onStatus(const platform::HttpReply& head);
    void onReply(const platform::HttpReply& reply);
    void onTimeout();
    void logTransportFailure(QString reason) const;
    void fail(const QJsonValue& reply);
    void complete();
    void stop();
    QString logPath() const;

    platform::Ref<platform::HttpCall> http_;
    std::shared_ptr<platform::Timer> timer_;
    platform::Ref<BTween> pending_;
    QJsonValue response_data_;
    bool success_ = false;
    int response_code_ = 0;
    bool ended_ = false;
    // The session token the request went with; empty when it went without one.
    QString sent_token_;
};
