// The display engine's root: the one container every view of the app is built under. The
// engine makes it from this class when it first starts and holds it for the run. The
// per-frame engine listens to its "enterFrame"; the application container and the debug
// viewer are added to it, and the overlay events ("uiAdded", "uiRemoved") are raised on it.
#pragma once

#include "platform/scene/Container.h"

class RendererRoot : public platform::Container
{
};
