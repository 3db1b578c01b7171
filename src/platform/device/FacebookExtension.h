// The social network's own share dialog, through its app.
//
// The desktop has no such app, so it reports the app as not installed and the app falls back
// to the network's web share dialog, whose host is a setting here.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include "platform/device/DeviceExtension.h"

namespace platform {

struct FacebookContent
{
    QUrl link;
    QImage photo; // a photo share when not null
};

class FacebookExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::Facebook; }

    // True when the application id was accepted.
    virtual bool setUp(const QString& applicationId) = 0;
    virtual bool isAppInstalled() const = 0;
    // False when the dialog could not be shown; otherwise one of the reports follows.
    virtual bool showShareDialog(const FacebookContent& content) = 0;

    Signal<const QString&> shareCompleted; // the post's id
    Signal<> shareCancelled;
    Signal<const QString&> shareFailed;

    // Where the web share dialog lives: "https://www.facebook.com" unless set, or unless
    // QUILLORY_FACEBOOK_WEB_HOST names another.
    QString webDialogHost() const;
    void setWebDialogHost(const QString& host) { host_ = host; }

private:
    QString host_;
};

} // namespace platform
