/*
 * Fills two registries in one call: the upload and gallery components go to
 * MissionComponentRegistry under their CLASS_NAME, the pager to OverlayRegistry.
 */
#include "app/view/missions/MissionComponentClassesB.h"

#include "app/view/missions/GalleryMissionComponent.h"
#include "app/view/missions/GalleryUI.h"
#include "app/view/missions/ImageUploadMissionComponent.h"
#include "app/view/missions/VideoUploadMissionComponent.h"

void registerMediaComponentClasses()
{
    MissionComponentRegistry::add<ImageUploadMissionComponent>(ImageUploadMissionComponent::CLASS_NAME);
    MissionComponentRegistry::add<GalleryMissionComponent>(GalleryMissionComponent::CLASS_NAME);
    MissionComponentRegistry::add<VideoUploadMissionComponent>(VideoUploadMissionComponent::CLASS_NAME);
    // Keyed by CLASS_PATH, unlike the three above, and not added to the component registry.
    OverlayRegistry::add<GalleryUI>(GalleryUI::CLASS_PATH);
}
