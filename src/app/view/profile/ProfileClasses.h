#pragma once

// Registers the profile views under their class paths.
void registerProfileClasses();
