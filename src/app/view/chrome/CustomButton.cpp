/*
 * Draws a button from manifest values into a texture, centres it, and leads a tap to a screen or a
 * web address. construct() lays down an invisible spacer first, since the centring reads the
 * spacer's position and width. The controller later reads the action stored on the button itself.
 * When the factory, the art or the texture is missing, construct() stops early and button_ stays
 * null, which the state methods allow for.
 */
#include "app/view/chrome/CustomButton.h"

#include <cmath>

#include "app/view/chrome/ViewMetrics.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/base/Loose.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kSequence = QStringLiteral("asset");

} // namespace

void CustomButtonController::buttonHandler(const Touch& touch)
{
    // The strong reference keeps the touched object alive while the loop climbs through its
    // parents; the nearest OrvelButton wins. A target that is already gone gives null, and nothing
    // happens.
    const auto touched = touch.target.lock();
    for (const DisplayObject* target = touched.get(); target; target = target->parent())
        if (const auto* button = dynamic_cast<const OrvelButton*>(target)) {
            open(button->action);
            return;
        }
}

void CustomButtonController::open(const QString& action)
{
    // Case is ignored and the letters may stand anywhere in the action, so a screen name must not
    // contain them.
    if (action.toLower().contains(QStringLiteral("http"))) {
        OutsideLinks::open(action, LinkPreference::System);
        return;
    }
    if (const auto manager = DisplayServices::screen_manager.lock())
        manager->addScreenByName(action);
}

CustomButton::CustomButton(const QJsonObject& values)
    : CustomComponent(values)
    , controller_(make<CustomButtonController>())
{ }

void CustomButton::construct()
{
    CustomComponent::construct();
    // Both sides are at least 1, even when the gutters take up the whole stage.
    spacer_ = addChild(make<Quad>(std::max(1.0, stage_width() - getScaled(view_metrics::gutters())),
        std::max(1.0, getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing))), 0));
    spacer_->setVisible(false);
    // The spacer spans the width inside the gutters, so that the button sits in the middle of
    // the stage.
    spacer_->setX(getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left)));
    const auto factory = components();
    if (!factory)
        return;
    const QString label = Language::getField(values().value(QStringLiteral("language_cat")).toString(),
        values().value(QStringLiteral("language_id")).toString());
    const auto drawn
        = factory->createButton(loose::int32(values().value(QStringLiteral("button_id"))), label);
    if (!drawn)
        return;
    drawn->sequence = kSequence;
    // The art has to be turned into a texture before the lookup below, which finds it by the
    // sequence name just set.
    optimizeSprites({drawn});
    const auto pack = getTexturePackBySequence(kSequence);
    if (!pack)
        return;
    button_ = make<OrvelButton>(
        pack, guarded(this, [this](const Touch& touch) { controller_->buttonHandler(touch); }), kSequence);
    button_->action = values().value(QStringLiteral("action")).toString();
    button_->delayOnState = true;
    const QRectF own = button_->bounds(button_.get());
    // With a spacer at 20 that is 600 wide and a button 301 wide whose bounds start at -2, x is 20
    // + 149 + 2 = 171, so the visible edge lands at 169.
    button_->setX(spacer_->x() + std::floor((spacer_->width() - own.width()) / 2) - own.x());
    addChild(button_);
    // Below the button, the spacer keeps one vertical spacing before the next block, so two
    // buttons in a row do not touch.
    spacer_->setY(button_->bounds(this).bottom());
}

void CustomButton::enable()
{
    if (button_)
        button_->enable();
}

void CustomButton::disable()
{
    if (button_)
        button_->disable();
}

bool CustomButton::isDisabled() const
{
    // Without a button the answer is false.
    return button_ && button_->isDisabled();
}
