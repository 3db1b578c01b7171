// The base of the device's native extensions: the camera, the gallery, dialogs, sharing
// and the rest. Each extension is an interface with two back ends, one for the desktop
// that really works and one that tests script; DeviceExtensions says which is in use.
//
// An extension answers for itself: its id (as the application descriptor declares it), a
// version, and whether it is supported on this device. Reports come back as signals or as
// the callbacks given with a request, always on the app's one thread and never inside the
// call that asked.
#pragma once

#include <QString>

#include "platform/base/Object.h"
#include "platform/base/Signal.h"

namespace platform {

namespace ExtensionId {
inline const QString Dialogs = QStringLiteral("app.quillory.extension.Dialogs");
inline const QString Share = QStringLiteral("app.quillory.extension.Share");
inline const QString Facebook = QStringLiteral("app.quillory.extension.Facebook");
inline const QString Camera = QStringLiteral("app.quillory.extension.Camera");
inline const QString CameraRoll = QStringLiteral("app.quillory.extension.CameraRoll");
inline const QString MediaPlayer = QStringLiteral("app.quillory.extension.MediaPlayer");
inline const QString Scanner = QStringLiteral("app.quillory.extension.Scanner");
inline const QString Rater = QStringLiteral("app.quillory.extension.Rater");
inline const QString Analytics = QStringLiteral("app.quillory.extension.Analytics");
inline const QString Push = QStringLiteral("app.quillory.extension.Push");
} // namespace ExtensionId

// A permission as the system reports it.
enum class PermissionStatus
{
    Authorised,
    Denied,
    NotDetermined,
    ShouldExplain,
    Restricted,
    Unknown,
};

class DeviceExtension : public Object
{
public:
    virtual QString id() const = 0;
    virtual QString version() const { return QStringLiteral("1.0.0"); }
    virtual bool isSupported() const = 0;
};

// An extension behind a permission of the system: the camera, the gallery, the scanner.
class PermissionedExtension : public DeviceExtension
{
public:
    virtual PermissionStatus permissionStatus() const = 0;
    // Asks the member; the answer comes as permissionChanged, never inside the call.
    virtual void requestPermission() = 0;
    Signal<PermissionStatus> permissionChanged;
};

} // namespace platform
