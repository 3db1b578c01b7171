// What the project dashboard is opened with, and the bus its components share: the shown
// project, the selected tab and the moments hooks. The screen history keeps it, so a return
// through Back or a reload shows the same tab. The tab and moment events are raised and
// heard on it.
#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

#include "app/data/ProjectStatus.h"
#include "framework/data/ValueObject.h"
#include "platform/base/Callback.h"

class ProjectDashboardScreenVO : public ValueObject
{
public:
    static const platform::FieldTable<ProjectDashboardScreenVO> fields;
    ReflectedObject reflect() const override { return reflectAs(this); }

    // The shown project's id in the project store.
    QString project_id;
    // The selected tab's position in the tab bar, from 1.
    int current_tab = 1;
    // The selected tab's ProjectTabs reference.
    int current_ref = ProjectTabs::ABOUT;
    // The selection before the latest tab change; 0 until there was one.
    int last_tab = 0;
    int last_ref = 0;
    // What the tab bar offers: how many tabs, and their references in bar order.
    int total_tabs = 0;
    std::vector<int> explicit_references;
    // Set by the moments bar and gallery while they are shown; empty otherwise.
    platform::Action refreshBar;
    platform::Action refreshGallery;
    // A moment just added, to be opened as soon as the bar has fresh data.
    QString inspect_id;

    // The project a dashboard piece shows: its dashboard's, else the "project_id" of its values.
    static QString projectIdOf(const QJsonObject& values, const platform::Ref<ValueObject>& value_object)
    {
        if (const auto vo = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(value_object))
            return vo->project_id;
        return values.value(QStringLiteral("project_id")).toString();
    }
};

inline const platform::FieldTable<ProjectDashboardScreenVO> ProjectDashboardScreenVO::fields{
    {"project_id", &ProjectDashboardScreenVO::project_id},
    {"current_tab", &ProjectDashboardScreenVO::current_tab},
    {"current_ref", &ProjectDashboardScreenVO::current_ref},
    {"last_tab", &ProjectDashboardScreenVO::last_tab},
    {"last_ref", &ProjectDashboardScreenVO::last_ref},
    {"total_tabs", &ProjectDashboardScreenVO::total_tabs},
    {"inspect_id", &ProjectDashboardScreenVO::inspect_id},
};
