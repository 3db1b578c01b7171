// Conversions for loosely typed data: manifest and server JSON, where an id may come as a
// number or a text, absent differs from null, empty and 0, and a number may be out of range.
// No NaN or out-of-range number is ever cast to an integer here.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace platform::loose {

// true, non-zero numbers and the texts "true"/"1"/"yes" (any case) are true.
bool truth(const QJsonValue& v, bool fallback = false);
// Numbers print without a trailing ".0" (12, not 12.0); null and absent give the fallback.
QString text(const QJsonValue& v, const QString& fallback = {});
// Numbers, and texts that hold a number; NaN, infinities, null and absent give the fallback.
double number(const QJsonValue& v, double fallback = 0.0);
// number() truncated toward zero and clamped to 32 bits; non-numbers give the fallback.
int int32(const QJsonValue& v, int fallback = 0);
qint64 int64(const QJsonValue& v, qint64 fallback = 0);

std::optional<double> maybeNumber(const QJsonValue& v);
std::optional<int> maybeInt32(const QJsonValue& v);
std::optional<QString> maybeText(const QJsonValue& v);

// A double to a 32-bit integer without undefined behaviour: NaN gives fallback, and values
// beyond the range clamp.
int toInt32(double value, int fallback = 0);

// An object or the empty object; a list or the empty list.
QJsonObject object(const QJsonValue& v);
QJsonArray array(const QJsonValue& v);

// A key that is present, even when null.
inline bool has(const QJsonObject& o, const QString& key)
{
    return o.contains(key);
}
// A key that is present and neither null nor undefined.
inline bool given(const QJsonObject& o, const QString& key)
{
    const auto v = o.value(key);
    return !v.isNull() && !v.isUndefined();
}

// Parses any JSON text, including a bare text, number or literal, which QJsonDocument refuses.
// Gives an undefined value when the text is not JSON.
QJsonValue parse(const QByteArray& json);

} // namespace platform::loose
