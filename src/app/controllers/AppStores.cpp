#include "app/controllers/AppStores.h"

using platform::Ref;

namespace {

Ref<IProjectController>& projects()
{
    static Ref<IProjectController> store;
    return store;
}

} // namespace

Ref<IProjectController> AppStores::projectController()
{
    return projects();
}

void AppStores::setProjectController(Ref<IProjectController> store)
{
    projects() = std::move(store);
}

void AppStores::reset()
{
    projects().reset();
}
