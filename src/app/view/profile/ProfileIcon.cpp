/*
 * Fills a library clip with the figures of one badge and colours it, returning the clip to the
 * caller. create() first sets the texts, then either shows the maximum or drops it together with
 * the divider, and fits the remaining numbers into their fields. The resulting fraction_ decides
 * the look: below 1 the outer disc is faint with an arc of dots over it, otherwise both discs take
 * the full colour. Named parts absent from the clip are skipped.
 */
#include "app/view/profile/ProfileIcon.h"

#include <cmath>

#include "app/view/chrome/ChromeArt.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtContainer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"

using namespace platform;

Ref<Clip> ProfileIcon::create(const QString& label_, double value_, double max_, quint32 color_, int icon_)
{
    label = label_;
    value = value_;
    max = max_;
    color = color_;
    icon = icon_;
    // Reset here because drawArc() only adds to the count, and it does not run for a full badge.
    dots_ = 0;
    art_ = ArtLibrary::shared()->create(ART);
    if (!art_)
        return nullptr;
    const auto figure = art_->text(QStringLiteral("value"));
    const auto heading = art_->text(QStringLiteral("label"));
    const auto maximum = art_->text(QStringLiteral("max"));
    const auto divider = art_->find(QStringLiteral("div"));
    const auto inner = art_->clip(QStringLiteral("inner_circle"));
    if (figure)
        figure->setText(Trig::formatNumber(value));
    if (heading) {
        // Centre auto-sizing can shift the field, so the old centre is noted first and restored
        // afterwards.
        const double centre = heading->bounds().center().x();
        heading->setHtmlText(label);
        heading->setAutoSize(AutoSize::Center);
        heading->setX(heading->x() + centre - heading->bounds().center().x());
    }
    if (inner)
        inner->gotoFrame(icon);

    // A white disc would swallow light text, so the texts and the divider get contrasting colours.
    if (color == 0xFFFFFF) {
        for (const auto& field : {maximum, figure, heading})
            if (field)
                chrome::tint(*field, kTextOnWhite);
        if (divider)
            chrome::tint(*divider, kDividerOnWhite);
    }

    if (max > 0) {
        if (maximum)
            maximum->setText(Trig::formatNumber(max));
        fraction_ = value / max;
    } else {
        // A lone figure is centred on the divider's line, which must be measured before it is
        // removed. With the divider's top at 50 and height 4, a figure 40 high gets its top at 50
        // + floor(-36 / 2) = 32, or 44 for icon 2.
        if (figure && divider) {
            const double top = divider->bounds().top()
                + std::floor((divider->height() - figure->height()) / 2) + (icon == 2 ? kProjectsDrop : 0);
            figure->setY(figure->y() + top - figure->bounds().top());
        }
        if (maximum)
            maximum->removeFromParent();
        if (divider)
            divider->removeFromParent();
        fraction_ = 1;
    }
    if (figure)
        fitInto(*figure, figure->bounds());
    if (max > 0 && maximum)
        fitInto(*maximum, maximum->bounds());

    const auto outer = art_->find(QStringLiteral("outer_circle"));
    // A value above the maximum gives a fraction over 1 and is drawn as full, without an arc.
    if (fraction_ < 1) {
        drawArc();
        if (outer) {
            chrome::tint(*outer, color);
            outer->alpha = kFaintAlpha;
        }
        if (inner)
            chrome::tint(*inner, color);
    } else {
        for (const auto& part : {outer, Ref<ArtNode>(inner)})
            if (part)
                chrome::tint(*part, color);
    }
    return art_;
}

// Shrinks a one-line field to the width of box, without enlarging a narrower one, then centres it
// there. The caller measures box before auto-sizing changes the field's extent.
void ProfileIcon::fitInto(TextField& field, const QRectF& box) const
{
    field.setWordWrap(false);
    field.setAutoSize(AutoSize::Left);
    if (field.width() > box.width() && field.width() > 0)
        field.setScale(field.scaleX() * box.width() / field.width());
    const QRectF now = field.bounds();
    field.setX(field.x() + box.left() + std::floor((box.width() - now.width()) / 2) - now.left());
    field.setY(field.y() + box.top() + std::floor((box.height() - now.height()) / 2) - now.top());
}

void ProfileIcon::drawArc()
{
    const auto outer = art_->find(QStringLiteral("outer_circle"));
    if (!outer)
        return;
    // Dot centres lie one dot radius inside the disc's edge: a disc 200 wide gives 100 - 9 = 91.
    const double half = std::floor(outer->width() / 2);
    auto layer = make<ArtContainer>();
    layer->setX(std::floor(outer->width() / 2) + outer->bounds().left());
    layer->setY(std::floor(outer->height() / 2) + outer->bounds().top());
    // From the bottom, clockwise through the left, the top and the right.
    for (int i = 0; i < fraction_ * 360; ++i) {
        // One dot per degree: a fraction of 0.25 draws i = 0 to 89, so 90 dots, and a fraction of
        // 0 draws none.
        const QPointF at = Trig::findPoint(i - 180, half - kDotRadius);
        layer->addChild(ArtShape::circle(at.x(), at.y(), kDotRadius, QColor::fromRgb(color)));
        ++dots_;
    }
    chrome::tint(*layer, color);
    art_->addChild(layer);
}
