#include "framework/utils/OutsideLinks.h"

#include <QRegularExpression>

#include "platform/base/Trace.h"

using namespace platform;

namespace {

// Local files, scripts and inline documents: a server text must never reach the disk or run
// code in the web view or the system's browser.
const QStringList kNowhereSchemes{
    QStringLiteral("file"),
    QStringLiteral("javascript"),
    QStringLiteral("vbscript"),
    QStringLiteral("data"),
    QStringLiteral("blob"),
    QStringLiteral("filesystem"),
};

OutsideLinks::Opener& webViewOpener()
{
    static OutsideLinks::Opener opener;
    return opener;
}

OutsideLinks::Opener& systemOpener()
{
    static OutsideLinks::Opener opener;
    return opener;
}

// The scheme in lower case, or empty for a bare or relative path. One letter before the
// colon is a drive ("C:\..."), not a scheme.
QString schemeOf(const QString& address)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]+):"));
    const auto m = scheme.match(address);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

QString OutsideLinks::clean(const QString& address)
{
    QString out;
    out.reserve(address.size());
    for (const QChar c : address)
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            out += c;
    qsizetype from = 0, to = out.size();
    while (from < to && isControlOrBlank(out.at(from)))
        ++from;
    while (to > from && isControlOrBlank(out.at(to - 1)))
        --to;
    return out.mid(from, to - from);
}

LinkDestination OutsideLinks::destinationOf(const QString& address, LinkPreference preference)
{
    const QString cleaned = clean(address);
    const QString scheme = schemeOf(cleaned);
    if (scheme.isEmpty() || kNowhereSchemes.contains(scheme))
        return LinkDestination::Nowhere;
    const QUrl url(cleaned, QUrl::TolerantMode);
    if (!url.isValid())
        return LinkDestination::Nowhere;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty())
            return LinkDestination::Nowhere;
        return preference == LinkPreference::WebView ? LinkDestination::WebView : LinkDestination::System;
    }
    return LinkDestination::System;
}

LinkDestination OutsideLinks::open(const QString& address, LinkPreference preference)
{
    const LinkDestination destination = destinationOf(address, preference);
    if (destination == LinkDestination::Nowhere) {
        // The refused text is not written out: a member's page address can carry a token.
        const QString scheme = schemeOf(clean(address));
        trace(QStringLiteral("OutsideLinks.open :: an address %1 does not open")
                  .arg(scheme.isEmpty() ? QStringLiteral("without a scheme")
                                        : QStringLiteral("of the scheme \"%1\"").arg(scheme)));
        return destination;
    }
    const Opener& opener = destination == LinkDestination::WebView ? webViewOpener() : systemOpener();
    if (!opener) {
        trace(QStringLiteral("OutsideLinks.open :: Error - nothing opens %1 yet")
                  .arg(destination == LinkDestination::WebView ? QStringLiteral("the web view")
                                                               : QStringLiteral("the system")));
        return destination;
    }
    opener(QUrl(clean(address), QUrl::TolerantMode));
    return destination;
}

void OutsideLinks::setWebViewOpener(Opener opener)
{
    webViewOpener() = std::move(opener);
}

void OutsideLinks::setSystemOpener(Opener opener)
{
    systemOpener() = std::move(opener);
}
