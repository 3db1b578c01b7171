// The framework's entry: the app makes one as soon as it is on the native stage, and from
// then on every part of the app reaches the framework through Orvel::core.
//
//   make<Orvel>(stage, guarded(this, [this] { showFirstScreen(); }), configuration, manifest);
//
// It waits for the stage's full-screen size (at most three native frames), runs the
// configuration step, has the application object start the display engine, starts the
// per-frame engine that walks the tween cue, initialises the framework controller and calls
// the app back. Orvel::core owns the instance, which owns the configuration payload; all of
// it lives for the run.
#pragma once

#include <QDomDocument>
#include <QJsonObject>
#include <optional>

#include "framework/data/OrvelConfigPayload.h"
#include "framework/display/NativeStage.h"
#include "platform/base/Callback.h"

class OrvelApplication;

class Orvel : public platform::Object
{
public:
    static inline const QString VERSION{QStringLiteral("0.3.0")};

    // The instance made last.
    static inline platform::Ref<Orvel> core;

    // configuration and manifest are the app's built-in documents; without them the
    // configuration step reads "lib/orvel.xml" and "lib/manifest.json" from the package.
    explicit Orvel(platform::Ref<NativeStage> nativeStage, platform::Action onInitialize = {},
        std::optional<QDomDocument> configuration = std::nullopt,
        std::optional<QJsonObject> manifest = std::nullopt);
    void construct() override;

    // Null (or an empty value) until the configuration step has called back.
    platform::Ref<OrvelApplication> application() const;
    QJsonValue getValue(const QString& name) const;
    AssetContent getAsset(const QString& name) const;
    const platform::Ref<OrvelConfigPayload>& payload() const { return payload_; }

    // One walk of the tween cue on each frame of the display engine's root. Starting twice
    // subscribes once; after stopping, tweens and frame-delayed calls wait.
    void startProcessEngine();
    void stopProcessEngine();

private:
    void waitForStage();
    void onStageFrame();
    void configure();
    void configured(const platform::Ref<OrvelConfigPayload>& payload);
    void rendererReady();

    // What the wait for the stage holds; dropped when the configuration step starts.
    struct Waiting
    {
        platform::Ref<NativeStage> stage;
        std::optional<QDomDocument> configuration;
        std::optional<QJsonObject> manifest;
        int frames = 0;
    };
    std::optional<Waiting> waiting_;
    platform::Action onInitialize_;
    platform::Ref<OrvelConfigPayload> payload_;
};
