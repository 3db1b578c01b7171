/*
 * Draws the strip's buttons and band from library art into textures, then builds the display from
 * them. create() collects the drawn sequences and hands them to optimizeSprites(), and layOut()
 * fetches them back by sequence name, so the two run in that order both at construction and on
 * refresh. Whether ssmid_ is set decides the mode: a moment gets both network buttons beside the
 * instructions, a mission picture gets one button as wide as the band. Drawing is reckoned in the
 * art's own units and layout in stage units, with the font scale between them. Taps go through
 * onAction() to the callbacks given at construction.
 */
#include "app/view/moments/MomentOverlayShareTray.h"

#include <cmath>

#include "app/data/ProjectMomentData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/view/chrome/ChromeArt.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

// Compared with the network field of the mission data, so the spelling has to match it.
const QString kFacebook = QStringLiteral("facebook");
const QString kInstagram = QStringLiteral("instagram");
// create() draws under these names and layOut() looks them up; a name without a pack leaves its
// button or band out of the strip.
const QString kDeleteSequence = QStringLiteral("delete_button");
const QString kBackgroundSequence = QStringLiteral("bg");
const QString kFacebookSequence = QStringLiteral("facebook_button");
const QString kInstagramSequence = QStringLiteral("instagram_button");
const QString kLanguageCategory = QStringLiteral("MomentShareTray");
const QString kInstructions
    = QStringLiteral("Tap Facebook or Instagram to share this moment and you can earn Brenn Kivets!");

// Clip units.
constexpr double kGap = 5;
// Lifts the mission label off the band's bottom, and also raises the icon and tick to make room
// for it.
constexpr double kLabelLift = 20;
constexpr double kNarrowStep = 5;
constexpr double kLabelRoom = 10;
constexpr double kGlowBlur = 10;
constexpr double kGlowStrength = 30;
constexpr double kLabelShare = 0.8;

// Lengthens the node downwards by that many units of its parent.
void lengthen(ArtNode& node, double by)
{
    // Without an inset the node keeps its drawn height.
    if (by > 0)
        node.setHeight(node.height() + by);
}

QString missionLabel(const QString& network)
{
    if (network == kFacebook)
        return QStringLiteral("Share to Facebook");
    if (network == kInstagram)
        return QStringLiteral("Share to Instagram");
    return {};
}

// The strip is drawn at scale s; its backgrounds reach down by inset units over a phone's
// home bar.
struct Sizing
{
    double s = 1;
    // In art units, since the backgrounds are lengthened inside art that is itself scaled by s.
    double inset = 0;
};

// Gives the drawn button's width.
double drawDeleteButton(SpriteSheetHelper::Sequences& art, const Sizing& size)
{
    const auto button = ArtLibrary::shared()->create(MomentOverlayShareTray::DELETE_ART);
    if (!button)
        return 0;
    for (const QString& part : {QStringLiteral("bg"), QStringLiteral("bg_down")})
        if (const auto bg = button->find(part))
            lengthen(*bg, size.inset);
    button->setScale(size.s);
    // Taken after scaling, so this width is in stage units, unlike the one drawBackground()
    // returns.
    const double width = button->width();
    art.push_back(chrome::draw(button, kDeleteSequence, 1, 2, {}, 0));
    return width;
}

// The instructions across the band, shrunk to fit it.
void fitInstructions(TextField& label, const ArtNode& bg)
{
    const QString text = Language::getField(kLanguageCategory, QStringLiteral("instructions"));
    // Only a null text falls back to the built-in one; an empty text is set as it is.
    label.setText(text.isNull() ? kInstructions : text);
    // Large text on a narrow screen would stand out of the band: it shrinks to fit.
    const double room = bg.height() * kLabelShare;
    // In a band 50 high the room is 40, so a label 60 high is scaled to two thirds.
    if (label.height() > room)
        label.setScale(room / label.height());
    // Centred after shrinking, because scaling changes the label's bounds. Only the height is
    // adjusted here; drawBackground() has already widened the label.
    label.setY(label.y() + bg.bounds().center().y() - label.bounds().center().y());
}

// A mission picture's label, narrowed until it takes two lines and set low in the band; the
// network's button carries it.
void fitMissionLabel(TextField& label, const ArtNode& bg, const QString& network)
{
    label.setText(missionLabel(network).toUpper());
    label.setWordWrap(false);
    // Auto-sizing on a single line gives the text's natural width, the starting point for the
    // narrowing below.
    label.setAutoSize(AutoSize::Left);
    const double single = label.width();
    label.setAutoSize(AutoSize::None);
    label.setWordWrap(true);
    label.setWidth(single);
    // The lower bound ends the loop for a text that never wraps, such as the empty label of an
    // unknown network.
    while (label.numLines() <= 1 && label.width() > kNarrowStep)
        label.setWidth(label.width() - kNarrowStep);
    label.setWidth(label.width() + kLabelRoom);
    const QRectF b = bg.bounds();
    // Moved by the difference between bounds, so it does not matter where the label's own origin
    // lies within its text.
    label.moveTo(label.x() + b.center().x() - label.bounds().center().x(),
        label.y() + b.bottom() - kLabelLift - label.bounds().bottom());
    // Hidden while the footer is drawn, or the label would be in the band's texture as well as on
    // the button. drawSocialButton() shows it again.
    label.visible = false;
}

// The band beside the delete button, wanted units wide, with the instructions, or for a
// mission picture (network given) the label handed out in missionText; gives its width.
double drawBackground(SpriteSheetHelper::Sequences& art, const Sizing& size, double wanted,
    const QString& network, Ref<TextField>& missionText)
{
    const auto footer = ArtLibrary::shared()->create(MomentOverlayShareTray::FOOTER_ART);
    if (!footer)
        return 0;
    const auto bg = footer->find(QStringLiteral("bg"));
    const auto label = footer->text(QStringLiteral("label"));
    if (bg) {
        // The label grows by as much as the band: from 300 to 420 units, both gain 120.
        const double growth = wanted - bg->width();
        bg->setWidth(wanted);
        if (label)
            label->setWidth(label->width() + growth);
        if (label && network.isEmpty()) {
            fitInstructions(*label, *bg);
        } else if (label) {
            fitMissionLabel(*label, *bg, network);
            missionText = label;
        }
        // Lengthened only after the label is placed, so the text is fitted to the visible band and
        // not to the part over the home bar.
        lengthen(*bg, size.inset);
    }
    footer->setScale(size.s);
    // In art units in both cases: bg lies inside the scaled footer, while the footer's own width
    // has to be divided by s.
    const double width = bg ? bg->width() : footer->width() / size.s;
    art.push_back(chrome::draw(footer, kBackgroundSequence, 0, 0, {}, 0));
    return width;
}

// A network's button, with its tick when the share is made; for a mission picture
// (backgroundWidth not negative) as wide as the band, carrying the mission label.
void drawSocialButton(SpriteSheetHelper::Sequences& art, const Sizing& size, const QString& network,
    bool withTick, double backgroundWidth, const Ref<TextField>& missionText)
{
    const auto button = ArtLibrary::shared()->create(MomentOverlayShareTray::SOCIAL_ART);
    if (!button)
        return;
    const auto icon = button->find<Clip>(QStringLiteral("icon"));
    const auto tick = button->find(QStringLiteral("tick"));
    const auto score = button->find(QStringLiteral("score"));
    const auto bg = button->find(QStringLiteral("bg"));
    // Frame 1 holds Facebook's icon, and frame 2 serves any other network.
    if (icon)
        icon->gotoFrame(network == kFacebook ? 1 : 2);
    if (tick)
        tick->visible = withTick;
    if (backgroundWidth >= 0 && bg) {
        bg->setWidth(backgroundWidth);
        // The icon is centred on the widened background and the tick moves by the same shift, so
        // the two keep their spacing.
        const double shift = icon ? bg->bounds().center().x() - icon->bounds().center().x() : 0;
        for (const auto& part : {Ref<ArtNode>(icon), tick})
            if (part)
                part->moveTo(part->x() + shift, part->y() - kLabelLift);
        // The label leaves the footer, already drawn by now, and keeps the position
        // fitMissionLabel() gave it against a band of this same width.
        if (missionText) {
            missionText->removeFromParent();
            missionText->visible = true;
            button->addChild(missionText);
        }
    }
    if (score)
        score->visible = false;
    if (bg)
        lengthen(*bg, size.inset);
    const double s = size.s;
    button->setScale(s);
    // Sets the look by the button's current frame: on frame 2, the pressed one, the background
    // shows and the tick glows in kTickGlowPressed; otherwise the background is clear and the glow
    // black. It captures its nodes by value, as it is handed on to chrome::draw().
    const auto glow = [button, tick, bg, withTick, s] {
        const bool pressed = button->currentFrame() == 2;
        if (bg)
            bg->alpha = pressed ? 1 : 0;
        if (tick && withTick) {
            GlowFilter filter;
            filter.color
                = pressed ? QColor::fromRgb(MomentOverlayShareTray::kTickGlowPressed) : QColor(Qt::black);
            // Multiplied by s so that the blur grows with the button.
            filter.blur = kGlowBlur * s;
            filter.strength = kGlowStrength;
            tick->filters = {filter};
        }
    };
    art.push_back(chrome::draw(
        button, network == kFacebook ? kFacebookSequence : kInstagramSequence, 1, 2, detached(glow), 0));
}

} // namespace

// A mission picture wins over a moment. The test of ssmid comes before the move from it because
// pmd_ is declared ahead of ssmid_ in the class; swapping those declarations would make the test
// see an emptied reference.
MomentOverlayShareTray::MomentOverlayShareTray(Ref<ProjectMomentData> pmd, Action onDelete, Action onFacebook,
    Action onInstagram, Ref<SocialShareMissionImageData> ssmid)
    : pmd_(ssmid ? nullptr : std::move(pmd))
    , ssmid_(std::move(ssmid))
    , onDelete_(std::move(onDelete))
    , onFacebook_(std::move(onFacebook))
    , onInstagram_(std::move(onInstagram))
{ }

void MomentOverlayShareTray::construct()
{
    CustomComponent::construct();
    name = CLASS_NAME;
    create();
    layOut();
}

void MomentOverlayShareTray::refresh(Ref<ProjectMomentData> pmd, Ref<SocialShareMissionImageData> ssmid)
{
    // A tray holds a moment or a picture, never both.
    if (ssmid) {
        // Given both, the picture is taken and the moment ignored.
        ssmid_ = std::move(ssmid);
        pmd_.reset();
    } else if (pmd) {
        pmd_ = std::move(pmd);
        ssmid_.reset();
    }
    create();
    layOut();
}

bool MomentOverlayShareTray::ticked(const QString& network) const
{
    // A mission picture is ticked by its shared flag, and only for its own network.
    if (ssmid_)
        return ssmid_->network == network && ssmid_->shared;
    // A moment that does not show points carries no tick, whatever it has earned.
    if (!pmd_ || !pmd_->show_points())
        return false;
    return network == kFacebook ? pmd_->share_points->facebook > 0 : pmd_->share_points->instagram > 0;
}

bool MomentOverlayShareTray::shows(const QString& network) const
{
    return !ssmid_ || ssmid_->network == network;
}

void MomentOverlayShareTray::create()
{
    // Drops the earlier drawing first, since a refresh draws under the same sequence names.
    deleteTexturePack();
    const double s = getScaled(chrome::fontScale());
    // A pad of 68 at scale 2 is 34 art units, which come out as 68 again when drawn.
    const Sizing size{s, iPhoneXFooterPad() / s};
    SpriteSheetHelper::Sequences art;
    const double deleteWidth = drawDeleteButton(art, size);
    Ref<TextField> missionText;
    // On a stage 800 wide with a delete button of 100 and scale 2, the gap is 10 and the band gets
    // 690 / 2 = 345 units.
    const double wanted = (stage_width() - deleteWidth - std::ceil(kGap * s)) / s;
    const double backgroundWidth
        = drawBackground(art, size, wanted, ssmid_ ? ssmid_->network : QString(), missionText);
    // Comes after drawBackground(), which supplies the width and the label that a mission's button
    // takes over. In moment mode -1 keeps the button's own width.
    for (const QString& network : {kFacebook, kInstagram})
        if (shows(network))
            drawSocialButton(art, size, network, ticked(network), ssmid_ ? backgroundWidth : -1, missionText);
    optimizeSprites(art);
}

void MomentOverlayShareTray::layOut()
{
    removeChildren();
    // Cleared so that the accessors do not go on returning a button that the new mode leaves out.
    delete_button_.reset();
    facebook_button_.reset();
    instagram_button_.reset();
    background_.reset();
    const double s = getScaled(chrome::fontScale());
    const auto button = [this](const QString& sequence, const QString& action) -> Ref<OrvelButton> {
        const auto pack = getTexturePackBySequence(sequence);
        if (!pack)
            return nullptr;
        auto made = addChild(
            make<OrvelButton>(pack, guarded(this, [this, action] { onAction(action); }), sequence));
        made->action = action;
        return made;
    };
    delete_button_ = button(kDeleteSequence, ACTION_DELETE);
    // The same gap as in create(), so the band starts where its width was reckoned from and ends
    // at the stage's right edge.
    const double left = delete_button_ ? delete_button_->width() + std::ceil(kGap * s) : 0;
    if (const auto pack = getTexturePackBySequence(kBackgroundSequence)) {
        background_ = addChild(pack->getImage(kBackgroundSequence));
        background_->setPosition(left, 0);
    }
    if (shows(kInstagram)) {
        instagram_button_ = button(kInstagramSequence, ACTION_INSTAGRAM);
        if (instagram_button_)
            instagram_button_->setX(stage_width() - instagram_button_->width());
    }
    if (shows(kFacebook)) {
        facebook_button_ = button(kFacebookSequence, ACTION_FACEBOOK);
        // Counts on both network buttons being equally wide, as they are drawn from the same art:
        // on a stage of 800 with buttons of 100, Facebook is at 600 and Instagram at 700.
        if (facebook_button_)
            facebook_button_->setX(stage_width() - 2 * facebook_button_->width());
    }
    // In mission mode the one button leaves its place at the right and is centred over the band,
    // on a whole offset.
    if (ssmid_ && background_)
        for (const auto& network : {facebook_button_, instagram_button_})
            if (network)
                network->setX(background_->x() + std::floor((background_->width() - network->width()) / 2));
}

void MomentOverlayShareTray::onAction(const QString& action)
{
    // Anything that is neither delete nor Facebook counts as Instagram, so a new action needs its
    // own case here.
    const Action& chosen = action == ACTION_DELETE ? onDelete_
        : action == ACTION_FACEBOOK                ? onFacebook_
                                                   : onInstagram_;
    if (chosen)
        chosen();
}
