// What every journey leaves behind on the device side: the bridges outlive the app and would
// otherwise hand the next journey the extensions (and stand-in devices) of the last one.
#pragma once

namespace journey_devices {

// Puts every device bridge back as before its first init (dialogs, camera, camera roll,
// scanner, rater, push, share with Instagram, Facebook, media player, analytics) and the
// device back on its desktop extensions.
void resetAll();

} // namespace journey_devices
