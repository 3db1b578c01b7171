/*
 * Turns the push extension's signals into callbacks and a queue of payloads. A notification is
 * queued whether or not registerDevice() has been called, so early ones can still be read from
 * payload_cue(). A token or a refusal is not kept: it goes to the callback held at that moment.
 */
#include "framework/extension/push/PushNotificationBridge.h"

#include <QJsonDocument>

#include "framework/extension/BaseBridge.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

Ref<PushNotificationBridge>& current()
{
    static Ref<PushNotificationBridge> bridge;
    return bridge;
}

constexpr qint64 kMillisecondsPerSecond = 1000;

} // namespace

// True only for the call that makes the instance; false both when one exists already and when the
// extension is not accepted.
bool PushNotificationBridge::init()
{
    if (initialized())
        return false;
    const Ref<PushExtension> extension = DeviceExtensions::instance().push();
    if (!BaseBridge::init(ExtensionId::Push, extension))
        return false;
    current() = make<PushNotificationBridge>(extension);
    current()->listen();
    // Comes after listen(), so that whatever the extension reports in answer finds the handlers
    // connected.
    extension->deviceReady();
    return true;
}

bool PushNotificationBridge::initialized()
{
    return current() != nullptr;
}

Ref<PushNotificationBridge> PushNotificationBridge::instance()
{
    return current();
}

void PushNotificationBridge::reset()
{
    if (const auto bridge = current()) {
        bridge->extension_->tokenReceived.disconnect(bridge.get());
        bridge->extension_->refused.disconnect(bridge.get());
        bridge->extension_->notificationReceived.disconnect(bridge.get());
    }
    current() = nullptr;
}

PushNotificationBridge::PushNotificationBridge(Ref<PushExtension> extension)
    : extension_(std::move(extension))
{ }

void PushNotificationBridge::listen()
{
    extension_->tokenReceived.connect(
        guarded(this, [this](const QString& token, const QString& hwid) { onToken(token, hwid); }));
    extension_->refused.connect(guarded(this, [this] { onRefused(); }));
    extension_->notificationReceived.connect(
        guarded(this, [this](const QJsonObject& parameters) { onNotification(parameters); }));
}

void PushNotificationBridge::registerDevice(TokenCallback onToken, Action onNotification, Action onRefusal)
{
    // Stored before registering, so an answer during that call finds them. Leaving out the refusal
    // callback clears the one from an earlier call.
    onToken_ = std::move(onToken);
    onNotification_ = std::move(onNotification);
    onRefusal_ = std::move(onRefusal);
    extension_->registerForPush();
}

void PushNotificationBridge::unregisterDevice()
{
    extension_->unregisterForPush();
}

QString PushNotificationBridge::getPushToken() const
{
    return extension_->pushToken();
}

QString PushNotificationBridge::getHWID() const
{
    return extension_->deviceId();
}

void PushNotificationBridge::clearAllNotifications()
{
    payload_cue_.reset();
    extension_->clearLocalNotifications();
    extension_->setBadge(0);
}

void PushNotificationBridge::sendLocalNotification(
    qint64 delayMs, const Ref<PushNotificationPayload>& payload)
{
    if (!payload)
        return;
    // Whole seconds, rounded up so that the delay is not cut short: 1500 ms gives (1500 + 999) /
    // 1000 = 2, 1 ms gives 1 and 0 gives 0. A negative delay counts as 0.
    const qint64 seconds
        = (std::max<qint64>(0, delayMs) + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond;
    extension_->scheduleLocal(int(seconds), payload->raw());
}

void PushNotificationBridge::clearLocalNotifications()
{
    extension_->clearLocalNotifications();
}

void PushNotificationBridge::onToken(const QString& token, const QString& hwid)
{
    onToken_.fireOnce(token, hwid);
}

void PushNotificationBridge::onRefused()
{
    onRefusal_.fireOnce();
}

void PushNotificationBridge::onNotification(const QJsonObject& parameters)
{
    auto payload = make<PushNotificationPayload>();
    // setRaw() takes JSON text, so the object is written out here and parsed again there, by the
    // rules of the current system.
    payload->setRaw(QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact)));
    if (!payload_cue_)
        payload_cue_.emplace();
    payload_cue_->push_back(payload);
    // Runs after the payload is queued: the callback gets no argument and finds the new
    // notification at the back of payload_cue().
    if (onNotification_)
        onNotification_();
}
