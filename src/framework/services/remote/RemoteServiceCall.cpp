/*
 * Takes one server request from encoding to its single callback. execute() either answers locally
 * or sends through sendRequest() or sendFile() and then arms the time-out. The head of the reply
 * gives the status and perhaps a new session token, and the body is read after that. The reply,
 * the time-out and the local answer all end in complete(), where ended_ lets only the first of
 * them through. stop() drops the HTTP call, the timer and the pending answer together, so nothing
 * that arrives later changes the result.
 */
#include "framework/services/remote/RemoteServiceCall.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include "framework/animation/BTween.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/RemoteServiceReply.h"
#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/Trig.h"
#include "platform/base/Clock.h"
#include "platform/base/Loose.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HttpCall.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.services.remote.RemoteServiceCall :: ");
const QString kApiSignature = QStringLiteral("X-Api-Signature");
const QByteArray kFileField = "value";
// Without a server a call answers as if one had, after about half a second.
constexpr int kOfflineAnswerFrames = 30;

bool apiEnabled()
{
    // Before the core or its application exists the API counts as disabled, and a call made then
    // gets the local answer.
    const auto application = Orvel::core ? Orvel::core->application() : nullptr;
    return application && application->api_enabled;
}

std::optional<HttpMethod> methodOf(const QString& method)
{
    if (method == RemoteServiceCall::METHOD_GET)
        return HttpMethod::Get;
    if (method == RemoteServiceCall::METHOD_POST)
        return HttpMethod::Post;
    if (method == RemoteServiceCall::METHOD_PUT)
        return HttpMethod::Put;
    if (method == RemoteServiceCall::METHOD_DELETE)
        return HttpMethod::Delete;
    return std::nullopt;
}

// A form value as the server reads it: lists joined by ",", none as "null".
QString formText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Array: {
        QStringList items;
        // Nested lists are flattened by the recursion: [null,[null,null]] gives "null,null,null".
        // An empty list gives an empty text, not "null".
        for (const QJsonValue item : value.toArray())
            items << formText(item);
        return items.join(u',');
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return loose::text(value);
    }
}

FormFields formFields(const QJsonObject& object)
{
    FormFields fields;
    // QJsonObject iterates by sorted key, so {"b":..., "a":...} yields the field a before b,
    // whatever order they were inserted in.
    for (auto it = object.begin(); it != object.end(); ++it)
        fields.append({it.key(), formText(it.value())});
    return fields;
}

// QJsonDocument takes only an object or a list as its root, so other values are written by hand. A
// text goes out as it is, without JSON quotes.
QByteArray jsonText(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isString())
        return value.toString().toUtf8();
    return loose::text(value).toUtf8();
}

// An empty object, list or byte array still counts as data; only the unset variant and a JSON null
// or undefined do not.
bool hasData(const RemoteServiceCall::Data& data)
{
    if (const auto* value = std::get_if<QJsonValue>(&data))
        return !value->isNull() && !value->isUndefined();
    return std::holds_alternative<QByteArray>(data);
}

// Callers check hasData() first, because std::get throws when the variant is unset. Bytes go out
// unchanged under every format.
QByteArray bodyOf(const RemoteServiceCall::Data& data, const QString& format)
{
    if (const auto* bytes = std::get_if<QByteArray>(&data))
        return *bytes;
    const QJsonValue value = std::get<QJsonValue>(data);
    // Only an object has names to use as form fields; a list under VARIABLES falls through and
    // goes out as compact JSON.
    if (format == RemoteServiceCall::VARIABLES && value.isObject())
        return encodeForm(formFields(value.toObject()));
    if (format == RemoteServiceCall::TEXT)
        return jsonText(value);
    return value.isString() ? value.toString().toUtf8() : jsonText(value);
}

// The form variables that go along with a streamed file: a text of them, or an object.
FormFields uploadFields(const RemoteServiceCall::Data& data)
{
    if (const auto* value = std::get_if<QJsonValue>(&data); value && value->isObject())
        return formFields(value->toObject());
    // With no data, or a JSON value that is neither an object nor a text, this stays empty and the
    // file goes without extra fields.
    QString text;
    if (const auto* bytes = std::get_if<QByteArray>(&data))
        text = QString::fromUtf8(*bytes);
    else if (const auto* value = std::get_if<QJsonValue>(&data))
        text = value->toString();
    FormFields fields;
    // A "+" in a form means a blank; QUrlQuery leaves it as it is.
    const QUrlQuery query(text.replace(u'+', u' '));
    // Percent escapes are decoded after the blanks are in place, so an escaped plus survives:
    // a=1+2%2B3 gives the value "1 2+3".
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.append({name, value});
    return fields;
}

} // namespace

// A running call is held by the registry, so one being destroyed is not in it, and stop() without
// removeCall() is enough.
RemoteServiceCall::~RemoteServiceCall()
{
    stop();
}

QString RemoteServiceCall::address() const
{
    // Only a missing slash is added: "g" and "a" give "g/a", while "g/" and "/a" keep both of
    // theirs.
    QString address = gateway;
    if (!gateway.endsWith(u'/') && !call.startsWith(u'/'))
        address += u'/';
    return address + call;
}

// The path without its query, which may carry values a log must not keep.
QString RemoteServiceCall::logPath() const
{
    return call.section(u'?', 0, 0);
}

void RemoteServiceCall::execute()
{
    DebugUtils::log(kLogPrefix + urlRequestMethod + u' ' + logPath());
    if (!apiEnabled()) {
        answerWithoutServer();
        return;
    }
    // Remembered before sending, because headers() reads it and ofCurrentSession() later compares
    // it, by which time a reply may have replaced the shared token.
    sent_token_ = RemoteService::session_token();
    if (urlLoaderDataFormat == BINARY && !file_path.isEmpty())
        sendFile();
    else
        sendRequest();
    armTimer();
}

// sendFile() passes false, so a multipart upload gets no Content-Type from here; its Accept still
// falls back to urlContentType.
HttpHeaders RemoteServiceCall::headers(bool withContentType) const
{
    HttpHeaders headers;
    if (urlLoaderDataFormat == BINARY && hasData(data))
        headers.append({QByteArray("Cache-Control"), QByteArray("no-cache")});
    if (!sent_token_.isEmpty())
        headers.append({"Authorization", sent_token_.toUtf8()});
    headers.append({"Accept", urlHeaderAccept.value_or(urlContentType).toUtf8()});
    if (withContentType)
        headers.append({"Content-Type", urlContentType.toUtf8()});
    return headers;
}

bool RemoteServiceCall::ofCurrentSession() const
{
    // Two empty tokens match as well: a request sent signed out belongs to the current session as
    // long as nobody has signed in.
    return sent_token_ == RemoteService::session_token();
}

void RemoteServiceCall::sendRequest()
{
    HttpRequest request;
    // The names are matched exactly, and one that methodOf() does not know goes out as GET.
    request.method = methodOf(urlRequestMethod).value_or(HttpMethod::Get);
    request.url = QUrl(address());
    request.headers = headers(true);
    if (hasData(data))
        request.body = bodyOf(data, urlLoaderDataFormat);
    watch(HttpCall::send(request, guarded(this, [this](const HttpReply& reply) { onReply(reply); })));
}

void RemoteServiceCall::sendFile()
{
    const QFileInfo file(file_path);
    DebugUtils::log(kLogPrefix + QStringLiteral("Uploading ") + file_path + QStringLiteral(" (")
        + Trig::formatNumber(double(file.size())) + QStringLiteral(" bytes)"));
    FileUpload upload;
    upload.url = QUrl(address());
    upload.filePath = file_path;
    upload.fieldName = kFileField;
    upload.fileName = file_name;
    if (!file_mime_type.isEmpty())
        upload.mimeType = file_mime_type.toUtf8();
    upload.fields = uploadFields(data);
    upload.headers = headers(false);
    auto http = HttpCall::upload(upload, guarded(this, [this](const HttpReply& reply) { onReply(reply); }));
    http->onUploadProgress = guarded(this, [this](qint64 sent, qint64 total) {
        // The check on total keeps the division from zero; 50 of 200 bytes reports 0.25. Without
        // onProgress the timer is not restarted either, so timeout then limits the whole upload.
        if (!onProgress || total <= 0)
            return;
        onProgress(double(sent) / double(total));
        armTimer();
    });
    watch(http);
}

// A call that has already ended gets no head handler; onReply() takes the status and headers from
// the full reply instead.
void RemoteServiceCall::watch(const Ref<HttpCall>& http)
{
    http_ = http;
    if (http_->running())
        http_->onHead = guarded(this, [this](const HttpReply& head) { onStatus(head); });
}

// The earlier timer is cancelled first, so only the newest deadline can fire.
void RemoteServiceCall::armTimer()
{
    if (timer_)
        timer_->cancel();
    timer_ = Clock::instance().after(
        loose::toInt32(timeout, RemoteService::kDefaultTimeoutMs), guarded(this, [this] { onTimeout(); }));
}

// The result is set at once but the callback waits for pending_, which stop() can still take out
// of the queue if the call is cancelled meanwhile.
void RemoteServiceCall::answerWithoutServer()
{
    success_ = true;
    response_data_ = QJsonObject();
    response_code_ = 200;
    pending_ = BTween::callOnFrame(kOfflineAnswerFrames, guarded(this, [this] { complete(); }));
}

void RemoteServiceCall::onStatus(const HttpReply& head)
{
    response_code_ = head.status;
    // The order of the headers matters: an Authorization header counts only if it comes before the
    // signature header, where the loop ends. If several come before it, the last one becomes the
    // session token.
    for (const auto& [name, value] : head.headers) {
        if (QString::fromLatin1(name).compare(kApiSignature, Qt::CaseInsensitive) == 0)
            break;
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
            RemoteService::set_session_token(QString::fromUtf8(value));
    }
}

void RemoteServiceCall::onReply(const HttpReply& reply)
{
    // A code of 0 means onStatus() has not run yet. The check keeps the headers from being applied
    // twice when the head was already reported.
    if (reply.status != 0 && response_code_ == 0)
        onStatus(reply);
    // These are failures of the transport. A reply that arrived with an error status, such as 404,
    // is judged by RemoteServiceReply::read() below.
    switch (reply.failure) {
    case HttpFailure::None:
        break;
    case HttpFailure::Security:
        fail(RemoteServiceReply::localError(RemoteServicesErrorCode::ERROR_SECURITY));
        return;
    case HttpFailure::Timeout:
        fail(RemoteServiceReply::localError(RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT));
        return;
    default:
        logTransportFailure(reply.failureText);
        fail(RemoteServiceReply::localError(RemoteServicesErrorCode::ERROR_IO));
        return;
    }
    // An upload ends when its reply ends, by its status, whether or not a body came.
    const auto path = file_path.isEmpty() || urlLoaderDataFormat != BINARY
        ? RemoteServiceReply::Path::HttpClient
        : RemoteServiceReply::Path::FileUpload;
    const RemoteServiceReply read = RemoteServiceReply::read(reply.body, response_code_, path);
    success_ = read.success;
    response_data_ = read.data;
    complete();
}

// The network layer's words may quote the address; its query stays out of the log.
void RemoteServiceCall::logTransportFailure(QString reason) const
{
    // Removes everything from a question mark to the next blank, so "a?b=c refused" is logged as
    // "a refused".
    static const QRegularExpression query(QStringLiteral("\\?\\S*"));
    reason.remove(query);
    DebugUtils::log(kLogPrefix + QStringLiteral("Failed: ") + urlRequestMethod + u' ' + logPath()
        + QStringLiteral(" (") + reason + u')');
}

// The HTTP call may still be running here; fail() leads through complete() to cancel(), which ends
// it.
void RemoteServiceCall::onTimeout()
{
    DebugUtils::log(kLogPrefix + QStringLiteral("Timed out: ") + urlRequestMethod + u' ' + logPath());
    fail(RemoteServiceReply::localError(RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT));
}

// response_code_ keeps what the head brought, so a call that times out in mid-body can show 200
// with success false. Callers must go by success().
void RemoteServiceCall::fail(const QJsonValue& reply)
{
    success_ = false;
    response_data_ = reply;
    complete();
}

void RemoteServiceCall::complete()
{
    if (ended_)
        return;
    // Kept until the callback has returned, whatever the callback does with its references.
    const Ref<RemoteServiceCall> self = this->self<RemoteServiceCall>();
    // cancel() resets the callback, so it is moved out first and fired last, when the call has
    // left the registry and ended_ is set.
    RemoteServiceDone done = std::move(callback);
    callback.reset();
    cancel();
    done.fireOnce(self);
}

void RemoteServiceCall::cancel()
{
    stop();
    callback.reset();
    onProgress.reset();
    RemoteService::removeCall(this);
}

void RemoteServiceCall::stop()
{
    ended_ = true;
    if (timer_)
        timer_->cancel();
    timer_.reset();
    // The handlers are dropped before the HTTP call is cancelled, so cancelling it cannot report a
    // head or progress back to this object.
    if (http_) {
        http_->onHead.reset();
        http_->onUploadProgress.reset();
        http_->cancel();
    }
    http_.reset();
    if (pending_)
        BTween::removeFromCue(pending_);
    pending_.reset();
}
