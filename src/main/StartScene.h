// What the program shows until the app's own screens take over the scene: the brand's
// purple with the name, drawn by the scene engine like everything after it.
#pragma once

namespace platform {
class Engine;
}

void showStartScene(platform::Engine& engine);
