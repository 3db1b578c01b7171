// The configuration step: turns the configuration XML into the payload the framework keeps
// for the whole run. It builds the application object from the application presets, types
// the named values, loads every declared asset by its file extension and the manifest, and
// calls back once when nothing is loading any more, after the manifest has been handed to
// the application object.
//
//   auto config = platform::make<OrvelConfig>();
//   config->loadConfig(guarded(this, [this](const platform::Ref<OrvelConfigPayload>& payload) {
//       startRenderer(payload);
//   }), stage, builtInConfiguration, builtInManifest);
//
// The step holds itself until it has called back. Without a document of its own it reads
// "lib/orvel.xml" from the app package; when that cannot be had it stops for good.
#pragma once

#include <QDomDocument>
#include <QJsonObject>
#include <optional>

#include "framework/data/OrvelConfigPayload.h"
#include "framework/display/NativeStage.h"
#include "platform/base/Callback.h"

class OrvelConfig : public platform::Object
{
public:
    static inline const QString CONFIG_PATH{QStringLiteral("lib/orvel.xml")};

    using Done = platform::Callback<void(const platform::Ref<OrvelConfigPayload>&)>;
    using AnalyticsStart = platform::Callback<void(const QString& analyticsId)>;

    // The analytics service's start, given the analytics_id preset; the step queues it on
    // the next frame and never waits for it.
    static void setAnalyticsStart(AnalyticsStart start);

    void loadConfig(Done callback, platform::Ref<NativeStage> nativeStage,
        std::optional<QDomDocument> config = std::nullopt,
        std::optional<QJsonObject> manifest = std::nullopt);

    // Empty until the document is there.
    const platform::Ref<OrvelConfigPayload>& payload() const { return payload_; }
    bool completed() const { return completed_; }

private:
    void run();
    void buildApplication(const QDomElement& section);
    void readValues(const QDomElement& root);
    void registerManifest();
    void loadAsset(const QString& name, const QString& path);
    void assetLoaded(const platform::Ref<OrvelAsset>& asset, const AssetContent& content);
    void checkComplete();

    Done callback_;
    platform::Ref<NativeStage> nativeStage_;
    QDomDocument document_;
    std::optional<QJsonObject> manifest_;
    platform::Ref<OrvelConfigPayload> payload_;
    platform::Ref<OrvelConfig> keepAlive_;
    bool registering_ = false;
    bool completed_ = false;
};
