#include "app/view/help/HelpClasses.h"

#include "app/view/help/HelpItemComponent.h"
#include "app/view/help/HelpListComponent.h"
#include "app/view/help/InfoComponent.h"

void registerHelpClasses()
{
    CustomComponentRegistry::add<HelpListComponent>(HelpListComponent::CLASS_PATH);
    CustomComponentRegistry::add<HelpItemComponent>(HelpItemComponent::CLASS_PATH);
    CustomComponentRegistry::add<InfoComponent>(InfoComponent::CLASS_PATH);
}
