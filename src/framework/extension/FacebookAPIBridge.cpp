#include "framework/extension/FacebookAPIBridge.h"

#include "platform/base/Loose.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.FacebookAPIBridge :: ");

Ref<FacebookAPIBridge>& current()
{
    static Ref<FacebookAPIBridge> bridge;
    return bridge;
}

bool staysUnescaped(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || QStringView(u"@*_+-./").contains(QChar(c));
}

} // namespace

void FacebookAPIBridge::init(const QString& fb_app_id)
{
    if (initialized())
        return;
    const Ref<FacebookExtension> extension = DeviceExtensions::instance().facebook();
    if (!BaseBridge::init(NAMESPACE, extension))
        return;
    if (!extension->setUp(fb_app_id)) {
        trace(kPrefix + QStringLiteral("The Facebook application id was not accepted"));
        return;
    }
    current() = make<FacebookAPIBridge>(extension, fb_app_id);
}

void FacebookAPIBridge::init(const QJsonValue& fb_app_id)
{
    if (fb_app_id.isDouble())
        init(QString::number(fb_app_id.toDouble(), 'f', 0));
    else
        init(loose::text(fb_app_id));
}

bool FacebookAPIBridge::initialized()
{
    return current() != nullptr;
}

Ref<FacebookAPIBridge> FacebookAPIBridge::instance()
{
    return current();
}

void FacebookAPIBridge::reset()
{
    if (current())
        current()->stopListening();
    current() = nullptr;
}

FacebookAPIBridge::FacebookAPIBridge(Ref<FacebookExtension> extension, QString id)
    : fb_app_id(std::move(id))
    , extension_(std::move(extension))
{ }

bool FacebookAPIBridge::nativeAppInstalled() const
{
    return extension_->isAppInstalled();
}

void FacebookAPIBridge::shareURL(const QString& url, ShareCallback onShare)
{
    share(FacebookContent{QUrl(url), QImage()}, std::move(onShare));
}

void FacebookAPIBridge::postImage(const QImage& bitmapdata, ShareCallback onShare)
{
    if (!nativeAppInstalled()) {
        onShare_ = nullptr;
        if (onShare.takesResult())
            onShare.take()(false);
        return;
    }
    share(FacebookContent{QUrl(), bitmapdata}, std::move(onShare));
}

void FacebookAPIBridge::share(const FacebookContent& content, ShareCallback onShare)
{
    onShare_ = std::move(onShare);
    if (onShare_)
        listen();
    if (extension_->showShareDialog(content))
        return;
    trace(kPrefix + QStringLiteral("The share dialog could not be shown"));
    if (onShare_.takesResult()) {
        stopListening();
        onShare_.take()(false);
    }
}

void FacebookAPIBridge::listen()
{
    extension_->shareCompleted.connect(guarded(this,
        [this](const QString& postId) { reported(QStringLiteral("completed, post ") + postId, true); }));
    extension_->shareCancelled.connect(
        guarded(this, [this] { reported(QStringLiteral("cancelled"), false); }));
    extension_->shareFailed.connect(
        guarded(this, [this](const QString& error) { reported(QStringLiteral("failed: ") + error, false); }));
}

void FacebookAPIBridge::stopListening()
{
    extension_->shareCompleted.disconnect(this);
    extension_->shareCancelled.disconnect(this);
    extension_->shareFailed.disconnect(this);
}

void FacebookAPIBridge::reported(const QString& report, bool success)
{
    const ShareCallback onShare = onShare_.take();
    stopListening();
    trace(kPrefix + QStringLiteral("Share ") + report);
    if (success || onShare.takesResult())
        onShare(success);
}

QString FacebookAPIBridge::getWebDialogURL(const QString& url, const QString& redirect_uri) const
{
    return webDialogURL(fb_app_id, url, redirect_uri);
}

QString FacebookAPIBridge::webDialogURL(const QString& appId, const QString& url, const QString& redirect_uri)
{
    QString host = DeviceExtensions::instance().facebook()->webDialogHost();
    if (!host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("https://"));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + QStringLiteral("/dialog/share?app_id=") + appId + QStringLiteral("&display=popup&href=")
        + escape(url) + QStringLiteral("&redirect_uri=") + escape(redirect_uri);
}

QString FacebookAPIBridge::escape(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (staysUnescaped(unit))
            escaped += c;
        else if (unit < 256)
            escaped
                += QLatin1Char('%') + QString::number(unit, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            escaped += QStringLiteral("%u")
                + QString::number(unit, 16).rightJustified(4, QLatin1Char('0')).toUpper();
    }
    return escaped;
}
