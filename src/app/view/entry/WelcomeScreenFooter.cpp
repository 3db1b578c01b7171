/*
 * Draws the letter art into shared textures, lays out two strips of pictures from them and keeps
 * nudging letters picked at random. construct() needs drawLetters() before buildRow(), which
 * fetches each picture by the name letterSequence() gives it. The movement comes from two chains
 * of wobbleStep() calls in which each step books the next. The steps and the late second row check
 * removed_ before they act, and onRemove() sets it before killing the footer.
 */
#include "app/view/entry/WelcomeScreenFooter.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kCharSuffix = QStringLiteral("_char");

double random01()
{
    return QRandomGenerator::global()->generateDouble();
}

QString letterSequence(int i)
{
    return QString::number(i) + kCharSuffix;
}

} // namespace

WelcomeScreenFooter::WelcomeScreenFooter(bool animateItems)
    : animate_(animateItems)
{ }

void WelcomeScreenFooter::construct()
{
    DisplayItem::construct();
    addEventListener(kRemovedFromStage, guarded(this, [this] { onRemove(); }));
    drawLetters();
    rows_.push_back(addChild(buildRow(0)));
    auto second = buildRow(1);
    // A quarter of the row's height: a row 200 high puts the second at y 50, so the two overlap
    // for the most part.
    second->setY(second->height() / 4);
    rows_.push_back(second);
    // The second row joins a frame later, in front of the first.
    BTween::callOnNextFrame(guarded(this, [this, second] {
        if (!removed_)
            addChild(second);
    }));
    if (!animate_)
        return;
    BTween::callOnNextFrame(guarded(this, [this] { wobbleStep(); }));
    BTween::callOnFrame(kSecondChainDelay, guarded(this, [this] { wobbleStep(); }));
}

void WelcomeScreenFooter::drawLetters()
{
    // The letters of every footer share the class's section; a second footer reuses them.
    if (getTexturePackBySequence(letterSequence(0)))
        return;
    auto* library = ArtLibrary::shared().get();
    SpriteSheetHelper::Sequences sequences;
    for (int i = 0; i < kLetters; ++i) {
        auto clip = library->create(ART);
        if (!clip)
            return;
        clip->gotoFrame(i + 1);
        const double scale = kLetterScale * getScaled();
        clip->setScaleX(scale);
        clip->setScaleY(scale);
        auto holder = Clip::create();
        holder->addChild(clip);
        auto sequence = SpriteSequence::create(holder, 1, 1, std::nullopt, 1);
        sequence->sequence = letterSequence(i);
        sequences.push_back(sequence);
    }
    optimizeSprites(sequences);
}

Ref<Container> WelcomeScreenFooter::buildRow(int row)
{
    auto strip = make<Container>();
    std::vector<Ref<Image>> letters;
    for (int j = 0; j < chars_per_row; ++j) {
        // The second row carries on from the first: row 1, place 0 is letter 6. A missing letter
        // leaves a gap, because the places depend on j.
        const QString sequence = letterSequence(row * chars_per_row + j);
        const auto pack = getTexturePackBySequence(sequence);
        auto letter = pack ? pack->getImage(sequence) : nullptr;
        if (!letter)
            continue;
        // Turn and scale about the letter's centre.
        const QRectF own = letter->bounds(letter.get());
        letter->setPivot(own.center().x(), own.center().y());
        const double w = letter->width();
        const double h = letter->height();
        // Spread from the stage's left edge to its right, so that no letter is cut off; placed
        // by its top-left corner, to which the pivot at the centre adds half the size.
        const double spread = chars_per_row > 1 ? double(j) / (chars_per_row - 1) : 0.5;
        // On a stage 700 wide, letters 100 wide have their centres from 50 to 650, 120 apart. The
        // size is read before the shrinking below, which works about the pivot and so leaves the
        // centre where it is. A letter wider than the stage gets no spread at all.
        letter->setPosition(spread * std::max(0.0, stage_width() - w) + w / 2, h * random01() * 0.2 + h / 2);
        letter->setScale(0.8 + random01() * 0.2);
        letters.push_back(letter);
    }
    // Children added later are drawn in front, so letters that sit lower cover those behind them.
    // Equal heights keep their left-to-right order.
    std::stable_sort(
        letters.begin(), letters.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    for (const auto& letter : letters)
        strip->addChild(letter);
    return strip;
}

void WelcomeScreenFooter::wobbleStep()
{
    // Returning here books no further step, so a chain that finds the footer off the stage ends
    // for good.
    if (removed_ || !stage())
        return;
    // Letters already in a tween are left out, since their current x and y would be taken as the
    // starting point of the new move.
    std::vector<Ref<DisplayObject>> idle;
    for (const auto& row : rows_)
        if (row->parent())
            for (const auto& letter : row->children())
                if (!BTween::targetExistsInCue(letter.get()))
                    idle.push_back(letter);
    if (!idle.empty()) {
        const auto& letter = idle[QRandomGenerator::global()->bounded(int(idle.size()))];
        const int frames = 15 + int(QRandomGenerator::global()->bounded(60));
        auto tween = BTween::create(letter, frames, BTween::EASE_IN_OUT_RETURN_TO_ORIGIN);
        tween->moveTo(letter->x() - letter->width() * random01() * 0.1,
            letter->y() - letter->height() * random01() * 0.2);
        tween->rotateTo(Trig::toRadians(random01() * 20 - 10));
        tween->start();
    }
    // The next step comes after 10 to 30 frames while a wobble lasts 15 to 74, so several letters
    // can be moving at once.
    BTween::callOnFrame(10 + int(std::ceil(random01() * 20)), guarded(this, [this] { wobbleStep(); }));
}

void WelcomeScreenFooter::onRemove()
{
    if (removed_)
        return;
    // Set before kill(), so that a second removal event would stop at the check above.
    removed_ = true;
    kill();
}
