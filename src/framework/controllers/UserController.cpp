/*
 * Replaces the current user record, disposing the old one unless it is set again.
 */
#include "framework/controllers/UserController.h"

using namespace platform;

void UserController::set_current_user(Ref<UserData> user)
{
    if (current_user_ && current_user_ != user)
        current_user_->dispose();
    current_user_ = std::move(user);
}
