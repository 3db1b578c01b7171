#include "framework/core/OrvelApplication.h"

#include "framework/textures/TexturePack.h"

#include <QRectF>

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/RendererRoot.h"
#include "framework/settings/ColorPreset.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/native/Device.h"
#include "platform/scene/Engine.h"

using namespace platform;

// The utilities' view of the application. A class of its own because the application's
// public fields carry the names (os, debug_mode) that the interface uses for its calls.
class OrvelApplication::Facts : public IOrvelApplication
{
public:
    explicit Facts(const OrvelApplication& app)
        : app_(app)
    { }

    int baseWidth() const override { return app_.base_width; }
    int baseHeight() const override { return app_.base_height; }
    QSizeF viewport() const override { return app_.renderer ? app_.renderer->viewport().size() : QSizeF(); }
    double reportedScreenDpi() const override { return Device::instance().screenDpi(); }
    QString os() const override { return app_.os; }
    bool debugMode() const override { return app_.debug_mode; }
    QString orientation() const override { return app_.orientation(); }

private:
    const OrvelApplication& app_;
};

OrvelApplication::OrvelApplication(const OrvelPresets& presets, std::optional<QJsonObject> manifest)
    : controller(make<OrvelController>())
    , manifest_(std::move(manifest))
    , facts_(std::make_shared<Facts>(*this))
{
    base_width = presets.base_width;
    base_height = presets.base_height;
    nativeStage = presets.nativeStage;
    debug_mode = presets.debug_mode;
    multitouch = presets.multitouch;
    os = presets.os;
    analytics_id = presets.analytics_id;
    api_enabled = presets.api_enabled;
    IOrvelApplication::setCurrent(facts_);
}

OrvelApplication::~OrvelApplication() = default;

void OrvelApplication::setManifest(const QJsonObject& manifest)
{
    if (manifest_) {
        trace(QStringLiteral("com.norvane.core.OrvelApplication :: Error setting manifest as it has already "
                             "been declared by a project EMBED action"));
        return;
    }
    manifest_ = manifest;
    ColorPreset::importFromManifest(manifest);
}

void OrvelApplication::startRenderer(Action callback)
{
    pendingEngineCallback_ = std::move(callback);
    // Sheets must survive a lost context to be uploaded again.
    TexturePack::context_controls_disposal = true;
    setUpEngine();
    renderer->start();
    waitForRoot();
}

void OrvelApplication::setUpEngine()
{
    Engine& engine = Engine::instance();
    // Only phones have real fingers; elsewhere a wanted second finger is simulated.
    const bool phone = os == DeviceOperatingSystem::ANDROID || os == DeviceOperatingSystem::IOS;
    engine.multitouch = phone && multitouch;
    engine.setRootClass<RendererRoot>();
    if (nativeStage && nativeStage->sceneLayer)
        engine.attachTo(nativeStage->sceneLayer);
    const double width = nativeStage ? nativeStage->stageWidth : 0;
    const double height = nativeStage ? nativeStage->stageHeight : 0;
    engine.setViewport(QRectF(0, 0, width, height));
    renderer = &engine;
    engine.simulateMultitouch = !engine.multitouch && multitouch;
    if (debug_mode)
        engine.showStatistics(true, QPointF(0, 0), std::max(1.0, scale_width()));
    else
        engine.showStatistics(false);
}

// The root is looked for on the frames after the start, so the app's steps after it never
// run inside the call that started the engine, whether the root is new or left from before.
// They upload textures, so on the window's scene layer they also wait for its first
// drawing, which sets up the GPU context: on a busy machine a window can be shown some
// frames before it draws.
void OrvelApplication::waitForRoot()
{
    const bool onWindow = nativeStage && nativeStage->sceneLayer;
    Clock::instance().frameTick.connect(guarded(this, [this, onWindow] {
        if (!renderer->root() || (onWindow && !renderer->contextAvailable()))
            return;
        Clock::instance().frameTick.disconnect(this);
        rootReady();
    }));
}

void OrvelApplication::rootReady()
{
    globals = OrvelGlobals::build(manifest_.value_or(QJsonObject()));
    pendingEngineCallback_.fireOnce();
}

Ref<ScreenManager> OrvelApplication::screen_manager() const
{
    return controller ? controller->screen_manager() : nullptr;
}

double OrvelApplication::scale_width() const
{
    return renderer ? facts_->scaleWidth() : 0;
}

double OrvelApplication::scale_height() const
{
    return renderer ? facts_->scaleHeight() : 0;
}

QString OrvelApplication::orientation() const
{
    return NativeApplicationUtils::getAspectRatio();
}

QString OrvelApplication::app_version() const
{
    return NativeApplicationUtils::getAppVersion();
}
