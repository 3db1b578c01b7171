/*
 * Enters the dashboard's two views in the component registry and the viewer in the overlay
 * registry, each under its own CLASS_PATH constant.
 */
#include "app/view/moments/MomentClasses.h"

#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/ProjectMomentsBar.h"
#include "app/view/moments/ProjectMomentsGallery.h"

void registerMomentClasses()
{
    CustomComponentRegistry::add<ProjectMomentsBar>(ProjectMomentsBar::CLASS_PATH);
    CustomComponentRegistry::add<ProjectMomentsGallery>(ProjectMomentsGallery::CLASS_PATH);
    OverlayRegistry::add<MomentOverlay>(MomentOverlay::CLASS_PATH);
}
