// Registers the widget classes that the manifest names by class path.
#pragma once

void registerComponentClasses();
