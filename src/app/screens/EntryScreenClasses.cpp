/*
 * Fills the registries through which the entry screens and their parts are found by class path.
 * Each screen takes three separate calls, since views, models and controllers have a registry
 * each; leaving one out would leave that class unregistered while the other two are known.
 */
#include "app/screens/EntryScreenClasses.h"

#include "app/screens/SplashScreen.h"
#include "app/screens/WelcomeScreen.h"
#include "app/screens/WhyJoinScreen.h"
#include "app/view/entry/VideoComponent.h"
#include "app/view/entry/WelcomeAnimation.h"
#include "app/view/entry/WelcomeScreenFooter.h"
#include "app/view/entry/WhyJoinCarousel.h"

void registerEntryScreenClasses()
{
    ScreenViewRegistry::add<SplashScreen>(SplashScreen::CLASS_PATH);
    ScreenModelRegistry::add<SplashScreenModel>(SplashScreenModel::CLASS_PATH);
    ScreenControllerRegistry::add<SplashScreenController>(SplashScreenController::CLASS_PATH);

    ScreenViewRegistry::add<WelcomeScreen>(WelcomeScreen::CLASS_PATH);
    ScreenModelRegistry::add<WelcomeScreenModel>(WelcomeScreenModel::CLASS_PATH);
    ScreenControllerRegistry::add<WelcomeScreenController>(WelcomeScreenController::CLASS_PATH);

    ScreenViewRegistry::add<WhyJoinScreen>(WhyJoinScreen::CLASS_PATH);
    ScreenModelRegistry::add<WhyJoinScreenModel>(WhyJoinScreenModel::CLASS_PATH);
    ScreenControllerRegistry::add<WhyJoinScreenController>(WhyJoinScreenController::CLASS_PATH);

    // The parts go by kind: three are custom components, while the welcome footer is a library
    // item and so sits in another registry, where a component lookup would not see it.
    CustomComponentRegistry::add<WelcomeAnimation>(WelcomeAnimation::CLASS_PATH);
    CustomComponentRegistry::add<WhyJoinCarousel>(WhyJoinCarousel::CLASS_PATH);
    CustomComponentRegistry::add<VideoComponent>(VideoComponent::CLASS_PATH);
    LibraryItemRegistry::add<WelcomeScreenFooter>(WelcomeScreenFooter::CLASS_PATH);
}
