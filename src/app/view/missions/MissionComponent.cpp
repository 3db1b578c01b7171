/*
 * Carries a mission component's view from drawing to reporting. createTextPair lays out one
 * library clip for its open and tick frames, noting links and heights as each is drawn;
 * addTextPair later turns the packed sequence into the shown frames, so create has to come before
 * construct. handleSuccess then switches frames, moves what stands below and tells the body.
 * Buttons are held weakly and follow disable and enable, while each dimming quad has an entry that
 * takes it off the app container when dropped.
 */
#include "app/view/missions/MissionComponent.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/MissionComponentData.h"
#include "app/data/ProjectMissionData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/HyperlinkUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kHeading = QStringLiteral("label1");
const QString kBody = QStringLiteral("label2");
const QString kMarker = QStringLiteral("label3");
const QString kTick = QStringLiteral("tick");
// Clip frames count from 1 and FrameClip frames from 0, so this frame of the drawn clip is frame 1
// of textpair.
constexpr int kTickFrame = 2;

StyleSheet presetStyles()
{
    const auto presets = AppStores::presetController();
    return presets ? presets->getStylesheet() : StyleSheet();
}

void fitText(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

// Falls back to 1.0 without scaling metrics, so the tick then keeps its drawn size, just as
// fitText leaves the labels alone.
double fontScale()
{
    const auto* scale = view_metrics::scaling();
    return scale ? scale->font_scale() : 1.0;
}

// The optional marker trails a one-line heading, on its line, where it fits; otherwise it
// stands under the text, where the labels begin, on either frame.
void placeMarker(const TextField* heading, const TextField* body, TextField& marker)
{
    constexpr double kMarkerGap = 24;
    // With a heading ending at 900 and a marker 200 wide, 900 + 24 + 200 = 1124 fits within 1142
    // and the marker shares the line; a heading ending at 950 gives 1174 and sends it below.
    if (heading && heading->visible && !heading->text().isEmpty() && heading->numLines() == 1) {
        const QRectF line = heading->bounds();
        if (line.right() + kMarkerGap + marker.width() <= MissionComponent::kTextRight) {
            marker.moveTo(line.right() + kMarkerGap, line.bottom() - marker.height());
            return;
        }
    }
    // The body is the lowest text when there is one. With neither a body nor a visible heading the
    // marker goes to the top, at y 0.
    const TextField* above = body ? body : (heading && heading->visible ? heading : nullptr);
    const double left = heading ? heading->x() : 0;
    marker.moveTo(left, above ? above->y() + above->height() : 0);
}

} // namespace

MissionComponent::MissionComponent(const MissionComponentValues& values)
    : values_(values)
{
    // Whatever enable and disable did meanwhile, the links come alive after the delay.
    BTween::callOnFrame(kLinksLiveAfterFrames, guarded(guard(), [this] { links_disabled_ = false; }));
}

MissionComponent::~MissionComponent() = default;

// Null also comes back for values without a record, since the record supplies the class name to
// look up.
Ref<MissionComponent> MissionComponent::createFor(const MissionComponentValues& values)
{
    if (!values.component_data)
        return nullptr;
    return MissionComponentRegistry::create(values.component_data->COMPONENT(), values);
}

Ref<SpriteSequence> MissionComponent::create()
{
    return nullptr;
}

void MissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    (void)tp;
    (void)sequence;
}

void MissionComponent::disable()
{
    CustomComponent::disable();
    links_disabled_ = true;
    locked_ = true;
    for (const auto& weak : buttons_)
        if (const auto button = weak.lock())
            button->disable();
}

void MissionComponent::enable()
{
    CustomComponent::enable();
    links_disabled_ = false;
    locked_ = false;
    // The links are already live again here, so a view that keeps its buttons locked can still
    // have its links followed.
    if (buttonsStayLocked())
        return;
    for (const auto& weak : buttons_)
        if (const auto button = weak.lock())
            button->enable();
}

void MissionComponent::lockWithView(const Ref<OrvelButton>& button)
{
    if (!button)
        return;
    // Entries of buttons that no longer exist are dropped on each addition, so a view that keeps
    // rebuilding its buttons does not grow the list without end.
    std::erase_if(buttons_, [](const Weak<OrvelButton>& weak) { return weak.expired(); });
    buttons_.emplace_back(button);
    if (locked_)
        button->disable();
}

QJsonValue MissionComponent::result() const
{
    return QJsonValue::Null;
}

bool MissionComponent::required() const
{
    return values_.component_data && values_.component_data->required;
}

// The frame on show is itself the completion state; a view that sets the frame directly changes
// this answer too, without handleSuccess running.
bool MissionComponent::validated() const
{
    return !textpair || textpair->currentFrame() == 1;
}

void MissionComponent::reportResult(const QJsonValue& value)
{
    // Only null and undefined are replaced by result(); an explicit false, 0 or empty string is
    // sent as given.
    const QJsonValue answer = value.isNull() || value.isUndefined() ? result() : value;
    if (!values_.mission_data || !values_.component_data)
        return;
    ServiceFlow::executeFlow(ServiceFlowMap::ACTION_MISSION, {}, {},
        BuildArguments::of(values_.mission_data, values_.component_data->id, answer));
}

void MissionComponent::handleSuccess(bool success, bool animate)
{
    if (textpair) {
        // A slide still running would go on moving the pair towards its old goal, so it is
        // cancelled before x is read or set.
        BTween::removeTargetFromCue(textpair.get());
        const int frame = success ? 1 : 0;
        if (textpair->currentFrame() != frame) {
            showTextPairFrame(frame);
            // The labels stay where they stood; the tick (or the empty space) slides in.
            textpair->setX(success ? -x_offset : x_offset);
        }
        // Starts from the current x, so a repeated call with the same state finishes an
        // interrupted slide, and one at rest makes neither movement nor sound. With an x_offset of
        // 80, success starts the pair at -80 and ends at 0.
        slideTextPair(textpair->x(), success ? SOUND_ON : SOUND_OFF, animate);
    }
    // The record is updated before onValidate, so that a callback reading component_completed sees
    // the new state.
    if (values_.component_data)
        values_.component_data->component_completed = success;
    if (onValidate)
        onValidate();
}

void MissionComponent::showTextPairFrame(int frame)
{
    // Measured before the frame changes, because this old bottom edge decides which children count
    // as standing below. If it goes from 100 to 130, a child at 110 moves to 140, while one at 50
    // stays.
    const double before = textpair->bounds(this).bottom();
    textpair->setCurrentFrame(frame);
    // Frames cut by textPairFrames can differ in height, so the size is taken from the new frame
    // before the bottom is measured again.
    if (const auto& shown = textpair->frames().at(std::size_t(textpair->currentFrame())))
        textpair->setSize(QSizeF(shown->width(), shown->height()));
    const double moved = textpair->bounds(this).bottom() - before;
    if (moved == 0)
        return;
    // What stands under the text pair keeps its distance to the labels.
    for (const auto& child : children())
        if (child != textpair && child->y() >= before - 0.5)
            child->setY(child->y() + moved);
    announceResize();
}

void MissionComponent::slideTextPair(double from, const QString& sound, bool animate)
{
    if (!animate || from == 0) {
        textpair->setX(0);
        return;
    }
    if (const auto tween = BTween::create(textpair, kSlideFrames, BTween::EASE_IN_OUT)) {
        tween->moveTo(0, 0);
        tween->start();
    }
    OrvelSound::play(sound);
}

Ref<Clip> MissionComponent::getTextPairAsClip(const QString& heading, const QString& body, bool force_require)
{
    auto clip = ArtLibrary::shared()->create(TEXTPAIR_ART);
    if (!clip)
        return nullptr;
    const StyleSheet styles = presetStyles();
    const auto label1 = clip->text(kHeading);
    auto label2 = clip->text(kBody);
    const auto label3 = clip->text(kMarker);
    for (const auto& [field, text] : {std::pair{label1, heading}, std::pair{label2, body}}) {
        if (!field)
            continue;
        field->setStyleSheet(styles);
        field->setHtmlText(text);
    }

    if (label3) {
        if (!required() && !force_require) {
            const QString marker
                = Language::getField(QStringLiteral("MissionScreen"), QStringLiteral("optional"));
            // A missing translation becomes a single space, so the marker field is not left with
            // empty text.
            label3->setText(marker.isEmpty() ? QStringLiteral(" ") : marker);
            fitText(*label3);
        } else {
            clip->removeChild(label3.get());
        }
    }
    // A marker removed just above has no parent any more, which is how the placing step below
    // knows to skip it.
    const bool marker = label3 && label3->parent();

    if (label1) {
        fitText(*label1);
        // The heading has to be fitted and growing with its text before its height is read to
        // place the body under it.
        label1->setAutoSize(AutoSize::Left);
    }
    if (label2) {
        fitText(*label2);
        if (label1)
            label2->setY(label1->y() + label1->height());
    }

    // An empty heading gives its place to the body, and is hidden rather than removed because the
    // layout code still takes the left edge from it.
    if (label1 && label1->text().isEmpty()) {
        label1->visible = false;
        if (label2)
            label2->setY(label1->y());
    }
    if (label2 && label2->text().isEmpty()) {
        label2->visible = false;
        clip->removeChild(label2.get());
        // Forgetting the field as well as removing it keeps the marker from being placed under a
        // body that is not there. createTextPair likewise finds no body child and collects no
        // links.
        label2.reset();
    }
    if (marker)
        placeMarker(label1.get(), label2.get(), *label3);

    clip->setScale(getScaled());
    return clip;
}

Ref<SpriteSequence> MissionComponent::createTextPair(
    const QString& heading, const QString& body, bool force_require)
{
    // Whatever an earlier drawing left is dropped first; the links go before the clip, since they
    // point into its body field.
    hyperlinks_.reset();
    linkedArt_.reset();
    frameHeights_.clear();
    const auto clip = getTextPairAsClip(heading, body, force_require);
    if (!clip)
        return nullptr;
    if (clip->child(kBody))
        hyperlinks_.emplace();
    constexpr int kPad = 1;
    std::vector<double> bottoms;
    // Each drawn frame is laid out and measured in the callback. It writes to the local bottoms by
    // reference, so it must not be called once this method has returned.
    auto drawn = SpriteSequence::create(
        clip, 1, kTickFrame, std::nullopt, kPad, guarded(this, [this, &bottoms, weakClip = Weak<Clip>(clip)] {
            if (const auto shown = weakClip.lock()) {
                applyStyle(shown, true);
                bottoms.push_back(shown->bounds().bottom());
            }
        }));
    // Heights are kept only when every cell was measured; otherwise the list stays empty and
    // textPairFrames shows the frames uncut. A bottom of 100.3 with a cell offset of -1 gives
    // ceil(101.3) + 1 = 103, capped at the cell height.
    if (drawn && bottoms.size() == std::size_t(drawn->total_cells))
        for (const double bottom : bottoms)
            frameHeights_.push_back(
                std::min<double>(drawn->cell_height, std::ceil(bottom - drawn->cell_offset.y()) + kPad));
    const bool linked = hyperlinks_
        && std::any_of(hyperlinks_->begin(), hyperlinks_->end(),
            [](const QList<HyperlinkData>& links) { return !links.isEmpty(); });
    if (linked)
        linkedArt_ = clip;
    return drawn;
}

void MissionComponent::applyStyle(const Ref<Clip>& clip, bool check_for_hyperlinks)
{
    if (!clip)
        return;
    const auto label1 = clip->text(kHeading);
    // The body and the marker count only while they are still children of the clip, as
    // getTextPairAsClip may have removed either one.
    const auto label2 = clip->child(kBody) ? clip->text(kBody) : nullptr;
    const auto label3 = clip->child(kMarker) ? clip->text(kMarker) : nullptr;
    const auto tick = clip->find(kTick);
    if (clip->currentFrame() == kTickFrame && tick && label1) {
        const double scale = fontScale();
        tick->setScaleX(scale);
        tick->setScaleY(scale);
        tick->setY(tick->y() * scale);
        const QRectF tickBox = tick->bounds();

        // Puts a label to the right of the tick and narrows it to end at kTextRight. A tick 60
        // wide puts the label at 60 + 20 = 80; at a field scale of 2 its width limit is (1142 -
        // 80) / 2 = 531, because widths are set before scaling.
        auto fitRight = [&](TextField& field) {
            field.setX(tickBox.width() + kTickGap);
            const double limit = (kTextRight - field.x()) / field.scaleX();
            // Narrowed beside the tick, a fixed box would cut off the lines that wrap.
            const double padding = field.boxHeight() - field.textHeight();
            // The padding above is taken before this line, since narrowing can wrap the text and
            // change its height.
            field.setWidth(std::min(field.boxWidth(), limit));
            if (field.autoSize() == AutoSize::None)
                field.setHeight(std::max(field.boxHeight(), field.textHeight() + padding));
        };
        fitRight(*label1);
        if (label2) {
            fitRight(*label2);
        } else {
            // A heading on its own is centred on the tick but never moved up: with a tick 60 high
            // from y 0 and a label 40 high at y 0, the label goes to 10.
            const double shift = std::floor((tickBox.height() - label1->height()) / 2);
            label1->setY(std::max(label1->y(), tickBox.top() + shift));
        }
        if (label3)
            placeMarker(label1.get(), label2.get(), *label3);
        // The clip's scale turns the design position into device pixels, the unit in which
        // handleSuccess moves the pair.
        x_offset = label1->x() * clip->scaleX();
    }
    // Links are read last, once the body has its final position and wrapping. An empty list is
    // added too, so that the index keeps matching the frame.
    if (check_for_hyperlinks && label2 && hyperlinks_)
        hyperlinks_->push_back(HyperlinkUtils::getHyperlinks(label2));
}

Ref<FrameClip> MissionComponent::addTextPair(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!tp)
        return nullptr;
    textpair = textPairFrames(tp, sequence);
    if (!textpair)
        return nullptr;
    textpair->setCurrentFrame(0);
    textpair->setPosition(0, 0);
    addChild(textpair);
    // Listens for touches only if the open frame's body has a link, so a pair without links gets
    // no listener.
    if (hyperlinks_ && !hyperlinks_->empty() && !hyperlinks_->front().isEmpty())
        textpair->addEventListener(
            kTouch, guarded(this, [this](const TouchEvent& e) { onTextPairTouch(e); }));
    return textpair;
}

Ref<FrameClip> MissionComponent::textPairFrames(const Ref<TexturePack>& tp, const QString& sequence) const
{
    auto whole = tp ? tp->getClip(60, sequence) : nullptr;
    // Heights that do not match the packed frames one to one cannot be assigned, so the clip is
    // then used whole.
    if (!whole || frameHeights_.size() != std::size_t(whole->numFrames()))
        return whole;
    std::vector<Ref<Texture>> frames;
    for (std::size_t i = 0; i < frameHeights_.size(); ++i) {
        const auto& frame = whole->frames()[i];
        // Each cut starts at the top left corner and only takes height off the bottom, so the
        // pivot copied below still marks the same point.
        frames.push_back(Texture::region(
            frame, QRectF(0, 0, frame->width(), std::min(frame->height(), frameHeights_[i]))));
    }
    auto cut = make<FrameClip>(std::move(frames), whole->fps);
    cut->setPivot(whole->pivotX(), whole->pivotY());
    return cut;
}

void MissionComponent::onTextPairTouch(const TouchEvent& event)
{
    if (links_disabled_ || !textpair || !hyperlinks_)
        return;
    const auto frame = std::size_t(textpair->currentFrame());
    if (frame >= hyperlinks_->size())
        return;
    for (const Touch* touch : event.touches(textpair.get(), Touch::Phase::Ended)) {
        const QPointF local = touch->location(textpair.get());
        for (const HyperlinkData& link : (*hyperlinks_)[frame])
            if (link.checkTrigger(local)) {
                // Returning at once lets a touch event open one link at most, even where links
                // overlap or several fingers lift together.
                link.open();
                return;
            }
    }
}

void MissionComponent::addQuadOverlay()
{
    const auto screens = screen_manager();
    const auto container = screens ? screens->getApplicationContainer() : nullptr;
    if (!container)
        return;
    auto quad = make<Quad>(stage_width(), stage_height(), 0x000000);
    quad->setAlpha(kQuadAlpha);
    quad->name = QUAD_NAME;
    container->addChild(quad);
    // The entry keeps only a weak reference, so it does not prolong the quad's life, and dropping
    // it after the quad is gone does nothing.
    quads_.emplace_back([weak = Weak<Quad>(quad)] {
        if (const auto shown = weak.lock())
            shown->removeFromParent();
    });
}

void MissionComponent::removeQuadOverlay()
{
    // This view's newest quad goes first. If it holds none, the topmost child named QUAD_NAME is
    // taken off the app container, whichever view added it.
    if (!quads_.empty()) {
        quads_.pop_back();
        return;
    }
    const auto screens = screen_manager();
    const auto container = screens ? screens->getApplicationContainer() : nullptr;
    if (!container)
        return;
    for (int i = container->numChildren() - 1; i >= 0; --i)
        if (container->childAt(i)->name == QUAD_NAME) {
            container->childAt(i)->removeFromParent();
            return;
        }
}

void MissionComponent::announceResize()
{
    if (auto* body = parent())
        body->dispatchEventWith(RESIZE);
}

void MissionComponent::drawButton(const QString& label)
{
    if (const auto factory = components())
        if (auto drawn = factory->createButton(BUTTON_ID, label)) {
            // The name is set before packing because placeButton finds the pack by this sequence;
            // if nothing was drawn, it finds none and returns null.
            drawn->sequence = BUTTON_SEQUENCE;
            optimizeSprites({drawn});
        }
}

Ref<OrvelButton> MissionComponent::placeButton(Callback<void(const Touch&)> onTap)
{
    const auto pack = getTexturePackBySequence(BUTTON_SEQUENCE);
    if (!pack)
        return nullptr;
    auto button = make<OrvelButton>(pack, std::move(onTap), BUTTON_SEQUENCE);
    // The height is read before the button is added, so the text pair and anything else above it
    // must already be in place.
    button->setY(height() + getScaled(mission_parts::halfGap()));
    addChild(button);
    lockWithView(button);
    return button;
}

void MissionComponent::removeHandler()
{
    // A cover left behind would lock the app for good.
    quads_.clear();
    hyperlinks_.reset();
    linkedArt_.reset();
    CustomComponent::removeHandler();
}
