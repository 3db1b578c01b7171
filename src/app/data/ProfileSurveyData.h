// One of the member's profile surveys: a server web page and, when the server named it, its
// title. The server presets hold the list.
#pragma once

#include <QJsonObject>
#include <QString>

#include "platform/base/Loose.h"

struct ProfileSurveyData
{
    QString url;
    // Null when the server gave a bare address.
    QString name;

    // A bare address or an object {url, name}.
    static ProfileSurveyData fromJson(const QJsonValue& value)
    {
        if (!value.isObject())
            return {platform::loose::text(value), QString()};
        const QJsonObject o = value.toObject();
        return {platform::loose::text(o.value(QStringLiteral("url"))),
            platform::loose::text(o.value(QStringLiteral("name")))};
    }

    QJsonObject toObject() const
    {
        return {{QStringLiteral("url"), url.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(url)},
            {QStringLiteral("name"), name.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(name)}};
    }
};
