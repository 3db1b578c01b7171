/*
 * Converts JSON values of uncertain type into bools, texts and numbers, and parses single JSON
 * values. maybeNumber() is the gate for numbers: it lets only finite doubles through, and
 * number(), maybeInt32() and int64() build on it, so they agree on what counts as a number.
 * truth() and text() switch on the type themselves. Nothing here keeps state between calls.
 */
#include "platform/base/Loose.h"

#include <QJsonDocument>
#include <cmath>
#include <limits>

namespace platform::loose {

namespace {
QString printNumber(double d)
{
    // Below 2^53 a double holds every whole number exactly, so the cast loses nothing: 12.0 prints
    // as 12. Fractions and larger values take 17 significant digits, enough to read the same
    // double back.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.007199254740992e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
}
} // namespace

bool truth(const QJsonValue& v, bool fallback)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return !std::isnan(d) && d != 0;
    }
    case QJsonValue::String: {
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("1"))
            return true;
        // An empty or blank text is a definite false, not the fallback.
        if (s == QLatin1String("false") || s == QLatin1String("no") || s.isEmpty())
            return false;
        // Other texts count by their numeric value: "0.0" is false, "2" is true, and "maybe" gives
        // the fallback.
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok)
            return !std::isnan(d) && d != 0;
        return fallback;
    }
    default:
        return fallback;
    }
}

QString text(const QJsonValue& v, const QString& fallback)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return printNumber(v.toDouble());
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return fallback;
    }
}

std::optional<double> maybeNumber(const QJsonValue& v)
{
    double d = 0;
    if (v.isDouble()) {
        d = v.toDouble();
    } else if (v.isString()) {
        bool ok = false;
        // An empty text fails this conversion, so it gives nullopt rather than 0.
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else if (v.isBool()) {
        d = v.toBool() ? 1 : 0;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

double number(const QJsonValue& v, double fallback)
{
    return maybeNumber(v).value_or(fallback);
}

int toInt32(double value, int fallback)
{
    if (std::isnan(value))
        return fallback;
    // Both limits are tested before the cast, since casting an out-of-range double is undefined.
    // 3e9 gives 2147483647, and -2.9 reaches the cast and gives -2.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

std::optional<int> maybeInt32(const QJsonValue& v)
{
    const auto d = maybeNumber(v);
    if (!d)
        return std::nullopt;
    return toInt32(*d);
}

int int32(const QJsonValue& v, int fallback)
{
    return maybeInt32(v).value_or(fallback);
}

qint64 int64(const QJsonValue& v, qint64 fallback)
{
    const auto d = maybeNumber(v);
    if (!d)
        return fallback;
    // Slightly below 2^63 (about 9.223e18), so whatever passes both tests fits the cast. Values
    // from 9.2e18 up become the maximum.
    constexpr double lim = 9.2e18;
    if (*d >= lim)
        return std::numeric_limits<qint64>::max();
    if (*d <= -lim)
        return std::numeric_limits<qint64>::min();
    return qint64(*d);
}

std::optional<QString> maybeText(const QJsonValue& v)
{
    // Only bools, numbers and texts go on, so text() never needs its fallback here. An empty text
    // stays a present value.
    if (v.isNull() || v.isUndefined() || v.isArray() || v.isObject())
        return std::nullopt;
    return text(v);
}

QJsonObject object(const QJsonValue& v)
{
    return v.isObject() ? v.toObject() : QJsonObject();
}

QJsonArray array(const QJsonValue& v)
{
    return v.isArray() ? v.toArray() : QJsonArray();
}

QJsonValue parse(const QByteArray& json)
{
    // Wrapping in a list lets QJsonDocument read bare texts, numbers and literals too.
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson("[" + json + "]", &error);
    // The size test rejects what the wrapping would let in: blank input becomes an empty list, and
    // "1,2" a list of two.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().at(0);
}

} // namespace platform::loose
