/*
 * Registers LoadingIcon by class path, which ComponentManager::getLoadingIcon relies on.
 */
#include "framework/display/components/ComponentClasses.h"

#include "framework/display/components/LoadingIcon.h"

void registerComponentClasses()
{
    LoadingIconRegistry::add<LoadingIcon>(LoadingIcon::CLASS_PATH);
}
