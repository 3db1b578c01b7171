// What every bridge to a native extension of the device shares: the admission test. A bridge
// has one process-wide instance, made by its static init() only when the app's descriptor
// packages the extension and the extension says it works on this device; otherwise the
// bridge is absent and callers, who test initialized() first, go their own way.
#pragma once

#include <QString>

#include "platform/device/DeviceExtension.h"

class BaseBridge
{
public:
    // True when the descriptor declares extensionId and the extension reports itself
    // supported. The version and the answer go to the trace output; so does an error raised
    // while the extension is asked, which gives false.
    static bool init(const QString& extensionId, const platform::Ref<platform::DeviceExtension>& extension);

    // Where a bridge tells Android apart, every other system takes the iOS way.
    static bool onAndroid();
};
