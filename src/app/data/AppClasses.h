// Registers every class of the app that the manifest or the server names by class path.
// Each feature adds its own registration function here; start-up calls this once.
#pragma once

void registerAppClasses();
