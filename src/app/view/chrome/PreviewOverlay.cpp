/*
 * Lays out the button row shared by the previews and fades their content. addButtons() makes the
 * row, packs the art of both buttons in one go, builds each button from the pack that holds its
 * sequence, and finishes with placeButtons(), which needs the row to exist. buttonsTop() then
 * tells how much height is left above the row.
 */
#include "app/view/chrome/PreviewOverlay.h"

#include <cmath>

#include "app/view/chrome/OverlayArt.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/textures/TexturePack.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kDeleteSequence = QStringLiteral("delete_button");
const QString kCloseSequence = QStringLiteral("close_button");

} // namespace

void PreviewOverlay::addButtons(OrvelButton::TouchCallback onDelete, OrvelButton::TouchCallback onClose)
{
    // The row is made before the factory is asked for, so placeButtons() and buttonsTop() can also
    // work with an empty one.
    buttons_ = addChild(make<Container>());
    const auto factory = components();
    if (!factory)
        return;
    SpriteSheetHelper::Sequences art;
    for (const auto& [label, name] :
        {std::pair{DELETE_LABEL, kDeleteSequence}, std::pair{CLOSE_LABEL, kCloseSequence}})
        if (auto drawn = factory->createButton(kButtonStyle, label)) {
            // The sequence name is the key by which the pack is found again below, so it is set
            // before the art is packed.
            drawn->sequence = name;
            art.push_back(drawn);
        }
    optimizeSprites(art);
    if (const auto pack = getTexturePackBySequence(kDeleteSequence)) {
        deleteButton_ = buttons_->addChild(make<OrvelButton>(pack, std::move(onDelete), kDeleteSequence));
        deleteButton_->name = deleteButton_->action = QStringLiteral("delete");
        overlay_art::placeByBounds(*deleteButton_, *buttons_, 0, 0);
    }
    if (const auto pack = getTexturePackBySequence(kCloseSequence)) {
        closeButton_ = buttons_->addChild(make<OrvelButton>(pack, std::move(onClose), kCloseSequence));
        closeButton_->name = closeButton_->action = QStringLiteral("close");
        // CLOSE starts one group spacing right of DELETE, or at 0 when DELETE could not be made.
        const double left = deleteButton_ ? deleteButton_->bounds(buttons_.get()).right()
                + getScaled(overlay_art::spacing(&LayoutGlobals::horizontal_spacing_in_group))
                                          : 0;
        overlay_art::placeByBounds(*closeButton_, *buttons_, left, 0);
    }
    placeButtons();
}

void PreviewOverlay::placeButtons()
{
    if (buttons_->numChildren() == 0)
        return;
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    const double room
        = stage_width() - gutterLeft - getScaled(overlay_art::spacing(&LayoutGlobals::gutter_right));
    // A row 750 wide with room for 600 is scaled by 0.8; one that fits keeps its size.
    const double width = buttons_->width();
    if (width > room && width > 0)
        buttons_->setScale(room / width);
    // Measured after the scaling, as the position depends on the final size. The left gutter also
    // serves as the margin below the row.
    const QRectF bounds = buttons_->bounds(this);
    buttons_->setPosition(buttons_->x() + std::floor((stage_width() - bounds.width()) / 2) - bounds.left(),
        buttons_->y() + stage_height() - gutterLeft - bounds.bottom());
}

double PreviewOverlay::buttonsTop() const
{
    // Also answers before addButtons() has run, when there is no row yet.
    return buttons_ && buttons_->numChildren() > 0 ? buttons_->bounds(this).top() : stage_height();
}

void PreviewOverlay::fadeOutContent()
{
    const auto dim = dimQuad();
    // The button row is a child too and fades with the rest. The children are only made
    // transparent here, not removed.
    for (const auto& child : children())
        if (child != dim) {
            auto fade = BTween::create(child, kFadeFrames);
            fade->fadeTo(0);
            fade->start();
        }
}
