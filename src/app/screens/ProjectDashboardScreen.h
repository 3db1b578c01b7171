// The dashboard of one project: the component-stack template whose header carries the
// project's name, whose content header (status strip, moments bar, tabs) can be re-stacked
// when one of its items changes height, and whose body components follow the scroll with
// their swipe areas. Opened with a ProjectDashboardScreenVO; its model finds the project.
#pragma once

#include "app/screens/ComponentStackScreen.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"

class ProjectData;

class ProjectDashboardScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;

    // The project of the value object's project_id in the project store; null when the
    // store does not hold it.
    platform::Ref<ProjectData> project_data;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.model.screen.ProjectDashboardScreenModel")};

protected:
    void populateModel() override;
};

class ProjectDashboardScreen : public ComponentStackScreen
{
public:
    explicit ProjectDashboardScreen(int manifest_id = -1);

    // Closes the gaps or overlaps in the content header after one of its items changed
    // height, and moves the body and its room below it.
    void adjustComponents();

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.display.template.ProjectDashboardScreen")};

protected:
    bool buildsContent() const override;
    void afterBuild() override;
    void afterClamp() override;

private:
    platform::Ref<ProjectData> project() const;
};

class ProjectDashboardScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ProjectDashboardScreenController")};
};
