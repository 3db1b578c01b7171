/*
 * Builds the screen manager, the component factory and the user controller at most once each, and
 * publishes the first two through DisplayServices, where display code looks them up.
 */
#include "framework/controllers/OrvelController.h"

#include "framework/display/DisplayServices.h"
#include "framework/display/components/ComponentManager.h"
#include "framework/utils/OutsideLinks.h"

using namespace platform;

void OrvelController::initialize()
{
    if (!screen_manager_) {
        screen_manager_ = make<ScreenManager>();
        DisplayServices::screen_manager = screen_manager_;
        DisplayServices::application_container = screen_manager_->getApplicationContainer();
        // Outside addresses that belong in the web view open in the framework's overlay.
        OutsideLinks::setWebViewOpener(guarded(screen_manager_,
            [manager = screen_manager_.get()](const QUrl& url) { manager->addWebView(url.toString()); }));
    }
    if (!component_manager_) {
        component_manager_ = make<ComponentManager>();
        DisplayServices::components = component_manager_;
    }
    // Has to stay last: initialized() tests only this pointer, so a non-null one also vouches for
    // the two above.
    if (!user_controller_)
        user_controller_ = make<UserController>();
}
