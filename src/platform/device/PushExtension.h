// Push notifications: the system's permission prompt, the device's push token and id, and
// the notifications that arrive for the app.
//
// On the desktop the token and the device id are made on this machine and kept across
// starts, the prompt's answer is kept as a phone keeps it, and notifications are handed to
// the running app through its local socket as a line "push " followed by a JSON object of
// the notification's parameters.
#pragma once

#include <QJsonObject>
#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

class PushExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::Push; }

    // The app is ready to hear notifications: those waiting are delivered.
    virtual void deviceReady() = 0;
    // The first time, the member is asked; answers with tokenReceived or refused.
    virtual void registerForPush() = 0;
    virtual void unregisterForPush() = 0;
    // Empty while there is none.
    virtual QString pushToken() const = 0;
    virtual QString deviceId() const = 0;

    virtual void scheduleLocal(int delaySeconds, const QJsonObject& notification) = 0;
    virtual void clearLocalNotifications() = 0;
    virtual void setBadge(int count) = 0;
    virtual int badge() const = 0;

    Signal<const QString&, const QString&> tokenReceived; // token, device id
    Signal<> refused;
    Signal<const QJsonObject&> notificationReceived;
};

} // namespace platform
