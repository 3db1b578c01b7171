/*
 * Turns a tap on the button into a counted visit. onTap() cleans the address and lets
 * destinationOf() choose the way out; the web view answers through a callback, the system's
 * browser through the app's next activation. Both ways end in visited(), which marks the record,
 * ticks the view and reports the result.
 */
#include "app/view/missions/WebViewMissionComponent.h"

#include "app/data/ContentComponentData.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/native/AppLifecycle.h"

using namespace platform;

WebViewMissionComponent::WebViewMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<WebViewMissionComponentData>(values.component_data))
{ }

LinkDestination WebViewMissionComponent::destinationOf(const QString& url)
{
    const QString address = OutsideLinks::clean(url);
    const bool secure = address.startsWith(QLatin1String("https"), Qt::CaseInsensitive);
    // Only a plain address on iOS asks for the system's browser: there "http:" gives System, while
    // "HTTPS:" gives WebView, since the case of the letters does not count.
    const LinkPreference preference = !secure && mission_parts::osIs(DeviceOperatingSystem::IOS)
        ? LinkPreference::System
        : LinkPreference::WebView;
    return OutsideLinks::destinationOf(address, preference);
}

Ref<SpriteSequence> WebViewMissionComponent::create()
{
    if (!record_)
        return nullptr;
    drawButton(mission_parts::labelOr(record_->button_label, QStringLiteral("web_view_button_label")));
    return createTextPair(record_->heading, record_->body);
}

void WebViewMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    button_ = placeButton(guarded(this, [this] { onTap(); }));
    handleSuccess(record_->completed);
}

void WebViewMissionComponent::onTap()
{
    if (!record_)
        return;
    const QString address = OutsideLinks::clean(record_->url);
    switch (destinationOf(address)) {
    case LinkDestination::WebView:
        if (const auto manager = screen_manager())
            manager->addWebView(address, guarded(this, [this] { visited(); }));
        break;
    case LinkDestination::System:
        if (OutsideLinks::open(address, LinkPreference::System) != LinkDestination::System)
            break;
        // A second tap before the return opens the page again but must not connect twice, or one
        // return would count as two visits.
        if (!waitingForReturn_) {
            waitingForReturn_ = true;
            AppLifecycle::instance().activated.connect(guarded(this, [this] {
                // Disconnecting first keeps later activations, which have nothing to do with this
                // page, from counting too.
                stopWaiting();
                visited();
            }));
        }
        break;
    case LinkDestination::Nowhere:
        // A missing address, or one that must not leave the app: there is nothing to visit.
        break;
    }
}

void WebViewMissionComponent::visited()
{
    if (!record_)
        return;
    // Set before the report, so that result() already answers true.
    record_->completed = true;
    handleSuccess(true, true);
    reportResult(true);
}

void WebViewMissionComponent::stopWaiting()
{
    if (!waitingForReturn_)
        return;
    waitingForReturn_ = false;
    AppLifecycle::instance().activated.disconnect(this);
}

QJsonValue WebViewMissionComponent::result() const
{
    return record_ && record_->completed;
}

void WebViewMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    // A view taken down while the browser is open must not count the return.
    stopWaiting();
}
