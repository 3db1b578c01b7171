/*
 * Fills one set of handles, either from the desktop factories or from a ScriptedExtensions object,
 * and hands out system cameras by the same choice. The constructor picks the desktop, so the
 * handles are filled before a caller can reach them. After that scripted_ decides: while it is
 * set, system cameras are scripted and recorded for the test; while it is null, they come from the
 * desktop.
 */
#include "platform/device/DeviceExtensions.h"

#include "platform/device/DesktopExtensions.h"
#include "platform/device/ScriptedExtensions.h"

namespace platform {

DeviceExtensions& DeviceExtensions::instance()
{
    static DeviceExtensions extensions;
    return extensions;
}

DeviceExtensions::DeviceExtensions()
{
    useDesktop();
}

// Defined here because scripted_ can only be destroyed where ScriptedExtensions is a complete
// type.
DeviceExtensions::~DeviceExtensions() = default;

void DeviceExtensions::useDesktop()
{
    backEnd_ = DeviceBackEnd::Desktop;
    // The reference that useScripted() gave ends here.
    scripted_.reset();
    dialogs_ = makeDesktopDialogs();
    share_ = makeDesktopShare();
    facebook_ = makeDesktopFacebook();
    camera_ = makeDesktopCamera();
    cameraRoll_ = makeDesktopCameraRoll();
    mediaPlayer_ = makeDesktopMediaPlayer();
    scanner_ = makeDesktopScanner();
    rater_ = makeDesktopRater();
    analytics_ = makeDesktopAnalytics();
    push_ = makeDesktopPush();
}

ScriptedExtensions& DeviceExtensions::useScripted()
{
    backEnd_ = DeviceBackEnd::Scripted;
    // A repeated call makes a fresh set and destroys the former one, so only the newest reference
    // may be used.
    scripted_ = std::make_unique<ScriptedExtensions>();
    dialogs_ = scripted_->dialogs;
    share_ = scripted_->share;
    facebook_ = scripted_->facebook;
    camera_ = scripted_->camera;
    cameraRoll_ = scripted_->cameraRoll;
    mediaPlayer_ = scripted_->mediaPlayer;
    scanner_ = scripted_->scanner;
    rater_ = scripted_->rater;
    analytics_ = scripted_->analytics;
    push_ = scripted_->push;
    return *scripted_;
}

Ref<DeviceExtension> DeviceExtensions::find(const QString& id) const
{
    const Ref<DeviceExtension> all[] = {
        dialogs_, share_, facebook_, camera_, cameraRoll_, mediaPlayer_, scanner_, rater_, analytics_, push_};
    for (const auto& extension : all)
        if (extension && extension->id() == id)
            return extension;
    return nullptr;
}

bool DeviceExtensions::hasSystemCamera(SystemCamera::Source source) const
{
    if (!scripted_)
        return true;
    return source == SystemCamera::Source::Camera ? scripted_->systemCameras.cameraSupported
                                                  : scripted_->systemCameras.librarySupported;
}

Ref<SystemCamera> DeviceExtensions::systemCamera(SystemCamera::Source source) const
{
    if (!hasSystemCamera(source))
        return nullptr;
    if (!scripted_)
        return makeDesktopSystemCamera(source);
    auto camera = make<ScriptedSystemCamera>(source, scripted_->systemCameras.status);
    // Recorded so that a test can reach the camera its code was given.
    scripted_->systemCameras.made << camera;
    return camera;
}

} // namespace platform
