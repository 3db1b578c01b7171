// The clipboard (plain text) and the system's browser.
#pragma once

#include <QString>
#include <QUrl>

namespace platform {

struct Clipboard
{
    static QString text();
    static void setText(const QString& text);
};

// Opens a web, mail or phone address outside the app. The app counts as gone outside until
// its window has the focus again (see AppLifecycle). False when the address is refused
// or nothing opened it.
bool openInBrowser(const QUrl& url);

} // namespace platform
