/*
 * Plays a timed celebration for a share: a character with a speech bubble rises, two messages pop
 * up in turn, and the whole leaves the screen. construct() decides on the award first, because the
 * texts, sounds, strip and starting phase depend on it, then draws the art and lays it out. From
 * there runPhase() is a chain in which the end of one tween starts the next phase. The chain's
 * last phase and a touch both lead to end(), which runs its work once and calls onComplete_ only
 * if the overlay was still on the stage.
 */
#include "app/view/moments/ShareSuccess.h"

#include <QRandomGenerator>
#include <cmath>
#include <numbers>

#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SharePayloads.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/entry/WelcomeScreenFooter.h"
#include "app/view/moments/Confetti.h"
#include "framework/animation/BTween.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kNone = QStringLiteral("none");
const QString kFacebook = QStringLiteral("facebook");
const QString kInstagram = QStringLiteral("instagram");
const QString kBubbleSequence = QStringLiteral("bubble");
const QString kFirstSequence = QStringLiteral("message1");
const QString kSecondSequence = QStringLiteral("message2");
const QString kCharacterSequence = QStringLiteral("character");

const QString kThanks = QStringLiteral("Big thank you for sharing!");
const QString kTargetHit = QStringLiteral("Wow! You've hit your share target!");
// A finished project celebrates with the target's look but has no share target to name.
const QString kProjectDone = QStringLiteral("Hooray! You've completed the project!");

// Design pixels (times the font scale).
constexpr double kLogoScale = 1.5;
constexpr double kLogoGap = 20;
constexpr double kBubbleGap = 20;
constexpr double kCharacterDrop = 0.7;
constexpr double kMessageArea = 0.9;
constexpr double kCharacterPad = 40;
constexpr double kRestGap = 30;
constexpr double kOvershoot = 300;
// The character, the gap and the bubble side by side, and what stays free beside them.
constexpr double kCanvasDesignWidth = 360 + 2 * kCharacterPad + kBubbleGap + 770;
constexpr double kSideRoom = 100;

// With all art present and no strip the tweens and their delays add up to 380 frames: 20 to rise,
// 15 to settle, 15 for the bubble, 90 for the first message, 75 to read and shrink it, 90 for the
// second and 75 to leave. The strip adds 10 in front.
constexpr int kStripFrames = 10;
constexpr int kRiseDelay = 5;
constexpr int kRiseFrames = 15;
constexpr double kRiseTurnDegrees = 30;
constexpr int kSettleFrames = 15;
constexpr int kBubbleFrames = 15;
constexpr double kBubbleTurnDegrees = 90;
constexpr int kPopFrames = 90;
constexpr int kReadDelay = 60;
constexpr int kShrinkFrames = 15;
constexpr double kShrinkTurnDegrees = 180;
constexpr int kLeaveFrames = 15;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

QString shownText(const QString& category, const QString& id, const QJsonObject& replace = {})
{
    return Language::getField(category, id, replace);
}

// Puts the image's pivot at its middle without moving it.
void pivotAtCentre(Image& image)
{
    // Dividing by the scale gives the unscaled size that a pivot is measured in. At scale 1, an
    // image 200 wide at x = 50 with pivot 0 moves to x = 150 with pivot 100, so its left edge
    // stays at 50.
    const double w = image.width() / std::max(1e-9, std::abs(image.scaleX()));
    const double h = image.height() / std::max(1e-9, std::abs(image.scaleY()));
    image.setPosition(image.x() - image.pivotX() + w / 2, image.y() - image.pivotY() + h / 2);
    image.setPivot(w / 2, h / 2);
}

// The strip's full height: its second row joins a frame after it is made.
double stripHeight(const WelcomeScreenFooter& strip)
{
    // The lowest row edge counts if it lies below the strip's own height: a height of 100 with a
    // row at y = 90 that is 80 high gives 170.
    double bottom = strip.height();
    for (const auto& row : strip.rows())
        bottom = std::max(bottom, row->y() + row->height());
    return bottom;
}

} // namespace

QString ShareSuccess::logoArt(const QString& network)
{
    return QStringLiteral("mc_") + network + QStringLiteral("logo");
}

bool ShareSuccess::awardsShareTarget(
    int points, const QString& network, const ProjectData* pd, const ProjectMomentData* pmd)
{
    if (pd) {
        const NetworkCounters shared = pd->share_data ? NetworkCounters(*pd->share_data) : NetworkCounters();
        const NetworkCounters target
            = pd->share_target ? NetworkCounters(*pd->share_target) : NetworkCounters();
        // A project with no target on either network can't be brought to one, so it gives no
        // award, even for "none".
        if (target.facebook == 0 && target.instagram == 0)
            return false;
        if (network == kFacebook) {
            // If the moment already holds more points for this network than this share brings, the
            // share is not the deciding one; equal points pass.
            if (pmd && pmd->share_points->facebook > points)
                return false;
            // The stored count is taken to be without this share, hence the + 1, and the other
            // network must have met its target already. With a target of 3, a stored 2 awards and
            // a stored 3 does not, so shares beyond the target get the plain celebration.
            return shared.facebook + 1 == target.facebook && shared.instagram >= target.instagram;
        }
        if (network == kInstagram) {
            if (pmd && pmd->share_points->instagram > points)
                return false;
            return shared.instagram + 1 == target.instagram && shared.facebook >= target.facebook;
        }
    }
    // Reached without a project, or with one when the network is neither of the two above; only
    // "none" awards here.
    return network == kNone;
}

ShareSuccess::ShareSuccess(int points, QString social_network_type, QString message, Action onComplete,
    Ref<ProjectData> pd, Ref<ProjectMomentData> pmd)
    : DisplayItem(instances_++)
    , points(points)
    , social_network_type(std::move(social_network_type))
    , message_(std::move(message))
    , onComplete_(std::move(onComplete))
    , pd_(std::move(pd))
    , pmd_(std::move(pmd))
{ }

void ShareSuccess::construct()
{
    DisplayItem::construct();
    name = CLASS_NAME;
    award_ = awardsShareTarget(points, social_network_type, pd_.get(), pmd_.get());
    chooseTexts(pd_.get());
    draw();
    layOut();
    // The start waits for the next frame because runPhase() ends the celebration when there is no
    // stage. An award starts at -2 to bring in the strip; otherwise phase -2 is skipped, as strip_
    // is null.
    BTween::callOnNextFrame(guarded(this, [this] { runPhase(award_ ? -2 : -1); }));
    BTween::callOnFrame(kSkipAfterFrames, guarded(this, [this] { listenForSkip(); }));
}

void ShareSuccess::chooseTexts(const ProjectData* pd)
{
    double shownPoints = points;
    QString second = kThanks;
    if (award_ && pd) {
        // On an award the project's bonus replaces the share's own points in the first message; a
        // bonus of 0 keeps them.
        if (pd->share_bonus > 0)
            shownPoints = pd->share_bonus;
        second = kTargetHit;
    } else if (award_) {
        second = kProjectDone;
    }
    message1_ = QStringLiteral("+") + Trig::formatNumber(shownPoints) + QStringLiteral("pts!");
    message2_ = second;
    // Language fields replace the built-in words for real networks only; "none" keeps the texts
    // set above. An empty field changes nothing.
    if (social_network_type != kNone) {
        const QString first = shownText(CLASS_NAME, QStringLiteral("message1"),
            {{QStringLiteral("POINTS"), QString::number(qint64(shownPoints))}});
        if (!first.isEmpty())
            message1_ = first;
        const QString language = shownText(CLASS_NAME, QStringLiteral("message2"));
        if (!language.isEmpty())
            message2_ = language;
    }
    // A message given by the caller goes last, so it wins over both the language field and the
    // built-in text.
    if (!message_.isEmpty())
        message2_ = message_;
}

// The smaller of the font scale and the scale that fits the width. Character, gap and bubble take
// 360 + 80 + 20 + 770 = 1230 design pixels, so a stage of 715 with a scaled side room of 100
// allows at most 615 / 1230 = 0.5.
double ShareSuccess::artScale() const
{
    // Large text must not push the bubble off the side of a narrow screen.
    return std::min(
        getScaled(chrome::fontScale()), (stage_width() - getScaled(kSideRoom)) / kCanvasDesignWidth);
}

void ShareSuccess::draw()
{
    const auto library = ArtLibrary::shared();
    const double scale = artScale();
    SpriteSheetHelper::Sequences art;

    // The bubble is drawn with its label hidden, because the two messages are images of their own
    // that come and go over it.
    if (const auto clip = library->create(BUBBLE_ART)) {
        if (const auto label = clip->text(QStringLiteral("label")))
            label->visible = false;
        clip->setScale(scale);
        art.push_back(chrome::draw(clip, kBubbleSequence));
    }
    const auto message = [&](const QString& text, bool withLogo) -> Ref<Clip> {
        const auto clip = library->create(BUBBLE_ART);
        if (!clip)
            return nullptr;
        const auto holder = Clip::create();
        const auto label = clip->text(QStringLiteral("label"));
        // A share worth 0 points shows the logo alone in the first message instead of "+0pts!".
        const bool withLabel = !(withLogo && points == 0);
        if (label && withLabel) {
            label->removeFromParent();
            label->setText(text);
            label->moveTo(0, 0);
            holder->addChild(label);
        }
        if (withLogo)
            if (const auto logo = library->create(logoArt(social_network_type))) {
                logo->setScale(kLogoScale);
                holder->addChild(logo);
                if (label && withLabel) {
                    // The logo is centred over the label with its top at 0, then the label goes
                    // kLogoGap below it: a logo 120 high puts the label's top at 140. Both are
                    // measured in the holder, before the holder is scaled.
                    const QRectF l = label->bounds(holder.get());
                    const QRectF b = logo->bounds(holder.get());
                    logo->moveTo(logo->x() + l.center().x() - b.center().x(), logo->y() - b.top());
                    chrome::placeTop(*label, logo->bounds(holder.get()).bottom() + kLogoGap);
                } else {
                    chrome::placeLeft(*logo, 0);
                    chrome::placeTop(*logo, 0);
                }
            }
        holder->setScale(scale);
        return holder;
    };
    if (const auto first = message(message1_, true))
        art.push_back(chrome::draw(first, kFirstSequence));
    if (const auto second = message(message2_, false))
        art.push_back(chrome::draw(second, kSecondSequence));
    if (const auto character = library->create(CHARACTER_ART)) {
        // bounded(last) gives 0 to last - 1, so a character of 10 frames shows one of frames 1 to
        // 9 and never the tenth. The max keeps the bound at 1 for a single frame.
        const int last = std::max(1, character->totalFrames() - 1);
        character->gotoFrame(1 + QRandomGenerator::global()->bounded(last));
        character->setScale(scale);
        const int pad = int(std::ceil(kCharacterPad * scale));
        const int frame = character->currentFrame();
        art.push_back(chrome::draw(character, kCharacterSequence, frame, frame, {}, pad));
    }
    optimizeSprites(art);
}

void ShareSuccess::layOut()
{
    const double fontScale = chrome::fontScale();
    // Only Instagram and "none" get the dark backdrop; for Facebook backdrop_ stays null.
    if (social_network_type == kInstagram || social_network_type == kNone) {
        backdrop_ = addChild(make<Quad>(stage_width(), stage_height(), 0x000000));
        backdrop_->setAlpha(kBackdropAlpha);
    }
    if (award_) {
        Confetti::addConfetti(self<Container>());
        OrvelSound::play(TARGET_SOUND);
        OrvelSound::play(APPLAUSE_SOUND);
    } else {
        OrvelSound::play(SOUND);
    }

    canvas_ = addChild(make<Container>());
    const auto image = [this](const QString& sequence) -> Ref<Image> {
        const auto pack = getTexturePackBySequence(sequence);
        return pack ? pack->getImage(sequence) : nullptr;
    };
    // Any of these is null when its art was not drawn. The layout and the phases below check for
    // that and go on without it.
    character_ = image(kCharacterSequence);
    bubble_ = image(kBubbleSequence);
    first_ = image(kFirstSequence);
    second_ = image(kSecondSequence);
    const double characterWidth = character_ ? character_->width() : 0;
    if (bubble_) {
        canvas_->addChild(bubble_);
        bubble_->setPosition(characterWidth + getScaled(kBubbleGap * fontScale), 0);
    }
    // Added after the bubble, so the character lies in front of it; its top sits at 70 percent of
    // the bubble's height.
    if (character_) {
        canvas_->addChild(character_);
        character_->setPosition(0, bubble_ ? bubble_->height() * kCharacterDrop : 0);
    }
    // Messages are centred in the upper 90 percent of the bubble, so in one 400 high their middle
    // is at 180, not 200.
    const QRectF area = bubble_
        ? QRectF(bubble_->x(), bubble_->y(), bubble_->width(), bubble_->height() * kMessageArea)
        : QRectF();
    for (const auto& message : {first_, second_}) {
        if (!message)
            continue;
        canvas_->addChild(message);
        message->setPosition(std::floor(area.center().x() - message->width() / 2),
            std::floor(area.center().y() - message->height() / 2));
        // The position is set by the top left corner, so the pivot may move only afterwards. The
        // later tweens then scale and turn the message about its middle.
        pivotAtCentre(*message);
        message->setVisible(false);
    }
    if (bubble_) {
        pivotAtCentre(*bubble_);
        bubble_->setVisible(false);
    }

    if (award_) {
        // The strip is placed at its resting place right away; phase -2 reads that place before it
        // slides the strip in from below.
        strip_ = addChild(make<WelcomeScreenFooter>(true));
        strip_->setPosition(
            std::floor((stage_width() - strip_->width()) / 2), stage_height() - stripHeight(*strip_));
    }
    // Centres the canvas by its real bounds, which need not begin at its origin, and puts its top
    // on the stage's lower edge, out of sight until it rises.
    const QRectF bounds = canvas_->bounds(this);
    canvas_->setPosition(canvas_->x() + std::floor((stage_width() - bounds.width()) / 2) - bounds.left(),
        canvas_->y() + stage_height() - bounds.top());
}

// Where the canvas stands while the messages show: above the strip, or above the stage's lower
// edge without one. A stage 2000 high with a canvas of 800 and a scaled gap of 30 gives 1170. The
// strip must have finished its slide, since its current y is used.
double ShareSuccess::restingY() const
{
    const double top = strip_ ? strip_->y() : stage_height();
    return top - (canvas_ ? canvas_->height() : 0) - getScaled(kRestGap * chrome::fontScale());
}

void ShareSuccess::runPhase(int phase)
{
    phase_ = phase;
    // Past the last phase, or once the overlay is off the stage, the chain stops in end() instead
    // of starting another tween.
    if (phase >= 6 || !stage()) {
        end();
        return;
    }
    const auto next = [this, phase] { return guarded(this, [this, phase] { runPhase(phase + 1); }); };
    const double fontScale = chrome::fontScale();
    switch (phase) {
    case -2: {
        const double rest = strip_->y();
        auto slide = BTween::create(strip_, kStripFrames, BTween::EASE_OUT);
        slide->moveFromTo(strip_->x(), stage_height(), strip_->x(), rest);
        slide->onComplete = next();
        slide->start();
        break;
    }
    // Comes in from a quarter of the stage width to the right, tilted by 30 degrees, and flies
    // past its resting place. For a rest at 1170 and a scaled overshoot of 300 it stops at 870,
    // and phase 0 lets it sink back.
    case -1: {
        const double x = canvas_->x();
        auto rise = BTween::create(canvas_, kRiseFrames, BTween::EASE_OUT, kRiseDelay);
        rise->moveFromTo(
            x + stage_width() / 4, stage_height(), x, restingY() - getScaled(kOvershoot * fontScale));
        rise->rotateFromTo(radians(kRiseTurnDegrees), 0);
        rise->onComplete = next();
        rise->start();
        break;
    }
    case 0: {
        auto settle = BTween::create(canvas_, kSettleFrames, BTween::EASE_IN_OUT);
        settle->moveTo(canvas_->x(), restingY());
        settle->onComplete = next();
        settle->start();
        break;
    }
    case 1: {
        // A tween is what moves the chain on, so a phase with nothing to animate must call the
        // next one itself or the celebration would stall.
        if (!bubble_) {
            runPhase(phase + 1);
            return;
        }
        bubble_->setVisible(true);
        auto grow = BTween::create(bubble_, kBubbleFrames, BTween::EASE_IN_OUT);
        grow->scaleFromTo(0, 1);
        grow->rotateFromTo(radians(kBubbleTurnDegrees), 0);
        grow->onComplete = next();
        grow->start();
        break;
    }
    case 2:
        popIn(first_, phase + 1);
        break;
    case 3: {
        if (!first_) {
            runPhase(phase + 1);
            return;
        }
        // The delay leaves the first message up for 60 frames after its pop, before it shrinks and
        // turns away.
        auto shrink = BTween::create(first_, kShrinkFrames, BTween::EASE_IN_OUT, kReadDelay);
        shrink->scaleTo(0);
        shrink->rotateTo(radians(kShrinkTurnDegrees));
        shrink->onComplete = next();
        shrink->start();
        break;
    }
    case 4:
        // The first message is already shrunk to nothing; it leaves the canvas before the second
        // takes its place.
        if (first_)
            first_->removeFromParent();
        popIn(second_, phase + 1);
        break;
    case 5:
        leave();
        break;
    default:
        break;
    }
}

void ShareSuccess::popIn(const Ref<Image>& image, int next)
{
    // A missing message passes straight on to the next phase, as there is no tween to do it.
    if (!image) {
        runPhase(next);
        return;
    }
    image->setVisible(true);
    auto pop = BTween::create(image, kPopFrames, BTween::EASE_OUT_ELASTIC);
    pop->scaleFromTo(0, 1);
    pop->onComplete = guarded(this, [this, next] { runPhase(next); });
    pop->start();
}

void ShareSuccess::leave()
{
    const auto next = guarded(this, [this] { runPhase(6); });
    auto move = BTween::create(canvas_, kLeaveFrames, BTween::EASE_IN_OUT, kReadDelay);
    // With the strip the two part, the canvas upwards and the strip downwards; without it the
    // canvas sinks the way it came. Both tweens share delay and length, so the end of the canvas's
    // move alone can close the celebration.
    if (strip_) {
        move->moveTo(canvas_->x(), canvas_->y() - stage_height());
        auto down = BTween::create(strip_, kLeaveFrames, BTween::EASE_IN_OUT, kReadDelay);
        down->moveTo(strip_->x(), stage_height());
        down->start();
    } else {
        move->moveTo(canvas_->x(), stage_height());
    }
    move->onComplete = next;
    move->start();
}

void ShareSuccess::listenForSkip()
{
    // The celebration may have ended before this delayed call came; a listener added then would
    // stay on the stage, as end() has already done its removal.
    if (ended_ || !stage())
        return;
    listening_ = true;
    Engine::instance().stage().addEventListener(
        kTouch, guarded(this, [this](const TouchEvent& event) { onStageTouch(event); }));
}

void ShareSuccess::onStageTouch(const TouchEvent& event)
{
    for (const auto& touch : event.allTouches())
        if (touch.phase == Touch::Phase::Ended) {
            // phase_ is set by hand because a touch jumps out of the chain, and phase() should
            // read 6 after either way of ending.
            phase_ = 6;
            end();
            return;
        }
}

void ShareSuccess::end()
{
    // Both the phase chain and a touch can arrive here; the latch lets only the first through, so
    // onComplete_ can't run twice.
    if (ended_)
        return;
    ended_ = true;
    if (listening_)
        Engine::instance().stage().removeEventListener(kTouch, this);
    listening_ = false;
    // Running tweens are dropped for each target they may move, so that none goes on animating an
    // overlay that has ended.
    for (const auto& target : {Ref<Object>(canvas_), Ref<Object>(bubble_), Ref<Object>(first_),
             Ref<Object>(second_), Ref<Object>(strip_)})
        if (target)
            BTween::removeTargetFromCue(target.get());
    // Whoever took the overlay off the stage meanwhile ended the celebration: no callback.
    const bool shown = stage() != nullptr;
    kill();
    if (!shown)
        return;
    // Leaving the parent may drop the last reference to this object, and the lines below still use
    // onComplete_.
    const auto keep = self<ShareSuccess>();
    removeFromParent();
    // Taken out of the member before the call, so the overlay no longer holds what the callback
    // captured; by then it is already off the stage.
    const Action callback = std::move(onComplete_);
    onComplete_ = {};
    if (callback)
        callback();
}
