// A two-state box over a two-frame sequence of a texture pack (frame 0 unticked, frame 1
// ticked), usually drawn by the factory's createTickbox. A tap flips it; a tap on the
// underlined part of its label opens link_url in the web view instead.
//
// It shows images of a pack in its owner's section and makes no textures of its own. A
// box that has left the stage stops listening and is not reused.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "framework/display/DisplayItem.h"
#include "platform/base/Callback.h"

namespace platform {
class FrameClip;
class TouchEvent;
} // namespace platform

class TickBox : public DisplayItem
{
public:
    // Called with the box when it takes a parameter.
    using ToggleCallback = platform::Callback<void(TickBox&)>;

    TickBox(const platform::Ref<TexturePack>& pack, const QString& sequence = {}, bool default_value = false,
        ToggleCallback onToggle = {});
    void construct() override;

    bool current_value() const { return value_; }
    // Shows the matching frame; does not call onToggle.
    void setCurrentValue(bool value);

    void disable() { disabled_ = true; }
    void enable() { disabled_ = false; }
    bool disabled() const { return disabled_; }

    QString link_url;
    ToggleCallback onToggle;

    const std::vector<QRectF>& linkRects() const { return linkRects_; }
    const platform::Ref<platform::FrameClip>& content() const { return content_; }

private:
    void handleTouch(const platform::TouchEvent& event);
    void stopListening();

    platform::Ref<platform::FrameClip> content_;
    std::vector<QRectF> linkRects_;
    bool value_;
    bool disabled_ = false;
};
