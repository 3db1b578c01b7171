#include "main/Quillory.h"

#include "app/controllers/AppHooks.h"
#include "app/controllers/ApplicationController.h"
#include "app/controllers/ClassManifest.h"
#include "app/data/AppClasses.h"
#include "app/screens/ComponentStackClasses.h"
#include "framework/controllers/OrvelController.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelApplication.h"
#include "framework/data/ScreenTransitionType.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/utils/DebugUtils.h"
#include "main/FrameworkStart.h"
#include "platform/scene/Container.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/Engine.h"

using namespace platform;

std::optional<QDomDocument> Quillory::Quillory_config_source(const LaunchOptions& options)
{
    return builtInConfiguration(options);
}

std::optional<QJsonObject> Quillory::Quillory_manifest_source()
{
    return builtInManifest();
}

Quillory::Quillory(Ref<NativeStage> stage, LaunchOptions options)
    : stage_(std::move(stage))
    , options_(std::move(options))
    , manifest_(Quillory_manifest_source())
{ }

void Quillory::construct()
{
    make<Orvel>(stage_, guarded(this, [this] { onOrvel(); }), Quillory_config_source(options_), manifest_);
}

namespace {
// The start-up steps wait at most this many display frames for the splash to be drawn.
constexpr int kMaxSplashFrames = 3;
// Tells this listener apart from others on the root.
const char kSplashWait = 0;
} // namespace

void Quillory::onOrvel()
{
    if (std::exchange(framework_ready_, true))
        return;
    registerAppClasses();
    ClassManifest::reference();
    declareTemplates();
    const qint64 drawnBefore = Engine::instance().framesDrawn();
    if (const auto manager = Orvel::core->application()->screen_manager())
        manager->addScreenByName(SPLASH_SCREEN, QStringList{ScreenTransitionType::NONE});
    AppHooks::install();
    startAfterSplash(drawnBefore);
}

// The start-up steps (stores, services, the status call) show nothing on the splash: they
// start once the splash has been drawn, so that its first frame does not wait for them.
void Quillory::startAfterSplash(qint64 drawnBefore)
{
    const auto root = Engine::instance().root();
    if (!root) {
        startApplication();
        return;
    }
    root->addEventListener(DisplayObject::kEnterFrame,
        guarded(this,
            [this, drawnBefore, frames = 0]() mutable {
                if (Engine::instance().framesDrawn() <= drawnBefore && ++frames < kMaxSplashFrames)
                    return;
                if (const auto r = Engine::instance().root())
                    r->removeEventListener(DisplayObject::kEnterFrame, this, &kSplashWait);
                startApplication();
            }),
        &kSplashWait);
}

void Quillory::startApplication()
{
    if (std::exchange(ready_, true))
        return;
    ApplicationController::init();
}

namespace {
// Declared together, with their manifest skeletons, by the feature that builds them.
const QStringList kComponentStackTemplates{"HelpListScreen", "HelpItemScreen", "NewsListScreen",
    "ProjectDashboardScreen", "ProjectMessageScreen", "ScrollableComponentScreen"};
} // namespace

// A template is known by the screen class registered under its name.
void Quillory::declareTemplates()
{
    const auto manager = Orvel::core->application()->screen_manager();
    if (!manager)
        return;
    const QStringList registered = ScreenViewRegistry::names();
    bool componentStackDeclared = false;
    for (const QString& name : SCREEN_TEMPLATES) {
        if (kComponentStackTemplates.contains(name)) {
            if (!std::exchange(componentStackDeclared, true))
                declareComponentStackTemplates(*manager);
            continue;
        }
        const QString path = AppHooks::pathOf(registered, name);
        if (path.isEmpty()) {
            DebugUtils::log(QStringLiteral("Quillory.onOrvel :: no screen class is registered as"), name);
            continue;
        }
        manager->declareCustomTemplate(ScreenTemplate{path, name, {}});
    }
}
