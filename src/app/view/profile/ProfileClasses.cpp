/*
 * Enters the four profile components in CustomComponentRegistry under their class paths. A further
 * profile component needs its own line here, and its header included, to be registered with them.
 */
#include "app/view/profile/ProfileClasses.h"

#include "app/view/profile/EditProfileComponent.h"
#include "app/view/profile/ProfileContentComponent.h"
#include "app/view/profile/ProfileIconComponent.h"
#include "app/view/profile/SocialConnectComponent.h"

void registerProfileClasses()
{
    CustomComponentRegistry::add<ProfileIconComponent>(ProfileIconComponent::CLASS_PATH);
    CustomComponentRegistry::add<ProfileContentComponent>(ProfileContentComponent::CLASS_PATH);
    CustomComponentRegistry::add<EditProfileComponent>(EditProfileComponent::CLASS_PATH);
    CustomComponentRegistry::add<SocialConnectComponent>(SocialConnectComponent::CLASS_PATH);
}
