// The pull-to-refresh band: a full-width bar as tall as the body has been pulled below its
// top, with a centred line that asks to pull until the pull reaches the trigger distance
// and to release after. Letting go at full pull calls onTrigger. The owner places it
// behind its body and feeds it the body's offset on every scroll frame (setHeight), with
// the finger down while the screen disables its components and up when it enables them.
#pragma once

#include "app/data/SharePayloads.h"
#include "framework/display/components/CustomComponent.h"

namespace platform {
class Quad;
class TextBox;
} // namespace platform

class RefreshDragComponent : public CustomComponent
{
public:
    // Design pixels of the band's line at its scale.
    static constexpr double kCaptionSize = 36;

    explicit RefreshDragComponent(const RefreshDragConfig& config = {});

    // value: the body's offset below its top in device pixels.
    void setHeight(double value, bool touching = true);

    const platform::Action& onTrigger() const { return onTrigger_; }
    void setOnTrigger(platform::Action trigger) { onTrigger_ = std::move(trigger); }

    const RefreshDragConfig& config() const { return config_; }
    const platform::Ref<platform::Quad>& bar() const { return bar_; }
    const platform::Ref<platform::TextBox>& text() const { return text_; }
    // The bar is armed exactly when its opacity is 1.
    bool armed() const;

private:
    void createBar(double value);
    void follow(bool touching);
    void size(double value);

    RefreshDragConfig config_;
    platform::Ref<platform::Quad> bar_;
    platform::Ref<platform::TextBox> text_;
    bool lastTouching_ = false;
    platform::Action onTrigger_;
};
