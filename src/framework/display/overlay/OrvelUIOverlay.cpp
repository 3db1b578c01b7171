#include "framework/display/overlay/OrvelUIOverlay.h"

#include <algorithm>
#include <vector>

#include "framework/animation/BTween.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/events/UIEvent.h"
#include "framework/settings/ColorPreset.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Quad.h"

using platform::Ref;

namespace {

// The overlays on the stage, in the order they reached it: the last is the topmost.
std::vector<platform::Weak<OrvelUIOverlay>>& shownOverlays()
{
    static std::vector<platform::Weak<OrvelUIOverlay>> shown;
    return shown;
}

int nextSectionNumber()
{
    static int counter = 0;
    return counter++;
}

bool onIos()
{
    const auto app = IOrvelApplication::current();
    return app && app->os() == DeviceOperatingSystem::IOS;
}

const int kBackKeyRoute = 0;

} // namespace

OrvelUIOverlay::OrvelUIOverlay(const QJsonObject& manifest, int bg_tween_duration)
    : DisplayItem(nextSectionNumber())
    , manifest_(manifest)
    , backdrop_(OverlayBackdrop::read(manifest.value(QStringLiteral("ui_overlay_background"))))
    , bgTweenDuration_(bg_tween_duration)
{ }

void OrvelUIOverlay::construct()
{
    DisplayItem::construct();
    viewPort_ = QRectF(0, 0, stage_width(), stage_height());
    addBackground(bgTweenDuration_);
    addEventListener(kAddedToStage, platform::guarded(this, [this] { arrived(); }));
}

void OrvelUIOverlay::build(const BuildArguments& /*args*/) { }

quint32 OrvelUIOverlay::backgroundColor() const
{
    return backdrop_.colorOr(ColorPreset::OVERLAY_COLOR);
}

double OrvelUIOverlay::backgroundAlpha() const
{
    return backdrop_.alphaOr(ColorPreset::OVERLAY_ALPHA);
}

void OrvelUIOverlay::addBackground(int tween_duration)
{
    if (background_) {
        background_->setSize(viewPort_.size());
        background_->setPosition(viewPort_.x(), viewPort_.y());
        return;
    }
    background_ = platform::make<platform::Quad>(viewPort_.width(), viewPort_.height(), backgroundColor());
    background_->setPosition(viewPort_.x(), viewPort_.y());
    addChildAt(background_, 0);
    if (tween_duration <= 0) {
        background_->setAlpha(backgroundAlpha());
        return;
    }
    background_->setAlpha(0);
    auto fade = BTween::create(background_, tween_duration, BTween::LINEAR);
    fade->fadeTo(backgroundAlpha());
    fade->start();
}

void OrvelUIOverlay::setViewPort(const QRectF& rect)
{
    viewPort_ = rect;
    addBackground();
}

void OrvelUIOverlay::setOnAndroidBackButton(platform::Action handler)
{
    backHandler_ = std::move(handler);
}

void OrvelUIOverlay::arrived()
{
    if (arrived_)
        return;
    arrived_ = true;
    removeEventListener(kAddedToStage, this);
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] {
        if (!removed_)
            onRemove();
    }));
    shownOverlays().push_back(weakSelf<OrvelUIOverlay>());
    listenForBackKey();
    dispatchOnRoot(UIEvent::UI_ADDED);
}

void OrvelUIOverlay::onRemove()
{
    removed_ = true;
    removeEventListener(kRemovedFromStage, this);
    std::erase_if(shownOverlays(), [this](const platform::Weak<OrvelUIOverlay>& shown) {
        const auto overlay = shown.lock();
        return !overlay || overlay.get() == this;
    });
    deleteTexturePack();
}

void OrvelUIOverlay::tweenOutBackground(platform::Action onComplete)
{
    if (closing_)
        return;
    closing_ = true;
    onClosed_ = std::move(onComplete);
    BTween::removeTargetFromCue(background_.get());
    auto finish = platform::guarded(this, [this] { finishClose(); });
    if (background_->alpha() == 0) {
        // Nothing to fade, but the caller still hears of it no sooner than after a fade.
        BTween::callOnFrame(kBackgroundTweenFrames - 1, std::move(finish));
        return;
    }
    auto fade = BTween::create(background_, kBackgroundTweenFrames, BTween::LINEAR);
    fade->fadeTo(0);
    fade->onComplete = std::move(finish);
    fade->start();
}

void OrvelUIOverlay::finishClose()
{
    // Taken off its layer, the overlay would go with its last reference before its caller
    // hears that it has gone.
    const auto keep = self<OrvelUIOverlay>();
    platform::Action done = std::move(onClosed_);
    onClosed_.reset();
    removeFromParent();
    kill();
    dispatchOnRoot(UIEvent::UI_REMOVED);
    done();
}

void OrvelUIOverlay::dispatchOnRoot(const QString& type)
{
    if (!platform::Engine::exists())
        return;
    if (const auto root = platform::Engine::instance().root())
        root->dispatchEvent(UIEvent(type));
}

bool OrvelUIOverlay::anyShown()
{
    return topOverlay() != nullptr;
}

Ref<OrvelUIOverlay> OrvelUIOverlay::topOverlay()
{
    auto& shown = shownOverlays();
    std::erase_if(shown, [](const platform::Weak<OrvelUIOverlay>& overlay) { return overlay.expired(); });
    return shown.empty() ? nullptr : shown.back().lock();
}

void OrvelUIOverlay::listenForBackKey()
{
    if (onIos())
        return;
    // One route for every overlay, under one key: connecting again replaces it.
    platform::AppLifecycle::instance().backPressed.connect(
        platform::detached([](platform::BackKey& key) { routeBackKey(key); }), &kBackKeyRoute);
}

void OrvelUIOverlay::routeBackKey(platform::BackKey& key)
{
    if (onIos())
        return;
    // While an overlay is shown the key is the topmost one's alone: overlays beneath it
    // leave it be, and so do screens while the manager holds an overlay. An overlay without
    // a handler still holds it, so that Back over a prompt never leaves the app.
    const auto top = topOverlay();
    if (!top)
        return;
    key.preventDefault();
    if (!top->backHandler_)
        return;
    platform::Action handler = top->backHandler_;
    handler();
}
