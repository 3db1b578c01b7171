// The base of every overlay that the screen manager opens over the screens: prompts, the
// long picker, the web view and the app's own overlays. The manager creates the class by
// the class path of its manifest entry with that entry, calls build() with the opener's
// arguments and appends it to the overlay layer; the overlay closes and removes itself.
//
// An overlay dims what lies beneath it with a quad that takes every touch, raises "uiAdded"
// on the display root when it first reaches the stage and "uiRemoved" once it has faded
// out and gone (native text fields hide in between), and frees its textures when it leaves
// the stage. Each instance has a texture section of its own ("4_PromptTemplate1"), so two
// overlays of one class can stand stacked without sharing or freeing each other's art.
//
// The Back key goes to the topmost overlay on the stage alone: its handler runs, if it has
// one, and overlays beneath it, screens, headers and the menu leave the key alone while any
// overlay is shown.
//
// Registered with OverlayRegistry under its class path.
#pragma once

#include <QJsonObject>
#include <QRectF>

#include "framework/data/manifest/OverlaysSection.h"
#include "framework/display/BuildArguments.h"
#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

namespace platform {
class Quad;
struct BackKey;
} // namespace platform

class OrvelUIOverlay : public DisplayItem
{
public:
    static constexpr int kBackgroundTweenFrames = 10;

    explicit OrvelUIOverlay(const QJsonObject& manifest = {}, int bg_tween_duration = kBackgroundTweenFrames);
    void construct() override;

    virtual void build(const BuildArguments& args);

    // The Back handler. Off "ios" a handler makes the overlay answer the key while it is the
    // topmost overlay on the stage; an empty one stops it.
    const platform::Action& onAndroidBackButton() const { return backHandler_; }
    void setOnAndroidBackButton(platform::Action handler);

    const QJsonObject& manifest_data() const { return manifest_; }
    // What colour and alpha the dim quad takes: the entry's, else the presets.
    quint32 backgroundColor() const;
    double backgroundAlpha() const;
    platform::Ref<platform::Quad> dimQuad() const { return background_; }
    // From the first tweenOutBackground on.
    bool closing() const { return closing_; }

    // Whether any overlay is on the stage, and the topmost of them (the one that last reached
    // it). Screens leave the Back key alone while this is true.
    static bool anyShown();
    static platform::Ref<OrvelUIOverlay> topOverlay();

protected:
    // First call: makes the dim quad over viewPort as child 0 and fades it in; later calls
    // refit it to the current viewPort.
    virtual void addBackground(int tween_duration = kBackgroundTweenFrames);
    // Fades the dim quad out over 10 frames; then the overlay is removed and killed,
    // "uiRemoved" raised and onComplete called. Only the first call closes.
    virtual void tweenOutBackground(platform::Action onComplete = {});
    const QRectF& viewPort() const { return viewPort_; }
    void setViewPort(const QRectF& rect);
    // Runs once when the overlay leaves the stage; an override runs the base's first.
    virtual void onRemove();

private:
    void arrived();
    void finishClose();
    void dispatchOnRoot(const QString& type);
    static void routeBackKey(platform::BackKey& key);
    static void listenForBackKey();

    QJsonObject manifest_;
    OverlayBackdrop backdrop_;
    int bgTweenDuration_;
    QRectF viewPort_;
    platform::Ref<platform::Quad> background_;
    platform::Action backHandler_;
    platform::Action onClosed_;
    bool arrived_ = false;
    bool removed_ = false;
    bool closing_ = false;
};

using OverlayRegistry = platform::ClassRegistry<OrvelUIOverlay, const QJsonObject&>;
