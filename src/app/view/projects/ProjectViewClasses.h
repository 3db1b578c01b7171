// Registers the project views that screens and the dashboard make by class path.
#pragma once

void registerProjectViewClasses();
