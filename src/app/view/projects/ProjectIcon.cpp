/*
 * Prepares a round badge for a project from one of several library clips, filling in its figures,
 * label, colour and, for some variants, a ring of progress dots. create() drives everything:
 * variantFor() picks the clip from the figures and the project's status, and the helpers then
 * adjust the clip held in art_. The inner circle helpers also recolour the figure, so they have to
 * run after the general tinting.
 */
#include "app/view/projects/ProjectIcon.h"

#include <cmath>

#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/view/chrome/ChromeArt.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"

using namespace platform;

ProjectIcon::ProjectIcon(Ref<ProjectData> project_data)
    : project_(std::move(project_data))
{ }

// Any status not named here gives frame 1. The dashboard strip uses the same numbers for its own
// icon.
int ProjectIcon::statusFrame(const QString& status)
{
    if (status == ProjectStatus::IMPENDING)
        return 2;
    if (status == ProjectStatus::CLOSED)
        return 3;
    if (status == ProjectStatus::NEW)
        return 4;
    return 1;
}

bool ProjectIcon::early() const
{
    return project_
        && (project_->status == ProjectStatus::NEW || project_->status == ProjectStatus::IMPENDING);
}

// A negative max means there is no goal: a negative value then gives 0, the status symbol, and any
// other value gives 3, a lone figure. With a goal, a nonzero icon gives 2; without one, an early
// project gets 3 and the rest get 1.
int ProjectIcon::variantFor(double value, double max, int icon) const
{
    if (max < 0)
        return value < 0 ? 0 : 3;
    if (icon != 0)
        return 2;
    return early() ? 3 : 1;
}

// Returns null if the library has no clip for the variant. Each call resets the dot count and
// replaces art_, and color_ is stored for hideInnerCircle() to use later.
Ref<Clip> ProjectIcon::create(const QString& label, quint32 color, double value, double max, int icon)
{
    variant_ = variantFor(value, max, icon);
    color_ = color;
    dots_ = 0;
    art_ = ArtLibrary::shared()->create(ART + QString::number(variant_));
    if (!art_)
        return nullptr;
    const auto setFigure = [this](const char* part, double figure) {
        if (const auto field = art_->text(QString::fromLatin1(part)))
            field->setText(Trig::formatNumber(figure));
    };
    switch (variant_) {
    case 0: {
        const int frame = statusFrame(project_ ? project_->status : QString());
        for (int i = 1; i <= 4; ++i)
            if (const auto symbol = art_->find(QStringLiteral("s%1").arg(i)))
                symbol->visible = i == frame;
        for (const char* part : {"disc", "outer"})
            if (const auto node = art_->find(QString::fromLatin1(part)))
                chrome::tint(*node, color);
        if (const auto outer = art_->find(QStringLiteral("outer")))
            outer->alpha = kFaintAlpha;
        break;
    }
    case 3:
        // With a goal this variant shows the goal, not the progress: an early project at 3 of 10
        // reads 10, in the badge colour without the inner circle. Without a goal it shows the
        // value in white on the circle.
        setFigure("value", max >= 0 ? max : value);
        for (const char* part : {"outer", "inner", "dot", "value"})
            if (const auto node = art_->find(QString::fromLatin1(part)))
                chrome::tint(*node, color);
        if (max >= 0)
            hideInnerCircle();
        else
            showInnerCircle();
        break;
    default: {
        // An early project with an icon is drawn as complete: the figure is the goal and the ring
        // is full, whatever value was passed. Variant 1 never gets here as early, since
        // variantFor() gives such a project 3.
        const bool done = variant_ == 2 && early();
        const double shown = done ? max : value;
        setFigure("value", shown);
        setFigure("max", max);
        drawRing(shown, max, color);
        for (const char* part : {"outer", "inner"})
            if (const auto node = art_->find(QString::fromLatin1(part)))
                chrome::tint(*node, color);
        showInnerCircle();
        if (done) {
            for (const char* part : {"max", "div"})
                if (const auto node = art_->find(QString::fromLatin1(part)))
                    node->visible = false;
            hideInnerCircle();
            const auto figure = art_->find(QStringLiteral("value"));
            const auto divider = art_->find(QStringLiteral("div"));
            // With the goal and divider hidden, the single figure moves to the divider's height.
            // If their centres are at 40 and 55, it goes down by 15.
            if (figure && divider)
                figure->setY(figure->y() + divider->bounds().center().y() - figure->bounds().center().y());
        }
        break;
    }
    }
    if (const auto outer2 = art_->find(QStringLiteral("outer2"))) {
        chrome::tint(*outer2, color);
        outer2->alpha = kFaintAlpha;
    }
    // The field's width and x are read before the text is set, as they describe the space to
    // centre in. A text 61 wide in a room of 100 moves right by 19; one wider than the room hangs
    // over on both sides.
    if (const auto field = art_->text(QStringLiteral("label"))) {
        const double room = field->width();
        const double left = field->x();
        field->setHtmlText(label);
        chrome::tint(*field, color);
        field->setX(left + std::floor((room - field->width()) / 2));
    }
    return art_;
}

// Dots sit one dot radius inside the outer circle's edge. A value of 1 out of 4 draws degrees 0 to
// 89, so 90 dots, and a value at or above max stops at 360. A max of zero or less draws no ring,
// which also avoids the division.
void ProjectIcon::drawRing(double value, double max, quint32 color)
{
    const auto outer = art_->find(QStringLiteral("outer"));
    if (!outer || max <= 0)
        return;
    const QRectF circle = outer->bounds();
    const double radius = circle.width() / 2 - kDotRadius;
    auto ring = make<ArtContainer>();
    // From the bottom, clockwise, one dot a degree while the turn stays below value / max.
    for (int degree = 0; degree < 360 && degree / 360.0 < value / max; ++degree) {
        const double angle = (degree + 90) * M_PI / 180;
        ring->addChild(ArtShape::circle(circle.center().x() + radius * std::cos(angle),
            circle.center().y() + radius * std::sin(angle), kDotRadius, QColor::fromRgb(kDotColor)));
        ++dots_;
    }
    chrome::tint(*ring, color);
    art_->addChild(ring);
}

// The figure turns white to stand out against the filled circle.
void ProjectIcon::showInnerCircle()
{
    if (!art_)
        return;
    if (const auto inner = art_->find(QStringLiteral("inner")))
        inner->visible = true;
    if (const auto figure = art_->find(QStringLiteral("value")))
        chrome::tint(*figure, 0xFFFFFF);
}

// Without the circle behind it the figure takes the badge colour, so color_ must be set first.
void ProjectIcon::hideInnerCircle()
{
    if (!art_)
        return;
    if (const auto inner = art_->find(QStringLiteral("inner")))
        inner->visible = false;
    if (const auto figure = art_->find(QStringLiteral("value")))
        chrome::tint(*figure, color_);
}
