// Screen views and events for the app's analytics, over the device's analytics extension.
// The configuration step starts it with the configured tracking id; every screen shown
// outside debug mode records one view under its name. Static only.
//
// Without a tracking id, without the extension in the app's descriptor, or on a device the
// extension does not support, analytics stays off: every call answers false and sends
// nothing. Neither call throws, and nothing waits for either.
#pragma once

#include <QString>

class Analytics
{
public:
    static void init(const QString& tracking_id);
    // True when one view under that name was sent.
    static bool trackScreen(const QString& screen_name);
    // False when analytics is off or the category or the action is empty.
    static bool trackEvent(const QString& category, const QString& action, qint64 value = 0);
    // The default tracker's user id; false when analytics is off.
    static bool setUserID(const QString& uid);

    static bool initialized();
    // The id given to the last init(), empty or not; null before it.
    static QString tracking_id();
    static QString id() { return tracking_id(); }

    // As before the first init() (tests).
    static void reset();
};
