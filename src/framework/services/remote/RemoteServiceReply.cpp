/*
 * Turns a reply body and its status into either the parsed data or one error shape. read() first
 * settles bodies that are markup, unparsable or null, then decides between success and failure. A
 * failure passes through normalise(), which finds the server's message in the shapes it knows, and
 * then through completed(), which fills in whatever message or code is still lacking. The
 * functions keep no state between calls.
 */
#include "framework/services/remote/RemoteServiceReply.h"

#include <QJsonArray>

#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kError = QStringLiteral("error");
const QString kErrors = QStringLiteral("errors");
const QString kMessage = QStringLiteral("message");
const QString kCode = QStringLiteral("code");
const QString kInvalidToken = QStringLiteral("valid token");

bool isSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

// Set as the server means it: not null, false, zero or empty text.
bool isSet(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return false;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0;
    case QJsonValue::String:
        return !value.toString().isEmpty();
    default:
        return true;
    }
}

QJsonObject withError(QJsonObject reply, const QJsonObject& error)
{
    reply.insert(kError, error);
    return reply;
}

// An undefined message leaves the key out, which lets completed() put a described text there
// later.
QJsonObject errorWith(const QJsonValue& message, int code)
{
    QJsonObject error{{kCode, code}};
    if (!message.isUndefined())
        error.insert(kMessage, message);
    return error;
}

// A text entry is its own message; an object gives its first field's, a list its first
// item's.
QJsonValue messageOf(const QJsonValue& entry)
{
    // The recursion goes down to the first plain value: {"email":["Taken","Too long"]} gives
    // "Taken". An object's first field is the first by sorted key, and an empty list or object
    // gives undefined.
    if (entry.isArray())
        return entry.toArray().isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                         : messageOf(entry.toArray().first());
    if (entry.isObject()) {
        const QJsonObject object = entry.toObject();
        return object.isEmpty() ? QJsonValue(QJsonValue::Undefined) : messageOf(*object.begin());
    }
    return entry;
}

QJsonValue fromErrorText(const QJsonObject& reply, const QString& text, int status)
{
    // The match is on part of the text, so "Invalid token" and "Not a valid token" both count. The
    // code is then ERROR_INVALID_TOKEN, whatever the status was.
    if (text.contains(kInvalidToken))
        return withError(
            reply, RemoteServicesErrorCode::errorOf(RemoteServicesErrorCode::ERROR_INVALID_TOKEN));
    return withError(reply, errorWith(text, status != 0 ? status : RemoteServicesErrorCode::ERROR_UNKNOWN));
}

// The shapes a failing server reply comes in, first rule that applies.
QJsonValue normalise(const QJsonValue& parsed, int status)
{
    if (parsed.isArray()) {
        const QJsonArray list = parsed.toArray();
        // An empty list has no message to offer; completed() replaces it with an object that has a
        // described error.
        if (list.isEmpty())
            return parsed;
        return QJsonObject{{kError, errorWith(messageOf(list.first()), status)}};
    }
    if (!parsed.isObject())
        return parsed;
    QJsonObject reply = parsed.toObject();
    // A bare message is treated as the error: {"message":"Gone"} with status 410 ends as an error
    // with message "Gone" and code 410. The original message field stays.
    if (!isSet(reply.value(kError)) && isSet(reply.value(kMessage)))
        reply.insert(kError, reply.value(kMessage));

    const QJsonValue error = reply.value(kError);
    if (error.isString())
        return fromErrorText(reply, error.toString(), status);
    if (error.isObject()) {
        QJsonObject object = error.toObject();
        if (isSet(object.value(kMessage)) && !isSet(object.value(kCode))) {
            object.insert(kCode, status);
            return withError(reply, object);
        }
    }
    // An error object that has its own code also gets here, and an errors field then replaces it.
    if (reply.contains(kErrors)) {
        const QJsonValue errors = reply.value(kErrors);
        // An empty errors object gives code 0 where an empty list keeps the status. completed()
        // leaves that 0 alone and adds the text of describe(0).
        const bool emptyObject = errors.isObject() && errors.toObject().isEmpty();
        return withError(reply, errorWith(messageOf(errors), emptyObject ? 0 : status));
    }
    return reply;
}

// Whatever the rules left without a message and a code gets them, so that every failure
// can be shown; the reply's own fields stay.
QJsonValue completed(const QJsonValue& reply, int status)
{
    QJsonObject object = reply.isObject() ? reply.toObject() : QJsonObject();
    QJsonObject error = object.value(kError).isObject() ? object.value(kError).toObject() : QJsonObject();
    // The code needs only to be present, so 0 is kept, while an empty message counts as lacking
    // and is replaced. The code goes in first because the text is looked up by it.
    if (!error.contains(kCode))
        error.insert(kCode, status != 0 ? status : RemoteServicesErrorCode::ERROR_UNKNOWN);
    if (!isSet(error.value(kMessage)))
        error.insert(kMessage, RemoteServicesErrorCode::describe(loose::int32(error.value(kCode))));
    object.insert(kError, error);
    return object;
}

} // namespace

QJsonObject RemoteServiceReply::localError(int code)
{
    return QJsonObject{{kError, RemoteServicesErrorCode::errorOf(code)}};
}

RemoteServiceReply RemoteServiceReply::read(const QByteArray& body, int status, Path path)
{
    // A body that starts with markup is a page and not JSON, so it fails under any status, 200
    // included.
    if (body.trimmed().startsWith('<'))
        return {false, localError(RemoteServicesErrorCode::ERROR_MALFORMED_JSON)};

    QJsonValue parsed = loose::parse(body);
    if (parsed.isUndefined()) {
        // For a body that gives no value, the HTTP client path accepts only 200, while an upload
        // accepts the whole 2xx range: 204 fails on the first and succeeds on the second.
        const bool readable = path == Path::HttpClient ? status == 200 : isSuccessStatus(status);
        if (!readable)
            return {false, localError(RemoteServicesErrorCode::ERROR_MALFORMED_JSON)};
        parsed = QJsonObject();
    }
    if (parsed.isNull())
        parsed = QJsonObject();

    // Under an error status a bare text is the message: "Busy" with 500 becomes message "Busy",
    // code 500. Under 2xx it stays the data.
    if (!isSuccessStatus(status) && parsed.isString())
        parsed = QJsonObject{{kError, parsed}};

    // A set error field fails the call even under 200, and an error text then takes 200 as its
    // code unless it is about the token.
    const bool failed
        = (parsed.isObject() && isSet(parsed.toObject().value(kError))) || !isSuccessStatus(status);
    if (!failed)
        return {true, parsed};
    return {false, completed(normalise(parsed, status), status)};
}
