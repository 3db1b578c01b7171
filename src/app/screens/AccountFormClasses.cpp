#include "app/screens/AccountFormClasses.h"

#include "app/screens/ActivationScreen.h"
#include "app/screens/LoginScreen.h"
#include "app/screens/RegisterScreen.h"

namespace {

template <class View, class Model, class Controller> void registerScreen()
{
    ScreenViewRegistry::add<View>(View::CLASS_PATH);
    ScreenModelRegistry::add<Model>(Model::CLASS_PATH);
    ScreenControllerRegistry::add<Controller>(Controller::CLASS_PATH);
}

} // namespace

void registerAccountFormClasses()
{
    registerScreen<LoginScreen, LoginScreenModel, LoginScreenController>();
    registerScreen<RegisterScreen, RegisterScreenModel, RegisterScreenController>();
    registerScreen<ActivationScreen, ActivationScreenModel, ActivationScreenController>();
}
