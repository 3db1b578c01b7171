/*
 * Draws the member's card as one button and rebuilds it whenever the member record is saved
 * locally. construct() finds or makes the record, subscribes to it and calls draw(), which lays
 * out the art in its own units, scales the whole, packs it and wraps it in the button. redraw()
 * takes the old button and pack down before drawing again. Although the whole card is the button,
 * onRelease() acts only on taps inside tapArea_, the points text with its icon. removeHandler()
 * ends the subscription.
 */
#include "app/view/chrome/ProfileHeadComponent.h"

#include <QJsonArray>
#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/HelpController.h"
#include "app/data/QuilloryUserData.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/events/UserDataEvent.h"
#include "framework/utils/StringTools.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

void openHelp()
{
    if (const auto help = AppStores::helpController())
        help->navToHelpTopic(HelpController::KV);
}

// The member record of the app, made and put in place when nobody is signed in.
Ref<QuilloryUserData> memberRecord()
{
    // A record made here is also set as the current user when there is a user controller, so the
    // card listens to the same record that the rest of the app reads.
    if (auto member = AppReach::currentMember())
        return member;
    auto created = make<QuilloryUserData>();
    if (const auto users = AppReach::userController())
        users->set_current_user(created);
    return created;
}

} // namespace

ProfileHeadComponent::ProfileHeadComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProfileHeadComponent::construct()
{
    CustomComponent::construct();
    // The card keeps only a weak reference. This local one holds a newly made record alive through
    // the first draw, even if nothing else took it.
    const auto member = memberRecord();
    member_ = member;
    member->addEventListener(UserDataEvent::SAVED_TO_LOCAL_DATA, guarded(this, [this] { redraw(); }));
    draw();
}

void ProfileHeadComponent::draw()
{
    const auto member = std::dynamic_pointer_cast<QuilloryUserData>(member_.lock());
    auto clip = ArtLibrary::shared()->create(ART);
    if (!member || !clip)
        return;
    // A missing value reads as 0, so 0 means "not given" here and for "scale" below.
    const double given = values().value(QStringLiteral("font_scale")).toDouble();
    const double f = given != 0 ? given : chrome::fontScale();
    const double gutter = chrome::gutterLeft();

    // The name a member typed is shown as it was typed, never read as markup.
    const QString name = member->alias.isEmpty() ? member->full_name() : member->alias;
    // Points not known yet are shown as an empty text rather than as a number.
    const QString points = std::isnan(member->kp) ? QString() : Trig::formatNumber(member->kp);
    // The order is that of the fields: entry 0 goes to label1 and entry 4, the points, to label5.
    const QStringList html{QStringLiteral("Level ") + QString::number(member->level()), member->level_name,
        QStringLiteral("Member for ") + member->member_since_label(), name.toHtmlEscaped(),
        points.toHtmlEscaped()};

    const auto icon = clip->group(QStringLiteral("icon"));
    const auto avatar = icon ? icon->clip(QStringLiteral("avatar")) : nullptr;
    const auto labels = clip->group(QStringLiteral("labels"));
    const auto bg = clip->find(QStringLiteral("bg"));
    if (!icon || !labels || !bg)
        return;
    // The frame follows the name on show, so a changed alias can change the avatar as well.
    avatarFrame_ = ViewUtils::getAlphaFrame(name);
    if (avatar)
        avatar->gotoFrame(avatarFrame_);

    // What the icon loses in width the texts gain: an icon 300 wide at f = 0.8 becomes 240, so d
    // is 60 and each text box grows by 60. With f above 1, d is negative and the boxes shrink.
    const double drawnWidth = icon->width();
    icon->setScale(icon->scaleX() * f);
    const double d = drawnWidth - icon->width();
    chrome::placeLeft(*icon, gutter);
    // The offset is in the icon's own units, so it is multiplied by the icon's scale to keep the
    // texts in step with it.
    labels->setX(icon->bounds().left() + 365 * icon->scaleX() + gutter);

    fillLabels(*labels, html, d, f);
    const auto pointsText = labels->text(QStringLiteral("label5"));
    const auto pointsIcon = labels->child(QStringLiteral("icon"));
    // The icon follows the end of the points text, so it can be placed only once fillLabels() has
    // set and shortened that text.
    if (pointsText && pointsIcon) {
        pointsIcon->setScale(pointsIcon->scaleX() * f);
        const QRectF text = pointsText->bounds();
        chrome::placeLeft(*pointsIcon, text.right() + f * 10);
        chrome::placeTop(*pointsIcon, text.center().y() - pointsIcon->height() / 2);
    }

    // The avatar and the texts, centred together on the card.
    const QRectF group = icon->bounds().united(labels->bounds());
    const QRectF room = bg->bounds();
    // Both parts move by the same whole amount, which keeps the gap between them. Only the
    // horizontal place comes from the centring; the vertical one is the gutter.
    const double shift = std::floor(room.center().x() - group.center().x());
    icon->setX(icon->x() + shift);
    labels->setX(labels->x() + shift);
    labels->setY(gutter);
    chrome::placeTop(*icon, gutter);
    // The card's height follows the scaled icon: 240 high with a gutter of 20 gives 280. The texts
    // don't enter into it.
    bg->setHeight(icon->height() + 2 * gutter);

    const double scaleValue = values().value(QStringLiteral("scale")).toDouble();
    clip->setScale(scaleValue != 0 ? getScaled(scaleValue) : getScaled());
    // Emptied first, so that a card without the points text or its icon has no spot that reacts;
    // an empty rectangle contains no point.
    tapArea_ = QRectF();
    if (pointsText && pointsIcon) {
        // Bounds within the clip leave out the clip's own scale, while taps arrive in the card's
        // coordinates, so each value is multiplied by it. At a scale of 0.5, an area from 400 that
        // is 120 wide becomes one from 200 that is 60 wide.
        const QRectF own = pointsText->bounds(clip.get()).united(pointsIcon->bounds(clip.get()));
        tapArea_ = QRectF(own.x() * clip->scaleX(), own.y() * clip->scaleY(), own.width() * clip->scaleX(),
            own.height() * clip->scaleY());
    }
    auto sequence = chrome::draw(clip, SEQUENCE, 1, 1, {}, 0);
    sequence->metadata = QJsonObject{{QStringLiteral("tap_area"),
        QJsonArray{tapArea_.x(), tapArea_.y(), tapArea_.width(), tapArea_.height()}}};
    optimizeSprites({sequence});
    const auto pack = getTexturePackBySequence(SEQUENCE);
    if (!pack)
        return;
    button_
        = make<OrvelButton>(pack, guarded(this, [this](const Touch& touch) { onRelease(touch); }), SEQUENCE);
    addChild(button_);
    // disable() may have been called before there was a button; the flag carries that over to the
    // new one.
    if (disabled_)
        button_->disable();
}

// The five texts at the font's scale, each shortened to its box grown by d.
void ProfileHeadComponent::fillLabels(ArtContainer& labels, const QStringList& html, double d, double f)
{
    texts_.clear();
    for (int i = 0; i < 5; ++i) {
        const auto field = labels.text(QStringLiteral("label") + QString::number(i + 1));
        if (!field) {
            // Keeps texts_ at five entries, so that an index still stands for the same label when
            // the art lacks a field.
            texts_ << QString();
            continue;
        }
        const double w = field->boxWidth() + d;
        field->setWidth(w);
        field->setHtmlText(html.at(i));
        const auto& globals = OrvelGlobals::instance;
        if (globals && globals->scale)
            globals->scale->applyFontScale(*field, f);
        field->setAutoSize(AutoSize::Left);
        // Shortening comes after the font scale, so the text is cut at the size it will be shown.
        // texts_ therefore holds the text as displayed, not as given.
        StringTools::shortenTextField(*field, w);
        // The rows move with the font scale, so their spacing changes in proportion to the text.
        field->setY(field->y() * f);
        texts_ << field->text();
    }
}

void ProfileHeadComponent::redraw()
{
    // draw() adds a new button and packs its art under the same sequence name, so the old button
    // and pack have to go first. If draw() then gives up early, the card stays blank.
    if (button_)
        button_->removeFromParent();
    button_.reset();
    removeChildren();
    deleteTexturePack();
    disabled_ = false;
    draw();
}

void ProfileHeadComponent::onRelease(const Touch& touch)
{
    // The touch comes in stage coordinates and tapArea_ is in the card's.
    const QPointF point = globalToLocal(touch.global);
    if (!tapArea_.contains(point))
        return;
    if (!values().value(QStringLiteral("slide_menu")).toBool()) {
        openHelp();
        return;
    }
    const auto manager = screen_manager();
    // The help opens once the menu has closed, through a callback that uses nothing of the card.
    // Without a menu it opens at once.
    if (const auto menu = manager ? manager->getMenu() : nullptr)
        menu->closeMenu(detached([] { openHelp(); }));
    else
        openHelp();
}

void ProfileHeadComponent::enable()
{
    CustomComponent::enable();
    // The flag is set even when there is no button, so isDisabled() and the next draw() have the
    // right state.
    disabled_ = false;
    if (button_)
        button_->enable();
}

void ProfileHeadComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    if (button_)
        button_->disable();
}

void ProfileHeadComponent::removeHandler()
{
    // The record can outlive the card, so the card's listeners are taken off it here; if the
    // record is already gone, there is nothing to end.
    if (const auto member = member_.lock())
        member->removeEventListeners(this);
    CustomComponent::removeHandler();
}
