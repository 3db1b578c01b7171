/*
 * Adds four component classes to MissionComponentRegistry, each under its own CLASS_NAME.
 */
#include "app/view/missions/MissionComponentClassesC.h"

#include "app/view/missions/NetworkPostMissionComponents.h"
#include "app/view/missions/ShareQuotaMissionComponent.h"
#include "app/view/missions/SocialShareMissionComponent.h"

void registerSocialComponentClasses()
{
    MissionComponentRegistry::add<SocialShareMissionComponent>(SocialShareMissionComponent::CLASS_NAME);
    MissionComponentRegistry::add<ShareQuotaMissionComponent>(ShareQuotaMissionComponent::CLASS_NAME);
    MissionComponentRegistry::add<InstagramMissionComponent>(InstagramMissionComponent::CLASS_NAME);
    // This only ties the view class to its key; MissionLedgerHelper picks the posts to offer by
    // record type, FacebookMissionComponentData.
    MissionComponentRegistry::add<FacebookMissionComponent>(FacebookMissionComponent::CLASS_NAME);
}
