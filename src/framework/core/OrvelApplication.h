// The application object: the presets of the configuration's application section, the
// device's operating system and the manifest, and from start-up on the display engine, the
// framework controller and the manifest's globals. The configuration payload owns it for
// the whole run; it owns the controller and the globals.
//
// It answers the framework's scaling, colour and link utilities as the current
// IOrvelApplication from the moment it is made.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "framework/controllers/OrvelController.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/NativeStage.h"
#include "platform/base/Callback.h"

namespace platform {
class Engine;
}

// The configuration record the configuration step builds from the application section.
struct OrvelPresets
{
    int base_width = 0;
    int base_height = 0;
    platform::Ref<NativeStage> nativeStage;
    bool debug_mode = false;
    bool multitouch = false;
    QString analytics_id;
    bool api_enabled = false;
    QString os;
};

class OrvelApplication : public platform::Object
{
public:
    explicit OrvelApplication(const OrvelPresets& presets, std::optional<QJsonObject> manifest = {});
    ~OrvelApplication() override;

    int base_width = 0;
    int base_height = 0;
    platform::Ref<NativeStage> nativeStage;
    bool debug_mode = false;
    bool multitouch = false;
    // The process's one display engine once startRenderer() has run; null before.
    platform::Engine* renderer = nullptr;
    const platform::Ref<OrvelController> controller;
    QString os;
    QString analytics_id;
    bool api_enabled = false;
    // Built when the display engine's root exists; null before.
    platform::Ref<OrvelGlobals> globals;

    // Set at most once, which imports the colour presets: a second manifest is refused with a
    // trace line and the first stays.
    const std::optional<QJsonObject>& manifest() const { return manifest_; }
    void setManifest(const QJsonObject& manifest);

    // Starts the display engine on the native stage with RendererRoot as its root, and calls
    // back once, on a later frame, when the root exists and the globals are built.
    void startRenderer(platform::Action callback);

    // The controller's screen manager; null until start-up has initialised the controller.
    platform::Ref<ScreenManager> screen_manager() const;

    // The engine's viewport over the design size, read afresh; 0 before the engine exists.
    double scale_width() const;
    double scale_height() const;
    // From the application descriptor, read on each call.
    QString orientation() const;
    QString app_version() const;

private:
    class Facts;
    void setUpEngine();
    void waitForRoot();
    void rootReady();

    std::optional<QJsonObject> manifest_;
    std::shared_ptr<Facts> facts_;
    platform::Action pendingEngineCallback_;
};
