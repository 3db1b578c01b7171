/*
 * Shows one of two frames of a clip for its value and sorts each finished touch into a link tap or
 * a flip. The constructor takes the clip and the link areas from the pack, and construct() puts
 * the clip on display and starts listening. A flip goes through setCurrentValue() and then calls
 * onToggle, so a value set by code changes the picture without a callback.
 */
#include "framework/display/components/TickBox.h"

#include <QJsonArray>

#include "platform/scene/FrameClip.h"
#include "platform/scene/TouchEvent.h"

#include "framework/controllers/ScreenManager.h"

namespace {

std::vector<QRectF> rectsOf(const QJsonValue& list)
{
    // Qt's JSON conversions never fail: a value that is no array gives no rectangles, and an
    // absent number counts as 0.
    std::vector<QRectF> out;
    for (const auto& item : list.toArray()) {
        const QJsonObject r = item.toObject();
        out.emplace_back(r.value(QLatin1String("x")).toDouble(), r.value(QLatin1String("y")).toDouble(),
            r.value(QLatin1String("width")).toDouble(), r.value(QLatin1String("height")).toDouble());
    }
    return out;
}

} // namespace

TickBox::TickBox(const platform::Ref<TexturePack>& pack, const QString& sequence, bool default_value,
    ToggleCallback onToggle)
    : onToggle(std::move(onToggle))
    , value_(default_value)
{
    // Without a pack the box has no picture and no link areas, but it still holds a value; this is
    // why content_ is tested before use.
    if (!pack)
        return;
    content_ = pack->getClip(60, sequence);
    const QJsonObject metadata = pack->metadata.value(sequence).toObject();
    linkRects_ = rectsOf(metadata.value(QLatin1String("rects")));
}

void TickBox::construct()
{
    DisplayItem::construct();
    if (content_) {
        addChild(content_);
        content_->setCurrentFrame(value_ ? 1 : 0);
    }
    addEventListener(
        kTouch, platform::guarded(this, [this](const platform::TouchEvent& e) { handleTouch(e); }));
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] { stopListening(); }));
}

void TickBox::setCurrentValue(bool value)
{
    if (value == value_)
        return;
    value_ = value;
    if (content_)
        content_->setCurrentFrame(value ? 1 : 0);
}

void TickBox::handleTouch(const platform::TouchEvent& event)
{
    const platform::Touch* touch = event.touch(this, platform::Touch::Phase::Ended);
    // A disabled box ignores its link as well as its tick.
    if (!touch || disabled_)
        return;
    if (!linkRects_.empty() && !link_url.isEmpty()) {
        // The link areas are compared in the box's own coordinates, so its place on the stage
        // doesn't matter.
        const QPointF at = touch->location(this);
        for (const QRectF& rect : linkRects_)
            if (rect.contains(at)) {
                if (const auto manager = screen_manager())
                    manager->addWebView(link_url);
                // A touch on the link ends here even when there is no screen manager, so it never
                // flips the box.
                return;
            }
    }
    // onToggle may make the owner drop the box; this reference keeps it alive until the handler
    // returns.
    const auto keep = self<TickBox>();
    setCurrentValue(!value_);
    onToggle(*this);
}

void TickBox::stopListening()
{
    removeEventListener(kTouch, this);
    removeEventListener(kRemovedFromStage, this);
}
