// Registers the moments views: the dashboard's moments bar by class path.
#pragma once

void registerMomentClasses();
