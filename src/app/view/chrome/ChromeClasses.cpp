/*
 * Fills three registries, so that other code can build a piece of chrome from its class path
 * alone. The component registry takes the footer, the tabs, the profile head, the power bar and
 * both slide menu headers; the library registry takes a lone tab; the menu view registry takes the
 * two headers again, with three badges. A path can be looked up only once this has run.
 */
#include "app/view/chrome/ChromeClasses.h"

#include "app/view/chrome/Footer.h"
#include "app/view/chrome/MenuIndicator.h"
#include "app/view/chrome/PowerBarComponent.h"
#include "app/view/chrome/ProfileHeadComponent.h"
#include "app/view/chrome/SlideMenuHeader.h"
#include "app/view/chrome/TopTab.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/screen/OrvelScreen.h"

void registerChromeClasses()
{
    CustomComponentRegistry::add<FooterFactory>(FooterFactory::CLASS_PATH);
    CustomComponentRegistry::add<TopTabsFactory>(TopTabsFactory::CLASS_PATH);
    CustomComponentRegistry::add<ProfileHeadComponent>(ProfileHeadComponent::CLASS_PATH);
    CustomComponentRegistry::add<PowerBarComponent>(PowerBarComponent::CLASS_PATH);
    CustomComponentRegistry::add<SlideMenuHeader>(SlideMenuHeader::CLASS_PATH);
    CustomComponentRegistry::add<SlideMenuHeader2>(SlideMenuHeader2::CLASS_PATH);
    // A lone tab comes from a static maker instead of a registered type, so a lambda wraps it and
    // widens the result to a plain Object reference.
    LibraryItemRegistry::addFactory(
        TopTab::CLASS_PATH, [] { return platform::Ref<platform::Object>(TopTab::standalone()); });

    MenuViewRegistry::add<SlideMenuHeader>(SlideMenuHeader::CLASS_PATH);
    MenuViewRegistry::add<SlideMenuHeader2>(SlideMenuHeader2::CLASS_PATH);
    MenuViewRegistry::add<MessagesMenuIndicator>(MessagesMenuIndicator::CLASS_PATH);
    MenuViewRegistry::add<NewsMenuIndicator>(NewsMenuIndicator::CLASS_PATH);
    MenuViewRegistry::add<AchievementsMenuIndicator>(AchievementsMenuIndicator::CLASS_PATH);
}
