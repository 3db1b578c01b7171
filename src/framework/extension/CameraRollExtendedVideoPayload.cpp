#include "framework/extension/CameraRollExtendedVideoPayload.h"

#include <QJsonDocument>
#include <QJsonObject>

QString CameraRollExtendedVideoPayload::toString() const
{
    const QJsonObject object{
        {QStringLiteral("url"), url},
        {QStringLiteral("file"), QJsonObject{{QStringLiteral("name"), file.fileName()}}},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
