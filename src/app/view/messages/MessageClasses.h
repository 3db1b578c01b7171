// Registers the inbox, message and news views by the class paths the manifest names them
// with.
#pragma once

void registerMessageClasses();
