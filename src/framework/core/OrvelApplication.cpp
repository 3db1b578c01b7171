#include "framework/core/OrvelApplication.h"

#include "platform/base/Trace.h"

using namespace platform;

OrvelApplication::OrvelApplication(const OrvelPresets& presets, std::optional<QJsonObject> manifest)
    : base_width(presets.base_width)
    , base_height(presets.base_height)
    , nativeStage(presets.nativeStage)
    , debug_mode(presets.debug_mode)
    , multitouch(presets.multitouch)
    , os(presets.os)
    , analytics_id(presets.analytics_id)
    , api_enabled(presets.api_enabled)
    , manifest_(std::move(manifest))
{ }

void OrvelApplication::setManifest(const QJsonObject& manifest)
{
    if (manifest_) {
        trace(QStringLiteral("com.norvane.core.OrvelApplication :: Error setting manifest as it has already "
                             "been declared by a project EMBED action"));
        return;
    }
    manifest_ = manifest;
}
