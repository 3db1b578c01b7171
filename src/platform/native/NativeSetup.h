// What the native layer needs before the application object exists: the shared OpenGL
// contexts the web view's page engine draws through, and its sandbox switched off when
// running as root (it refuses to start there otherwise). main() calls it first thing.
#pragma once

namespace platform {

void prepareNativeLayer();

} // namespace platform
