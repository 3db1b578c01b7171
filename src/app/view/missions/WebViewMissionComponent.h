// The mission view of a web page to visit: a button under the component's texts opens the
// record's address by the rule for outside addresses, in the app's web view or the system's
// browser. The visit counts when the member closes the web view or comes back to the app;
// each one saves true and ticks the view. The button locks only while the body scrolls under the
// finger; the mission's state never locks it.
#pragma once

#include "app/view/missions/MissionComponent.h"
#include "framework/utils/OutsideLinks.h"

class OrvelButton;
class WebViewMissionComponentData;

class WebViewMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("WebViewMissionComponent")};

    explicit WebViewMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override;

    // Where the address opens on this system: iOS keeps addresses that are not https out of
    // the web view; local files and scripts open nowhere.
    static LinkDestination destinationOf(const QString& url);

    const platform::Ref<OrvelButton>& button() const { return button_; }

protected:
    void removeHandler() override;

private:
    void onTap();
    void visited();
    void stopWaiting();

    platform::Ref<WebViewMissionComponentData> record_;
    platform::Ref<OrvelButton> button_;
    bool waitingForReturn_ = false;
};
