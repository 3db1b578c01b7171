// The error codes of the server protocol and the text a member reads for each. The call
// layer puts these texts into its error shape for the failures it finds itself (time-out,
// input/output, security, a malformed reply, an invalid token); errors the server reports
// keep the server's own words.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

class RemoteServicesErrorCode
{
public:
    static constexpr int ERROR_UNKNOWN = -101;
    static constexpr int ERROR_REQUEST_TIMEOUT = -103;
    static constexpr int ERROR_IO = -104;
    static constexpr int ERROR_SECURITY = -105;
    static constexpr int SUCCESS = 0;
    static constexpr int ERROR_GENERAL = 1;
    static constexpr int ERROR_MALFORMED_JSON = 2;
    static constexpr int ERROR_MISSING_FIELD = 3;
    static constexpr int ERROR_FIELD_EMPTY = 4;
    static constexpr int ERROR_SAVING_DATA = 5;
    static constexpr int ERROR_CODE_NOT_VALID = 6;
    static constexpr int ERROR_MAX_DEVICES_USED = 7;
    static constexpr int ERROR_INVALID_TYPE = 8;
    static constexpr int ERROR_NO_DATA_FOUND = 9;
    static constexpr int ERROR_INVALID_EMAIL = 10;
    static constexpr int ERROR_EMAIL_USED = 11;
    static constexpr int ERROR_USER_DOESNT_EXIST = 401;
    static constexpr int ERROR_GAME_STATE_DOESNT_EXIST = 13;
    static constexpr int ERROR_COUPON_ALREADY_USED = 14;
    static constexpr int ERROR_CALL_FAILED_SECURITY_AUTH = 15;
    static constexpr int ERROR_INVALID_TOKEN = 16;

    // The text for the packet's code (or status_code). The packet is an error object, or
    // an object whose error field holds one. Without any code it gives the packet's own
    // error text, or the null text.
    static QString getErrorMessage(const QJsonObject& packet);

    // The text for a code that came without the server's words: the table's text, or a
    // plain one for a status the table lacks.
    static QString describe(int code);

    // The error a call reports when it found the failure itself: the code and its text.
    static QJsonObject errorOf(int code);

private:
    static std::optional<QString> tableText(int value, const QString& code, const QString& message);
};
