/*
 * Builds the blocks for the top of the slide menu at the scale the menu reports. The first stacks
 * the card and the gauge from one shared config and passes enable and disable on to both, so
 * construct() has to run before either call; the second is a coloured quad.
 */
#include "app/view/chrome/SlideMenuHeader.h"

#include "app/view/chrome/PowerBarComponent.h"
#include "app/view/chrome/ProfileHeadComponent.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/menu/OrvelMenu.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

// Falls back to 1 without a manager, a menu or a menu scale.
double menuScale(const Ref<ScreenManager>& manager)
{
    const auto menu = manager ? manager->getMenu() : nullptr;
    const auto scale = menu ? menu->menu_scale() : std::nullopt;
    return scale ? *scale : 1.0;
}

} // namespace

SlideMenuHeader::SlideMenuHeader(const QJsonObject& values)
    : CustomComponent(values)
{ }

void SlideMenuHeader::construct()
{
    CustomComponent::construct();
    const double scale = menuScale(screen_manager());
    // A menu scale of 0.5 on a stage 750 wide gives 900 * 0.5 / 750 = 0.6.
    config_ = QJsonObject{{QStringLiteral("scale"), kMenuWidth * scale / stage_width()},
        {QStringLiteral("font_scale"), 1}, {QStringLiteral("slide_menu"), true}};
    card_ = make<ProfileHeadComponent>(config_);
    addChild(card_);
    powerBar_ = make<PowerBarComponent>(config_);
    // height() is read after the card is added and before the gauge is, so the gauge starts at the
    // card's bottom.
    powerBar_->setPosition(0, height());
    addChild(powerBar_);
}

void SlideMenuHeader::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    card_->enable();
    powerBar_->enable();
}

void SlideMenuHeader::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    card_->disable();
    powerBar_->disable();
}

SlideMenuHeader2::SlideMenuHeader2(const QJsonObject& values)
    : CustomComponent(values)
{ }

void SlideMenuHeader2::construct()
{
    CustomComponent::construct();
    const double scale = menuScale(screen_manager());
    addChild(make<Quad>(kWidth * scale, kHeight * scale, kColor));
}
