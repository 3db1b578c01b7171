/*
 * Returns the device bridges to their state before init one after another and then switches the
 * device to its desktop extensions, so that nothing set up by one journey reaches the next.
 */
#include "JourneyDevices.h"

#include "framework/extension/Analytics.h"
#include "framework/extension/ApplicationRaterBridge.h"
#include "framework/extension/CameraController.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/extension/DialogBridge.h"
#include "framework/extension/FacebookAPIBridge.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/extension/ScannerBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/extension/push/PushNotificationBridge.h"
#include "platform/device/DeviceExtensions.h"

namespace journey_devices {

void resetAll()
{
    CameraController::reset();
    DialogBridge::reset();
    CameraUIBridge::reset();
    CameraRollExtendedBridge::reset();
    ScannerBridge::reset();
    ApplicationRaterBridge::reset();
    PushNotificationBridge::reset();
    ShareBridge::reset();
    FacebookAPIBridge::reset();
    Analytics::reset();
    // Only a player that was initialised is disposed of; a run that never needed one skips this.
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->dispose();
    // The bridges are reset while the extensions they were set up with are still current.
    platform::DeviceExtensions::instance().useDesktop();
}

} // namespace journey_devices
