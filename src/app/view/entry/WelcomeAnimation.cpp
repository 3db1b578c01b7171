/*
 * Plays a clip as four still pictures moved by recorded matrices. construct() runs sample(),
 * draw() and assemble() in that order, because the pictures come from the packs draw() makes and
 * their first pose needs both the matrices and the pivots. After that the stage's frame event
 * drives onEnterFrame(), which picks a frame number and lets applyFrame() pose the pictures, while
 * taps on the hand go through onHandTouch() to highFive(). The part's name is the key shared by
 * transformations, pivots, images_ and the texture packs.
 */
#include "app/view/entry/WelcomeAnimation.h"

#include <QRandomGenerator>
#include <cmath>

#include "app/data/Fonts.h"
#include "framework/animation/BTween.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

constexpr double kCanvasScale = 1.5;
constexpr double kMaskLeft = 2;
constexpr double kMaskRaise = 5;
constexpr int kHighFivePause = 60;
constexpr int kHighFiveRise = 60;
constexpr double kHighFiveLift = 100;
constexpr double kHighFiveFont = 70;
const QPointF kHighFiveAt(50, -90);

// n must be above 0. The result runs from 0 to n - 1, so randomBelow(160) asks for a pause of 159
// frames at most.
int randomBelow(int n)
{
    return int(QRandomGenerator::global()->bounded(n));
}

// Puts the sampled matrix on the picture. The pivot (minus the cell's offset) puts the
// part's own origin at the picture's position, so the matrix's translation is the position.
void place(DisplayObject& image, const QTransform& m, QPointF pivot)
{
    // The skews carry the whole turn, so the rotation has to be 0. A plain quarter turn (m11 0,
    // m12 1, m21 -1, m22 0) gives both scales 1 and both skews pi / 2. A mirrored part keeps
    // positive scales, and its two skews differ by pi.
    image.setRotation(0);
    image.setScaleX(std::hypot(m.m11(), m.m12()));
    image.setScaleY(std::hypot(m.m21(), m.m22()));
    image.setSkewY(std::atan2(m.m12(), m.m11()));
    image.setSkewX(std::atan2(-m.m21(), m.m22()));
    image.setPivot(pivot.x(), pivot.y());
    image.setPosition(m.dx(), m.dy());
}

} // namespace

WelcomeAnimation::WelcomeAnimation(const QJsonObject& values)
    : CustomComponent(values)
{ }

void WelcomeAnimation::construct()
{
    CustomComponent::construct();
    sample();
    draw();
    assemble();
    running_ = true;
    Engine::instance().stage().addEventListener(kEnterFrame, guarded(this, [this] { onEnterFrame(); }));
}

double WelcomeAnimation::height() const
{
    const double drawn = CustomComponent::height();
    if (!canvas_)
        return drawn;
    // The window is kept in the canvas's own units, hence the scale. Without a masker picture the
    // window stays empty and the height comes to 0.
    return std::min(drawn, maskWindow_.height() * canvas_->scaleY());
}

void WelcomeAnimation::sample()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    total_frames = clip->totalFrames();
    for (int frame = 1; frame <= total_frames; ++frame) {
        clip->gotoFrame(frame);
        // The first four children must be the same named parts on each frame. A part absent from
        // one frame adds nothing there, and its later matrices would slip to an earlier index.
        // Clip frame 1 is stored at index 0.
        for (int i = 0; i < std::min(4, clip->numChildren()); ++i) {
            const auto& child = clip->childAt(i);
            transformations[child->name].push_back(child->matrix());
        }
    }
}

void WelcomeAnimation::draw()
{
    SpriteSheetHelper::Sequences sequences;
    for (const QString& part : PARTS) {
        auto clip = ArtLibrary::shared()->create(ART);
        if (!clip)
            return;
        const auto child = clip->find(part);
        if (!child)
            continue;
        // The part is drawn unturned about its own origin. With its matrix left on, place() would
        // apply the same movement a second time.
        child->setMatrix(QTransform());
        auto holder = Clip::create();
        holder->addChild(child);
        auto sequence = SpriteSequence::create(holder, 1, 1, std::nullopt, 2);
        sequence->sequence = part;
        pivots[part] = sequence->cell_offset;
        sequences.push_back(sequence);
    }
    if (auto cheer = ArtLibrary::shared()->create(HIGH_FIVE_ART)) {
        if (const auto label = cheer->text(QStringLiteral("label"))) {
            label->setAutoSize(AutoSize::Left);
            label->setText(QStringLiteral("HIGH FIVE!"));
            // The bubble behind the words grows with them.
            if (const auto bubble = cheer->find(QStringLiteral("bubble")))
                bubble->setWidth(label->bounds().right() + label->bounds().left());
        }
        // Dividing the scaled font size by the plain one leaves the bare factor: if 70 scales to
        // 105, the art is drawn at 1.5.
        const double scale = getScaled(kHighFiveFont) / kHighFiveFont;
        cheer->setScaleX(scale);
        cheer->setScaleY(scale);
        auto holder = Clip::create();
        holder->addChild(cheer);
        auto sequence = SpriteSequence::create(holder, 1, 1, std::nullopt, 1);
        sequence->sequence = HIGH_FIVE;
        sequences.push_back(sequence);
    }
    optimizeSprites(sequences);
}

void WelcomeAnimation::assemble()
{
    canvas_ = addChild(make<Container>());
    // The order is the stacking order, back to front, so the masker covers the hand. It has to be
    // settled here, as images_ is a hash and keeps no order.
    for (const QString& part :
        {QStringLiteral("hole"), QStringLiteral("wrist"), QStringLiteral("hand"), QStringLiteral("masker")}) {
        const auto pack = getTexturePackBySequence(part);
        auto image = pack ? pack->getImage(part) : nullptr;
        if (!image)
            continue;
        images_[part] = image;
        // Only the hand takes taps; the lip in front of it lets them through.
        image->setTouchable(part == QStringLiteral("hand"));
        canvas_->addChild(image);
    }
    // The pictures must be posed before the masker is measured, or the window would be cut around
    // an unplaced one.
    applyFrame(0);
    if (const auto masker = images_.value(QStringLiteral("masker"))) {
        const QRectF b = masker->bounds(canvas_.get());
        // For a masker with left -200, top 100 and height 300, the window starts at (-198, 95) and
        // is 450 wide and 300 high. At a canvas scale of 1.5 its centre, 27, then puts the canvas
        // at x -40.
        maskWindow_ = QRectF(b.left() + kMaskLeft, b.top() - kMaskRaise, kMaskWidth, b.height());
        canvas_->setMask(maskWindow_);
    }
    canvas_->setScale(kCanvasScale * getScaled(1, QStringLiteral("height")));
    // The hand is drawn about the canvas's origin; the component's origin is its centre.
    canvas_->setX(-std::floor(maskWindow_.center().x() * canvas_->scaleX()));
    if (const auto hand = handImage())
        hand->addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onHandTouch(e); }));
}

void WelcomeAnimation::applyFrame(int frame)
{
    for (auto it = images_.constBegin(); it != images_.constEnd(); ++it) {
        const auto& matrices = transformations.value(it.key());
        // A part with no matrix for this frame keeps its last pose, and the other parts still
        // move.
        if (frame < 0 || frame >= int(matrices.size()))
            continue;
        const QPointF cell = pivots.value(it.key());
        // The sign turns round here: a cell offset of (-40, -30) becomes the pivot (40, 30).
        place(*it.value(), matrices[frame], -cell);
    }
}

void WelcomeAnimation::onEnterFrame()
{
    if (!running_ || total_frames <= 0)
        return;
    if (delay > 0)
        --delay;
    else
        current_frame += direction;

    // With 100 frames, stepping forward to 100 leaves the clip. The coin then either restarts at
    // 30 going forward or stays at 99 going back, so the index remains valid. Running back to 30
    // is handled the same way.
    if (direction > 0 && current_frame >= total_frames) {
        direction = Trig::flipCoin() ? 1 : -1;
        current_frame = direction > 0 ? kLoopStart : total_frames - 1;
        delay = randomBelow(160);
    } else if (direction < 0 && current_frame <= kLoopStart) {
        direction = Trig::flipCoin() ? 1 : -1;
        current_frame = direction < 0 ? total_frames - 1 : kLoopStart;
        delay = randomBelow(160);
    } else if (current_frame > kLoopStart && randomBelow(30) == 0) {
        // Reached only past kLoopStart, so the climb before it is never turned round. The test
        // also runs while a pause counts down, so the hand may set off the other way afterwards.
        direction = -direction;
    }
    applyFrame(current_frame);
}

void WelcomeAnimation::onHandTouch(const TouchEvent& event)
{
    const auto hand = handImage();
    if (!hand)
        return;
    for (const Touch* touch : event.touches(hand.get(), Touch::Phase::Ended)) {
        // A finger that slid off the hand before lifting does not count as a tap.
        if (!hand->bounds(nullptr).contains(touch->global))
            continue;
        if (++high_five_counter >= kTapsPerHighFive) {
            high_five_counter = 0;
            highFive();
        }
    }
}

void WelcomeAnimation::highFive()
{
    const auto pack = getTexturePackBySequence(HIGH_FIVE);
    auto text = pack ? pack->getImage(HIGH_FIVE) : nullptr;
    if (!text)
        return;
    const double canvasScale = canvas_ ? canvas_->scaleX() : 1;
    text->setPosition(canvas_->x() + kHighFiveAt.x() * canvasScale, kHighFiveAt.y() * canvasScale);
    addChild(text);
    auto rise = BTween::create(text, kHighFiveRise, BTween::EASE_IN, kHighFivePause);
    rise->moveTo(text->x(), text->y() - getScaled(kHighFiveLift));
    rise->fadeTo(0);
    // The weak reference means this callback does not itself keep the picture alive; if it has
    // gone already, nothing is left to remove.
    rise->onComplete = guarded(this, [t = Weak<Image>(text)] {
        // The pack's texture stays for the next high five.
        if (const auto done = t.lock())
            done->removeFromParent();
    });
    rise->start();
}

void WelcomeAnimation::removeHandler()
{
    CustomComponent::removeHandler();
    running_ = false;
    // The stage is not the component's own and would go on calling it. With running_ already
    // false, a frame event that still arrives returns at once.
    Engine::instance().stage().removeEventListener(kEnterFrame, this);
    if (const auto hand = handImage())
        hand->removeEventListener(kTouch, this);
}
