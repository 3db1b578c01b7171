/*
 * Fills the art of one achievement card from a group's data, all within the constructor. Without
 * the art it stops at once, and a missing label, icon or other named part skips just the steps
 * that need it. An unfinished group gets a progress ring sized from the hidden circle, a completed
 * one a tinted icon. The shift for an empty progress line comes last, so that it carries the ring
 * along with the icon.
 */
#include "app/view/help/AchievementClip.h"

#include <QPainterPath>
#include <QPointF>
#include <cmath>

#include "app/view/chrome/ChromeArt.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"

using namespace platform;

AchievementClip::AchievementClip(const AchievementGroup& group, quint32 colour)
    : art_(ArtLibrary::shared()->create(ART))
{
    if (!art_)
        return;
    const auto label0 = art_->text(QStringLiteral("label0"));
    const auto label1 = art_->text(QStringLiteral("label1"));
    const auto label2 = art_->text(QStringLiteral("label2"));
    const auto icon = art_->clip(QStringLiteral("icon"));
    const auto circle = art_->find(QStringLiteral("circle"));
    const auto bg = art_->find(QStringLiteral("bg"));
    const auto hearts = art_->find(QStringLiteral("hearts"));
    if (label0)
        label0->setHtmlText(group.name());
    if (label1)
        label1->setHtmlText(group.description());
    if (label2)
        label2->setHtmlText(group.progress_copy());
    if (icon)
        icon->gotoFrame(group.icon() + 1);

    if (!group.completed()) {
        if (circle)
            circle->visible = false;
        if (icon)
            chrome::untint(*icon);
        if (circle && icon) {
            const QPointF centre = icon->bounds().center();
            const double r = std::floor(circle->width() / 2);
            QPainterPath ring;
            ring.addEllipse(centre, r + kRingHalfWidth, r + kRingHalfWidth);
            // The path keeps Qt's default odd-even filling, so the smaller circle cuts a hole in
            // the larger one and leaves a band.
            ring.addEllipse(centre, r - kRingHalfWidth, r - kRingHalfWidth);
            auto track = ArtShape::path(ring, QColor(255, 255, 255));
            track->alpha = kRingAlpha;
            const int at = art_->childIndex(icon.get());
            // Taking the icon's index puts the track right behind it. The dots go in at the next
            // index, between track and icon.
            art_->addChildAt(track, at);
            // The dots overlap their neighbours: they are filled as one, not alternately.
            QPainterPath dots;
            dots.setFillRule(Qt::WindingFill);
            const double reached = 360 * group.percentage();
            // One dot for each degree: a percentage of 0.25 gives 90 dots, and anything from 1
            // upwards stops at 360. At 0 there are none, and no shape is added.
            for (int d = 0; d < 360 && d < reached; ++d) {
                const QPointF point = Trig::findPoint(-180 + d, r);
                dots.addEllipse(centre + point, kDotRadius, kDotRadius);
                ++dots_;
            }
            if (dots_ > 0)
                art_->addChildAt(ArtShape::path(dots, QColor(255, 255, 255)), at + 1);
        }
    } else if (icon) {
        chrome::tint(*icon, colour);
    }
    if (bg)
        chrome::tint(*bg, colour);

    if (const auto box = std::dynamic_pointer_cast<ArtContainer>(hearts)) {
        const int level = group.level();
        const int tiers = group.max_tier();
        // The hearts must be numbered without a gap, as the first missing number ends the loop.
        // With level 2, three tiers and five hearts in the art, the first two show frame 2, the
        // third frame 1, and the last two are removed.
        for (int i = 0;; ++i) {
            const auto heart = box->clip(QStringLiteral("heart") + QString::number(i));
            if (!heart)
                break;
            if (i >= tiers) {
                box->removeChild(heart.get());
                continue;
            }
            heart->gotoFrame(i < level ? 2 : 1);
            ++hearts_;
        }
        const double width = bg ? bg->width() : art_->width();
        // Centred only after the spare hearts are gone, so that the width is that of the hearts
        // left.
        chrome::placeLeft(*box, std::floor((width - box->width()) / 2));
    }

    // One tier: no progress line, so the parts above it move up into its room.
    if (group.progress_copy().isEmpty() && label2) {
        const double shift = label2->height();
        for (const auto& child : art_->children())
            if (child != bg && child != label2 && child != hearts)
                child->setY(child->y() - shift);
        if (label1)
            label1->setHeight(label1->height() * 1.5);
    }
}
