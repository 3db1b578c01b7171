// Registers the app's own overlays (the in-app browsers and the video preview) under their
// class paths, and points the services' Facebook post composer at its view.
#pragma once

void registerChromeOverlayClasses();
