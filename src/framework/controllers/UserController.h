// Holds the record of the signed-in member for the whole app. The framework controller
// makes it once the display root exists; a record that stops being current is disposed.
#pragma once

#include "framework/data/UserData.h"
#include "platform/base/EventDispatcher.h"

class UserController : public platform::EventDispatcher
{
public:
    const platform::Ref<UserData>& current_user() const { return current_user_; }
    // Another record, or none, disposes the one held (its avatar picture is freed).
    void set_current_user(platform::Ref<UserData> user);

private:
    platform::Ref<UserData> current_user_;
};
