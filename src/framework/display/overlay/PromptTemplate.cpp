/*
 * Turns a piece of library art into a prompt in two stages. First the art is laid out as live
 * clips: layoutArt() grows it to fit the texts, and the subclass's drawButtons() rasterises one
 * button per label. Then addContent() builds the visible children from the resulting texture
 * packs, looking them up by sequence name, and the tweens move those children in and out. A choice
 * passes through choose(), which locks the prompt, and reaches onSelect_ after the children and
 * then the background have gone.
 */
#include "framework/display/overlay/PromptTemplate.h"

#include <algorithm>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

using platform::Clip;
using platform::Ref;

namespace {

const QString kBackgroundSequence = QStringLiteral("background");
const QString kButtonSuffix = QStringLiteral("_button");

// Drawing and lookup both take the name from here, so they must agree on j: label 0 gives
// "0_button".
QString buttonSequence(int j)
{
    return QString::number(j) + kButtonSuffix;
}

} // namespace

// The two entries part here: the first supplies the art's name, the second goes to the base class
// for the backdrop.
PromptTemplate::PromptTemplate(const QJsonObject& entry, const QJsonObject& backdropEntry)
    : OrvelUIOverlay(backdropEntry)
    , asset_(entry.value(QStringLiteral("asset")).toString())
{ }

void PromptTemplate::build(const BuildArguments& args)
{
    build(args.value<QString>(0), args.value<QString>(1), args.value<QStringList>(2),
        args.value<SelectCallback>(3), args.value<QRectF>(4));
}

void PromptTemplate::build(const QString& heading, const QString& body, const QStringList& labels,
    SelectCallback onSelect, const QRectF& viewPort)
{
    // Must come before layoutArt() and fitAndCentre(), which both measure against viewPort().
    if (!viewPort.isNull())
        setViewPort(viewPort);
    onSelect_ = std::move(onSelect);

    Parts parts;
    parts.art = platform::ArtLibrary::shared()->create(asset_);
    parts.button1 = parts.art ? parts.art->clip(mButton1) : nullptr;
    parts.button2 = parts.art ? parts.art->clip(mButton2) : nullptr;
    // With every part checked here, layoutArt() can use them without further null checks.
    if (!parts.art || !parts.art->find(mBackground) || !parts.art->text(mHeading) || !parts.art->text(mBody)
        || !parts.button1 || !parts.button2) {
        // Nothing to show: let go of the screen rather than dim it for good.
        DebugUtils::log(className() + QStringLiteral(".build :: The prompt art '") + asset_
            + QStringLiteral("' is missing or lacks one of its parts."));
        // content_ is still null and buttons_ empty on this path, so triggerChoice() stops at its
        // range check.
        tweenOutBackground();
        return;
    }

    const int buttons = buttonsFor(int(labels.size()));
    layoutArt(parts, heading, body, buttons);

    std::vector<Ref<SpriteSequence>> sequences;
    // layoutArt() has taken both buttons out of the art by now, so the card's image does not
    // contain them.
    auto card = SpriteSequence::create(parts.art, 1, 1, {}, 0);
    card->sequence = kBackgroundSequence;
    sequences.push_back(card);
    drawButtons(parts, labels.mid(0, buttons), sequences);
    // Has to run before addContent(), which asks for the packs by sequence name.
    optimizeSprites(sequences);

    addContent(labels.mid(0, buttons));
    fitAndCentre();
    tweenIn();
}

void PromptTemplate::layoutArt(Parts& parts, const QString& heading, const QString& body, int buttons) const
{
    const auto& art = parts.art;
    const auto bg = art->find(mBackground);
    const auto bodyField = art->text(mBody);
    const auto headingField = art->text(mHeading);

    // A heading that the art lets wrap grows downward like the body and pushes the body,
    // and everything below it, down: a long heading is never cut off at the card's edge.
    const double oldHeadingHeight = headingField->height();
    if (headingField->wordWrap())
        headingField->setAutoSize(platform::AutoSize::Left);
    headingField->setText(heading);
    // Clamped at zero: a heading shorter than the art's sample does not pull the body up.
    const double headingGrowth = std::max(0.0, headingField->height() - oldHeadingHeight);
    bodyField->setY(bodyField->y() + headingGrowth);

    const double oldHeight = bodyField->height();
    bodyField->setAutoSize(platform::AutoSize::Left);
    bodyField->setText(body);
    // Combined shift for all that lies below the body. If the heading grows by 10 and the body
    // from 40 to 100, ty is 70: the card gets 70 taller and both buttons move down 70.
    const double ty = headingGrowth + bodyField->height() - oldHeight;

    bg->setHeight(bg->height() + ty);
    parts.button1->setY(parts.button1->y() + ty);
    parts.button2->setY(parts.button2->y() + ty);

    const QRectF first = parts.button1->bounds();
    const QRectF second = parts.button2->bounds();
    // The gap in unscaled art units; users must multiply it by parts.scale.
    parts.pad = second.top() - first.bottom();
    // A card that reaches below the second button holds a column: one step more for each
    // button beyond two, one less for a single button.
    if (bg->bounds().bottom() > second.bottom())
        bg->setHeight(bg->height() + (buttons - 2) * (first.height() + parts.pad));

    parts.button1->removeFromParent();
    parts.button2->removeFromParent();

    const double width = art->width();
    // Takes the smaller of the metric size and the room in the view port. For art 400 wide, a
    // metric width of 600 and 500 of room, the scale is 1.25.
    const double wanted = std::min(getMetricScaled(width), viewPort().width() - getScaled(kViewPortMargin));
    parts.scale = width > 0 ? wanted / width : 1;
    art->setScale(parts.scale);
}

Ref<SpriteSequence> PromptTemplate::drawButton(const Ref<Clip>& button, const QString& label, int j)
{
    button->gotoFrame(1);
    const auto fields = button->textFields();
    if (!fields.empty())
        fields.back()->setText(label);
    auto sequence = SpriteSequence::create(button, 1, 2, {}, 0);
    sequence->sequence = buttonSequence(j);
    return sequence;
}

void PromptTemplate::addContent(const QStringList& labels)
{
    content_ = addChild(platform::make<platform::Container>());
    if (const auto pack = getTexturePackBySequence(kBackgroundSequence))
        if (auto image = pack->getImage(kBackgroundSequence))
            content_->addChild(image);
    for (int j = 0; j < labels.size(); ++j) {
        const auto pack = getTexturePackBySequence(buttonSequence(j));
        if (!pack)
            continue;
        auto button = platform::make<OrvelButton>(
            pack, platform::guarded(this, [this, j] { choose(j); }), buttonSequence(j));
        button->name = buttonSequence(j);
        buttons_.push_back(content_->addChild(button));
    }
}

void PromptTemplate::fitAndCentre()
{
    const double room = viewPort().height() - getScaled(kViewPortMargin);
    // Scales down only; a prompt that already fits keeps its size.
    if (content_->height() > room && content_->height() > 0)
        content_->setScale(room / content_->height());
    // Keeps the offset whole: a difference of 7.9 is cut to 7 and gives 3, while -3.5 is cut to -3
    // and gives -2.
    const auto half = [](double difference) { return std::floor(std::trunc(difference) / 2); };
    content_->setPosition(viewPort().x() + half(viewPort().width() - content_->width()),
        viewPort().y() + half(viewPort().height() - content_->height()));
}

void PromptTemplate::tweenIn()
{
    const QPointF offset = entryOffset();
    for (int i = 0; i < content_->numChildren(); ++i) {
        const auto child = content_->childAt(i);
        // Children start in order, card first, two frames apart, so the third one waits 4 frames.
        auto tween = BTween::create(child, kTweenFrames, BTween::EASE_OUT, kStaggerFrames * i);
        tween->moveFrom(child->x() + offset.x(), child->y() + offset.y());
        tween->fadeFrom(0);
        tween->start();
    }
}

void PromptTemplate::triggerChoice(int id)
{
    if (id < 0 || id >= int(buttons_.size()))
        return;
    choose(id);
}

void PromptTemplate::choose(int id)
{
    if (locked_)
        return;
    // Set before anything moves, so a second tap or triggerChoice() during the exit cannot replace
    // the choice.
    locked_ = true;
    choice_ = id;
    content_->setTouchable(false);
    tweenOut();
}

void PromptTemplate::tweenOut()
{
    const QPointF offset = exitOffset();
    const int count = content_->numChildren();
    for (int k = 0; k < count; ++k) {
        const auto child = content_->childAt(count - 1 - k);
        // The entry tween may still be running when a choice is made early; it must not pull
        // against the exit.
        BTween::removeTargetFromCue(child.get());
        auto tween = BTween::create(child, kTweenFrames, BTween::EASE_OUT, kStaggerFrames * k);
        tween->moveTo(child->x() + offset.x(), child->y() + offset.y());
        tween->fadeTo(0);
        // Delays grow with k and all durations are equal, so this tween ends last. Three children
        // start at 0, 2 and 4 frames and end at 5, 7 and 9; the background waits for the last.
        if (k == count - 1)
            tween->onComplete = platform::guarded(this, [this] {
                // The closure takes the callback and the index with it, so it does not read the
                // prompt's fields when it finally runs.
                tweenOutBackground(platform::detached(
                    [onSelect = std::move(onSelect_), choice = choice_] { onSelect(choice); }));
            });
        tween->start();
    }
}

PromptTemplate1::PromptTemplate1(const QJsonObject& entry)
    : PromptTemplate(entry, entry)
{ }

void PromptTemplate1::drawButtons(
    const Parts& parts, const QStringList& labels, std::vector<Ref<SpriteSequence>>& sequences) const
{
    const auto& button = parts.button1;
    // The button was removed from the art before the art was scaled, so it needs the scale itself.
    button->setScale(parts.scale);
    for (int j = 0; j < labels.size(); ++j) {
        // One clip serves all labels, and each round builds on the position of the last. With
        // scale 1.5, an art y of 100, a scaled height of 60 and a pad of 10, the first button sits
        // at 150 and the second at 150 + 60 + 15 = 225.
        if (j == 0)
            button->moveTo(button->x() * parts.scale, button->y() * parts.scale);
        else
            button->setY(button->y() + button->height() + parts.pad * parts.scale);
        sequences.push_back(drawButton(button, labels[j], j));
    }
}

QPointF PromptTemplate1::entryOffset() const
{
    return {getScaled(kSlideDistance), 0};
}

QPointF PromptTemplate1::exitOffset() const
{
    return {-getScaled(kSlideDistance), 0};
}

PromptTemplate2::PromptTemplate2(const QJsonObject& entry)
    : PromptTemplate(entry, {})
{ }

void PromptTemplate2::drawButtons(
    const Parts& parts, const QStringList& labels, std::vector<Ref<SpriteSequence>>& sequences) const
{
    const Ref<Clip> buttons[] = {parts.button1, parts.button2};
    // buttonsFor() already caps the labels at two; the second test keeps the index inside the
    // array regardless.
    for (int j = 0; j < labels.size() && j < 2; ++j) {
        const auto& button = buttons[j];
        button->setScale(parts.scale);
        button->moveTo(button->x() * parts.scale, button->y() * parts.scale);
        sequences.push_back(drawButton(button, labels[j], j));
    }
}

QPointF PromptTemplate2::entryOffset() const
{
    return {0, getScaled(kSlideDistance)};
}

QPointF PromptTemplate2::exitOffset() const
{
    // Negative y is upward, so the prompt leaves in the same direction in which it rose.
    return {0, -getScaled(kSlideDistance)};
}
