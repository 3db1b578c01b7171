/*
 * Resolves the user controller and the screen system afresh on each request, so callers see
 * whatever exists at that moment. A replacement set through the setters wins; otherwise the path
 * runs from Orvel::core through the application to its controller. Each missing link on that path
 * gives null, which FrameworkScreens turns into an empty name, false or no action.
 */
#include "app/controllers/AppReach.h"

#include "app/data/QuilloryUserData.h"
#include "framework/controllers/OrvelController.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/display/AppContainer.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"

using namespace platform;

namespace {

Ref<OrvelController> frameworkController()
{
    if (!Orvel::core)
        return nullptr;
    const auto application = Orvel::core->application();
    return application ? application->controller : nullptr;
}

// The framework's screen manager, looked up on every call: it is made after the stores.
class FrameworkScreens : public ScreenAccess
{
public:
    QString currentScreenName() const override
    {
        const auto manager = screenManager();
        return manager ? manager->getCurrentScreenName() : QString();
    }
    bool hasOverlay() const override
    {
        const auto manager = screenManager();
        return manager && manager->hasUIOverlay();
    }
    bool currentScreenTransitioning() const override
    {
        const auto manager = screenManager();
        // Before the first screen is up there is nothing in transition, so the answer is false.
        const auto screen = manager ? manager->getCurrentScreen() : nullptr;
        return screen && screen->transitioning();
    }
    void openScreen(const QString& name, const Ref<ValueObject>& valueObject) override
    {
        if (const auto manager = screenManager())
            manager->addScreenByName(name, std::nullopt, valueObject);
    }
    void reloadCurrentScreen(const Ref<ValueObject>& valueObject) override
    {
        if (const auto manager = screenManager())
            manager->reloadCurrentScreen(valueObject);
    }
    void setLastScreen(const QString& name) override
    {
        if (const auto manager = screenManager())
            manager->setLastScreen(name);
    }
    // A plain pointer without ownership. It points to the screen manager, not to this object, so
    // it stays usable after the temporary returned by AppReach::screens() is gone, but only as
    // long as the framework keeps the manager.
    EventDispatcher* events() override { return screenManager().get(); }
    Ref<Container> applicationContainer() override
    {
        const auto manager = screenManager();
        return manager ? manager->getApplicationContainer() : nullptr;
    }

private:
    static Ref<ScreenManager> screenManager()
    {
        const auto controller = frameworkController();
        return controller ? controller->screen_manager() : nullptr;
    }
};

// A static inside a function is made on first use, so it is ready even for calls during static
// initialization. Returning a reference lets the getter, the setter and reset() work on the same
// slot.
Ref<UserController>& userOverride()
{
    static Ref<UserController> users;
    return users;
}

Ref<ScreenAccess>& screensOverride()
{
    static Ref<ScreenAccess> screens;
    return screens;
}

} // namespace

Ref<UserController> AppReach::userController()
{
    if (userOverride())
        return userOverride();
    const auto controller = frameworkController();
    return controller ? controller->user_controller() : nullptr;
}

Ref<QuilloryUserData> AppReach::currentMember()
{
    const auto users = userController();
    // The cast gives null both when nobody is signed in and when the current user is not a
    // QuilloryUserData, so callers need only one test.
    return users ? std::dynamic_pointer_cast<QuilloryUserData>(users->current_user()) : nullptr;
}

Ref<ScreenAccess> AppReach::screens()
{
    if (screensOverride())
        return screensOverride();
    // FrameworkScreens has no state of its own, so a new one per call behaves the same as a shared
    // one.
    return make<FrameworkScreens>();
}

// Passing null removes the replacement, and the framework's own controller answers again.
void AppReach::setUserController(Ref<UserController> users)
{
    userOverride() = std::move(users);
}

void AppReach::setScreens(Ref<ScreenAccess> screens)
{
    screensOverride() = std::move(screens);
}

void AppReach::reset()
{
    userOverride().reset();
    screensOverride().reset();
}
