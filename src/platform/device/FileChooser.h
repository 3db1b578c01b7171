// Inside the desktop back ends only: the file chooser that stands in for the gallery and
// for a missing camera, and the copies of the files chosen that the app is handed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/device/CameraExtension.h"

namespace platform {

// Opens the chooser in the window; chosen receives the native paths, or nothing when the
// member cancelled (or there is no window). Never answers inside the call.
void chooseFiles(MediaKind kind, bool several, const std::function<void(const QStringList& paths)>& chosen,
    const std::function<void()>& cancelled);

// A copy of the file that belongs to the app, in a folder of its own for this run; empty
// when the copy failed.
QString copyForTheApp(const QString& nativePath);

// Whether the machine has a camera.
bool cameraAttached();

} // namespace platform
