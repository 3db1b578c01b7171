// Where the services and views find the client-side stores. The application controller
// makes each store once at start-up and puts it here; tests put their own. A store that
// has not been put in place reads as null, and callers do without it.
#pragma once

#include "app/controllers/ProjectController.h"

class AppStores
{
public:
    static platform::Ref<IProjectController> projectController();
    static void setProjectController(platform::Ref<IProjectController> store);

    // Forgets every store (tests, restarts).
    static void reset();
};
