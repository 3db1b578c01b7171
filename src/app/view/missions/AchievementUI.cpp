/*
 * Plays a full-screen celebration for an achievement or a completed mission or project, then tells
 * the caller it is over. The parts are drawn into textures, placed around a canvas centre and
 * animated in by delayed tweens. Only after the intro does it accept a touch, the close button or
 * a timer, and all of these meet in dismiss(). The outro runs the parts out again, and the end of
 * its closing disc leads to finish(), which removes the component and fires the callback. The
 * scene root owns the celebration while it shows; a weak static reference lets others ask for it.
 */
#include "app/view/missions/AchievementUI.h"

#include <QRandomGenerator>
#include <cmath>

#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kIconArt = QStringLiteral("mc_achievementclip_icon");
const QString kTextPairArt = QStringLiteral("mc_achievementui_textpair");
const QString kHeartsArt = QStringLiteral("mc_achievementclip_hearts");
const QString kCloseArt = QStringLiteral("mc_achievementui_closebutton");
// From here on these are sequence names: drawParts() labels a part with one, and imageOf() finds
// its texture by the same one.
const QString kCircle1 = QStringLiteral("circle1");
const QString kCircle2 = QStringLiteral("circle2");
const QString kCircle3 = QStringLiteral("circle3");
const QString kIcon = QStringLiteral("icon");
const QString kPraise = QStringLiteral("praise");
const QString kAchievement = QStringLiteral("achievement");
const QString kHearts = QStringLiteral("hearts");
const QString kClose = QStringLiteral("close_button");

// Radii are in design pixels. The first disc's radius sets only the size of its texture, because
// layOut() stretches it to cover the stage.
constexpr double kCircle1Radius = 256;
constexpr double kCircle2Radius = 310;
// The ring is 10 wide and begins 10 outside the white disc of radius 310.
constexpr double kRingInner = 320;
constexpr double kRingOuter = 330;
constexpr double kIconScale = 3;
constexpr double kHeartsScale = 1.8;
constexpr double kCloseScale = 1.3;
// The fourth circle reuses the second one's texture, so at this scale its radius is 310 * 1.5 =
// 465.
constexpr double kCircle4Scale = 1.5;
// The canvas centre stands this fraction of the stage height down.
constexpr double kCentreDivisor = 2.5;

// Weak, so that it does not keep a celebration alive after the scene has let it go.
Weak<AchievementUI>& currentInstance()
{
    static Weak<AchievementUI> instance;
    return instance;
}

double fontScale()
{
    const auto* scale = view_metrics::scaling();
    return scale ? scale->font_scale() : 1.0;
}

// Returns the sequence it was given, so a part can be named and stored in one expression.
Ref<SpriteSequence> named(Ref<SpriteSequence> sequence, const QString& name)
{
    sequence->sequence = name;
    return sequence;
}

// A sequence is made from a clip, so the bare shape is first put into one.
Ref<SpriteSequence> drawShape(const Ref<ArtNode>& shape, const QString& name)
{
    auto holder = Clip::create();
    holder->addChild(shape);
    return named(SpriteSequence::create(holder, 1, 1, std::nullopt, 0), name);
}

// The odd-even rule cuts the hole: with radii 320 and 330, a point at 325 lies in one ellipse and
// is filled, while one at 300 lies in both and is left empty. Both ellipses run the same way
// round, so a winding fill would give a solid disc.
Ref<ArtShape> ring(double inner, double outer)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), outer, outer);
    path.addEllipse(QPointF(0, 0), inner, inner);
    path.setFillRule(Qt::OddEvenFill);
    return ArtShape::path(path, QColor(Qt::white));
}

QString upper(const QString& text)
{
    return text.toUpper();
}

} // namespace

AchievementUI::AchievementUI(const QJsonObject& values, Ref<AchievementData> record)
    : CustomComponent(values)
    , record_(std::move(record))
{ }

// The order matters: the colour and asset_scale_ go into the drawing, the layout needs the packed
// textures, and the intro needs the fullCircleScale_ that layOut() works out.
void AchievementUI::construct()
{
    CustomComponent::construct();
    color_ = COLOR_POOL[QRandomGenerator::global()->bounded(int(COLOR_POOL.size()))];
    // Parts shrink on a small stage but are not enlarged: a factor of 0.8 is kept, 1.4 is cut to
    // 1.
    asset_scale_ = std::min(1.0, getScaled(1, QStringLiteral("height")));
    // finish() undoes this with removeTaskbar().
    if (const auto screens = screen_manager())
        screens->setTaskbarColor(color_);
    chooseTexts();
    drawParts();
    layOut();
    startIntro();
}

// Once this returns, the root's child list is what keeps the celebration alive. The callback is
// stored before the component is added to the root.
void AchievementUI::addToStage(const Ref<AchievementData>& record, Action onComplete)
{
    auto shown = make<AchievementUI>(QJsonObject{}, record);
    currentInstance() = shown;
    shown->onComplete_ = std::move(onComplete);
    const auto screens = shown->screen_manager();
    const auto container = screens ? screens->getApplicationContainer() : nullptr;
    // Follows the application container's vertical offset. The mask is in the component's own
    // coordinates and cuts off the first disc, which grows past the stage edges.
    const double offset = container ? container->y() : 0;
    shown->setPosition(0, offset);
    shown->setMask(QRectF(0, 0, shown->stage_width(), shown->stage_height()));
    if (Engine::exists())
        if (const auto root = Engine::instance().root())
            root->addChild(shown);
}

// Being alive is not enough, since a reference held elsewhere may outlast the removal; it must
// also be on the stage.
bool AchievementUI::showing()
{
    const auto shown = current();
    return shown && shown->stage();
}

Ref<AchievementUI> AchievementUI::current()
{
    return currentInstance().lock();
}

// Fills the two lines above the circle and the two below it. An alert puts its own heading on top
// and the random praise below; an achievement does the reverse. A praise of "Well done" reads
// "WELL DONE" in an alert and "Well done!" otherwise. An alert of neither known type leaves the
// upper lines empty, and a missing record leaves the lower ones empty.
void AchievementUI::chooseTexts()
{
    if (record_ && record_->isAlert()) {
        QString heading;
        QString subheading;
        if (const auto mission = std::dynamic_pointer_cast<MissionCompleteAlert>(record_)) {
            heading = mission->heading;
            subheading = mission->subheading;
        } else if (const auto project = std::dynamic_pointer_cast<ProjectCompleteAlert>(record_)) {
            heading = project->heading;
            subheading = project->subheading;
        }
        praise_ = {heading, subheading};
        achievement_ = {upper(StringTools::getRandomPraise()), QStringLiteral("You've completed a mission!")};
        return;
    }
    praise_ = {StringTools::getRandomPraise() + u'!',
        Language::getField(QStringLiteral("AchievementsScreen"), QStringLiteral("overlay_message"))};
    achievement_ = {record_ ? record_->name : QString(), record_ ? record_->description : QString()};
}

// Art that cannot be created is skipped, which is why layOut() and the tweens check for absent
// parts.
void AchievementUI::drawParts()
{
    const double s = asset_scale_;
    const QColor colour = QColor::fromRgb(color_);
    SpriteSheetHelper::Sequences parts;
    // Drawn without the asset scale, unlike the other circles, because its final size comes from
    // the stage.
    parts.push_back(drawShape(ArtShape::circle(0, 0, kCircle1Radius, colour), kCircle1));
    parts.push_back(drawShape(ring(kRingInner * s, kRingOuter * s), kCircle3));
    parts.push_back(drawShape(ArtShape::circle(0, 0, kCircle2Radius * s, QColor(Qt::white)), kCircle2));

    auto& library = *ArtLibrary::shared();
    if (const auto icon = library.create(kIconArt)) {
        // Frames count from 1 while the record's icon counts from 0, so icon 0 shows frame 1. A
        // missing record also shows frame 1.
        const int frame = (record_ ? record_->icon : 0) + 1;
        icon->gotoFrame(frame);
        icon->setScale(kIconScale * s);
        icon->setTint(colour, 1);
        auto holder = Clip::create();
        holder->addChild(icon);
        parts.push_back(named(SpriteSequence::create(holder, 1, 1, std::nullopt, 0), kIcon));
    }
    // The smaller of the two scales wins, so a large font setting cannot make the text outgrow the
    // other parts.
    const double textScale = std::min(s, getScaled(fontScale()));
    auto textPair = [&](const std::array<QString, 2>& texts, const QString& name) {
        const auto clip = library.create(kTextPairArt);
        if (!clip)
            return;
        if (const auto label0 = clip->text(QStringLiteral("label0")))
            label0->setText(texts[0]);
        if (const auto label1 = clip->text(QStringLiteral("label1"))) {
            label1->setText(texts[1]);
            label1->setAutoSize(AutoSize::Center);
        }
        clip->setScale(textScale);
        auto holder = Clip::create();
        holder->addChild(clip);
        parts.push_back(named(SpriteSequence::create(holder, 1, 1, std::nullopt, 0), name));
    };
    textPair(praise_, kPraise);
    textPair(achievement_, kAchievement);

    // Alerts have no hearts. The number of hearts comes from the art: the loop ends at the first
    // missing name. With tier 2 and three hearts, h0 and h1 go to frame 2 and h2 to frame 1.
    if (record_ && !record_->isAlert())
        if (const auto hearts = library.create(kHeartsArt)) {
            for (int i = 0;; ++i) {
                const auto heart = hearts->clip(QStringLiteral("h") + QString::number(i));
                if (!heart)
                    break;
                heart->gotoFrame(i < record_->tier ? 2 : 1);
            }
            hearts->setScale(kHeartsScale * s);
            auto holder = Clip::create();
            holder->addChild(hearts);
            parts.push_back(named(SpriteSequence::create(holder, 1, 1, std::nullopt, 0), kHearts));
        }
    if (const auto close = library.create(kCloseArt)) {
        // Sized by the font scale and not by asset_scale_, so the cap at 1 does not apply to the
        // button.
        close->setScale(getScaled(fontScale() * kCloseScale));
        parts.push_back(named(SpriteSequence::create(close, 1, 2, std::nullopt, 0), kClose));
    }
    optimizeSprites(parts);
}

// Null when the part was not drawn. layOut() asks twice for the second circle's image and scales
// the two results separately.
Ref<Image> AchievementUI::imageOf(const QString& sequence) const
{
    const auto pack = getTexturePackBySequence(sequence);
    return pack ? pack->getImage(sequence) : nullptr;
}

// Positions are relative to the canvas origin, which lies at half the stage width and 1/2.5 of its
// height. Sizes are measured with the fourth circle at its final scale, before it is set to 0 for
// the intro.
void AchievementUI::layOut()
{
    const double W = stage_width();
    const double H = stage_height();
    canvas_ = make<Container>();
    addChild(canvas_);

    circle4_ = imageOf(kCircle2);
    circle1_ = imageOf(kCircle1);
    circle2_ = imageOf(kCircle2);
    circle3_ = imageOf(kCircle3);
    icon_ = imageOf(kIcon);
    // The picture grows and shrinks about its middle, at the canvas centre.
    if (icon_) {
        const QRectF own = icon_->bounds(icon_.get());
        icon_->setPivot(own.center().x(), own.center().y());
        icon_->setPosition(0, 0);
    }
    // The order is the stacking order. The coloured disc lies above the fourth circle and hides it
    // while growing; the quad that later replaces the disc goes to the bottom, so the circle shows
    // from then on.
    for (const auto& image : {circle4_, circle1_, circle2_, circle3_, icon_})
        if (image)
            canvas_->addChild(image);
    if (circle4_)
        circle4_->setScale(kCircle4Scale);
    for (const auto& image : {circle2_, circle3_, icon_})
        if (image)
            image->setScale(0);

    // c is the fourth circle's radius and band the room above it. For a stage 2000 high, c = 465
    // and a praise text 135 high: band = 800 - 465 = 335 and g = 100. The praise starts at -700,
    // which leaves 100 above it and 100 between it and the circle.
    const double c = circle4_ ? circle4_->height() / 2 : 0;
    const double band = H / kCentreDivisor - c;
    praiseImage_ = imageOf(kPraise);
    achievementImage_ = imageOf(kAchievement);
    hearts_ = imageOf(kHearts);
    const double g = std::floor((band - (praiseImage_ ? praiseImage_->height() : 0)) / 2);
    if (praiseImage_) {
        praiseImage_->setPosition(-praiseImage_->width() / 2, -H / kCentreDivisor + g);
        canvas_->addChild(praiseImage_);
    }
    if (achievementImage_) {
        achievementImage_->setPosition(-achievementImage_->width() / 2, c + g);
        canvas_->addChild(achievementImage_);
    }
    if (hearts_) {
        // The hearts hang from the foot of the lower text, or from the circle's edge when there is
        // no text.
        const double top = achievementImage_ ? achievementImage_->bounds(canvas_.get()).bottom() : c;
        hearts_->setPosition(-hearts_->width() / 2, top + g);
        canvas_->addChild(hearts_);
    }
    if (const auto pack = getTexturePackBySequence(kClose)) {
        close_ = make<OrvelButton>(pack, guarded(this, [this] { dismiss(); }), kClose);
        // Top right corner of the stage: on a stage 1080 wide, a button 100 wide gets x 540 - 100
        // = 440 from the centre. It stays hidden until becomeInteractive().
        close_->setPosition(std::floor(W / 2) - close_->width(), -H / kCentreDivisor);
        close_->setVisible(false);
        canvas_->addChild(close_);
    }

    if (circle4_)
        circle4_->setScale(0);
    canvas_->setPosition(std::floor(W / 2), H / kCentreDivisor);
    // The disc must reach the corner farthest from the canvas centre, so the canvas has to be
    // positioned first. On a 1080 by 2000 stage the centre is (540, 800), the bottom corners are
    // about 1316 away, and the disc becomes about 2632 across. The resulting scale is kept as the
    // intro's target and the outro's start.
    if (circle1_) {
        double reach = 0;
        for (const QPointF corner : {QPointF(0, 0), QPointF(W, 0), QPointF(0, H), QPointF(W, H)})
            reach = std::max(reach, std::hypot(corner.x() - canvas_->x(), corner.y() - canvas_->y()));
        circle1_->setWidth(2 * reach);
        circle1_->setHeight(2 * reach);
        fullCircleScale_ = circle1_->scaleX();
    }
}

Ref<DisplayObject> AchievementUI::part(Part which) const
{
    switch (which) {
    case Part::Circle1:
        return circle1_;
    case Part::Circle2:
        return circle2_;
    case Part::Circle3:
        return circle3_;
    case Part::Circle4:
        return circle4_;
    case Part::Icon:
        return icon_;
    case Part::Praise:
        return praiseImage_;
    case Part::Achievement:
        return achievementImage_;
    case Part::Hearts:
        return hearts_;
    }
    return nullptr;
}

// Gives null for a part that is not there, such as the hearts of an alert, so callers test the
// result and skip that movement. In a Tween the delay stands before the length.
Ref<BTween> AchievementUI::tween(const Tween& t) const
{
    const auto target = part(t.part);
    return target ? BTween::create(target, t.frames, t.ease, t.delay) : nullptr;
}

// The movements overlap: the disc fills the stage in frames 0 to 22, the white circle starts at 9,
// the icon at 15 and the ring at 19, and the texts and hearts fade in from 37 to 67. Circles two
// and three and the icon overshoot first, then settle at scale 1.
void AchievementUI::startIntro()
{
    // The counts are the base numbers times INTRO_SPEED, cut to whole frames.
    if (const auto grow = tween({Part::Circle1, 0, 22, BTween::EASE_IN_OUT})) {
        grow->scaleFromTo(0, fullCircleScale_);
        grow->onComplete = guarded(this, [this] {
            // The disc has covered the stage: a flat quad of the colour takes its place.
            canvas_->removeChild(circle1_);
            colorQuad_ = make<Quad>(stage_width(), stage_height(), color_);
            // The canvas origin is the celebration's centre, so the quad is moved back by the
            // canvas position to cover the stage from its corner. circle1_ keeps its reference for
            // the outro.
            colorQuad_->setPosition(-canvas_->x(), -canvas_->y());
            canvas_->addChildAt(colorQuad_, 0);
        });
        grow->start();
    }
    // Makes the completion callback for the second half of an overshoot. Without an alpha the
    // part's opacity is left alone.
    auto settleBack = [this](Part which, int frames, double scale, std::optional<double> alpha) {
        return guarded(this, [this, which, frames, scale, alpha] {
            if (const auto back = tween({which, 0, frames, BTween::EASE_IN_OUT})) {
                back->scaleTo(scale);
                if (alpha)
                    back->fadeTo(*alpha);
                back->start();
            }
        });
    };
    if (const auto t = tween({Part::Circle2, 9, 15, BTween::EASE_IN_OUT})) {
        t->scaleTo(2);
        t->onComplete = settleBack(Part::Circle2, 10, 1, std::nullopt);
        t->start();
    }
    if (const auto t = tween({Part::Circle3, 19, 10, BTween::EASE_OUT})) {
        t->scaleTo(2.5);
        t->onComplete = settleBack(Part::Circle3, 15, 1, 0.5);
        t->start();
    }
    if (const auto t = tween({Part::Circle4, 9, 90, BTween::EASE_OUT_ELASTIC})) {
        t->scaleTo(kCircle4Scale);
        t->fadeFromTo(0, 0.25);
        t->start();
    }
    if (const auto t = tween({Part::Icon, 15, 12, BTween::EASE_IN_OUT})) {
        t->scaleTo(2);
        t->onComplete = settleBack(Part::Icon, 6, 1, std::nullopt);
        t->start();
    }
    for (const Tween& fade : {Tween{Part::Praise, 37, 15, BTween::LINEAR},
             Tween{Part::Achievement, 45, 15, BTween::LINEAR}, Tween{Part::Hearts, 52, 15, BTween::LINEAR}})
        if (const auto t = tween(fade)) {
            t->fadeFromTo(0, 1);
            t->start();
        }
    BTween::callOnFrame(kInteractiveAfterFrames, guarded(this, [this] { becomeInteractive(); }));
    OrvelSound::play(SOUND_IN);
}

// Touches are listened for only from here on, so a tap during the intro does nothing. Only an
// achievement gets the timer; an alert stays until it is dismissed by hand.
void AchievementUI::becomeInteractive()
{
    if (dismissed_)
        return;
    interactive_ = true;
    if (close_)
        close_->setVisible(true);
    addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
    if (record_ && !record_->isAlert())
        dismissal_ = BTween::callOnFrame(kDismissFrames, guarded(this, [this] { dismiss(); }));
}

// Reacts to the lifting of a finger anywhere on the celebration, not to the press.
void AchievementUI::onTouch(const TouchEvent& event)
{
    if (!event.touches(this, Touch::Phase::Ended).empty())
        dismiss();
}

// The close button, the touch listener and the timer can all arrive here, even for the same tap.
// The first call sets dismissed_ and the rest return, so the outro starts once.
void AchievementUI::dismiss()
{
    if (dismissed_ || !interactive_)
        return;
    dismissed_ = true;
    removeEventListener(kTouch, this);
    BTween::removeFromCue(dismissal_);
    dismissal_.reset();
    startOutro();
}

void AchievementUI::startOutro()
{
    OrvelSound::play(SOUND_OUT);
    if (colorQuad_) {
        colorQuad_->removeFromParent();
        colorQuad_.reset();
    }
    // Trades the flat quad back for the disc at its full size and at the bottom of the stack,
    // because a disc can shrink away and the stage-wide quad cannot.
    if (circle1_) {
        circle1_->setScale(fullCircleScale_);
        canvas_->addChildAt(circle1_, 0);
    }
    if (close_) {
        close_->removeFromParent();
        close_.reset();
    }
    // The reverse of the intro's order: hearts, lower text, then praise, each starting 5 frames
    // after the one before.
    for (const Tween& fade : {Tween{Part::Hearts, 0, 10, BTween::LINEAR},
             Tween{Part::Achievement, 5, 10, BTween::LINEAR}, Tween{Part::Praise, 10, 10, BTween::LINEAR}})
        if (const auto t = tween(fade)) {
            t->fadeTo(0);
            t->start();
        }
    for (const Tween& shrink :
        {Tween{Part::Icon, 15, 10, BTween::EASE_IN}, Tween{Part::Circle2, 20, 10, BTween::EASE_IN}})
        if (const auto t = tween(shrink)) {
            t->scaleTo(0);
            t->start();
        }
    if (const auto t = tween({Part::Circle3, 1, 15, BTween::EASE_IN_OUT})) {
        // Relative to the present scale: a ring settled at 1 swells to 1.3 before it shrinks to
        // nothing.
        t->scaleTo(circle3_->scaleX() * 1.3);
        t->onComplete = guarded(this, [this] {
            if (const auto gone = tween({Part::Circle3, 0, 20, BTween::EASE_IN})) {
                gone->scaleTo(0);
                gone->start();
            }
        });
        t->start();
    }
    if (const auto t = tween({Part::Circle4, 10, 20, BTween::EASE_OUT})) {
        // Down from 1.5 to 1.1 first, then to nothing in 10 more frames.
        t->scaleTo(1.1);
        t->onComplete = guarded(this, [this] {
            if (const auto gone = tween({Part::Circle4, 0, 10, BTween::EASE_OUT})) {
                gone->scaleTo(0);
                gone->start();
            }
        });
        t->start();
    }
    // The closing disc ends last, at frame 26 + 20 = 46; the ring is gone by about 36 and the
    // fourth circle by about 40. finish() hangs on this tween, so a movement that ends later would
    // be cut off. Without a disc finish() is called at once, so the caller is still told.
    const auto closing = tween({Part::Circle1, 26, 20, BTween::EASE_IN_OUT});
    if (!closing) {
        finish();
        return;
    }
    closing->scaleTo(0);
    closing->onComplete = guarded(this, [this] { finish(); });
    closing->start();
}

void AchievementUI::finish()
{
    // The root holds the celebration: keep it until the caller has been told.
    const auto keep = self<AchievementUI>();
    if (const auto screens = screen_manager())
        screens->removeTaskbar();
    removeFromParent();
    // A newer celebration may have taken the slot in addToStage(), and its entry must stay.
    if (current().get() == this)
        currentInstance().reset();
    // Comes last, so that the callback finds this celebration off the stage and its slot cleared,
    // and can show the next one without that one's entry being wiped.
    onComplete_.fireOnce();
}
