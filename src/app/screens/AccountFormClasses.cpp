/*
 * Makes one registerScreenClasses call for each account form, naming the view first, then the
 * model, then the controller.
 */
#include "app/screens/AccountFormClasses.h"

#include "app/screens/ActivationScreen.h"
#include "app/screens/LoginScreen.h"
#include "app/screens/RegisterScreen.h"
#include "app/screens/ScreenClasses.h"

void registerAccountFormClasses()
{
    registerScreenClasses<LoginScreen, LoginScreenModel, LoginScreenController>();
    registerScreenClasses<RegisterScreen, RegisterScreenModel, RegisterScreenController>();
    registerScreenClasses<ActivationScreen, ActivationScreenModel, ActivationScreenController>();
}
