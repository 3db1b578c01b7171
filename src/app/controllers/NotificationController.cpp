/*
 * Reaching one of the prompt screens leads to a push registration, and the bridge answers it
 * through three callbacks: a token, a notification or a refusal. A token is sent to the server and
 * switches the member's setting on; a refusal, or the timer that stands in for one, switches it
 * off. Notifications are passed on as links only once a token is known, so the token's arrival
 * also handles what came in before it.
 */
#include "app/controllers/NotificationController.h"

#include "app/controllers/AppReach.h"
#include "app/controllers/ApplicationController.h"
#include "app/controllers/InvokeController.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/push/PushNotificationBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kNotifications = QStringLiteral("notifications");
const QString kPrompted = QStringLiteral("notification_prompted");

qint64 now()
{
    return Clock::instance().wallClock().toMSecsSinceEpoch();
}

} // namespace

void NotificationController::construct()
{
    if (EventDispatcher* events = AppReach::screens()->events())
        events->addEventListener(
            UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] { onScreenShown(); }));
}

void NotificationController::onScreenShown()
{
    if (!PROMPT_SCREENS.contains(AppReach::screens()->currentScreenName()))
        return;
    const auto member = AppReach::currentMember();
    if (!member || !PushNotificationBridge::initialized())
        return;
    // Stops only for a member who was asked before and has notifications off. One with
    // notifications on registers again on every visit to these screens, and one never asked gets
    // the prompt.
    if (!member->settings.notifications && member->settings.notification_prompted)
        return;
    registerForPush();
    prompted_ = true;
    // Must follow registerForPush, which reads this setting to decide on the timer: set earlier,
    // it would put the ten-second limit on the very first prompt.
    member->settings.applySetting(kPrompted, true);
}

void NotificationController::registerForPush(bool bypassTimedResponse)
{
    const auto bridge = PushNotificationBridge::instance();
    if (!bridge)
        return;
    const auto member = AppReach::currentMember();
    // The first prompt waits for the member's answer as long as it takes.
    if (!bypassTimedResponse && member && member->settings.notification_prompted) {
        // A second call restarts the wait, so an older timer can't count the newer registration as
        // refused.
        stopRefusalTimer();
        refusal_timer_ = Clock::instance().after(kRefusalTimeoutMs, guarded(this, [this] { onRefusal(); }));
    }
    bridge->registerDevice(
        guarded(this, [this](const QString& token, const QString& hwid) { onToken(token, hwid); }),
        guarded(this, [this] { onNotification(); }), guarded(this, [this] { onRefusal(); }));
}

void NotificationController::unregister()
{
    if (const auto bridge = PushNotificationBridge::instance())
        bridge->unregisterDevice();
}

void NotificationController::stopRefusalTimer()
{
    if (refusal_timer_)
        refusal_timer_->cancel();
    refusal_timer_.reset();
}

void NotificationController::onRefusal()
{
    stopRefusalTimer();
    const auto member = AppReach::currentMember();
    if (member && member->settings.notifications)
        member->settings.applySetting(kNotifications, false);
}

// A token that comes after the timer has run out is still accepted and switches the setting back
// on.
void NotificationController::onToken(const QString& token, const QString& hwid)
{
    stopRefusalTimer();
    token_ = token;
    hwid_ = hwid;
    ServiceFlow::executeFlow(ServiceFlowMap::REGISTER_PUSH_TOKEN, {}, {}, BuildArguments::of(token, hwid));
    const auto member = AppReach::currentMember();
    if (member && !member->settings.notifications)
        member->settings.applySetting(kNotifications, true);
    onNotification();
}

void NotificationController::onNotification()
{
    const auto bridge = PushNotificationBridge::instance();
    // Leaves the bridge's notifications uncleared, so one that arrives before the token waits
    // there until onToken calls this again.
    if (!bridge || !bridge->payload_cue() || bridge->payload_cue()->empty() || token_.isEmpty())
        return;
    // Only the newest counts; those before it are dropped unread.
    const auto payload = bridge->payload_cue()->back();
    bridge->clearAllNotifications();

    QString link = LINK_PREFIX;
    if (payload->data)
        for (auto it = payload->data->begin(); it != payload->data->end(); ++it)
            link += it.key() + u'=' + loose::text(it.value()) + u'&';
    // The "&" left by the last pair joins the origin: a single id of "7" gives
    // "quillory?id=7&origin=" and then the push origin. Without data the link stays the bare
    // prefix and gets no origin.
    if (link.endsWith(u'&'))
        link += QStringLiteral("origin=") + InvokeController::ORIGIN_PUSH;

    DebugUtils::log(QStringLiteral("Invoking push event:"), link);
    if (const auto app = ApplicationController::instance())
        app->invokeController()->processEvent({link});
}

void NotificationController::checkPushServiceStatus()
{
    const auto bridge = PushNotificationBridge::instance();
    const QString token = bridge ? bridge->getPushToken() : QString();
    const QString hwid = bridge ? bridge->getHWID() : QString();
    // A missing bridge ends here too, since both strings are then empty.
    if (token.isEmpty() || hwid.isEmpty()) {
        onRefusal();
        return;
    }
    // Starting from 0, the first check registers at once. After an update at 1000000, a check at
    // 4600000 does nothing and one at 4600001 registers. The time moves only in the flow's
    // callback, so until that runs each later check tries again; the registration in onToken does
    // not count towards it.
    if (now() - last_update > kReRegisterAfterMs)
        ServiceFlow::executeFlow(ServiceFlowMap::REGISTER_PUSH_TOKEN,
            guarded(this, [this] { last_update = now(); }), {}, BuildArguments::of(token, hwid));
}
