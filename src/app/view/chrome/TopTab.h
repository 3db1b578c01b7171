// The project tabs across the top of a project's dashboard: ABOUT, MISSIONS, GALLERY,
// MESSAGES and FEED, chosen and coloured by the project's status, equal shares of the stage.
// The strip keeps the selection in the screen's value object and announces each change with
// TopTabEvent::CHANGE there; the dashboard body listens and shows the tab, and may change it
// itself (a swipe), which the strip follows.
//
// TopTabsFactory is what the manifest names and applies the tab rule; TopTabController keeps
// the value object's books, TopTabModel the tabs, TopTab draws. The art goes into the section
// "TopTab". The view is also made by its own class path: a strip on no screen, with the tabs
// of a started project.
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <array>
#include <vector>

#include "framework/display/DisplayItem.h"
#include "framework/display/components/CustomComponent.h"
#include "platform/base/Callback.h"

class OrvelButton;
class ProjectData;
class ProjectDashboardScreenVO;
class MenuIndicator;
class TopTab;

struct TopTabModel
{
    static constexpr int kMaxOptions = 8;
    std::array<QString, kMaxOptions> labels;
    std::array<int, kMaxOptions> icons{};
    std::array<int, kMaxOptions> refs{};
    quint32 bg_color = 0x4AB969;
    int current_tab = 1;

    // The number of tabs with a label.
    int total_options() const;
};

class TopTabController : public platform::Object
{
public:
    using Select = platform::Callback<void(int)>;

    // Fills the model and the value object from the values the factory wrote, and returns the
    // view; onSelect hears each new position on the third frame after the change.
    platform::Ref<TopTab> createView(const QJsonObject& values,
        const platform::Ref<ProjectDashboardScreenVO>& valueObject, const platform::Ref<ProjectData>& project,
        Select onSelect = {});
    // A tap on the tab at that position, from 1.
    void onTabTouch(int position);
    // Ends the subscription on the value object.
    void release();

    const TopTabModel& model() const { return model_; }

private:
    void onChange();

    TopTabModel model_;
    platform::Weak<ProjectDashboardScreenVO> vo_;
    platform::Weak<TopTab> view_;
    Select onSelect_;
};

class TopTab : public DisplayItem
{
public:
    TopTab(const TopTabModel& model, platform::Ref<TopTabController> controller,
        platform::Ref<ProjectData> project);
    void construct() override;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.TopTab")};
    static inline const QString ART{QStringLiteral("mc_toptabs2")};
    static inline const QString TAB_SUFFIX{QStringLiteral("_tab")};
    static constexpr quint32 kAccent = 0x00B8DB;

    // A strip with its own controller and no value object: what the class path makes.
    static platform::Ref<TopTab> standalone();

    // Marks the selected tab from the model: it shows its selected frame and takes no taps.
    void controlState();
    void disable();
    void enable();
    bool disabled() const { return disabled_; }

    const std::vector<platform::Ref<OrvelButton>>& buttons() const { return buttons_; }
    const platform::Ref<MenuIndicator>& messagesBadge() const { return badge_; }

private:
    void drawArt(int tabs);
    void place(int tabs);
    void onRemove();

    const TopTabModel& model_;
    platform::Ref<TopTabController> controller_;
    platform::Ref<ProjectData> project_;
    std::vector<platform::Ref<OrvelButton>> buttons_;
    std::vector<QPointF> anchors_;
    platform::Ref<MenuIndicator> badge_;
    bool disabled_ = false;
    bool removed_ = false;
};

class TopTabsFactory : public CustomComponent
{
public:
    explicit TopTabsFactory(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.factory.TopTabsFactory")};
    static inline const QString LABEL_ABOUT{QStringLiteral("ABOUT")};
    static inline const QString LABEL_MISSIONS{QStringLiteral("MISSIONS")};
    static inline const QString LABEL_MOMENTS{QStringLiteral("GALLERY")};
    static inline const QString LABEL_MESSAGES{QStringLiteral("MESSAGES")};
    static inline const QString LABEL_FEED{QStringLiteral("FEED")};
    static inline const QString LABEL_LEADERBOARD{QStringLiteral("LEADERBOARD")};

    struct Tab
    {
        QString label;
        int icon = 0;
        int ref = 0;
    };
    struct Rule
    {
        std::vector<Tab> tabs;
        quint32 color = 0;
    };
    // The tabs and colour for a project (none: as a started project without a gallery).
    static Rule tabsFor(const platform::Ref<ProjectData>& project);
    // The values with the rule's results written in, the selection copied from the value
    // object (none: the first tab).
    static QJsonObject valuesFor(
        QJsonObject values, const Rule& rule, const platform::Ref<ProjectDashboardScreenVO>& valueObject);

    // The values with what the rule wrote into them.
    const QJsonObject& tabValues() const { return tabValues_; }
    const platform::Ref<TopTab>& view() const { return view_; }
    const platform::Ref<TopTabController>& controller() const { return controller_; }

private:
    QJsonObject tabValues_;
    platform::Ref<TopTabController> controller_;
    platform::Ref<TopTab> view_;
    bool disabled_ = false;
};
