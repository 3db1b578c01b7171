// One HTTP exchange, from sending to the last byte of the reply.
//
// HttpCall::send and HttpCall::upload start at once and return the call. The call holds
// itself until it ends, on every path (reply, failure, time-out, abort), so a caller may
// keep only a Weak to it; done runs exactly once, never inside send or upload, unless the
// caller cancels. The owner named in each callback decides whether it still runs.
//
//     HttpCall::send(request, guarded(this, [this](const HttpReply& reply) {
//         if (reply.status == 401)
//             endSession();
//     }));
#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"
#include "platform/net/HttpReply.h"

class QNetworkReply;

namespace platform {

class HttpCall : public Object
{
public:
    using Done = Callback<void(const HttpReply&)>;

    static Ref<HttpCall> send(const HttpRequest& request, Done done);
    static Ref<HttpCall> upload(const FileUpload& upload, Done done);

    // Status and headers, before any of the body (the reply's body is empty here). Runs at
    // most once, and always before done when a status arrived.
    Callback<void(const HttpReply& head)> onHead;
    // Bytes of the request body sent so far; total is known for every body sent here.
    Callback<void(qint64 sent, qint64 total)> onUploadProgress;
    // Bytes of the reply received; total is -1 when the server did not say.
    Callback<void(qint64 received, qint64 total)> onDownloadProgress;

    // Ends the call now with the failure Aborted; done runs once, before abort returns.
    void abort();
    // Ends the call now without a word: done never runs.
    void cancel();

    bool running() const;
    // Everything known so far; complete once done has run.
    const HttpReply& reply() const;

    HttpCall();
    ~HttpCall() override;

private:
    struct Impl;
    void start(const HttpRequest& request);
    void startUpload(const FileUpload& upload);
    void connectReply(QNetworkReply* reply);
    void finish(HttpFailure forced);
    void failSoon(HttpFailure failure, const QString& text);
    void armTimeout(int ms);
    void reportHead();

    std::unique_ptr<Impl> d;
    Ref<HttpCall> keepAlive_;
    Done done_;
};

} // namespace platform
