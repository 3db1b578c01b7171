// The one rule by which every view opens an address it did not write itself (links in
// server texts, menu entries, buttons of the manifest): web addresses open in the app's web
// view or the system browser, addresses for other apps (mail, phone, store, the app's own
// links) go to the system, and local files, scripts, inline data and bare paths open nowhere.
//
// The start-up sets the two openers: the screen manager's web view and the platform's
// system hand-off. Until then nothing opens and a trace line says so.
#pragma once

#include <QString>
#include <QUrl>

#include "platform/base/Callback.h"

enum class LinkDestination
{
    WebView,
    System,
    Nowhere,
};

// Where a web address should open when it may open in either place.
enum class LinkPreference
{
    WebView,
    System,
};

class OutsideLinks
{
public:
    using Opener = platform::Callback<void(const QUrl&)>;

    static LinkDestination destinationOf(
        const QString& address, LinkPreference preference = LinkPreference::WebView);
    // Hands the address to the opener of its destination, and says which that was.
    static LinkDestination open(const QString& address, LinkPreference preference = LinkPreference::WebView);

    static void setWebViewOpener(Opener opener);
    static void setSystemOpener(Opener opener);

    // The address as it is handed on: cut of the blanks and control characters around it and
    // of the tabs and line breaks inside it, which browsers drop before they read a scheme.
    static QString clean(const QString& address);
};
