/*
 * Puts ProjectDashboardAbout into the component registry under its own CLASS_PATH constant.
 */
#include "app/view/projects/ProjectViewClasses.h"

#include "app/view/projects/ProjectDashboardAbout.h"

void registerProjectViewClasses()
{
    CustomComponentRegistry::add<ProjectDashboardAbout>(ProjectDashboardAbout::CLASS_PATH);
}
