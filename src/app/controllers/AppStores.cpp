#include "app/controllers/AppStores.h"

namespace {

platform::Ref<IProjectController>& projectStore()
{
    static platform::Ref<IProjectController> store;
    return store;
}

} // namespace

platform::Ref<IProjectController> AppStores::projects()
{
    return projectStore();
}

void AppStores::setProjects(platform::Ref<IProjectController> projects)
{
    projectStore() = std::move(projects);
}

void AppStores::reset()
{
    projectStore().reset();
}
