// How the app's records and stores reach the framework: the member record that is signed
// in (whose feed entries are their own, where their files lie) and the screen system. By
// default both are the framework's own (through Orvel::core); tests and tools put their
// own in place, and nothing holds either for longer than a call.
#pragma once

#include <QString>

#include "framework/controllers/UserController.h"
#include "framework/data/ValueObject.h"
#include "platform/base/EventDispatcher.h"
#include "platform/scene/Container.h"

class QuilloryUserData;

// What the stores ask of the screen system. "screenTransitionComplete" is raised on
// events() each time a screen's entry has ended.
class ScreenAccess : public platform::Object
{
public:
    virtual QString currentScreenName() const = 0;
    virtual bool hasOverlay() const = 0;
    // True while the screen on top is tweening in or out.
    virtual bool currentScreenTransitioning() const = 0;
    virtual void openScreen(const QString& name, const platform::Ref<ValueObject>& valueObject) = 0;
    virtual void reloadCurrentScreen(const platform::Ref<ValueObject>& valueObject) = 0;
    // Puts the screen into the history under what opens next, so that Back leads there.
    virtual void setLastScreen(const QString& name) { (void)name; }
    // Null while there is no screen system.
    virtual platform::EventDispatcher* events() = 0;
    // The container of every display layer, to lay something over the whole app; null
    // while there is no screen system.
    virtual platform::Ref<platform::Container> applicationContainer() { return nullptr; }
};

class AppReach
{
public:
    // Null before the framework controller exists.
    static platform::Ref<UserController> userController();
    // The signed-in member as the app's record; null when nobody is signed in.
    static platform::Ref<QuilloryUserData> currentMember();
    // Never null: without a screen system it answers "no screen" and opens nothing.
    static platform::Ref<ScreenAccess> screens();

    static void setUserController(platform::Ref<UserController> users);
    static void setScreens(platform::Ref<ScreenAccess> screens);
    // Back to the framework's own.
    static void reset();
};
