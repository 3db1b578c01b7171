/*
 * Ties six screen templates to the class paths their classes carry. One function registers view,
 * model and controller together, the other hands the screen manager a template built from the view
 * class alone. Both lists are written out by hand and name the same six screens, so a new template
 * needs an entry in each.
 */
#include "app/screens/ComponentStackClasses.h"

#include "app/screens/ComponentStackTemplates.h"
#include "app/screens/ProjectDashboardScreen.h"
#include "app/screens/ScreenClasses.h"
#include "framework/controllers/ScreenManager.h"

void registerComponentStackClasses()
{
    registerScreenClasses<ScrollableComponentScreen, ScrollableComponentScreenModel,
        ScrollableComponentScreenController>();
    // The dashboard is declared in a header of its own; the other five screens come from
    // ComponentStackTemplates.h.
    registerScreenClasses<ProjectDashboardScreen, ProjectDashboardScreenModel,
        ProjectDashboardScreenController>();
    registerScreenClasses<ProjectMessageScreen, ProjectMessageScreenModel, ProjectMessageScreenController>();
    registerScreenClasses<NewsListScreen, NewsListScreenModel, NewsListScreenController>();
    registerScreenClasses<HelpListScreen, HelpListScreenModel, HelpListScreenController>();
    registerScreenClasses<HelpItemScreen, HelpItemScreenModel, HelpItemScreenController>();
}

void declareComponentStackTemplates(ScreenManager& manager)
{
    // The path given is the view's, not the model's or the controller's.
    manager.declareCustomTemplate(
        ScreenTemplate::of<ScrollableComponentScreen>(ScrollableComponentScreen::CLASS_PATH));
    manager.declareCustomTemplate(
        ScreenTemplate::of<ProjectDashboardScreen>(ProjectDashboardScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<ProjectMessageScreen>(ProjectMessageScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<NewsListScreen>(NewsListScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<HelpListScreen>(HelpListScreen::CLASS_PATH));
    manager.declareCustomTemplate(ScreenTemplate::of<HelpItemScreen>(HelpItemScreen::CLASS_PATH));
}
