#include "app/view/chrome/RefreshDragComponent.h"

#include <cmath>

#include "app/view/ViewUtils.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TextBox.h"

using namespace platform;

RefreshDragComponent::RefreshDragComponent(const RefreshDragConfig& config)
    : config_(config)
{ }

bool RefreshDragComponent::armed() const
{
    return bar_ && bar_->alpha() == 1;
}

void RefreshDragComponent::setHeight(double value, bool touching)
{
    if (value >= 1) {
        if (!bar_) {
            createBar(value);
        } else {
            if (!bar_->parent())
                addChild(bar_);
            if (!text_->parent())
                addChild(text_);
            follow(touching);
        }
        size(value);
    } else if (value > 0 && bar_) {
        // Between 0 and 1 the band hides but stays armed as it was.
        bar_->removeFromParent();
        text_->removeFromParent();
    }
    // At 0 or above the top nothing changes, so a release right after a fast pull back
    // still counts the pull that armed the bar.
    if (bar_ && lastTouching_ && !touching && armed() && onTrigger_)
        onTrigger_();
    lastTouching_ = touching;
}

void RefreshDragComponent::createBar(double value)
{
    bar_ = addChild(make<Quad>(std::max(1.0, stage_width()), value, config_.color & 0xFFFFFF));
    text_ = ViewUtils::addLoadingText(config_.pull_copy);
    // Drawn large enough that, at the band's scale, it reads as a caption.
    if (config_.font_scale > 0)
        text_->setFontSize(std::max(text_->fontSize(), kCaptionSize * getScaled() / config_.font_scale));
    text_->setScaleX(config_.font_scale);
    text_->setScaleY(config_.font_scale);
    text_->setColor(config_.font_off_color & 0xFFFFFF);
    text_->setX(std::floor((bar_->width() - text_->width()) / 2));
    addChild(text_);
}

// The wording and colour follow the opacity the previous call left, one call behind it;
// with no finger down only the colour changes.
void RefreshDragComponent::follow(bool touching)
{
    const bool wasArmed = armed();
    text_->setColor((wasArmed ? config_.font_on_color : config_.font_off_color) & 0xFFFFFF);
    if (!touching)
        return;
    const QString& copy = wasArmed ? config_.release_copy : config_.pull_copy;
    if (text_->text() != copy)
        text_->setText(copy);
}

void RefreshDragComponent::size(double value)
{
    bar_->setSize(QSizeF(bar_->size().width(), value));
    const double trigger = config_.pixel_trigger * getScaled();
    const double opacity = trigger > 0 ? std::min(1.0, value / trigger) : 1.0;
    bar_->setAlpha(opacity);
    text_->setAlpha(opacity);
    text_->setScaleY(config_.font_scale);
    const QSizeF box = text_->box();
    const double barHeightInText = config_.font_scale > 0 ? value / config_.font_scale : value;
    text_->setBox(QSizeF(box.width(), std::max(box.height(), barHeightInText)));
    text_->setY(bar_->y() + std::floor((value - text_->height()) / 2));
}
