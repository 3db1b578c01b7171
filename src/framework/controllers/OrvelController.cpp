#include "framework/controllers/OrvelController.h"

using namespace platform;

void OrvelController::initialize()
{
    if (!user_controller_)
        user_controller_ = make<UserController>();
}
