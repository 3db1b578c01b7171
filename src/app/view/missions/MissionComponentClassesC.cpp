#include "app/view/missions/MissionComponentClassesC.h"

#include "app/view/missions/SocialShareMissionComponent.h"

void registerSocialComponentClasses()
{
    MissionComponentRegistry::add<SocialShareMissionComponent>(SocialShareMissionComponent::CLASS_NAME);
}
