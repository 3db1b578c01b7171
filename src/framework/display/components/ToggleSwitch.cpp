/*
 * Draws a two-position switch from a manifest symbol and moves its knob between two places
 * measured in the art. construct() runs buildParts(), which renders background, knob and an
 * optional label as separate sequences, and then placeParts(), which puts them on display;
 * listening starts only if buildParts() succeeds. A finished touch and a caller's
 * setCurrentValue() take the same path: value_ changes, the knob jumps or slides, and onToggle is
 * called. While the knob is being tweened, further changes are ignored.
 */
#include "framework/display/components/ToggleSwitch.h"

#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/display/components/ComponentArt.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/TouchEvent.h"

using platform::Clip;
using platform::Ref;

namespace {

constexpr int kArtBorder = 1;
// Total width kept free beside a wide switch, before getScaled() is applied.
constexpr double kStageMargin = 40;
// The slide uses these two together: the knob shrinks to 0.25 of full scale, and 0.75 is the share
// of its height lost on the way.
constexpr double kSlideKnobScale = 0.25;
constexpr double kSlideDip = 0.75;
const QString kBackground = QStringLiteral("background");
const QString kControl = QStringLiteral("control");
const QString kLabel = QStringLiteral("label");

// A part with frames of its own is drawn as it stands; any other part gets a one-frame
// clip around it, keeping its place.
Ref<Clip> asClip(const Ref<platform::ArtNode>& node)
{
    // A node that is already a clip is returned itself, not wrapped, so its frames survive.
    if (auto clip = std::dynamic_pointer_cast<Clip>(node))
        return clip;
    auto holder = Clip::create();
    holder->addChild(node);
    return holder;
}

} // namespace

ToggleSwitch::ToggleSwitch(int manifest_id, bool default_value, ToggleCallback onToggle, const QString& label)
    : DisplayItem(nextNumber())
    , onToggle(std::move(onToggle))
    , manifestId_(manifest_id)
    , value_(default_value)
    , label_(label)
{ }

int ToggleSwitch::nextNumber()
{
    static int counter = 0;
    return counter++;
}

void ToggleSwitch::construct()
{
    DisplayItem::construct();
    if (!buildParts()) {
        platform::trace(QStringLiteral("com.norvane.display.component.ToggleSwitch :: Attempt to create "
                                       "new instance with id '%1' failed. Check manifest.")
                            .arg(manifestId_));
        return;
    }
    placeParts();
    addEventListener(
        kTouch, platform::guarded(this, [this](const platform::TouchEvent& e) { handleTouch(e); }));
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] { removeHandler(); }));
}

bool ToggleSwitch::buildParts()
{
    const auto components = ComponentArt::components();
    const ToggleSwitchEntry* entry = components.toggleSwitch(manifestId_);
    const auto probe = entry ? ComponentArt::create(entry->asset) : nullptr;
    if (!probe)
        return false;
    animated_ = entry->animated;

    // The symbol's first frame holds the knob at the off place, its second at the on place.
    if (const auto knob = probe->find(entry->control_movieclip)) {
        // Frames of the art are counted from 1 here, while setCurrentFrame() on the finished clips
        // counts from 0.
        probe->gotoFrame(1);
        offPosition_ = ComponentArt::placeOf(*knob);
        probe->gotoFrame(2);
        onPosition_ = ComponentArt::placeOf(*knob);
    }

    // A second copy is drawn because the probe has been moved to its second frame; this one is
    // still as created.
    const auto clip = ComponentArt::create(entry->asset);
    const auto background = clip->find(entry->background_movieclip);
    const auto knob = clip->find(entry->control_movieclip);
    const auto field = clip->text(entry->label_textfield);
    if (!background || !knob)
        return false;
    // An empty label leaves the text that the art itself holds.
    if (field && !label_.isEmpty())
        field->setHtmlText(label_);

    clip->setScaleX(getMetricScaled());
    const double cap = stage_width() - getScaled(kStageMargin);
    // The cap narrows a switch too wide for the stage: on a stage 320 wide with a scaled margin of
    // 40, it is 280. A stage no wider than the margin sets no cap.
    if (cap > 0 && clip->width() > cap)
        clip->setWidth(cap);
    // Read only now, because setWidth() may have changed the scale. The parts and both knob places
    // must use this final value to fit together.
    const double s = clip->scaleX();

    // Drawn on their own, the parts keep their place in the symbol at its scale.
    background->setScale(s);
    // Scaling a part doesn't move it, so its place is multiplied too: x 12 at scale 1.5 becomes
    // 18.
    background->moveTo(background->x() * s, background->y() * s);
    knob->setScale(s);
    SpriteSheetHelper::Sequences parts;
    auto backgroundArt = SpriteSequence::create(asClip(background), 0, 0, std::nullopt, kArtBorder);
    backgroundArt->sequence = kBackground;
    parts.push_back(backgroundArt);
    // The knob is drawn at the origin because its place on the switch comes from the sprite's
    // position. An offset left in the art would be added to that.
    ComponentArt::placeAt(*knob, {});
    auto knobArt = SpriteSequence::create(asClip(knob), 0, 0, std::nullopt, kArtBorder);
    knobArt->sequence = kControl;
    parts.push_back(knobArt);

    if (field && !field->text().isEmpty()) {
        field->setAutoSize(platform::autoSizeFor(field->defaultFormat().align));
        auto holder = Clip::create();
        holder->setScale(s);
        holder->addChild(field);
        auto labelArt = SpriteSequence::create(holder, 0, 0, std::nullopt, kArtBorder);
        labelArt->sequence = kLabel;
        parts.push_back(labelArt);
    }

    // Both places were measured on the unscaled probe and are brought to the scale of the drawn
    // parts: an off x of 10 at 1.5 becomes 15.
    offPosition_ *= s;
    onPosition_ *= s;
    optimizeSprites(parts);
    return true;
}

void ToggleSwitch::placeParts()
{
    const auto pack = getTexturePackBySequence(kBackground);
    if (!pack)
        return;
    background_ = addChild(pack->getClip(60, kBackground));
    background_->setPosition(0, 0);
    if (const auto knobPack = getTexturePackBySequence(kControl))
        knob_ = addChild(knobPack->getClip(60, kControl));
    if (const auto labelPack = getTexturePackBySequence(kLabel)) {
        labelImage_ = addChild(labelPack->getImage(kLabel));
        labelImage_->setPivotY(0);
        const QRectF area = background_->bounds(this);
        // The label is centred on the background but never starts above its top: in a height of
        // 30, a label 20 high moves down by 5, while one 40 high stays at the top edge instead of
        // going up by 5.
        labelImage_->setY(
            std::max(area.y(), area.y() + std::floor((area.height() - labelImage_->height()) / 2)));
    }
    // A switch without a knob gives up its background reference too, so showFramesFor() changes
    // nothing; the background image itself remains a child.
    if (!knob_) {
        background_.reset();
        return;
    }
    const QPointF at = knobPosition(value_);
    knob_->setPosition(at.x(), at.y());
    showFramesFor(value_);
}

void ToggleSwitch::showFramesFor(bool value)
{
    // A part with a single frame stays on frame 0 for both values.
    for (const auto& part : {background_, knob_})
        if (part)
            part->setCurrentFrame(value && part->numFrames() > 1 ? 1 : 0);
}

void ToggleSwitch::handleTouch(const platform::TouchEvent& event)
{
    if (event.touch(this, platform::Touch::Phase::Ended))
        setCurrentValue(!value_);
}

void ToggleSwitch::setCurrentValue(bool value)
{
    // A knob still in the tween queue blocks the change, for callers as for touches. The slide
    // thus always ends at the place that belongs to value_, but a call made during it is dropped,
    // not queued.
    if (value == value_ || (knob_ && BTween::targetExistsInCue(knob_.get())))
        return;
    // Set before the slide starts, since its completion handler reads value_ to choose the frames.
    value_ = value;
    if (knob_) {
        const QPointF to = knobPosition(value);
        if (!animated_) {
            knob_->setPosition(to.x(), to.y());
            showFramesFor(value);
        } else {
            // Two tweens run on the knob for the same number of frames: this one carries x to the
            // new place, the other changes scale and y and returns them to where they began.
            auto slide = BTween::create(knob_, kSlideFrames, BTween::EASE_IN_OUT);
            slide->animate(QStringLiteral("x"), to.x());
            // The frames change only when the knob arrives; without animation they change at once.
            slide->onComplete = platform::guarded(this, [this] { showFramesFor(value_); });
            // The knob shrinks to a quarter and grows back while it slides.
            auto dip = BTween::create(knob_, kSlideFrames, BTween::EASE_OUT_IN_RETURN_TO_ORIGIN);
            dip->animate(QStringLiteral("scaleX"), kSlideKnobScale);
            dip->animate(QStringLiteral("scaleY"), kSlideKnobScale);
            // At a quarter of its size a knob 40 high has lost 30, so y moves down by half of
            // that, 15, to keep it centred on its track.
            dip->animate(QStringLiteral("y"), onPosition_.y() + std::floor(knob_->height() * kSlideDip / 2));
            slide->start();
            dip->start();
        }
    }
    // Runs for changes made by code as well as by touch, and right after the slide starts, not
    // when it ends. A handler that sets the value again during the slide has no effect.
    onToggle(*this);
}

void ToggleSwitch::removeHandler()
{
    removeEventListener(kTouch, this);
    removeEventListener(kRemovedFromStage, this);
    kill();
}
