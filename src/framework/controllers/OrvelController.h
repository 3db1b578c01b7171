// The framework controller: the process-wide controllers that views reach through the
// application object - the screen manager, the component factory and the member's
// controller. The application object makes it with itself and owns it for the run; the
// start-up initialises it once the display engine's root exists, right before the app is
// told that the framework is ready.
#pragma once

#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/UserController.h"
#include "framework/display/components/IComponentManager.h"

class OrvelController : public platform::Object
{
public:
    // Makes the screen manager, the component factory and the member's controller, in that
    // order, and lets display items find them. A second call keeps the controllers made.
    void initialize();
    bool initialized() const { return user_controller_ != nullptr; }

    // Null before initialize().
    const platform::Ref<ScreenManager>& screen_manager() const { return screen_manager_; }
    const platform::Ref<IComponentManager>& component_manager() const { return component_manager_; }
    const platform::Ref<UserController>& user_controller() const { return user_controller_; }

private:
    platform::Ref<ScreenManager> screen_manager_;
    platform::Ref<IComponentManager> component_manager_;
    platform::Ref<UserController> user_controller_;
};
