// The device side as tests set it up and put it back: an application descriptor packaging
// the extensions a test names, and every device bridge returned to its state before its first
// init (dialogs, camera, camera roll with its picture bounds, scanner, rater, push, share,
// Facebook, media player, analytics), so that one test's bridges never reach the next.
#pragma once

#include <QStringList>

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
#include "platform/device/DeviceExtension.h"

namespace framework_test {

inline QString descriptorWith(const QStringList& ids)
{
    QString xml = QStringLiteral("<application><id>app.quillory</id><extensions>");
    for (const QString& id : ids)
        xml += QStringLiteral("<extensionID>") + id + QStringLiteral("</extensionID>");
    return xml + QStringLiteral("</extensions></application>");
}

inline QStringList allExtensions()
{
    namespace id = platform::ExtensionId;
    return {id::Dialogs, id::Share, id::Facebook, id::Camera, id::CameraRoll, id::MediaPlayer, id::Scanner,
        id::Rater, id::Analytics, id::Push};
}

inline void resetBridges()
{
    CameraController::reset();
    DialogBridge::reset();
    CameraUIBridge::reset();
    CameraRollExtendedBridge::reset();
    CameraRollExtendedBridge::MAX_IMAGE_WIDTH = 800;
    CameraRollExtendedBridge::MAX_IMAGE_HEIGHT = 800;
    ScannerBridge::reset();
    ApplicationRaterBridge::reset();
    PushNotificationBridge::reset();
    ShareBridge::reset();
    FacebookAPIBridge::reset();
    Analytics::reset();
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->dispose();
}

} // namespace framework_test
