// One push notification as the app reads it: its text, action label, sound and badge, and
// its custom data, which carries the deep-link parameters. The bridge makes one for each
// notification that arrives and reads the extension's parameters into it (setRaw); the
// same record, turned into the local form (raw), schedules a local notification.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/base/Object.h"

class PushNotificationPayload : public platform::Object
{
public:
    static inline const QString DEFAULT_ACTION{QStringLiteral("Open")};
    static inline const QString DEFAULT_SOUND{QStringLiteral("default.caf")};

    QString body;
    // None once a received notification has been read in.
    std::optional<QString> action = DEFAULT_ACTION;
    QString sound = DEFAULT_SOUND;
    int badge = 0;
    // The custom data; after reading in, the deep-link parameters.
    std::optional<QJsonObject> data = QJsonObject();

    // Reads in a received notification's parameters, given as JSON text, the way the
    // device's system sends them (the current application's system by default).
    void setRaw(const QString& json);
    void setRaw(const QString& json, const QString& os);

    // The local notification form.
    QJsonObject raw() const;

private:
    void readApple(const QJsonObject& parameters);
    void readOther(const QJsonObject& parameters);
    void unpackCustomData();
};
