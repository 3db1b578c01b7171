/*
 * Sets up the service flow map and then runs each feature's class registration in turn, from the
 * entry screens through chrome, projects, moments, messages and missions to help. The functions
 * take no arguments and hand nothing back, so this code neither passes state between them nor
 * learns of a failure by a return value.
 */
#include "app/data/AppClasses.h"

#include "app/net/ServiceFlowMap.h"
#include "app/screens/AccountFormClasses.h"
#include "app/screens/ComponentStackClasses.h"
#include "app/screens/EntryScreenClasses.h"
#include "app/screens/PasswordAndMobileClasses.h"
#include "app/view/chrome/BlockClasses.h"
#include "app/view/chrome/ChromeClasses.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "app/view/help/HelpClasses.h"
#include "app/view/messages/MessageClasses.h"
#include "app/view/missions/MissionClasses.h"
#include "app/view/missions/MissionComponentClassesA.h"
#include "app/view/missions/MissionComponentClassesB.h"
#include "app/view/missions/MissionComponentClassesC.h"
#include "app/view/moments/MomentClasses.h"
#include "app/view/moments/ShareClasses.h"
#include "app/view/profile/ProfileClasses.h"
#include "app/view/projects/ProjectClasses.h"

// A feature's registration takes effect through its call here, so a new one needs both its include
// above and its call below.
void registerAppClasses()
{
    ServiceFlowMap::init();
    registerEntryScreenClasses();
    registerAccountFormClasses();
    registerComponentStackClasses();
    registerChromeClasses();
    registerPasswordAndMobileScreens();
    registerBlockClasses();
    registerChromeOverlayClasses();
    registerProjectClasses();
    registerMomentClasses();
    registerShareClasses();
    registerAnswerComponentClasses();
    registerMessageClasses();
    registerMediaComponentClasses();
    registerSocialComponentClasses();
    registerMissionClasses();
    registerProfileClasses();
    registerHelpClasses();
}
