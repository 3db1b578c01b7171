#include "framework/controllers/OrvelController.h"

#include "framework/display/DisplayServices.h"
#include "framework/display/components/ComponentManager.h"

using namespace platform;

void OrvelController::initialize()
{
    if (!component_manager_) {
        component_manager_ = make<ComponentManager>();
        DisplayServices::components = component_manager_;
    }
    if (!user_controller_)
        user_controller_ = make<UserController>();
}
