/*
 * Ties the class path of each help view to its C++ type, so that the registries can create the
 * views from a path alone.
 */
#include "app/view/help/HelpClasses.h"

#include "app/view/help/AchievementsListComponent.h"
#include "app/view/help/ContactFormComponent.h"
#include "app/view/help/FooterButtonComponent.h"
#include "app/view/help/HelpItemComponent.h"
#include "app/view/help/HelpListComponent.h"
#include "app/view/help/InfoComponent.h"
#include "app/view/help/OnboardingListComponent.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/help/RecentAchievementsComponent.h"

// Has to run before any of these paths is looked up. A new view in this folder that is created by
// path needs its own line here.
void registerHelpClasses()
{
    CustomComponentRegistry::add<HelpListComponent>(HelpListComponent::CLASS_PATH);
    CustomComponentRegistry::add<HelpItemComponent>(HelpItemComponent::CLASS_PATH);
    CustomComponentRegistry::add<InfoComponent>(InfoComponent::CLASS_PATH);
    CustomComponentRegistry::add<OnboardingListComponent>(OnboardingListComponent::CLASS_PATH);
    CustomComponentRegistry::add<ContactFormComponent>(ContactFormComponent::CLASS_PATH);
    CustomComponentRegistry::add<FooterButtonComponent>(FooterButtonComponent::CLASS_PATH);
    CustomComponentRegistry::add<AchievementsListComponent>(AchievementsListComponent::CLASS_PATH);
    CustomComponentRegistry::add<RecentAchievementsComponent>(RecentAchievementsComponent::CLASS_PATH);
    // The tour is an overlay, not a component, and so goes into the overlay registry.
    OverlayRegistry::add<OnboardingOverlay>(OnboardingOverlay::CLASS_PATH);
}
