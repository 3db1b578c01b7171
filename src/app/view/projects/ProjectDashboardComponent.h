// The body of a project's dashboard: the content of the selected tab (about, missions, the
// moments gallery, messages, or the feed as a web page), as far as the project's status
// allows it. A sideways swipe moves to the neighbouring tab of the bar, a pull on the
// messages and moments tabs refreshes them, and each tab's help opens once.
//
// The selection lives in the dashboard's value object; the body rebuilds on every tab change
// raised there, a few frames later, so the bar's highlight shows before the new tab draws.
#pragma once

#include <QStringList>

#include "app/view/chrome/SwipeComponent.h"

class ProjectData;
class ProjectDashboardScreenVO;
class ProjectMessageList;
class ProjectMissionList;
class RefreshDragComponent;

namespace platform {
class Quad;
} // namespace platform

class ProjectDashboardComponent : public SwipeComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProjectDashboardComponent")};
    static inline const QString ONBOARDING_OVERLAY{QStringLiteral("onboarding_overlay")};
    static constexpr quint32 kRefreshColor = 0xBFEDF7;
    static constexpr quint32 kRefreshTextOn = 0x005A99;
    static constexpr quint32 kRefreshTextOff = 0xFFFFFF;
    static constexpr double kFeedPlaceholderHeight = 300;
    static constexpr int kOnboardingDelayFrames = 30;

    explicit ProjectDashboardComponent(const QJsonObject& values = {});
    void construct() override;

    // The references the project's status allows, in bar order.
    static std::vector<int> allowedReferences(const ProjectData& project);
    // "about", "missions", "feed", "messages", "moments" for references 1 to 5, else empty.
    QString getOnboardingTabId() const;

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    const platform::Ref<ProjectData>& project() const { return project_; }
    // The reference of the tab shown (or being built).
    int local_tab() const { return local_tab_; }
    const platform::Ref<platform::DisplayObject>& tabBody() const { return body_; }
    const platform::Ref<ProjectMessageList>& messageList() const { return messages_; }
    const platform::Ref<ProjectMissionList>& missionList() const { return missions_; }
    const platform::Ref<RefreshDragComponent>& refreshStrip() const { return strip_; }

protected:
    void onSwipe(int dir) override;
    void removeHandler() override;

private:
    platform::Ref<ProjectDashboardScreenVO> vo() const;
    void buildContent();
    void buildTab(int ref);
    platform::Ref<CustomComponent> addTabComponent(const QString& classPath);
    void addRefreshStrip(platform::Action onTrigger);
    void refreshMessages();
    void feedClosed();
    void checkOnboarding();
    void openOnboarding();
    void stopWaiting();
    double scrollOffset() const;

    platform::Ref<ProjectData> project_;
    int local_tab_ = 0;
    int generation_ = 0;
    int helpWait_ = 0;
    bool disabled_ = false;
    platform::Ref<platform::DisplayObject> body_;
    platform::Ref<ProjectMessageList> messages_;
    platform::Ref<ProjectMissionList> missions_;
    platform::Ref<RefreshDragComponent> strip_;
    platform::Weak<platform::EventDispatcher> waitingOn_;
};
