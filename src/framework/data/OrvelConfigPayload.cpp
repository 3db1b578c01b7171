/*
 * Keeps the configuration's values and assets in the order they were added and finds them by a
 * linear search, so the first of two equal names wins while the lists keep both. The overall
 * status is worked out from the assets on each call. The application object must be set and the
 * manifest asset loaded before processManifest() can hand the manifest over.
 */
#include "framework/data/OrvelConfigPayload.h"

#include <algorithm>

#include "framework/core/OrvelApplication.h"
#include "framework/settings/ColorPreset.h"
#include "platform/base/Trace.h"

using namespace platform;

void OrvelConfigPayload::setValue(OrvelValue value)
{
    values_.push_back(std::move(value));
}

void OrvelConfigPayload::setAsset(Ref<OrvelAsset> asset)
{
    assets_.push_back(std::move(asset));
}

QJsonValue OrvelConfigPayload::getValue(const QString& name) const
{
    for (const auto& value : values_)
        if (value.name() == name)
            return value.value();
    return QJsonValue(QJsonValue::Null);
}

Ref<OrvelAsset> OrvelConfigPayload::findAsset(const QString& name) const
{
    for (const auto& asset : assets_)
        if (asset->name() == name)
            return asset;
    return nullptr;
}

AssetContent OrvelConfigPayload::getAsset(const QString& name) const
{
    const auto asset = findAsset(name);
    return asset ? asset->asset() : AssetContent();
}

QString OrvelConfigPayload::asset_status() const
{
    if (assets_.empty())
        return OrvelAssetStatus::NONE;
    const auto any = [this](const QString& status) {
        return std::any_of(
            assets_.begin(), assets_.end(), [&](const auto& a) { return a->status() == status; });
    };
    // Tested before the failures, so a failed asset is not reported while another is still
    // loading.
    if (any(OrvelAssetStatus::LOADING))
        return OrvelAssetStatus::LOADING;
    if (any(OrvelAssetStatus::LOAD_FAILED))
        return OrvelAssetStatus::LOAD_FAILED;
    const bool complete = any(OrvelAssetStatus::LOAD_COMPLETE);
    const bool none = any(OrvelAssetStatus::NONE);
    // Some assets done and others not begun means the work is still under way: "loadComplete" and
    // "none" together give "loading".
    if (complete && none)
        return OrvelAssetStatus::LOADING;
    return complete ? OrvelAssetStatus::LOAD_COMPLETE : OrvelAssetStatus::NONE;
}

void OrvelConfigPayload::setApplication(Ref<OrvelApplication> application)
{
    if (application_) {
        trace(QStringLiteral("com.norvane.data.OrvelConfigPayload :: OrvelApplication object can not be set "
                             "more than once during a session"));
        return;
    }
    application_ = std::move(application);
}

void OrvelConfigPayload::processManifest()
{
    const auto asset = findAsset(INTERNAL_MANIFEST);
    if (!asset)
        return;
    const auto manifest = asset->asset().json();
    // Returning here leaves the asset in the list, so asset_status() still counts it and a later
    // call can try again.
    if (!manifest || !manifest->isObject() || !application_)
        return;
    application_->setManifest(manifest->toObject());
    // The presets follow the manifest the application keeps, which an earlier one may have won.
    if (const auto kept = application_->manifest())
        ColorPreset::importFromManifest(*kept);
    // From here on asset_status() no longer counts the manifest; if it was the only asset, the
    // status is "none".
    std::erase(assets_, asset);
}
