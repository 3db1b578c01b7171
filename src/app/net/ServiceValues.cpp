/*
 * Reads loosely typed flow values by trying one C++ type after another until the slot turns out to
 * hold it. held() answers whether a slot holds a given type, and the public readers chain such
 * tries and take the first that fits. text() falls back on wholeNumber(), which passes doubles,
 * texts and JSON values through fromJson(), so these share one rule for what counts as whole.
 */
#include "app/net/ServiceValues.h"

#include <cmath>

#include "platform/base/Loose.h"

namespace service_values {

namespace {

// The value at index when it is held as a T: a held value reads the same whatever the
// fallback, a missing one reads as the fallback given.
template <class T> std::optional<T> held(const BuildArguments& values, std::size_t index, T one, T other)
{
    // Two reads with different fallbacks tell a held value from a missing one, so one and other
    // must differ. With one = 0 and other = 1, a held 5 returns at the first read, a held 0 reads
    // 0 both times and returns 0, and a missing value reads 0, then 1, and gives none.
    const T first = values.value<T>(index, one);
    if (first != one)
        return first;
    if (values.value<T>(index, other) == one)
        return one;
    return std::nullopt;
}

std::optional<qint64> fromJson(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Below 9.0e15 a double represents every whole number exactly, so the cast loses nothing:
        // 12.0 gives 12, while 12.5, infinity and NaN give none.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e15)
            return qint64(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        // Text must be a plain decimal integer once trimmed: " 42 " gives 42, but "42.0" gives
        // none.
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

std::optional<QJsonValue> heldJson(const BuildArguments& values, std::size_t index)
{
    // Undefined stands for an empty slot, so a held JSON null still counts as held.
    return held<QJsonValue>(values, index, QJsonValue(QJsonValue::Undefined), QJsonValue(false));
}

} // namespace

std::optional<qint64> wholeNumber(const BuildArguments& values, std::size_t index)
{
    if (const auto v = held<int>(values, index, 0, 1))
        return *v;
    if (const auto v = held<qint64>(values, index, 0, 1))
        return *v;
    if (const auto v = held<double>(values, index, 0, 1))
        return fromJson(QJsonValue(*v));
    if (const auto v = held<QString>(values, index, QString(), QStringLiteral("-")))
        return fromJson(QJsonValue(*v));
    if (const auto v = heldJson(values, index))
        return fromJson(*v);
    return std::nullopt;
}

QString text(const BuildArguments& values, std::size_t index)
{
    if (const auto v = held<QString>(values, index, QString(), QStringLiteral("-")))
        return *v;
    if (const auto v = heldJson(values, index); v && v->isString())
        return v->toString();
    // Reached by numbers only after both text forms fail; a double 12.5 is not whole and ends as
    // the null text.
    if (const auto number = wholeNumber(values, index))
        return QString::number(*number);
    return {};
}

QJsonValue json(const BuildArguments& values, std::size_t index)
{
    if (const auto v = heldJson(values, index))
        return *v;
    if (const auto v = held<QString>(values, index, QString(), QStringLiteral("-")))
        return *v;
    if (const auto v = held<bool>(values, index, false, true))
        return *v;
    if (const auto v = held<int>(values, index, 0, 1))
        return *v;
    if (const auto v = held<qint64>(values, index, 0, 1))
        return double(*v);
    if (const auto v = held<double>(values, index, 0, 1))
        return *v;
    if (const auto v = held<QStringList>(values, index, {}, {QStringLiteral("-")}))
        return QJsonArray::fromStringList(*v);
    if (const auto v = held<QJsonArray>(values, index, {}, {false}))
        return *v;
    if (const auto v = held<QJsonObject>(values, index, {}, {{QStringLiteral("-"), false}}))
        return *v;
    return QJsonValue::Null;
}

std::optional<QStringList> textList(const BuildArguments& values, std::size_t index)
{
    // A held but empty list comes back as an empty list, not as none, so a caller can tell the two
    // apart.
    if (const auto v = held<QStringList>(values, index, {}, {QStringLiteral("-")}))
        return *v;
    QJsonArray list;
    if (const auto v = held<QJsonArray>(values, index, {}, {false}))
        list = *v;
    else if (const auto v = heldJson(values, index); v && v->isArray())
        list = v->toArray();
    else
        return std::nullopt;
    QStringList ids;
    for (const QJsonValue item : list)
        ids << platform::loose::text(item);
    return ids;
}

std::optional<QJsonObject> object(const BuildArguments& values, std::size_t index)
{
    if (const auto v = held<QJsonObject>(values, index, {}, {{QStringLiteral("-"), false}}))
        return *v;
    if (const auto v = heldJson(values, index); v && v->isObject())
        return v->toObject();
    return std::nullopt;
}

} // namespace service_values
