// Facebook's native share dialog for a link or a photo, whether the Facebook app is there,
// and the address of Facebook's web share dialog for when it is not.
//
// A share waits for the first of the dialog's reports: completed, cancelled or failed. A
// callback that takes the result hears true or false; one that takes none hears only of a
// completed share.
//
// One process-wide instance, made by init() when the extension is there and accepts the
// Facebook application id.
#pragma once

#include <QImage>
#include <QJsonValue>
#include <QString>

#include "framework/extension/BaseBridge.h"
#include "framework/extension/ResultCallback.h"
#include "platform/device/FacebookExtension.h"

class FacebookAPIBridge : public platform::Object, public BaseBridge
{
public:
    static inline const QString NAMESPACE{QStringLiteral("app.quillory.extension.Facebook")};

    using ShareCallback = ResultCallback<bool>;

    static void init(const QString& fb_app_id);
    // The configuration's value, which reads as a number: its decimal text is the id.
    static void init(const QJsonValue& fb_app_id);
    static bool initialized();
    static platform::Ref<FacebookAPIBridge> instance();
    // Back to before init() (tests).
    static void reset();

    FacebookAPIBridge(platform::Ref<platform::FacebookExtension> extension, QString fb_app_id);

    const QString fb_app_id;

    // Asked of the extension on every read.
    bool nativeAppInstalled() const;
    void shareURL(const QString& url, ShareCallback onShare = nullptr);
    // Only through the Facebook app; without it a callback that takes the result hears false.
    void postImage(const QImage& bitmapdata, ShareCallback onShare = nullptr);

    QString getWebDialogURL(const QString& url, const QString& redirect_uri) const;
    // The same address for any application id, for callers without the bridge.
    static QString webDialogURL(const QString& appId, const QString& url, const QString& redirect_uri);
    // Letters, digits and "@*_+-./" stay; other code units below 256 become %XX and the rest %uXXXX.
    static QString escape(const QString& text);

private:
    void share(const platform::FacebookContent& content, ShareCallback onShare);
    void listen();
    void stopListening();
    void reported(const QString& report, bool success);

    platform::Ref<platform::FacebookExtension> extension_;
    ShareCallback onShare_;
};
