/*
 * Ties each screen's three classes together with one registerScreenClasses call, whose template
 * arguments go in the order view, model, controller; another screen in this group needs a call of
 * its own.
 */
#include "app/screens/PasswordAndMobileClasses.h"

#include "app/screens/ChangePasswordScreen.h"
#include "app/screens/ForgotPasswordScreen.h"
#include "app/screens/MobileNumberScreens.h"
#include "app/screens/ScreenClasses.h"

void registerPasswordAndMobileScreens()
{
    registerScreenClasses<ForgotPasswordScreen, ForgotPasswordScreenModel, ForgotPasswordScreenController>();
    registerScreenClasses<SetMobileScreen, SetMobileScreenModel, SetMobileScreenController>();
    registerScreenClasses<ChangeMobileScreen, ChangeMobileScreenModel, ChangeMobileScreenController>();
    registerScreenClasses<ChangePasswordScreen, ChangePasswordScreenModel, ChangePasswordScreenController>();
}
