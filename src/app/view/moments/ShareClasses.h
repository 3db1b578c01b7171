// Registers the classes of moment sharing that the manifest names.
#pragma once

void registerShareClasses();
