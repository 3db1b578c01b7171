// What the configuration step gives the framework for the whole run: the typed values in
// document order, the loaded assets in registration order and the application object.
// Owned by the framework's core object; it owns the values, assets and application.
#pragma once

#include <QJsonValue>
#include <QString>
#include <vector>

#include "framework/data/OrvelAsset.h"
#include "framework/data/OrvelValue.h"
#include "platform/base/Object.h"

class OrvelApplication;

class OrvelConfigPayload : public platform::Object
{
public:
    // The manifest travels as an asset under this name until it is handed over.
    static inline const QString INTERNAL_MANIFEST{QStringLiteral("%internal_manifest%")};
    static inline const QString MANIFEST_PATH{QStringLiteral("lib/manifest.json")};

    void setValue(OrvelValue value);
    void setAsset(platform::Ref<OrvelAsset> asset);

    // The first of that name, even when it is unset; null when there is none.
    QJsonValue getValue(const QString& name) const;
    // The content of the first asset of that name; empty when none or when it failed.
    AssetContent getAsset(const QString& name) const;
    platform::Ref<OrvelAsset> findAsset(const QString& name) const;

    const std::vector<OrvelValue>& values() const { return values_; }
    const std::vector<platform::Ref<OrvelAsset>>& assets() const { return assets_; }

    // The status of all assets together.
    QString asset_status() const;

    const platform::Ref<OrvelApplication>& application() const { return application_; }
    // Only the first write counts.
    void setApplication(platform::Ref<OrvelApplication> application);

    // Gives a loaded manifest to the application object, whose colour presets it sets, and
    // drops its asset.
    void processManifest();

private:
    std::vector<OrvelValue> values_;
    std::vector<platform::Ref<OrvelAsset>> assets_;
    platform::Ref<OrvelApplication> application_;
};
