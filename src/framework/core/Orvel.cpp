/*
 * Runs the start-up as a chain of callbacks: wait for the native stage, load the configuration,
 * start the renderer, then initialise the controller and tell the owner. waiting_ holds the
 * constructor's inputs until configure hands them on, and payload_ takes over once the
 * configuration has arrived. Until then application returns null and getValue and getAsset give
 * empty results.
 */
#include "framework/core/Orvel.h"

#include "framework/animation/BTween.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelConfig.h"
#include "framework/settings/Language.h"
#include "platform/base/Trace.h"
#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.core.Orvel :: ");
// Tells the per-frame engine's listener apart from anything else Orvel hears on the root.
const char kProcessEngine = 0;
// The stage's own size is given up on after this many native frames.
constexpr int kMaxStageFrames = 3;

} // namespace

Orvel::Orvel(Ref<NativeStage> nativeStage, Action onInitialize, std::optional<QDomDocument> configuration,
    std::optional<QJsonObject> manifest)
    : waiting_(Waiting{std::move(nativeStage), std::move(configuration), std::move(manifest), 0})
    , onInitialize_(std::move(onInitialize))
{ }

void Orvel::construct()
{
    if (core)
        trace(kPrefix + QStringLiteral("WARNING - An instance of Orvel has already been declared."));
    // A second instance only causes a warning; it still takes the place of the first as core.
    core = self<Orvel>();
    if (const auto& stage = waiting_->stage) {
        stage->align = NativeStage::ALIGN_TOP_LEFT;
        stage->scaleMode = NativeStage::NO_SCALE;
        stage->quality = NativeStage::QUALITY_BEST;
    }
    waitForStage();
}

void Orvel::waitForStage()
{
    const auto& stage = waiting_->stage;
    // Without a stage, or with one already full screen, there is nothing to wait for and
    // configuration starts at once.
    if (!stage || stage->isFullScreen()) {
        configure();
        return;
    }
    stage->addEventListener(NativeStage::ENTER_FRAME, guarded(this, [this] { onStageFrame(); }));
}

void Orvel::onStageFrame()
{
    Waiting& waiting = *waiting_;
    ++waiting.frames;
    trace(QString::number(waiting.frames));
    // Goes on as soon as the stage is full screen, and on the third frame even if it is not.
    if (waiting.frames < kMaxStageFrames && !waiting.stage->isFullScreen())
        return;
    // The listener must go first: configure empties waiting_, which another frame would still try
    // to read.
    waiting.stage->removeEventListener(NativeStage::ENTER_FRAME, this);
    configure();
}

void Orvel::configure()
{
    Waiting waiting = std::move(*waiting_);
    waiting_.reset();
    make<OrvelConfig>()->loadConfig(
        guarded(this, [this](const Ref<OrvelConfigPayload>& payload) { configured(payload); }),
        std::move(waiting.stage), std::move(waiting.configuration), std::move(waiting.manifest));
}

void Orvel::configured(const Ref<OrvelConfigPayload>& payload)
{
    // Stored before anything else, because application reads it on the way to starting the
    // renderer.
    payload_ = payload;
    Language::setConfiguration(payload_);
    application()->startRenderer(guarded(this, [this] { rendererReady(); }));
}

void Orvel::rendererReady()
{
    // Tweens are driven from the root's frames before the controller starts, and the owner is told
    // last, when the controller has been initialised.
    startProcessEngine();
    application()->controller->initialize();
    onInitialize_.fireOnce();
}

Ref<OrvelApplication> Orvel::application() const
{
    return payload_ ? payload_->application() : nullptr;
}

QJsonValue Orvel::getValue(const QString& name) const
{
    return payload_ ? payload_->getValue(name) : QJsonValue(QJsonValue::Null);
}

AssetContent Orvel::getAsset(const QString& name) const
{
    return payload_ ? payload_->getAsset(name) : AssetContent();
}

void Orvel::startProcessEngine()
{
    const auto app = application();
    if (!app || !app->renderer || !app->renderer->root())
        return;
    app->renderer->root()->addEventListener(
        DisplayObject::kEnterFrame, guarded(this, [] { BTween::processCue(); }), &kProcessEngine);
}

void Orvel::stopProcessEngine()
{
    const auto app = application();
    if (!app || !app->renderer || !app->renderer->root())
        return;
    // Needs the same key address as the registration, so that only the tween listener is removed
    // from the root.
    app->renderer->root()->removeEventListener(DisplayObject::kEnterFrame, this, &kProcessEngine);
}
