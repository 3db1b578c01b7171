/*
 * Draws a character, a body text and three buttons into textures, stacks them on a white card over
 * a dark cover and waits for one button. construct() must run draw(), layOut() and open() in that
 * order: layOut() looks up the images that draw() packed, and open() animates the cover and panel
 * that layOut() made. A button leads to choose(), which latches closing_ and plays the closing
 * tweens; finish() then removes the panel and runs the callback for that button.
 */
#include "app/view/moments/ShareFail.h"

#include <cmath>

#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/OverlayArt.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kCharacterSequence = QStringLiteral("character");
const QString kBodySequence = QStringLiteral("body");
constexpr quint32 kPanelColor = 0xFFFFFF;
// Design pixels (times the font scale) between the column's items.
constexpr double kBodyGap = 30;
constexpr double kFirstButtonGap = 30;
constexpr double kButtonGap = 10;
// The body text with the panel's margins, and the room it may take of the design width.
constexpr double kPanelDesignWidth = 900 + 100;
// Divided by kPanelDesignWidth this is 1142 / 1000, the largest font scale the art is drawn at:
// 1.3 is cut to 1.142, while 1 stays 1.
constexpr double kFitDesignWidth = 1242 - 100;

// draw() stores a button under this name and layOut() finds it again, so both must number the
// buttons alike; index 0 gives "0_button".
QString buttonSequence(int index)
{
    return QString::number(index) + QStringLiteral("_button");
}

} // namespace

QString ShareFail::bodyText(int total_shares)
{
    // Zero or less takes the second text, which names no count.
    if (total_shares > 0) {
        QString text = Language::getField(CLASS_NAME, QStringLiteral("instagram_message0"),
            {{QStringLiteral("TOTAL_SHARES"), QString::number(total_shares)}});
        // An empty field falls through to the built-in English words, so the panel has a body text
        // either way.
        if (!text.isEmpty())
            return text;
        return QStringLiteral("It looks like you've shared ") + QString::number(total_shares)
            + QStringLiteral(
                " Instagram moments, but we weren't able to find any new ones this time. Make sure "
                "you pasted the hashtag and have connected your current Instagram account.");
    }
    QString text = Language::getField(CLASS_NAME, QStringLiteral("instagram_message1"));
    if (!text.isEmpty())
        return text;
    return QStringLiteral(
        "It looks like we weren’t able to find any images on your Instagram account. Make sure "
        "you pasted the hashtag and have connected your current Instagram account.");
}

ShareFail::ShareFail(int total_shares, Action onReconnect, Action onRetry)
    : DisplayItem(instances_++)
    , total_shares(total_shares)
    , onReconnect_(std::move(onReconnect))
    , onRetry_(std::move(onRetry))
{ }

void ShareFail::construct()
{
    DisplayItem::construct();
    name = CLASS_NAME;
    draw();
    layOut();
    open();
}

void ShareFail::draw()
{
    const auto library = ArtLibrary::shared();
    // Large text must not push the panel off the sides of a narrow screen.
    const double scale
        = std::min(getScaled(chrome::fontScale()), getScaled(kFitDesignWidth / kPanelDesignWidth));
    SpriteSheetHelper::Sequences art;
    // The order must match the actions in layOut(), because the index is the only link between a
    // label and what its button does.
    const QStringList labels{RECONNECT_LABEL, TRY_AGAIN_LABEL, CANCEL_LABEL};
    for (int i = 0; i < labels.size(); ++i)
        if (const auto button = library->create(BUTTON_ART)) {
            if (const auto label = button->text(QStringLiteral("label")))
                label->setText(labels[i]);
            art.push_back(overlay_art::draw(button, scale, buttonSequence(i), 1, 1, 2));
        }
    if (const auto character = library->create(CHARACTER_ART))
        art.push_back(overlay_art::draw(character, scale, kCharacterSequence, 1));
    if (const auto body = library->create(BODY_ART)) {
        if (const auto label = body->text(QStringLiteral("label")))
            label->setText(bodyText(total_shares));
        art.push_back(overlay_art::draw(body, scale, kBodySequence, 1));
    }
    optimizeSprites(art);
}

void ShareFail::layOut()
{
    const double fontScale = chrome::fontScale();
    cover_ = addChild(make<Quad>(stage_width(), stage_height(), 0x000000));
    cover_->setAlpha(kCoverAlpha);
    panel_ = addChild(make<Container>());

    const auto column = make<Container>();
    std::vector<Ref<DisplayObject>> items;
    // gaps[i] is the space above items[i], so the two lists must grow together; the first item's
    // gap is never applied.
    std::vector<double> gaps;
    const auto image = [this](const QString& sequence) -> Ref<Image> {
        const auto pack = getTexturePackBySequence(sequence);
        return pack ? pack->getImage(sequence) : nullptr;
    };
    if (const auto character = image(kCharacterSequence)) {
        items.push_back(character);
        gaps.push_back(0);
    }
    if (const auto body = image(kBodySequence)) {
        items.push_back(body);
        gaps.push_back(kBodyGap);
    }
    const QStringList actions{ACTION_RECONNECT, ACTION_TRY_AGAIN, ACTION_CANCEL};
    for (int i = 0; i < actions.size(); ++i) {
        const auto pack = getTexturePackBySequence(buttonSequence(i));
        // A button whose art could not be drawn has no pack and is left out; the others close up.
        if (!pack)
            continue;
        const QString& action = actions[i];
        // The callback captures its own copy of the action, since the list it comes from ends with
        // this method.
        auto button
            = make<OrvelButton>(pack, guarded(this, [this, action] { choose(action); }), buttonSequence(i));
        button->action = action;
        buttons_.push_back(button);
        items.push_back(button);
        gaps.push_back(i == 0 ? kFirstButtonGap : kButtonGap);
    }
    double widest = 0;
    for (const auto& item : items)
        widest = std::max(widest, item->width());
    // Items are centred on the widest one and y follows the bottom edge of the last: with a widest
    // item of 900, a button 500 wide lands at x = 200.
    double y = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            y += getScaled(gaps[i] * fontScale);
        column->addChild(items[i]);
        overlay_art::placeByBounds(*items[i], *column, std::floor((widest - items[i]->width()) / 2), y);
        y = items[i]->bounds(column.get()).bottom();
    }

    // Both gutters together make the margin, and the card grows by it in both directions. A margin
    // of 100 around a column 900 wide gives a card of 1000 with the column at x = 50.
    const double margin = getScaled((overlay_art::spacing(&LayoutGlobals::gutter_left)
                                        + overlay_art::spacing(&LayoutGlobals::gutter_right))
        * fontScale);
    const QSizeF card(std::ceil(widest + margin), std::ceil(y + margin));
    panel_->addChild(make<Quad>(card.width(), card.height(), kPanelColor));
    panel_->addChild(column);
    column->setPosition(std::floor((card.width() - widest) / 2), std::floor((card.height() - y) / 2));
    // With the pivot in the middle the panel grows and shrinks about its centre. A card 1000 wide
    // on a stage of 1200 has its pivot of 500 at x = 600, so it spans 100 to 1100.
    panel_->setPivot(card.width() / 2, card.height() / 2);
    panel_->setPosition(std::floor(stage_width() / 2), std::floor(stage_height() / 2));
}

void ShareFail::open()
{
    auto fade = BTween::create(cover_, kCloseFrames);
    fade->fadeFromTo(0, kCoverAlpha);
    fade->start();
    // The buttons take no touch until the panel has its full size; the check of closing_ below
    // keeps a panel that is already closing from becoming touchable again.
    panel_->setTouchable(false);
    auto grow = BTween::create(panel_, kOpenFrames, BTween::EASE_IN_OUT);
    grow->scaleFromTo(0, 1);
    grow->onComplete = guarded(this, [this] {
        if (!closing_)
            panel_->setTouchable(true);
    });
    grow->start();
}

void ShareFail::choose(const QString& action)
{
    if (closing_)
        return;
    // The first choice wins: later calls return above, so one action at most is carried to
    // finish().
    closing_ = true;
    panel_->setTouchable(false);
    // The opening tweens must go first, or they could pull scale and alpha against the closing
    // ones.
    BTween::removeTargetFromCue(panel_.get());
    BTween::removeTargetFromCue(cover_.get());
    auto fade = BTween::create(cover_, kCloseFrames);
    fade->fadeTo(0);
    fade->start();
    auto shrink = BTween::create(panel_, kCloseFrames, BTween::EASE_IN_OUT);
    shrink->scaleTo(0);
    // Leaving its parent may be the panel's end: the callback holds it until it is done.
    shrink->onComplete = detached([self = self<ShareFail>(), action] { self->finish(action); });
    shrink->start();
}

void ShareFail::finish(const QString& action)
{
    // A panel that something else took off its parent in the meantime ends here without running an
    // action.
    if (!parent())
        return;
    removeFromParent();
    kill();
    // The chosen callback moves into a local and both members are emptied before it runs, so the
    // panel keeps nothing the callbacks captured. CANCEL matches neither branch and leaves it
    // empty.
    Action chosen;
    if (action == ACTION_RECONNECT)
        chosen = std::move(onReconnect_);
    else if (action == ACTION_TRY_AGAIN)
        chosen = std::move(onRetry_);
    onReconnect_ = {};
    onRetry_ = {};
    if (chosen)
        chosen();
}
