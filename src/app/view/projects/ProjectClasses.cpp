#include "app/view/projects/ProjectClasses.h"

#include "app/view/projects/ProjectDashboardStatus.h"

void registerProjectClasses()
{
    CustomComponentRegistry::add<ProjectDashboardStatus>(ProjectDashboardStatus::CLASS_PATH);
}
