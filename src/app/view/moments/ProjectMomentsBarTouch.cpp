// ProjectMomentsBar's touch: a tap on the add button or a thumbnail, and the strip dragged
// within its bounds, its buttons locked while it moves.
#include "app/view/moments/ProjectMomentsBar.h"

#include <algorithm>
#include <any>

#include "app/data/SharePayloads.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/moments/MomentsRefresh.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/scene/Image.h"

using namespace platform;

// --- taps ---

void ProjectMomentsBar::tapAdd()
{
    moments::addMoment(*this, project(), vo(), guarded(this, [this] { refresh(); }));
}

void ProjectMomentsBar::tapThumb(const Ref<OrvelButton>& button)
{
    // A second tap during the wait before the viewer opens is ignored.
    if (disabled_ || tapPending_)
        return;
    // Read now, because the button may be gone when the delayed call runs. The property must hold
    // an int, or any_cast throws.
    const int index = std::any_cast<int>(button->properties.value(INDEX));
    button->setTint(kTappedTint);
    disable();
    // Keeps checkDrag() from unlocking the strip during the wait. Once the delayed call clears it,
    // the next checkDrag() without a drag enables the bar again.
    tapPending_ = true;
    const Weak<OrvelButton> weak = button;
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, weak, index] {
        tapPending_ = false;
        if (const auto b = weak.lock())
            b->setTint(0xFFFFFF);
        openViewer(index, MomentOverlayContext::MOMENTS_BAR);
    }));
}

void ProjectMomentsBar::openViewer(int index, const QString& context)
{
    if (!gone_)
        moments::openViewer(*this, project(), index, vo(), context);
}

// --- dragging and locking ---

void ProjectMomentsBar::checkDrag()
{
    if (gone_ || !strip_ || !drag_)
        return;
    const double upper = getScaled(chrome::gutterLeft());
    // With a stage of 1000, a strip of 1500 and a scaled gap of 20, lower is -520, so x may run
    // from -520 to the gutter. A strip of 300 gives 680, which is capped at the gutter, and the
    // strip stays pinned there.
    const double lower = stage_width() - strip_->width() - getScaled(gap_);
    strip_->setX(std::max(std::min(strip_->x(), upper), std::min(lower, upper)));
    strip_->setY(gap_);
    if (drag_->dragging() && !disabled_)
        disable();
    else if (!drag_->dragging() && disabled_ && !tapPending_)
        enable();
}

void ProjectMomentsBar::enable()
{
    CustomComponent::enable();
    setDisabled(false);
}

void ProjectMomentsBar::disable()
{
    CustomComponent::disable();
    setDisabled(true);
}

void ProjectMomentsBar::setDisabled(bool disabled)
{
    // Recorded even when there is no strip yet, as isDisabled() and the tap check read this flag.
    disabled_ = disabled;
    if (!strip_)
        return;
    for (const auto& child : strip_->children()) {
        if (auto button = std::dynamic_pointer_cast<OrvelButton>(child)) {
            if (disabled)
                button->disable();
            else
                button->enable();
        } else if (std::dynamic_pointer_cast<Image>(child)) {
            // Plain images have no enabled state of their own, so their touch is switched instead.
            child->setTouchable(!disabled);
        }
    }
}
