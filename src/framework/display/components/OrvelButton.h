// The framework's push button: frames of art already drawn into a texture pack, shown at
// rest (off_frame) and while pressed (on_frame), turning a touch released over it into
// its release callback and a click sound. Headers, menus, prompts, overlays and views
// all use it.
//
// The button shows images of a pack in its owner's texture section and owns no textures;
// the owner frees them. A button that has left the stage stops listening and is not
// reused: the owner builds a new one with its view.
#pragma once

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <any>
#include <memory>

#include "framework/textures/TexturePack.h"
#include "platform/base/Callback.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/TouchEvent.h"

class OrvelButton : public platform::FrameClip
{
public:
    // Called with the touch when it takes one; a callback without parameters serves too.
    using TouchCallback = platform::Callback<void(const platform::Touch&)>;

    static constexpr int kDelayedPressMs = 150;

    OrvelButton(
        const platform::Ref<TexturePack>& pack, TouchCallback onRelease, const QString& sequence = {});
    void construct() override;

    int off_frame = 0;
    int on_frame = 1;
    // The pressed frame shows only kDelayedPressMs after the touch began: buttons inside
    // scrolling lists, where a touch often starts a scroll rather than a press.
    bool delayOnState = false;
    TouchCallback onRelease;
    TouchCallback onTouch;
    platform::Action onDisable;
    platform::Action onEnable;
    // Played on a release; empty picks one of clickSounds.
    QString click_sound;
    static inline QStringList clickSounds;
    // Free for the owner: a screen name, a verb, "back_button" and the like.
    QString action;
    // Whatever else the owner keeps on the button (an id, the record it stands for).
    QHash<QString, std::any> properties;

    // The pack's source size times the button's scale.
    double source_width() const;
    double source_height() const;

    bool isDisabled() const { return disabled_; }
    // Fading multiplies alpha by 0.25; enable() always brings it back up by 4, capped at 1.
    void disable(bool fade_button = false);
    void enable();

    void shiftPivot(double xpos, double ypos);
    QPointF getPoint() const { return {x(), y()}; }

    // Runs the release callback as if a finger had let go over the button, without
    // pressed look or sound: the Back key, a picker's choice, the Go key of a field.
    void triggerTouch();

private:
    void handleTouch(const platform::TouchEvent& event);
    void handlePhase(const platform::Touch& touch);
    void press();
    void release(const platform::Touch& touch);
    bool contains(const platform::Touch& touch) const;
    void showFrame(int frame);
    void playClickSound() const;
    void stopListening();

    double sourceWidth_ = 0;
    double sourceHeight_ = 0;
    bool disabled_ = false;
    qint64 pendingPressMs_ = 0;
};
