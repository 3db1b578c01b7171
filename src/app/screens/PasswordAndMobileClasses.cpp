#include "app/screens/PasswordAndMobileClasses.h"

#include "app/screens/ChangePasswordScreen.h"
#include "app/screens/ForgotPasswordScreen.h"
#include "app/screens/MobileNumberScreens.h"

namespace {

template <class View, class Model, class Controller> void registerScreen()
{
    ScreenViewRegistry::add<View>(View::CLASS_PATH);
    ScreenModelRegistry::add<Model>(Model::CLASS_PATH);
    ScreenControllerRegistry::add<Controller>(Controller::CLASS_PATH);
}

} // namespace

void registerPasswordAndMobileScreens()
{
    registerScreen<ForgotPasswordScreen, ForgotPasswordScreenModel, ForgotPasswordScreenController>();
    registerScreen<SetMobileScreen, SetMobileScreenModel, SetMobileScreenController>();
    registerScreen<ChangeMobileScreen, ChangeMobileScreenModel, ChangeMobileScreenController>();
    registerScreen<ChangePasswordScreen, ChangePasswordScreenModel, ChangePasswordScreenController>();
}
