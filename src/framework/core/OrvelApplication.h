// The application object: the presets of the configuration's application section, the
// device's operating system and the manifest. The configuration payload owns it for the
// whole run; start-up adds the display engine, the framework controller and the globals.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/base/Object.h"

// The configuration record the configuration step builds from the application section.
struct OrvelPresets
{
    int base_width = 0;
    int base_height = 0;
    platform::Ref<platform::Object> nativeStage;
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

    int base_width = 0;
    int base_height = 0;
    platform::Ref<platform::Object> nativeStage;
    bool debug_mode = false;
    bool multitouch = false;
    QString os;
    QString analytics_id;
    bool api_enabled = false;

    // Set at most once: a second manifest is refused with a trace line and the first stays.
    const std::optional<QJsonObject>& manifest() const { return manifest_; }
    void setManifest(const QJsonObject& manifest);

private:
    std::optional<QJsonObject> manifest_;
};
