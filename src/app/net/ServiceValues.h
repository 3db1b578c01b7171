// Reading the values a flow hands a step. Callers pass ids as numbers or as text, and
// answers of any type; each reader takes what it is given and falls back otherwise.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

#include "framework/display/BuildArguments.h"

namespace service_values {

// A whole number given as a number or as text holding one; none otherwise.
std::optional<qint64> wholeNumber(const BuildArguments& values, std::size_t index);
// Text, or a whole number written in decimal; the null text otherwise.
QString text(const BuildArguments& values, std::size_t index);
// Any value as the form body carries it: text, truth value, number, list or object.
QJsonValue json(const BuildArguments& values, std::size_t index);
// A list of ids given as a text list or a JSON list; none otherwise.
std::optional<QStringList> textList(const BuildArguments& values, std::size_t index);
// An object given as a JSON object; none otherwise.
std::optional<QJsonObject> object(const BuildArguments& values, std::size_t index);

} // namespace service_values
