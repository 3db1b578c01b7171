/*
 * Finds the signed-in member through one user controller, the one put in place or else the
 * framework's. Nothing is cached, so a change of controller or member shows on the next call.
 */
#include "app/data/SignedInMember.h"

#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"

using namespace platform;

namespace {
Ref<UserController>& overridden()
{
    static Ref<UserController> users;
    return users;
}

Ref<UserController> frameworkUsers()
{
    // Core, application and controller can each be absent, so each is checked before the next
    // step.
    if (!Orvel::core)
        return nullptr;
    const auto app = Orvel::core->application();
    if (!app || !app->controller)
        return nullptr;
    return app->controller->user_controller();
}
} // namespace

Ref<UserData> SignedInMember::current()
{
    const Ref<UserController> users = overridden() ? overridden() : frameworkUsers();
    return users ? users->current_user() : nullptr;
}

QJsonValue SignedInMember::field(const QString& name)
{
    const Ref<UserData> member = current();
    // Exports the whole record to read one field, so a caller wanting several should export once.
    return member ? member->exportToObject().value(name) : QJsonValue(QJsonValue::Undefined);
}

void SignedInMember::setUserController(Ref<UserController> users)
{
    overridden() = std::move(users);
}
