// Screen views and events for the app's analytics. The desktop back end writes them to the
// trace output: nothing leaves the machine.
#pragma once

#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

class AnalyticsExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::Analytics; }

    // A field of the tracker for the id ("&av" the app's version, "&uid" the user).
    virtual void setTrackerField(const QString& trackingId, const QString& field, const QString& value) = 0;
    // Through the default tracker, the one for the tracking id set up first.
    virtual void sendScreenView(const QString& screenName) = 0;
    virtual void sendEvent(const QString& category, const QString& action, qint64 value) = 0;
};

} // namespace platform
