// What the native layer needs before the application object exists: the web view's
// engine, and its sandbox switched off when running as root (it refuses to start there
// otherwise). main() calls it first thing.
#pragma once

namespace platform {

void prepareNativeLayer();

} // namespace platform
