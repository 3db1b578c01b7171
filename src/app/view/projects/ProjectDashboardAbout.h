// The about tab of a project's dashboard: the project's picture, its description with links
// that open by the rule for outside addresses, a table of key facts, the longer description
// when there is one, and, while the member has not joined, the apply and opt-out buttons.
//
// Apply records the application, opens the project's survey page and, once the page is
// closed, asks the server whether the member qualified: an unfinished survey and a pass
// reload the dashboard, a member screened out goes to the project list.
#pragma once

#include <QDateTime>

#include "app/screens/ScrollFollower.h"
#include "framework/display/components/CustomComponent.h"

class OrvelButton;
class ProjectData;
class RemotePicture;
class TiledRichText;

namespace platform {
class Quad;
} // namespace platform

class ProjectDashboardAbout : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProjectDashboardAbout")};
    static inline const QString ART{QStringLiteral("mc_projectdashboard_about")};
    static inline const QString TABLE_ART{QStringLiteral("mc_projectdashboard_about_table")};
    static inline const QString CATEGORY{QStringLiteral("ProjectFeedComponent")};
    static inline const QString ACTION_APPLY{QStringLiteral("review")};
    static inline const QString ACTION_OPT_OUT{QStringLiteral("actionOptOut")};
    static constexpr int kApplyButtonId = 0;
    static constexpr int kOptOutButtonId = 6;
    static constexpr int kGrowFrames = 15;

    // values: "project_id" when no value object carries one.
    explicit ProjectDashboardAbout(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // An image of that sequence of the tab's section; none when it has none.
    platform::Ref<platform::Image> getImage(const QString& sequence) const;

    // The rows of the fact table, key and value, in their order.
    static QList<QPair<QString, QString>> factRows(const ProjectData& project);
    // "Tue, Mar 3, 2026"; empty for an unset date.
    static QString shortDate(const QDateTime& date);

    // Once the survey page has closed: asks the server for the project's status, then
    // answers the member by it (answerSurvey), the last known status when the check fails.
    static void checkSurvey(const platform::Ref<ProjectData>& project);
    static void answerSurvey(const platform::Ref<ProjectData>& project);

    const platform::Ref<ProjectData>& project() const { return project_; }
    const platform::Ref<TiledRichText>& description() const { return description_; }
    const platform::Ref<TiledRichText>& extended() const { return extended_; }
    const std::vector<platform::Ref<platform::Image>>& tableRows() const { return rows_; }
    const platform::Ref<RemotePicture>& picture() const { return picture_; }
    const platform::Ref<OrvelButton>& applyButton() const { return apply_; }
    const platform::Ref<OrvelButton>& optOutButton() const { return optOut_; }
    const platform::Ref<platform::Quad>& topSpacer() const { return top_; }
    const platform::Ref<platform::Quad>& bottomSpacer() const { return bottom_; }

protected:
    void removeHandler() override;

private:
    void drawDescription();
    void drawTable();
    void drawExtended();
    void drawButtons();
    void placePicture();
    void pictureLoaded(bool shown);
    void relayout();
    void updateParentTapArea();

    void apply();
    void optOut();

    platform::Ref<ProjectData> project_;
    bool disabled_ = false;
    bool gone_ = false;
    bool pictureCached_ = false;
    double vs_ = 0;
    double vsg_ = 0;
    platform::Ref<platform::Quad> top_;
    platform::Ref<platform::Quad> bottom_;
    platform::Ref<RemotePicture> picture_;
    platform::Ref<TiledRichText> description_;
    platform::Ref<TiledRichText> extended_;
    std::vector<platform::Ref<platform::Image>> rows_;
    platform::Ref<OrvelButton> apply_;
    platform::Ref<OrvelButton> optOut_;
};
