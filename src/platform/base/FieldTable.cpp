/*
 * Converts single field values between C++ and JSON for the field tables, with one toJson and one
 * fromJson overload per supported type. Reading goes through the loose:: helpers, while
 * printValue() gives the text form used when a record is printed.
 */
#include "platform/base/FieldTable.h"

#include <QJsonDocument>

namespace platform::detail {

QJsonValue toJson(bool v)
{
    return v;
}
QJsonValue toJson(int v)
{
    return v;
}
QJsonValue toJson(qint64 v)
{
    // JSON numbers are doubles here, so integers are exact only up to 2^53 in size.
    return double(v);
}
QJsonValue toJson(double v)
{
    // JSON has no form for NaN or infinity, so they become null.
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}
QJsonValue toJson(const QString& v)
{
    return v;
}
QJsonValue toJson(const QStringList& v)
{
    return QJsonArray::fromStringList(v);
}
QJsonValue toJson(const QJsonValue& v)
{
    return v;
}
QJsonValue toJson(const QJsonObject& v)
{
    return v;
}
QJsonValue toJson(const QJsonArray& v)
{
    return v;
}

void fromJson(const QJsonValue& j, bool& v)
{
    v = loose::truth(j, v);
}
void fromJson(const QJsonValue& j, int& v)
{
    v = loose::int32(j, v);
}
void fromJson(const QJsonValue& j, qint64& v)
{
    v = loose::int64(j, v);
}
void fromJson(const QJsonValue& j, double& v)
{
    v = loose::number(j, v);
}
void fromJson(const QJsonValue& j, QString& v)
{
    v = loose::text(j);
}
void fromJson(const QJsonValue& j, QStringList& v)
{
    // Import replaces the list and does not append to it.
    v.clear();
    for (const auto& item : loose::array(j))
        v << loose::text(item);
}
void fromJson(const QJsonValue& j, QJsonValue& v)
{
    v = j;
}
void fromJson(const QJsonValue& j, QJsonObject& v)
{
    v = loose::object(j);
}
void fromJson(const QJsonValue& j, QJsonArray& v)
{
    v = loose::array(j);
}

QString printValue(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Array:
        // Containers print as one-line JSON, so a nested record stays on the line of its parent.
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default:
        return loose::text(v);
    }
}

} // namespace platform::detail
