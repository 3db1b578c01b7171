// One named file of the configuration and what it loaded into. Goes from "none" through
// "loading" to "loadComplete" or "loadFailed", never back. Held by the configuration payload.
#pragma once

#include <QString>

#include "framework/data/AssetContent.h"
#include "framework/data/OrvelAssetStatus.h"
#include "platform/base/Object.h"

class OrvelAsset : public platform::Object
{
public:
    OrvelAsset(QString name, QString path)
        : name_(std::move(name))
        , path_(std::move(path))
    { }

    const QString& name() const { return name_; }
    const QString& path() const { return path_; }

    const AssetContent& asset() const { return asset_; }
    void setAsset(AssetContent asset) { asset_ = std::move(asset); }

    const QString& status() const { return status_; }
    void setStatus(const QString& status) { status_ = status; }

private:
    QString name_;
    QString path_;
    AssetContent asset_;
    QString status_ = OrvelAssetStatus::NONE;
};
