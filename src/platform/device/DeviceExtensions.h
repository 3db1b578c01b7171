// The one place that says which back end the device's extensions have: the desktop's,
// which really works, by default; the scripted one in tests.
//
// Callers reach an extension through instance().dialogs() and the like, or by its id; the
// system's own camera and library, which are no extension, through systemCamera(). A
// test switches with useScripted(), which hands back the scripted extensions to drive, and
// goes back with useDesktop(); each switch makes the extensions anew.
#pragma once

#include <QString>

#include "platform/device/AnalyticsExtension.h"
#include "platform/device/CameraExtension.h"
#include "platform/device/CameraRollExtension.h"
#include "platform/device/DialogsExtension.h"
#include "platform/device/FacebookExtension.h"
#include "platform/device/MediaPlayerExtension.h"
#include "platform/device/PushExtension.h"
#include "platform/device/RaterExtension.h"
#include "platform/device/ScannerExtension.h"
#include "platform/device/ShareExtension.h"
#include "platform/device/SystemCamera.h"

namespace platform {

struct ScriptedExtensions;

enum class DeviceBackEnd
{
    Desktop,
    Scripted,
};

class DeviceExtensions
{
public:
    static DeviceExtensions& instance();

    DeviceBackEnd backEnd() const { return backEnd_; }
    void useDesktop();
    ScriptedExtensions& useScripted();
    // Null unless the scripted back end is in use.
    ScriptedExtensions* scripted() const { return scripted_.get(); }

    // Null for an id that names no extension.
    Ref<DeviceExtension> find(const QString& id) const;

    const Ref<DialogsExtension>& dialogs() const { return dialogs_; }
    const Ref<ShareExtension>& share() const { return share_; }
    const Ref<FacebookExtension>& facebook() const { return facebook_; }
    const Ref<CameraExtension>& camera() const { return camera_; }
    const Ref<CameraRollExtension>& cameraRoll() const { return cameraRoll_; }
    const Ref<MediaPlayerExtension>& mediaPlayer() const { return mediaPlayer_; }
    const Ref<ScannerExtension>& scanner() const { return scanner_; }
    const Ref<RaterExtension>& rater() const { return rater_; }
    const Ref<AnalyticsExtension>& analytics() const { return analytics_; }
    const Ref<PushExtension>& push() const { return push_; }

    // Whether the system offers its own camera, or its own library of photos, to browse.
    bool hasSystemCamera(SystemCamera::Source source) const;
    // A new system camera or library for one operation; null when there is none.
    Ref<SystemCamera> systemCamera(SystemCamera::Source source) const;

    ~DeviceExtensions();

private:
    DeviceExtensions();

    DeviceBackEnd backEnd_ = DeviceBackEnd::Desktop;
    std::unique_ptr<ScriptedExtensions> scripted_;
    Ref<DialogsExtension> dialogs_;
    Ref<ShareExtension> share_;
    Ref<FacebookExtension> facebook_;
    Ref<CameraExtension> camera_;
    Ref<CameraRollExtension> cameraRoll_;
    Ref<MediaPlayerExtension> mediaPlayer_;
    Ref<ScannerExtension> scanner_;
    Ref<RaterExtension> rater_;
    Ref<AnalyticsExtension> analytics_;
    Ref<PushExtension> push_;
};

} // namespace platform
