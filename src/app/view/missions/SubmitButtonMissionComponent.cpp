/*
 * Builds the closing view of a mission in two passes. The first, create, draws the divider and
 * text as one picture and makes the two button looks, submit and a greyed submitted, as separate
 * sprites; the second, construct, places the picture and puts under it the button that fits the
 * mission's state. The passes meet only through the sequence names and the suffix, which must
 * match on both sides. Missing record data falls back to divider defaults and no text, and a
 * missing button pack leaves the view without a button.
 */
#include "app/view/missions/SubmitButtonMissionComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/ContentComponentData.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kCategory = QStringLiteral("MissionScreen");
const QString kSubmitSequence = QStringLiteral("submit_button");
const QString kSubmittedSequence = QStringLiteral("submitted_button");
const QString kButtonSuffix = QStringLiteral("_buttons");

// The greyed look of a button that can no longer be used.
constexpr double kGreySaturation = -100;
constexpr double kGreyBrightness = 30;

} // namespace

SubmitButtonMissionComponent::SubmitButtonMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
{ }

// Null when the component's data is of another type, so callers test the result before reading
// from it.
Ref<SubmitButtonMissionComponentData> SubmitButtonMissionComponent::record() const
{
    return std::dynamic_pointer_cast<SubmitButtonMissionComponentData>(component_data());
}

// A view without a mission counts as not complete and so shows the submit button.
bool SubmitButtonMissionComponent::missionComplete() const
{
    return mission() && mission()->complete();
}

QString SubmitButtonMissionComponent::buttonLabel(const QString& button_label)
{
    if (button_label.isEmpty())
        return Language::getField(kCategory, QStringLiteral("submit"));
    if (button_label.size() > kLongestLabel)
        return button_label.left(kCutLabelLength) + QStringLiteral("...");
    return button_label;
}

Ref<SpriteSequence> SubmitButtonMissionComponent::create()
{
    const auto data = record();
    // Both looks are made whatever the mission's state, and the choice between them is left to
    // construct. Without a component factory neither exists, and construct then finds no pack to
    // build a button from.
    if (const auto factory = components()) {
        SpriteSheetHelper::Sequences buttons;
        if (auto submit
            = factory->createButton(kButtonId, buttonLabel(data ? data->button_label : QString()))) {
            submit->sequence = kSubmitSequence;
            buttons.push_back(submit);
        }
        // The filter lowers the saturation and raises the brightness of the finished button art;
        // an object that is no ArtNode is left as it is.
        auto grey = [](Object* art, int, const BuildArguments&) {
            if (auto* node = dynamic_cast<ArtNode*>(art))
                node->filters = {ColorMatrixFilter::adjust(0, kGreySaturation, kGreyBrightness, 0)};
        };
        if (auto submitted = factory->createButton(kButtonId,
                Language::getField(kCategory, QStringLiteral("submitted")), false, detached(grey))) {
            submitted->sequence = kSubmittedSequence;
            buttons.push_back(submitted);
        }
        if (!buttons.empty())
            optimizeSprites(buttons, kButtonSuffix);
    }

    const double width = stage_width() - getScaled(view_metrics::gutters());
    const double height = data ? data->height : 0;
    const double lineHeight = data ? data->line_height : MissionDivider::kLineHeight;
    auto drawing = Clip::create();
    // A fully transparent rectangle gives the picture the record's whole height, so the space
    // above and below the line counts in its bounds.
    drawing->addChild(ArtShape::rect(0, 0, width, std::round(getScaled(height)), QColor(0, 0, 0, 0)));
    // The line is centred in that height and rounded after scaling. With a height of 41, a line of
    // 2 and a scale of 2, floor(19.5) is 19, so the line starts at 38 and is 4 thick inside a
    // block of 82.
    drawing->addChild(ArtShape::rect(0, std::round(getScaled(std::floor((height - lineHeight) / 2))), width,
        std::ceil(getScaled(lineHeight)), QColor::fromRgb(data ? data->color : MissionDivider::kColor)));
    // Text starts where the scaled height ends, rounded the same way as the transparent rectangle,
    // so the two meet without a gap.
    const double below = std::round(getScaled(height));

    Ref<Clip> text;
    if (data && !data->label.isEmpty() && !data->body.isEmpty()) {
        // Drawn as if required: the submit view never reads as optional.
        text = getTextPairAsClip(data->label, data->body, true);
    } else if (data && (!data->body.isEmpty() || !data->label.isEmpty())) {
        // With only one of the two texts present, a single text field shows it, whether it came as
        // the label or as the body.
        text = ArtLibrary::shared()->create(BODY_TEXT_ART);
        if (const auto label = text ? text->text(QStringLiteral("label")) : nullptr) {
            if (const auto presets = AppStores::presetController())
                label->setStyleSheet(presets->getStylesheet());
            label->setHtmlText(!data->body.isEmpty() ? data->body : data->label);
            if (const auto* scale = view_metrics::scaling())
                scale->applyFontScale(*label);
        }
        if (text)
            text->setScale(getScaled());
    }
    if (text) {
        text->gotoFrame(1);
        text->setY(below);
        drawing->addChild(text);
    }
    return SpriteSequence::create(drawing, 1, 1, std::nullopt, 0);
}

void SubmitButtonMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    // Stays an empty rectangle when there is no picture; the button is then placed around the
    // view's origin.
    QRectF area;
    if (tp)
        if ((picture_ = tp->getImage(sequence))) {
            addChild(picture_);
            area = picture_->bounds(this);
        }
    const bool complete = missionComplete();
    const QString name = complete ? kSubmittedSequence : kSubmitSequence;
    if (const auto pack = getTexturePackBySequence(name, kButtonSuffix)) {
        but = make<OrvelButton>(pack, OrvelButton::TouchCallback(), name);
        but->action = complete ? QStringLiteral("submitted") : QStringLiteral("submit");
        // The button is centred under the picture, with the left edge floored to a whole offset:
        // in an area 600 wide a button of 201 starts at floor(199.5), which is 199, from the
        // area's left.
        but->setPosition(area.left() + std::floor((area.width() - but->width()) / 2),
            area.bottom() + getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group)));
        addChild(but);
        lockWithView(but);
    }
    // Comes last, when the button is already in place, so a completed mission's view is turned off
    // as a whole.
    if (complete)
        disable();
}

void SubmitButtonMissionComponent::removeHandler()
{
    // The member is empty from here on, as it also is when no button could be built, so code that
    // reaches for it must check it first.
    but.reset();
    MissionComponent::removeHandler();
}
