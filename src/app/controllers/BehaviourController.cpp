/*
 * Reads the project counts, packs the show_profile flag into a value object and opens the landing
 * screen with it.
 */
#include "app/controllers/BehaviourController.h"

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/ProjectListScreenVO.h"

using namespace platform;

namespace {
const QString kShowProfile = QStringLiteral("show_profile");
const QString kDashboard = QStringLiteral("DashboardScreen");
const QString kProjectList = QStringLiteral("ProjectListScreen");
} // namespace

void BehaviourController::authenticationEntry(bool new_user)
{
    const auto projects = AppStores::projectController();
    const auto screens = AppReach::screens();
    // A store that is not in place counts as having no projects.
    if (!projects || projects->getTotalProjects() == 0) {
        auto valueObject = make<ValueObject>();
        valueObject->set(kShowProfile, new_user);
        screens->openScreen(kDashboard, valueObject);
        return;
    }
    screens->setLastScreen(kDashboard);
    auto valueObject = make<ProjectListScreenVO>();
    // With 5 projects, 2 of them new, the category is 0; with none new it is 4.
    valueObject->category = projects->getTotalNewProjects() > 0 ? kNewProjectsCategory : kAllProjectsCategory;
    valueObject->set(kShowProfile, new_user);
    screens->openScreen(kProjectList, valueObject);
}
