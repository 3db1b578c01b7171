#include "framework/utils/NativeApplicationUtils.h"

#include <QDomDocument>
#include <QDomElement>

#include "platform/base/Trace.h"

using namespace platform;

namespace {

NativeApplicationUtils::DescriptorProvider& provider()
{
    static NativeApplicationUtils::DescriptorProvider p;
    return p;
}

// The descriptor's root, or a null element when there is no readable descriptor. The text is
// asked for on every call, so a changed descriptor is seen at once; it is parsed again only
// when it changed, since the layout asks for the orientation with every scaled length.
QDomElement readRoot()
{
    static QString parsedText;
    static QDomDocument parsed;
    static bool parsedOnce = false;
    QString text = provider() ? provider()() : QString();
    if (parsedOnce && text == parsedText)
        return parsed.documentElement();
    parsedOnce = true;
    parsedText = text;
    parsed = QDomDocument();
    if (text.trimmed().isEmpty())
        return {};
    // A default namespace becomes a named one, so that the elements read by their plain names.
    text.replace(QLatin1String("xmlns="), QLatin1String("xmlns:default="));
    QDomDocument doc;
    QString error;
    if (!doc.setContent(text, true, &error)) {
        trace(
            QStringLiteral("NativeApplicationUtils :: Error - the application descriptor cannot be read: %1")
                .arg(error));
        return {};
    }
    parsed = doc;
    return parsed.documentElement();
}

QString localName(const QDomElement& e)
{
    return e.localName().isEmpty() ? e.tagName() : e.localName();
}

QDomElement child(const QDomElement& parent, const QString& name)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (localName(e) == name)
            return e;
    return {};
}

QString childText(const QDomElement& parent, const QString& name)
{
    return child(parent, name).text().trimmed();
}

} // namespace

void NativeApplicationUtils::setDescriptorProvider(DescriptorProvider p)
{
    provider() = std::move(p);
}

QString NativeApplicationUtils::getAppId()
{
    return childText(readRoot(), QStringLiteral("id"));
}

QString NativeApplicationUtils::getAppVersion()
{
    const QDomElement root = readRoot();
    const QDomElement label = child(root, QStringLiteral("versionLabel"));
    if (!label.isNull())
        return label.text().trimmed();
    return childText(root, QStringLiteral("versionNumber"));
}

QString NativeApplicationUtils::getAspectRatio()
{
    return childText(child(readRoot(), QStringLiteral("initialWindow")), QStringLiteral("aspectRatio"));
}

QStringList NativeApplicationUtils::getNativeExtensions()
{
    QStringList ids;
    const QDomElement extensions = child(readRoot(), QStringLiteral("extensions"));
    for (QDomElement e = extensions.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (localName(e) == QLatin1String("extensionID"))
            ids << e.text().trimmed();
    return ids;
}

bool NativeApplicationUtils::isFullScreen()
{
    const QString text
        = childText(child(readRoot(), QStringLiteral("initialWindow")), QStringLiteral("fullScreen"));
    return text.toLower() == QLatin1String("true");
}
