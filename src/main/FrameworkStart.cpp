/*
 * Prepares what the framework needs to start and makes Orvel from it. registerFramework() installs
 * the process-wide hooks and comes first; startFramework() then reads the built-in configuration
 * and manifest and passes both on, empty or not. Command line overrides are edits to the parsed
 * document in memory, so the built-in file stays as it is. handOverLink() serves the running
 * program afterwards.
 */
#include "main/FrameworkStart.h"

#include <QFile>
#include <QJsonDocument>

#include "framework/core/OrvelConfig.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/screen/HeaderTemplate.h"
#include "framework/extension/Analytics.h"
#include "framework/utils/ClassLookup.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/art/ArtLibrary.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/Device.h"
#include "platform/native/LaunchOptions.h"
#include "platform/native/SystemServices.h"

using namespace platform;

namespace {

const QString kConfigurationFile = QStringLiteral(":/lib/orvel.xml");
const QString kManifestFile = QStringLiteral(":/lib/manifest.json");
const QString kGatewaySuffix = QStringLiteral("_gateway");

QByteArray builtInFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which then fail to parse, so both readers
    // below report it as an empty optional.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks through every "values" group under the root in document order and returns the first match,
// or a null element when there is none.
QDomElement valueNamed(const QDomElement& root, const QString& name)
{
    for (QDomElement values = root.firstChildElement(QStringLiteral("values")); !values.isNull();
         values = values.nextSiblingElement(QStringLiteral("values")))
        for (QDomElement value = values.firstChildElement(QStringLiteral("value")); !value.isNull();
             value = value.nextSiblingElement(QStringLiteral("value")))
            if (value.attribute(QStringLiteral("name")) == name)
                return value;
    return {};
}

// A QDomElement is a handle to a shared node, so the change reaches the document although the
// element is passed by value.
void setText(QDomElement element, const QString& text)
{
    // All old children go first; otherwise the new text would be added to the old.
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(text));
}

// The configuration's first element of that name, made when it is missing.
QDomElement childOf(QDomElement parent, const QString& name)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(name)).toElement();
    return child;
}

void overrideGateway(QDomDocument& document, const QString& gateway)
{
    QDomElement root = document.documentElement();
    // The text is trimmed because line breaks and indentation inside the element would otherwise
    // become part of the name looked up. An environment of "test" leads to the value named
    // "test_gateway".
    const QString environment = valueNamed(root, QStringLiteral("environment")).text().trimmed();
    const QString name = environment + kGatewaySuffix;
    QDomElement value = valueNamed(root, name);
    if (value.isNull()) {
        // With no such value yet, one is added to the first "values" group, which is itself made
        // if missing, so the override also works on a configuration without that gateway.
        value = childOf(root, QStringLiteral("values"))
                    .appendChild(document.createElement(QStringLiteral("value")))
                    .toElement();
        value.setAttribute(QStringLiteral("name"), name);
    }
    setText(value, gateway);
}

} // namespace

void registerFramework()
{
    registerFrameworkClasses();
    HeaderTemplate::registerClass();
    DeviceOperatingSystem::setManufacturer(Device::instance().manufacturer());
    NativeApplicationUtils::setDescriptorProvider(
        detached([] { return Device::instance().descriptorXml(); }));
    OrvelConfig::setAnalyticsStart(detached([](const QString& id) { Analytics::init(id); }));
    OutsideLinks::setSystemOpener(detached([](const QUrl& url) { openInBrowser(url); }));
    // The built-in art, one symbol per file, as the resources carry it.
    static bool artAdded = false;
    // The exchange returns the old flag while setting it, so a second call of registerFramework()
    // sets the hooks again but does not add the art folder twice.
    if (!std::exchange(artAdded, true))
        ArtLibrary::shared()->addFolder(QStringLiteral(":/art"));
}

std::optional<QDomDocument> builtInConfiguration(const LaunchOptions& options)
{
    QDomDocument document;
    if (!document.setContent(builtInFile(kConfigurationFile)))
        return std::nullopt;
    if (!options.gateway.isEmpty())
        overrideGateway(document, options.gateway);
    // Debug mode is only ever turned on here; without the option the file's own setting stands.
    if (options.debug)
        setText(childOf(childOf(document.documentElement(), QStringLiteral("application")),
                    QStringLiteral("debug_mode")),
            QStringLiteral("true"));
    return document;
}

std::optional<QJsonObject> builtInManifest()
{
    const QJsonDocument document = QJsonDocument::fromJson(builtInFile(kManifestFile));
    // Valid JSON whose top level is an array is turned down as well as text that does not parse.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void handOverLink(const QString& link)
{
    if (link.isEmpty())
        return;
    AppLifecycle& lifecycle = AppLifecycle::instance();
    // A minimised window comes back by itself once it is shown again.
    const bool inFront = lifecycle.active();
    // The order matters: the lifecycle is told of a minimised window, then gets the link, then is
    // told the window is back, so the return comes after the link. inFront is read once
    // beforehand, because these calls may change what active() says, and both halves of the pair
    // must go together.
    if (inFront)
        lifecycle.windowMinimized(true);
    lifecycle.invoke({link}, QStringLiteral("invoke"));
    if (inFront)
        lifecycle.windowMinimized(false);
}

Ref<Orvel> startFramework(Ref<NativeStage> stage, const LaunchOptions& options, Action ready)
{
    return make<Orvel>(std::move(stage), std::move(ready), builtInConfiguration(options), builtInManifest());
}
