/*
 * Maps error codes to the texts a member reads. tableText() holds the fixed texts and gives
 * nothing for a code it lacks, so its two callers choose their own fallback: getErrorMessage()
 * quotes the server's message, describe() uses a general sentence. errorOf() builds a complete
 * error object on top of getErrorMessage().
 */
#include "framework/services/remote/RemoteServicesErrorCode.h"

#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kCode = QStringLiteral("code");
const QString kStatusCode = QStringLiteral("status_code");
const QString kMessage = QStringLiteral("message");
const QString kError = QStringLiteral("error");

QString withCode(const QString& text, const QString& code)
{
    return text + QStringLiteral(" (") + code + u')';
}

// The server's message is compared word for word, so any other wording under 401 gets the login
// text.
QString textOf401(const QString& message)
{
    if (message == QStringLiteral("Code doesn't exist"))
        return QStringLiteral(
            "The code you entered doesn't match any existing promotional codes. Please try a "
            "different code");
    return QStringLiteral("The login credentials you have used do not match any on record.");
}

} // namespace

QString RemoteServicesErrorCode::getErrorMessage(const QJsonObject& given)
{
    QJsonObject packet = given;
    // Only one level is unwrapped, and from here on the outer object's own code and message are
    // out of sight. An error that is a text stays in place for the case without a code.
    if (packet.value(kError).isObject())
        packet = packet.value(kError).toObject();
    // status_code wins over code: with status_code 401 and code 4 the text is the one for 401.
    // Copying it lets the lines below read a single key.
    if (packet.contains(kStatusCode))
        packet.insert(kCode, packet.value(kStatusCode));
    else if (!packet.contains(kCode))
        return loose::maybeText(packet.value(kError)).value_or(QString());

    const QString code = loose::text(packet.value(kCode));
    const QString message = loose::text(packet.value(kMessage));
    // The number picks the text and the code's own text is what gets shown in brackets. SUCCESS
    // has no entry in the table, so a code that comes out as 0 gets the general text below.
    if (const auto text = tableText(loose::int32(packet.value(kCode), SUCCESS), code, message))
        return *text;
    // remove() changes its string in place, hence the copy of the const message. Message "Down"
    // with code 500 ends in 'Down' (500).
    return withCode(
        QStringLiteral("An error was encountered:\n'") + QString(message).remove(u'\\') + u'\'', code);
}

// The message is passed empty, so 401 always gives the login text here. A status without an entry,
// such as 404, gives the general sentence ending in (404).
QString RemoteServicesErrorCode::describe(int code)
{
    const QString number = QString::number(code);
    return tableText(code, number, QString())
        .value_or(withCode(
            QStringLiteral("The server could not complete the request. Please try again later."), number));
}

std::optional<QString> RemoteServicesErrorCode::tableText(
    int value, const QString& code, const QString& message)
{
    // The negative codes have their number written into the text, so changing one of those
    // constants means changing its text too. The other entries get the number through withCode().
    switch (value) {
    case ERROR_SECURITY:
        return QStringLiteral("A security sandbox violation was detected. Please contact the service "
                              "administrator. (-105)");
    case ERROR_REQUEST_TIMEOUT:
        return QStringLiteral("Time ran out. This might be because your data service coverage is weak. Check "
                              "your network connection and try again. (-103)");
    case ERROR_IO:
        return QStringLiteral("A communications error was detected. Please check your network connection and "
                              "try again. (-104)");
    case ERROR_UNKNOWN:
        return QStringLiteral("An unknown error was encountered. Please contact the service administrator. "
                              "(-101)");
    // This code equals the HTTP status 401, so a failed reply that brought only that status also
    // gets this text.
    case ERROR_USER_DOESNT_EXIST:
        return withCode(textOf401(message), code);
    case ERROR_INVALID_EMAIL:
        return withCode(
            QStringLiteral("You have entered an invalid email. Please check the spelling or register "
                           "for a new account."),
            code);
    case ERROR_FIELD_EMPTY:
        return withCode(
            QStringLiteral("One or more mandatory fields were found to be empty. Please complete all "
                           "required fields."),
            code);
    case ERROR_EMAIL_USED:
        return withCode(
            QStringLiteral("The email address you have provided is already in use with an existing "
                           "account.\n\nYou can retrieve a lost password from the login screen, or "
                           "submit a different email address now."),
            code);
    case ERROR_COUPON_ALREADY_USED:
        return withCode(
            QStringLiteral("The code you have entered has already been verified and used. Please try "
                           "a different code."),
            code);
    case ERROR_MALFORMED_JSON:
        return withCode(QStringLiteral("It appears our remote services are currently undergoing maintenance. "
                                       "Please try again later."),
            code);
    case ERROR_CALL_FAILED_SECURITY_AUTH:
        return withCode(
            QStringLiteral(
                "The communication with the remote services failed to clear security authentication."),
            code);
    case ERROR_INVALID_TOKEN:
        return withCode(QStringLiteral("Your session has ended. Please log in again."), code);
    // Codes such as ERROR_GENERAL and ERROR_MISSING_FIELD have no entry and end here, which leaves
    // the wording to the caller.
    default:
        return std::nullopt;
    }
}

// The packet has only the code, so the text comes from the table alone; ERROR_MALFORMED_JSON, for
// example, gives its maintenance text ending in (2).
QJsonObject RemoteServicesErrorCode::errorOf(int code)
{
    return QJsonObject{{kMessage, getErrorMessage(QJsonObject{{kCode, code}})}, {kCode, code}};
}
