// Registers the project views by the class paths the manifest names them with.
#pragma once

void registerProjectClasses();
