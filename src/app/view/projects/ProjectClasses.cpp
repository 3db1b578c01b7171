#include "app/view/projects/ProjectClasses.h"

#include "app/view/projects/ProjectDashboardAbout.h"
#include "app/view/projects/ProjectDashboardStatus.h"

void registerProjectClasses()
{
    CustomComponentRegistry::add<ProjectDashboardStatus>(ProjectDashboardStatus::CLASS_PATH);
    CustomComponentRegistry::add<ProjectDashboardAbout>(ProjectDashboardAbout::CLASS_PATH);
}
