// The framework controller: the process-wide controllers that views reach through the
// application object. The application object makes it with itself and owns it for the
// run; the start-up initialises it once the display engine's root exists, right before the
// app is told that the framework is ready.
#pragma once

#include "framework/controllers/UserController.h"
#include "framework/display/components/IComponentManager.h"

class OrvelController : public platform::Object
{
public:
    // Makes the component factory and the member's controller, in that order, and tells
    // display items where the factory is. A second call keeps the controllers already made.
    void initialize();
    bool initialized() const { return user_controller_ != nullptr; }

    // Null before initialize().
    const platform::Ref<UserController>& user_controller() const { return user_controller_; }
    const platform::Ref<IComponentManager>& component_manager() const { return component_manager_; }

private:
    platform::Ref<IComponentManager> component_manager_;
    platform::Ref<UserController> user_controller_;
};
