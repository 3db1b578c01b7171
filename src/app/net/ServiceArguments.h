// Reading a step's input values. Callers hand ids and counts as whatever they hold (a text,
// a whole or real number, a JSON value), so each reader takes any of those forms; a missing
// position or another type reads as the fallback.
#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

#include "framework/display/BuildArguments.h"
#include "platform/base/Loose.h"

namespace service_args {

// The value at i when it is a T: two different fallbacks give the same answer only then.
template <class T> std::optional<T> held(const BuildArguments& args, std::size_t i, T one, T other)
{
    T value = args.value<T>(i, one);
    if (value == args.value<T>(i, other))
        return value;
    return std::nullopt;
}

inline QJsonValue json(const BuildArguments& args, std::size_t i)
{
    if (!args.has(i))
        return QJsonValue(QJsonValue::Undefined);
    if (auto v = held<QJsonValue>(args, i, QJsonValue(false), QJsonValue(true)))
        return *v;
    if (auto v = held<QString>(args, i, QStringLiteral("a"), QStringLiteral("b")))
        return *v;
    if (auto v = held<int>(args, i, 0, 1))
        return *v;
    if (auto v = held<qint64>(args, i, 0, 1))
        return double(*v);
    if (auto v = held<double>(args, i, 0, 1))
        return *v;
    return QJsonValue(QJsonValue::Undefined);
}

// A text; numbers as their shortest decimal form.
inline QString text(const BuildArguments& args, std::size_t i, const QString& fallback = {})
{
    return platform::loose::text(json(args, i), fallback);
}

inline int int32(const BuildArguments& args, std::size_t i, int fallback = 0)
{
    return platform::loose::int32(json(args, i), fallback);
}

// A record handed by reference.
template <class T> platform::Ref<T> record(const BuildArguments& args, std::size_t i)
{
    return args.value<platform::Ref<T>>(i);
}

} // namespace service_args
