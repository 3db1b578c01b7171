// Where services find the stores they fill. Start-up puts the app's stores here; until it
// does, and in tests that leave them out, each accessor answers null and a service writes
// nothing. Holds the stores for the whole run.
#pragma once

#include "app/controllers/ProjectController.h"

class AppStores
{
public:
    static platform::Ref<IProjectController> projects();
    static void setProjects(platform::Ref<IProjectController> projects);
    // Forgets every store (tests, restarts).
    static void reset();
};
