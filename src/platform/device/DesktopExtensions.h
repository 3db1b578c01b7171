// The desktop's back ends, made by DeviceExtensions (and by tests that try one for real).
#pragma once

#include <QString>

#include "platform/device/DeviceExtensions.h"

namespace platform {

Ref<DialogsExtension> makeDesktopDialogs();
Ref<ShareExtension> makeDesktopShare();
Ref<FacebookExtension> makeDesktopFacebook();
Ref<CameraExtension> makeDesktopCamera();
Ref<CameraRollExtension> makeDesktopCameraRoll();
Ref<MediaPlayerExtension> makeDesktopMediaPlayer();
Ref<ScannerExtension> makeDesktopScanner();
Ref<SystemCamera> makeDesktopSystemCamera(SystemCamera::Source source);
// stateFile: where the counts are kept, a path below the app's storage.
Ref<RaterExtension> makeDesktopRater(const QString& stateFile = QStringLiteral("extensions/rater.json"));
Ref<AnalyticsExtension> makeDesktopAnalytics();
Ref<PushExtension> makeDesktopPush(const QString& stateFile = QStringLiteral("extensions/push.json"));

} // namespace platform
