#include "app/view/missions/WebViewMissionComponent.h"

#include "app/data/ContentComponentData.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/IComponentManager.h"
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
    const LinkPreference preference = !secure && mission_parts::osIs(DeviceOperatingSystem::IOS)
        ? LinkPreference::System
        : LinkPreference::WebView;
    return OutsideLinks::destinationOf(address, preference);
}

Ref<SpriteSequence> WebViewMissionComponent::create()
{
    if (!record_)
        return nullptr;
    const QString label = record_->button_label.isEmpty()
        ? mission_parts::text(QStringLiteral("web_view_button_label"))
        : record_->button_label.toHtmlEscaped();
    if (const auto factory = components())
        if (auto drawn = factory->createButton(kButtonId, label)) {
            drawn->sequence = SEQUENCE;
            optimizeSprites({drawn});
        }
    return createTextPair(record_->heading, record_->body);
}

void WebViewMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    if (const auto pack = getTexturePackBySequence(SEQUENCE)) {
        button_ = make<OrvelButton>(pack, guarded(this, [this] { onTap(); }), SEQUENCE);
        button_->setY(height() + getScaled(mission_parts::halfGap()));
        addChild(button_);
    }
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
        if (!waitingForReturn_) {
            waitingForReturn_ = true;
            AppLifecycle::instance().activated.connect(guarded(this, [this] {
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
    stopWaiting();
}
