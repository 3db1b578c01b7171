/*
 * Resolves the manifest's components section and builds the art its entries name, from the clip
 * registry for a class path and from the art library for a symbol. The manifest source is one
 * program-wide holder, and while it is set the application object is not asked. Callers get the
 * section by value, so a later manifest change does not reach a copy they hold.
 */
#include "framework/display/components/ComponentArt.h"

#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "platform/art/ArtLibrary.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Trace.h"

namespace {

ComponentArt::Source& source()
{
    static ComponentArt::Source s;
    return s;
}

std::optional<QJsonObject> applicationManifest()
{
    if (!Orvel::core)
        return std::nullopt;
    const auto application = Orvel::core->application();
    return application ? application->manifest() : std::nullopt;
}

} // namespace

ComponentsSection ComponentArt::components()
{
    const auto manifest = source() ? source()() : applicationManifest();
    if (!manifest)
        return {};
    return ComponentsSection::read(manifest->value(QLatin1String("components")).toObject());
}

platform::Ref<platform::Clip> ComponentArt::create(const AssetName& asset)
{
    if (asset.empty())
        return nullptr;
    if (asset.isClassPath()) {
        if (auto clip = ClipRegistry::create(asset.text))
            return clip;
        platform::trace(QStringLiteral("ComponentArt :: No art is registered as '%1'").arg(asset.text));
        return nullptr;
    }
    return platform::ArtLibrary::shared()->create(asset.text);
}

QPointF ComponentArt::placeOf(const platform::ArtNode& node)
{
    return node.bounds().topLeft();
}

void ComponentArt::placeAt(platform::ArtNode& node, QPointF at)
{
    // Shifting by the difference keeps the registration point's offset from the corner: with x 12,
    // bounds starting at 10 and a target of 25, x becomes 27.
    const QPointF shift = at - placeOf(node);
    node.moveTo(node.x() + shift.x(), node.y() + shift.y());
}

const ScaleGlobals& ComponentArt::scaling()
{
    static const ScaleGlobals plain;
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? *globals->scale : plain;
}

void ComponentArt::setManifestSource(Source s)
{
    // An empty function brings the application's manifest back.
    source() = std::move(s);
}
