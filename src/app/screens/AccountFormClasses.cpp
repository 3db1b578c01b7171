#include "app/screens/AccountFormClasses.h"

#include "app/screens/LoginScreen.h"

void registerAccountFormClasses()
{
    ScreenViewRegistry::add<LoginScreen>(LoginScreen::CLASS_PATH);
    ScreenModelRegistry::add<LoginScreenModel>(LoginScreenModel::CLASS_PATH);
    ScreenControllerRegistry::add<LoginScreenController>(LoginScreenController::CLASS_PATH);
}
