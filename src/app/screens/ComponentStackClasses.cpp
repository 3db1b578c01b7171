#include "app/screens/ComponentStackClasses.h"

#include "app/screens/ComponentStackTemplates.h"
#include "app/screens/ProjectDashboardScreen.h"
#include "framework/controllers/ScreenManager.h"

namespace {

template <class View, class Model, class Controller> void registerTemplate()
{
    ScreenViewRegistry::add<View>(View::CLASS_PATH);
    ScreenModelRegistry::add<Model>(Model::CLASS_PATH);
    ScreenControllerRegistry::add<Controller>(Controller::CLASS_PATH);
}

} // namespace

void registerComponentStackClasses()
{
    registerTemplate<ScrollableComponentScreen, ScrollableComponentScreenModel,
        ScrollableComponentScreenController>();
    registerTemplate<ProjectDashboardScreen, ProjectDashboardScreenModel, ProjectDashboardScreenController>();
    registerTemplate<ProjectMessageScreen, ProjectMessageScreenModel, ProjectMessageScreenController>();
    registerTemplate<NewsListScreen, NewsListScreenModel, NewsListScreenController>();
    registerTemplate<HelpListScreen, HelpListScreenModel, HelpListScreenController>();
    registerTemplate<HelpItemScreen, HelpItemScreenModel, HelpItemScreenController>();
}

void declareComponentStackTemplates(ScreenManager& manager)
{
    manager.declareCustomTemplate(
        ScreenTemplate::of<ScrollableComponentScreen>(ScrollableComponentScreen::CLASS_PATH));
    manager.declareCustomTemplate(
        ScreenTemplate::of<ProjectDashboardScreen>(ProjectDashboardScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<ProjectMessageScreen>(ProjectMessageScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<NewsListScreen>(NewsListScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<HelpListScreen>(HelpListScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<HelpItemScreen>(HelpItemScreen::CLASS_PATH));
}
