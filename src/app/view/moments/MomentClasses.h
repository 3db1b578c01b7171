// Registers the moments views: the dashboard's moments bar and moments tab by class path,
// and the moment viewer behind the overlay key "moment_overlay".
#pragma once

void registerMomentClasses();
