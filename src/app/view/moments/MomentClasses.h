// Registers the moments views: the dashboard's moments bar and moments tab by class
// path.
#pragma once

void registerMomentClasses();
