/*
 * Passes clipboard text through to Qt and opens addresses of four listed schemes outside the app.
 */
#include "platform/native/SystemServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "platform/native/AppLifecycle.h"

namespace platform {

QString Clipboard::text()
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool openInBrowser(const QUrl& url)
{
    // Addresses come from outside texts: nothing local is handed on.
    static const QStringList schemes{"http", "https", "mailto", "tel"};
    if (!url.isValid() || !schemes.contains(url.scheme().toLower()))
        return false;
    // Told before the address is opened, so the lifecycle already knows the reason when the window
    // loses the focus.
    AppLifecycle::instance().leavingForOutside();
    return QDesktopServices::openUrl(url);
}

} // namespace platform
