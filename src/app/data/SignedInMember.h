// The member record that is signed in, for records that depend on who is using the app
// (whose feed entries are their own, where their mission files lie). By default it is the
// framework's user controller; tests put their own in place.
#pragma once

#include "framework/controllers/UserController.h"
#include "framework/data/UserData.h"

class SignedInMember
{
public:
    // Null when nobody is signed in or the framework is not running.
    static platform::Ref<UserData> current();
    // A field of the member's record by name (a derived record's own fields included);
    // undefined when nobody is signed in.
    static QJsonValue field(const QString& name);

    // Null gives back the framework's own.
    static void setUserController(platform::Ref<UserController> users);
};
