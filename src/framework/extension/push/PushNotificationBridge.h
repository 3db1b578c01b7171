// The app's way to the device's push notifications: the permission prompt and registration,
// the push token and device id, the notifications that arrive (queued, newest last) and the
// app icon's badge. One process-wide instance, made by init() at start-up only when the push
// extension is packaged and supported; callers test initialized() first.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "framework/extension/push/PushNotificationPayload.h"
#include "platform/base/Callback.h"
#include "platform/device/PushExtension.h"

class PushNotificationBridge : public platform::Object
{
public:
    using TokenCallback = platform::Callback<void(const QString& token, const QString& hwid)>;
    using Queue = std::vector<platform::Ref<PushNotificationPayload>>;

    static bool init();
    static bool initialized();
    static platform::Ref<PushNotificationBridge> instance();
    // Back to before init() (tests).
    static void reset();

    explicit PushNotificationBridge(platform::Ref<platform::PushExtension> extension);

    // Replaces the three callbacks and registers; the first time the system asks the member.
    // The token and refusal callbacks run once; the notification callback stays for every
    // later notification.
    void registerDevice(
        TokenCallback onToken, platform::Action onNotification, platform::Action onRefusal = {});
    void unregisterDevice();
    // Empty while there is none.
    QString getPushToken() const;
    QString getHWID() const;

    // The notifications received, oldest first; none before the first and after clearing.
    const std::optional<Queue>& payload_cue() const { return payload_cue_; }
    // Drops the queue, the local notifications and the badge.
    void clearAllNotifications();
    void sendLocalNotification(qint64 delayMs, const platform::Ref<PushNotificationPayload>& payload);
    void clearLocalNotifications();

private:
    void listen();
    void onToken(const QString& token, const QString& hwid);
    void onRefused();
    void onNotification(const QJsonObject& parameters);

    platform::Ref<platform::PushExtension> extension_;
    TokenCallback onToken_;
    platform::Action onNotification_;
    platform::Action onRefusal_;
    std::optional<Queue> payload_cue_;
};
