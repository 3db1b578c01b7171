// Hands a file to another app of the device and tells when the member comes back.
//
// On the desktop the system's own program for the file stands in for the other app: the
// file opens there, and the member's return is the app's window taking the focus again.
#pragma once

#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

// Another app, as each system names it; webAddress stands in for it where no app can be
// launched (the desktop).
struct ShareTarget
{
    QString androidPackage;
    QString iosAddress;
    QString webAddress;
};

struct ShareOptions
{
    bool cacheBitmap = true;
    bool useChooser = true;
    QString package; // the app the chooser offers first
    QString documentType;
    bool openIn = false;
};

class ShareExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::Share; }

    // The action that opens another app ready to take something (iOS).
    static inline const QString ACTION_SEND{QStringLiteral("send")};

    virtual bool isAppInstalled(const ShareTarget& target) const = 0;
    // Through the system's chooser. False when nothing took the file.
    virtual bool shareFile(
        const QString& nativePath, const QString& text, const QString& mimeType, const ShareOptions& options)
        = 0;
    // Through an "open in" menu.
    virtual bool showOpenIn(
        const QString& nativePath, const QString& text, const QString& typeId, const ShareOptions& options)
        = 0;
    virtual bool launchApp(const ShareTarget& target, const QString& action = {}, const QString& data = {},
        const QString& parameters = {})
        = 0;

    // The share view closed and the member is back in the app.
    Signal<> shareClosed;
};

} // namespace platform
