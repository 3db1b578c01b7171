/*
 * Draws a mission's head from art clips in a fixed order: icon, text, ground, divider and, for a
 * locked mission, the lock look over them. Each step measures the ones before it: the text is
 * centred on the icon, and the head's height comes from both. MissionIcon picks its colours from
 * the status and keeps its clip, so that prepareForLock() can change it afterwards. All parts go
 * into drawing_, the one child that construct() adds to art_, so a tint on it reaches the whole
 * head. The heights are 0 until construct() has run.
 */
#include "app/view/projects/ProjectMissionHead.h"

#include <cmath>

#include "app/data/MissionStatus.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/settings/Language.h"
#include "framework/utils/StringTools.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

void tintPart(const Ref<Clip>& art, const char* part, quint32 color)
{
    if (const auto node = art->find(QString::fromLatin1(part)))
        chrome::tint(*node, color);
}

void showPart(const Ref<Clip>& art, const char* part, bool shown)
{
    if (const auto node = art->find(QString::fromLatin1(part)))
        node->visible = shown;
}

} // namespace

// --- MissionIcon ---

QString MissionIcon::valueCopy(int value, const QString& status, bool complete)
{
    // Only a concluded mission can lose its number: an incomplete one that is still running shows
    // its points.
    if (status == MissionStatus::CONCLUDED && !complete)
        return QStringLiteral("---");
    return Trig::formatNumber(value);
}

Ref<Clip> MissionIcon::create(int value, const QString& status, int icon, bool complete, bool inProgress)
{
    value_ = value;
    status_ = status;
    icon_ = icon;
    art_ = ArtLibrary::shared()->create(ART);
    if (!art_)
        return nullptr;
    if (const auto symbol = art_->clip(QStringLiteral("icon")))
        symbol->gotoFrame(icon);
    if (const auto field = art_->text(QStringLiteral("value"))) {
        // The box is measured before the text and font change, and the field is then centred on
        // it. A box 100 wide and a field now 60 wide give a shift of 20; a field of 120 gives -10,
        // so it grows evenly to both sides.
        const QRectF before = field->bounds();
        field->setText(valueCopy(value, status, complete));
        fontScaled(*field);
        field->setX(field->x() + std::floor((before.width() - field->width()) / 2));
        field->setY(field->y() + std::floor((before.height() - field->height()) / 2));
    }
    // Tick and symbol exclude each other: exactly one of the two is visible.
    showPart(art_, "tick", complete);
    showPart(art_, "icon", !complete);

    // The colours for one status. An empty inner means that the disc is hidden.
    struct Look
    {
        quint32 outer, dot, value, icon;
        std::optional<quint32> inner;
    };
    // Stays empty for a status not listed below, and the art then keeps its own colours and its
    // disc as drawn.
    std::optional<Look> look;
    if (status == MissionStatus::IMPENDING)
        look = Look{GREEN, BLUE, BLUE, WHITE, std::nullopt};
    else if (status == MissionStatus::CONCLUDED && !complete)
        look = Look{GREY, GREY, GREY, WHITE, std::nullopt};
    else if (status == MissionStatus::CONCLUDED)
        look = Look{BLUE, BLUE, BLUE, WHITE, std::nullopt};
    else if (status == MissionStatus::STARTED)
        look = Look{BLUE, BLUE, WHITE, WHITE, inProgress ? BLUE : GREEN};
    else if (status == MissionStatus::SUBMITTED)
        look = Look{BLUE, BLUE, WHITE, WHITE, BLUE};
    if (look) {
        tintPart(art_, "outer_circle", look->outer);
        tintPart(art_, "dot", look->dot);
        tintPart(art_, "value", look->value);
        tintPart(art_, "icon", look->icon);
        // Without its disc a white tick would vanish into the row: it takes the points'
        // colour there.
        tintPart(art_, "tick", look->inner ? look->icon : look->value);
        showPart(art_, "inner_circle", bool(look->inner));
        if (look->inner)
            tintPart(art_, "inner_circle", *look->inner);
    }
    return art_;
}

void MissionIcon::prepareForLock()
{
    // Works on the clip that create() left, so it must come after it; without a clip it does
    // nothing. The disc is shown again here because create() hides it for an impending mission.
    if (!art_)
        return;
    showPart(art_, "inner_circle", true);
    tintPart(art_, "inner_circle", kLockedColor);
    showPart(art_, "value", false);
}

// --- ProjectMissionHead ---

ProjectMissionHead::ProjectMissionHead(Ref<ProjectMissionData> mission, Form form)
    : mission_(std::move(mission))
    , form_(form)
{ }

bool ProjectMissionHead::isLocked(const ProjectMissionData& mission)
{
    // A submitted or concluded mission is never locked, whatever criteria_met() says.
    return mission.status == MissionStatus::IMPENDING
        || (mission.status == MissionStatus::STARTED && !mission.criteria_met());
}

double ProjectMissionHead::heightAboveDivider() const
{
    return headHeight_;
}

void ProjectMissionHead::construct()
{
    DisplayItem::construct();
    art_ = ArtLibrary::shared()->create(HOLDER_ART);
    // Without the holder art a plain clip of two frames stands in, so art() is usable and keeps
    // its frame count.
    if (!art_)
        art_ = Clip::create(2);
    drawing_ = Clip::create();
    art_->addChild(drawing_);
    // Without a mission the drawing stays empty and both heights stay 0.
    if (!mission_)
        return;
    const auto iconArt = drawIcon();
    drawText(iconArt);

    const double iconY = iconArt ? iconArt->y() : 0;
    const double iconBottom = iconArt ? iconArt->bounds().bottom() : 0;
    const double textBottom = text_ ? text_->bounds().bottom() : 0;
    // The gap above the icon is repeated below whichever part reaches lower. An icon at y 20 that
    // ends at 120 gives 140; text that ends at 160 makes it 180.
    const double headHeight = std::max(iconY + iconBottom, textBottom + iconY);
    headHeight_ = headHeight;
    // The transparent ground gives the head its full size whatever its parts leave out.
    auto ground = ArtShape::rect(0, 0, stage_width(), headHeight, QColor(255, 255, 255, 0));
    drawing_->addChildAt(ground, 0);
    // Rounded up to whole pixels, so the line never thins away: at a scale of 0.5, 3 becomes 1.5
    // and then 2.
    divider_ = std::ceil(getScaled(kDividerHeight));
    drawing_->addChild(
        ArtShape::rect(0, headHeight, stage_width(), divider_, QColor::fromRgb(kDividerColor)));

    locked_ = isLocked(*mission_);
    // Comes last, so that the divider is greyed with the rest and the hatching lies on top.
    if (locked_)
        lock(iconArt, headHeight);
}

Ref<Clip> ProjectMissionHead::drawIcon()
{
    icon_ = make<MissionIcon>();
    auto iconArt
        = icon_->create(mission_->kv, mission_->status, 1, mission_->complete(), mission_->inProgress());
    if (!iconArt)
        return nullptr;
    iconArt->setScale(getScaled());
    const double edge = getScaled(chrome::gutterLeft());
    iconArt->moveTo(edge, edge);
    drawing_->addChild(iconArt);
    return iconArt;
}

void ProjectMissionHead::drawText(const Ref<Clip>& iconArt)
{
    text_ = ArtLibrary::shared()->create(isListView() ? LIST_ART : SCREEN_ART);
    if (!text_)
        return;
    const auto name = text_->text(QStringLiteral("label1"));
    const auto date = text_->text(QStringLiteral("label2"));
    const auto description = text_->text(QStringLiteral("label3"));
    auto bonus = text_->text(QStringLiteral("label4"));
    if (!name || !date || !description)
        return;
    // The width the art gives the name, read before the text replaces it. It limits the name in
    // list form only.
    double w = name->width();
    name->setHtmlText(mission_->name);
    date->setHtmlText(mission_->getDateCopy());
    description->setHtmlText(mission_->description);

    std::vector<Ref<TextField>> counted{name, date, description};
    // The label is optional in the art. For a mission without a bonus it is taken out, so it adds
    // nothing to the clip's bounds, which set the height of the head.
    if (bonus && mission_->bonus) {
        bonus->setText(Language::getField(QStringLiteral("ProjectMissionData"), QStringLiteral("bonus")));
        counted.push_back(bonus);
    } else if (bonus) {
        bonus->removeFromParent();
        bonus.reset();
    }
    const double fontScale = chrome::fontScale();
    for (const auto& field : counted) {
        fontScaled(*field);
        field->setY(field->y() * fontScale);
    }
    // Must follow the font scaling, which changes the label's width. From 600, a label 90 wide and
    // the gap of 10 leave 500 for the name.
    if (bonus)
        w -= bonus->width() + kLabelGap;

    name->setAutoSize(AutoSize::Left);
    if (isListView()) {
        StringTools::shortenTextField(*name, w);
    } else {
        // The texts are whole here and may wrap, so each one starts where the one above ends; the
        // date has to be placed before the description.
        date->setY(name->bounds().bottom());
        description->setY(date->bounds().bottom());
    }
    if (bonus) {
        if (isListView()) {
            // The label follows the name closely: a name 300 wide puts it at 310, while a name cut
            // at w puts it no further than w + 10.
            bonus->setX(std::min(w, name->width()) + kLabelGap);
        } else {
            bonus->setX(0);
            bonus->setY(description->bounds().bottom());
        }
    }
    if (isListView())
        text_cut::cutToLines(*description, 2);
    description->setHeight(std::ceil(description->textHeight()) + 4);

    const QString& status = mission_->status;
    // A concluded mission that was not completed matches neither branch, and its date keeps the
    // art's colour.
    if (status == MissionStatus::STARTED || status == MissionStatus::SUBMITTED
        || (status == MissionStatus::CONCLUDED && mission_->complete()))
        chrome::tint(*date, MissionIcon::BLUE);
    else if (status == MissionStatus::IMPENDING)
        chrome::tint(*date, MissionIcon::GREEN);

    text_->setScale(getScaled());
    const double iconY = iconArt ? iconArt->y() : 0;
    const double iconH = iconArt ? iconArt->height() : 0;
    text_->setX(getScaled(kTextLeft));
    const QRectF drawn = text_->bounds();
    // Centres the text on the icon but never lets it start above the icon's top. With the icon at
    // 20 and 100 high, text 60 high starts at 40; text 140 high would start at 0 and is held at
    // 20. The last term takes off the offset between the clip's origin and its visible top.
    text_->setY(
        std::max(iconY, iconY + std::floor((iconH - drawn.height()) / 2)) - (drawn.top() - text_->y()));
    drawing_->addChild(text_);
}

void ProjectMissionHead::lock(const Ref<Clip>& iconArt, double headHeight)
{
    if (icon_)
        icon_->prepareForLock();
    chrome::tint(*drawing_, kLockedTint);
    if (iconArt) {
        if (auto mask = ArtLibrary::shared()->create(LOCK_MASK_ART)) {
            const QRectF icon = iconArt->bounds();
            // The mask is a square 6 larger than the icon's height, centred across it and reaching
            // 3 below. An icon of 100 by 100 at (20, 20) gets a side of 106 with its corner at
            // (17, 17).
            const double side = icon.height() + 6;
            mask->setWidth(side);
            mask->setHeight(side);
            // Measured at the origin first: its bounds there give the offset of the art from its
            // own origin, which the final move subtracts.
            mask->moveTo(0, 0);
            const QRectF placed = mask->bounds();
            mask->moveTo(icon.left() + (icon.width() - side) / 2 - placed.left(),
                icon.bottom() + 3 - side - placed.top());
            drawing_->addChild(mask);
            iconArt->setMask(mask);
        }
    }
    hatch(headHeight);
}

void ProjectMissionHead::hatch(double headHeight)
{
    auto layer = Clip::create();
    layer->alpha = kHatchAlpha;
    const double width = stage_width();
    auto probe = ArtLibrary::shared()->create(HATCH_ART);
    // The probe is only measured. A height of 0 would break the division below, so the head then
    // goes without hatching.
    if (!probe || probe->height() <= 0)
        return;
    const double scale = headHeight / probe->height();
    const double tileWidth = probe->width() * scale;
    // Less than a tile's width, so neighbours overlap: a tile 153 wide is repeated every 100.
    const double step = tileWidth / kHatchStep;
    // Starts one tile left of the edge so that the pattern is already running at x 0. The test on
    // step keeps a tile without width from looping for ever.
    for (double x = -tileWidth; step > 0 && x < width; x += step) {
        auto tile = ArtLibrary::shared()->create(HATCH_ART);
        tile->setScale(scale);
        tile->moveTo(x, 0);
        layer->addChild(tile);
    }
    // Cuts off the tiles that stick out at both sides.
    layer->setMask(ArtShape::rect(0, 0, width, headHeight, Qt::black));
    drawing_->addChild(layer);
}
