// Registers a screen's view, model and controller under the class paths the manifest names
// them by.
#pragma once

#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/screen/OrvelScreen.h"

template <class View, class Model, class Controller> void registerScreenClasses()
{
    ScreenViewRegistry::add<View>(View::CLASS_PATH);
    ScreenModelRegistry::add<Model>(Model::CLASS_PATH);
    ScreenControllerRegistry::add<Controller>(Controller::CLASS_PATH);
}
