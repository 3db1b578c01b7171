// The system's own camera and photo library, reached without any extension: one photo
// taken or picked at a time, handed over as the file's bytes for the caller to decode.
//
// Each operation makes its own object (DeviceExtensions::systemCamera), asks its permission,
// launches once and ends in one report: the media, a cancel or an error. Reports never come
// inside the call that asked.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

// The bytes of the photo taken or picked. Either they are all there at once (immediate()),
// or they arrive in progress reports after open(), the last one with loaded equal to total.
class MediaBytes : public Object
{
public:
    virtual bool immediate() const = 0;
    // Everything available now; all of it when immediate().
    virtual QByteArray readAll() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // A chunk of bytes, with the bytes loaded so far and the total.
    Signal<const QByteArray&, qint64, qint64> progress;
};

class SystemCamera : public Object
{
public:
    enum class Source
    {
        Camera,
        Library,
    };

    virtual Source source() const = 0;
    virtual PermissionStatus permissionStatus() const = 0;
    virtual void requestPermission() = 0;
    Signal<PermissionStatus> permissionChanged;

    // The camera for one photo, or the library for one picture.
    virtual void launch() = 0;

    // The photo taken (camera) or chosen (library).
    Signal<const Ref<MediaBytes>&> completed;
    Signal<> cancelled;
    Signal<const QString&> failed;
};

} // namespace platform
