/*
 * Adds six project views to the custom component registry, each under the CLASS_PATH its own class
 * declares, so key and class cannot drift apart here. The pass is unconditional and builds no
 * view; the dashboard makes its message list directly, hence no entry for that class.
 */
#include "app/view/projects/ProjectClasses.h"

#include "app/view/projects/ProjectDashboardAbout.h"
#include "app/view/projects/ProjectDashboardComponent.h"
#include "app/view/projects/ProjectDashboardStatus.h"
#include "app/view/projects/ProjectFeedList.h"
#include "app/view/projects/ProjectList.h"
#include "app/view/projects/ProjectMissionList.h"

void registerProjectClasses()
{
    CustomComponentRegistry::add<ProjectDashboardStatus>(ProjectDashboardStatus::CLASS_PATH);
    CustomComponentRegistry::add<ProjectDashboardAbout>(ProjectDashboardAbout::CLASS_PATH);
    CustomComponentRegistry::add<ProjectListComponent>(ProjectListComponent::CLASS_PATH);
    CustomComponentRegistry::add<ProjectMissionList>(ProjectMissionList::CLASS_PATH);
    CustomComponentRegistry::add<ProjectFeedList>(ProjectFeedList::CLASS_PATH);
    CustomComponentRegistry::add<ProjectDashboardComponent>(ProjectDashboardComponent::CLASS_PATH);
}
