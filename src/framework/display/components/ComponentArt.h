// What the widgets share: the components section of the app's manifest, read afresh on
// every call so that a widget always sees the manifest the application object holds, and
// the art an entry names. Static only.
#pragma once

#include <QJsonObject>
#include <functional>
#include <optional>

#include "framework/data/globals/ScaleGlobals.h"
#include "framework/data/manifest/ComponentsSection.h"
#include "platform/art/Clip.h"
#include "platform/base/ClassRegistry.h"

class ComponentArt
{
public:
    // The manifest's components section; empty lists when there is no manifest or no
    // section, so every lookup then finds nothing.
    static ComponentsSection components();

    // A new instance of the entry's art: a symbol of the app's art library, or a clip class
    // registered under the class path. Null, with a trace line, when neither exists.
    static platform::Ref<platform::Clip> create(const AssetName& asset);

    // Where a part of a symbol stands: the top-left corner of its bounds in its parent,
    // whatever its own registration point. placeAt moves the part so that it stands there.
    static QPointF placeOf(const platform::ArtNode& node);
    static void placeAt(platform::ArtNode& node, QPointF at);

    // The manifest's scaling globals, or factors of 1 before they are built.
    static const ScaleGlobals& scaling();

    // Where the manifest comes from: the application object unless a test hands one in.
    using Source = std::function<std::optional<QJsonObject>()>;
    static void setManifestSource(Source source);
};

// Art made in code rather than drawn in a file, created by class path.
using ClipRegistry = platform::ClassRegistry<platform::Clip>;
