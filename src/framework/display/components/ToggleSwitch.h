// An on/off switch with a knob that jumps or slides, built from a toggle_switch entry of
// the manifest: its background, knob and label parts are drawn at device scale into the
// switch's own texture section. A tap flips it.
//
// Each switch has a section of its own ("4_ToggleSwitch"), freed when it leaves the stage;
// a removed switch is not shown again. A switch whose id no entry has is empty and ignores
// taps.
#pragma once

#include <QPointF>

#include "framework/display/DisplayItem.h"
#include "platform/base/Callback.h"

namespace platform {
class FrameClip;
class Image;
class TouchEvent;
} // namespace platform

class ToggleSwitch : public DisplayItem
{
public:
    // Called with the switch when it takes a parameter.
    using ToggleCallback = platform::Callback<void(ToggleSwitch&)>;

    static constexpr int kSlideFrames = 10;

    ToggleSwitch(
        int manifest_id, bool default_value, ToggleCallback onToggle = {}, const QString& label = {});
    void construct() override;

    bool current_value() const { return value_; }
    // Flips to the value (sliding the knob when the entry says so) and calls onToggle, from
    // a tap or from code alike. Ignored while the knob is still sliding.
    void setCurrentValue(bool value);
    const QString& label() const { return label_; }
    bool built() const { return knob_ != nullptr; }

    ToggleCallback onToggle;

    // The parts, for owners that place or test them; null when the switch is empty.
    const platform::Ref<platform::FrameClip>& background() const { return background_; }
    const platform::Ref<platform::FrameClip>& knob() const { return knob_; }
    const platform::Ref<platform::Image>& labelImage() const { return labelImage_; }
    QPointF knobPosition(bool value) const { return value ? onPosition_ : offPosition_; }

private:
    static int nextNumber();
    bool buildParts();
    void placeParts();
    void showFramesFor(bool value);
    void handleTouch(const platform::TouchEvent& event);
    void removeHandler();

    int manifestId_;
    bool value_;
    QString label_;
    bool animated_ = false;
    QPointF offPosition_;
    QPointF onPosition_;
    platform::Ref<platform::FrameClip> background_;
    platform::Ref<platform::FrameClip> knob_;
    platform::Ref<platform::Image> labelImage_;
};
