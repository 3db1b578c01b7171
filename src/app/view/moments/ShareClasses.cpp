/*
 * Adds FacebookOverlay to OverlayRegistry under the class's own CLASS_PATH.
 */
#include "app/view/moments/ShareClasses.h"

#include "app/view/moments/FacebookOverlay.h"

void registerShareClasses()
{
    OverlayRegistry::add<FacebookOverlay>(FacebookOverlay::CLASS_PATH);
}
