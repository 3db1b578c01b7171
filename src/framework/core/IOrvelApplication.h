// What the framework's scaling, colour and link utilities need of the application object: the
// design size, the display engine's viewport, the screen DPI the platform reports, the
// operating system, debug mode and the window's orientation.
//
// The application object implements it and is registered as current by the start-up; the
// utilities hold it weakly (the application owns the globals, not the other way round).
#pragma once

#include <QSizeF>
#include <QString>

#include "platform/base/Object.h"

class IOrvelApplication
{
public:
    virtual ~IOrvelApplication() = default;

    // The configuration's base_width and base_height, in design pixels.
    virtual int baseWidth() const = 0;
    virtual int baseHeight() const = 0;
    // The display engine's viewport in device pixels; empty before the engine exists.
    virtual QSizeF viewport() const = 0;
    // The DPI the platform reports for the screen.
    virtual double reportedScreenDpi() const = 0;
    // One of the DeviceOperatingSystem texts.
    virtual QString os() const = 0;
    virtual bool debugMode() const = 0;
    // The descriptor's aspect ratio: "portrait", "landscape", or anything else.
    virtual QString orientation() const = 0;

    // Viewport over design size, read afresh each time so that a resized window counts.
    double scaleWidth() const;
    double scaleHeight() const;

    // Null before the start-up has registered the application, or once it is gone.
    static platform::Ref<const IOrvelApplication> current();
    static void setCurrent(platform::Weak<const IOrvelApplication> application);
};
