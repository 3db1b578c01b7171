#include "app/data/AppClasses.h"

#include "app/net/ServiceFlowMap.h"
#include "app/screens/EntryScreenClasses.h"
#include "app/screens/ComponentStackClasses.h"
#include "app/view/chrome/ChromeOverlayClasses.h"

void registerAppClasses()
{
    ServiceFlowMap::init();
    registerEntryScreenClasses();
    registerComponentStackClasses();
    registerChromeOverlayClasses();
}
