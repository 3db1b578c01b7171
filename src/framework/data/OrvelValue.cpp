/*
 * Turns the text of a configuration value into a JSON value by trying the empty text, the booleans
 * and the number forms in turn, and falls back to the text itself.
 */
#include "framework/data/OrvelValue.h"

#include <QRegularExpression>
#include <limits>

OrvelValue::OrvelValue(QString name, const QString& text)
    : name_(std::move(name))
    , value_(typed(text))
{ }

QJsonValue OrvelValue::typed(const QString& text)
{
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Null);
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;

    static const QRegularExpression decimal(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    static const QRegularExpression hex(QStringLiteral(R"(^\s*([+-]?)0[xX]([0-9a-fA-F]+)\s*$)"));
    static const QRegularExpression infinity(QStringLiteral(R"(^\s*([+-]?)Infinity\s*$)"));

    if (decimal.match(text).hasMatch())
        return text.trimmed().toDouble();
    if (const auto m = hex.match(text); m.hasMatch()) {
        double value = 0;
        // Summed as a double, so a long number loses precision instead of overflowing an integer:
        // "0x1F" gives 1 * 16 + 15 = 31.
        for (const QChar c : m.captured(2))
            value = value * 16 + QString(c).toInt(nullptr, 16);
        return m.captured(1) == u"-" ? -value : value;
    }
    if (const auto m = infinity.match(text); m.hasMatch()) {
        const double infinite = std::numeric_limits<double>::infinity();
        return m.captured(1) == u"-" ? -infinite : infinite;
    }
    return text;
}
