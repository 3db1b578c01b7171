#include "app/data/AppClasses.h"

#include "app/net/ServiceFlowMap.h"

void registerAppClasses()
{
    ServiceFlowMap::init();
}
