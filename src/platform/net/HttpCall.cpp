#include "platform/net/HttpCall.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "platform/base/Clock.h"
#include "platform/net/MultipartFileBody.h"
#include "platform/net/OnceBody.h"

namespace platform {

namespace {

// One manager for the process, made on first use and owned by the application object so
// that it goes before Qt's own shutdown.
QNetworkAccessManager& manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return *shared;
}

// How long a connection to a server is kept with nothing to carry. Servers close theirs after
// an idle time of their own, 5 s for many; a request written just as the server closes gets
// no answer, and a body that has gone once (OnceBody) cannot follow on a fresh connection, so
// a sign-in would fail with the server well. Letting go well before any server does, the
// manager opens a fresh connection after a pause instead.
constexpr int kIdleConnectionSeconds = 2;

bool isHttpLevelError(QNetworkReply::NetworkError error)
{
    // Errors that only restate a 4xx or 5xx status: the reply itself is complete. A 400 is
    // reported as an invalid protocol operation.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

HttpFailure failureOf(QNetworkReply::NetworkError error, int status)
{
    switch (error) {
    case QNetworkReply::NoError:
        return HttpFailure::None;
    case QNetworkReply::OperationCanceledError:
        return HttpFailure::Aborted;
    case QNetworkReply::TimeoutError:
        return HttpFailure::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return HttpFailure::Security;
    default:
        return isHttpLevelError(error) && status > 0 ? HttpFailure::None : HttpFailure::Transport;
    }
}

// A reply whose body ended short of the length its headers gave. The network layer takes a
// connection closed after the headers as the end of the body and reports the reply complete;
// an upload or a read the server never finished would pass for done. A body the layer
// unpacked has another length than the one sent, and is not measured.
bool cutShort(const QNetworkReply& reply, qint64 received)
{
    bool known = false;
    const qint64 promised = reply.rawHeader("Content-Length").trimmed().toLongLong(&known);
    if (!known || received >= promised)
        return false;
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return coding.isEmpty() || coding == "identity";
}

QNetworkRequest::RedirectPolicy redirectPolicy(HttpRedirects redirects, bool carriesToken)
{
    // Qt forwards Authorization to whatever host a redirect names: a token stays at home.
    if (carriesToken || redirects == HttpRedirects::SameOrigin)
        return QNetworkRequest::SameOriginRedirectPolicy;
    return redirects == HttpRedirects::None ? QNetworkRequest::ManualRedirectPolicy
                                            : QNetworkRequest::NoLessSafeRedirectPolicy;
}

QNetworkRequest makeRequest(const QUrl& url, const HttpHeaders& headers, HttpRedirects redirects)
{
    QNetworkRequest request(url);
    request.setAttribute(
        QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, kIdleConnectionSeconds);
    bool carriesToken = false;
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
        carriesToken = carriesToken || name.compare("Authorization", Qt::CaseInsensitive) == 0;
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirectPolicy(redirects, carriesToken));
    return request;
}

// A body sent once and streamed: the manager must neither buffer it (so that it could
// send it again) nor guess its length.
void prepareOnceBody(QNetworkRequest& request, qint64 length)
{
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, length);
}

} // namespace

struct HttpCall::Impl
{
    // Receives the reply's signals; the connections go with it.
    QObject context;
    QPointer<QNetworkReply> reply;
    std::shared_ptr<Timer> timer;
    HttpReply result;
    int idleTimeoutMs = 0;
    bool started = false;
    bool ended = false;
    bool headReported = false;
};

HttpCall::HttpCall()
    : d(std::make_unique<Impl>())
{ }

HttpCall::~HttpCall()
{
    if (d->timer)
        d->timer->cancel();
    if (d->reply) {
        QObject::disconnect(d->reply, nullptr, &d->context, nullptr);
        d->reply->abort();
        d->reply->deleteLater();
    }
}

Ref<HttpCall> HttpCall::send(const HttpRequest& request, Done done)
{
    auto call = make<HttpCall>();
    call->done_ = std::move(done);
    call->keepAlive_ = call;
    call->start(request);
    return call;
}

Ref<HttpCall> HttpCall::upload(const FileUpload& upload, Done done)
{
    auto call = make<HttpCall>();
    call->done_ = std::move(done);
    call->keepAlive_ = call;
    call->startUpload(upload);
    return call;
}

void HttpCall::start(const HttpRequest& request)
{
    QNetworkRequest nr = makeRequest(request.url, request.headers, request.redirects);
    QNetworkAccessManager& nam = manager();
    QNetworkReply* reply = nullptr;
    if (request.method == HttpMethod::Get) {
        reply = nam.get(nr);
    } else {
        auto* body = new OnceBody(request.body);
        prepareOnceBody(nr, request.body.size());
        switch (request.method) {
        case HttpMethod::Post:
            reply = nam.post(nr, body);
            break;
        case HttpMethod::Put:
            reply = nam.put(nr, body);
            break;
        default:
            // deleteResource() takes no body; a DELETE with one goes as a custom verb.
            reply = nam.sendCustomRequest(nr, "DELETE", body);
            break;
        }
        body->setParent(reply);
    }
    d->reply = reply;
    d->started = true;

    connectReply(reply);
    armTimeout(request.timeoutMs);
}

void HttpCall::connectReply(QNetworkReply* reply)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &d->context, [this] { reportHead(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &d->context, [this](qint64 sent, qint64 total) {
        // Qt closes every transfer with a (0, 0) report, which says nothing about the body.
        if (total <= 0)
            return;
        if (d->idleTimeoutMs > 0)
            armTimeout(d->idleTimeoutMs);
        onUploadProgress(sent, total);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &d->context,
        [this](qint64 received, qint64 total) { onDownloadProgress(received, total); });
    QObject::connect(reply, &QNetworkReply::finished, &d->context, [this] { finish(HttpFailure::None); });
}

void HttpCall::startUpload(const FileUpload& upload)
{
    auto* body = new MultipartFileBody(upload);
    if (!body->isOpen()) {
        delete body; // never handed to Qt
        failSoon(HttpFailure::Transport, QStringLiteral("cannot read ") + upload.filePath);
        return;
    }
    QNetworkRequest nr = makeRequest(upload.url, upload.headers, HttpRedirects::SameOrigin);
    nr.setHeader(QNetworkRequest::ContentTypeHeader, body->contentType());
    prepareOnceBody(nr, body->length());
    QNetworkReply* reply = manager().post(nr, body);
    body->setParent(reply);
    d->reply = reply;
    d->started = true;
    d->idleTimeoutMs = upload.idleTimeoutMs;
    connectReply(reply);
    armTimeout(upload.idleTimeoutMs);
}

void HttpCall::armTimeout(int ms)
{
    if (d->timer)
        d->timer->cancel();
    d->timer.reset();
    if (ms > 0)
        d->timer = Clock::instance().after(ms, guarded(this, [this] { finish(HttpFailure::Timeout); }));
}

void HttpCall::failSoon(HttpFailure failure, const QString& text)
{
    d->result.failure = failure;
    d->result.failureText = text;
    d->started = true;
    // Never inside send(): the caller has not yet seen the call it made.
    QMetaObject::invokeMethod(
        &d->context, [this] { finish(d->result.failure); }, Qt::QueuedConnection);
}

void HttpCall::reportHead()
{
    if (d->headReported || !d->reply)
        return;
    const QVariant status = d->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    // A redirect that is being followed is not the reply.
    if (d->reply->isRunning() && status.toInt() >= 300 && status.toInt() < 400
        && d->reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return;
    d->headReported = true;
    d->result.status = status.toInt();
    d->result.headers = d->reply->rawHeaderPairs();
    HttpReply head = d->result;
    onHead.fireOnce(head);
}

void HttpCall::finish(HttpFailure forced)
{
    if (d->ended)
        return;
    d->ended = true;
    if (d->timer)
        d->timer->cancel();

    if (QNetworkReply* reply = d->reply) {
        QObject::disconnect(reply, nullptr, &d->context, nullptr);
        reportHead();
        d->result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        d->result.headers = reply->rawHeaderPairs();
        d->result.body = reply->readAll();
        if (forced == HttpFailure::None) {
            d->result.failure = failureOf(reply->error(), d->result.status);
            if (d->result.failure == HttpFailure::None && cutShort(*reply, d->result.body.size())) {
                d->result.failure = HttpFailure::Transport;
                d->result.failureText = QStringLiteral("the connection closed before the whole reply came");
            }
        } else {
            d->result.failure = forced;
        }
        if (d->result.failure != HttpFailure::None && d->result.failureText.isEmpty())
            d->result.failureText
                = forced == HttpFailure::Timeout ? QStringLiteral("timed out") : reply->errorString();
        // abort() emits finished at once; we no longer listen, so done still runs once.
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
        d->reply = nullptr;
    } else if (forced != HttpFailure::None) {
        d->result.failure = forced;
        if (d->result.failureText.isEmpty())
            d->result.failureText = toString(forced);
    }

    // Kept until done has returned, however done treats the caller's references.
    Ref<HttpCall> self = std::move(keepAlive_);
    onHead.reset();
    onUploadProgress.reset();
    onDownloadProgress.reset();
    done_.fireOnce(d->result);
}

void HttpCall::abort()
{
    finish(HttpFailure::Aborted);
}

void HttpCall::cancel()
{
    done_.reset();
    finish(HttpFailure::Aborted);
}

bool HttpCall::running() const
{
    return d->started && !d->ended;
}

const HttpReply& HttpCall::reply() const
{
    return d->result;
}

} // namespace platform
