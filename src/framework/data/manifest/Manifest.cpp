/*
 * Splits the manifest document into typed sections, each parsed by its own read, and keeps the
 * document beside them. The globals aren't parsed here but taken from the shared OrvelGlobals
 * instance.
 */
#include "framework/data/manifest/Manifest.h"

#include "framework/core/OrvelGlobals.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

template <class Section> std::optional<Section> section(const QJsonObject& document, const char* key)
{
    const auto v = document.value(QLatin1String(key));
    // A section that is null or not an object counts as missing, while {} yields a section that is
    // present.
    if (!v.isObject())
        return std::nullopt;
    return Section::read(v.toObject());
}

} // namespace

Ref<OrvelGlobals> Manifest::globals()
{
    return OrvelGlobals::instance;
}

Manifest Manifest::read(const QJsonObject& document)
{
    Manifest out;
    out.screens = section<ScreensSection>(document, "screens");
    out.header = section<HeaderSection>(document, "header");
    out.background = section<BackgroundSection>(document, "background");
    out.overlays = section<OverlaysSection>(document, "overlays");
    out.components = section<ComponentsSection>(document, "components");
    out.menu = section<MenuSection>(document, "menu");
    out.color = ColorSection::read(loose::object(document.value(QLatin1String("color"))));
    out.raw = document;
    return out;
}
