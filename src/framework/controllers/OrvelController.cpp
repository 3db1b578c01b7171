#include "framework/controllers/OrvelController.h"

#include "framework/display/DisplayServices.h"

using namespace platform;

void OrvelController::initialize()
{
    if (!screen_manager_) {
        screen_manager_ = make<ScreenManager>();
        DisplayServices::screen_manager = screen_manager_;
        DisplayServices::application_container = screen_manager_->getApplicationContainer();
    }
    // The component factory is made here, right after the screen manager, and published
    // as DisplayServices::components.
    if (!user_controller_)
        user_controller_ = make<UserController>();
}
