// Where display items find the screen manager, the component factory and the application
// container. The framework controller fills these in as it makes them; until then each
// reads null (and the container's offset 0). Held weakly: the controller owns them.
#pragma once

#include "platform/base/Object.h"

namespace platform {
class DisplayObject;
}
class ScreenManager;
class IComponentManager;

struct DisplayServices
{
    static inline platform::Weak<ScreenManager> screen_manager;
    static inline platform::Weak<IComponentManager> components;
    // The container of the display layers, below the status-bar band.
    static inline platform::Weak<platform::DisplayObject> application_container;
};
