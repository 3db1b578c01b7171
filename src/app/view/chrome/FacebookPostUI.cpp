/*
 * Builds a share panel, slides it in from above and calls back after it has slid out. construct()
 * first draws the art into textures, then places the images, then puts the backgrounds behind
 * them; each step reads sizes left by the one before. Being added to the stage starts the slide
 * in. The close button and both outcomes of sending meet in slideOut(), which ends in finish();
 * leaving_ blocks a second exit, and submitted_ tells finish() which callback to run.
 */
#include "app/view/chrome/FacebookPostUI.h"

#include <cmath>
#include <optional>

#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/OverlayArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kMainSequence = QStringLiteral("main");
const QString kCloseSequence = QStringLiteral("header_close");
const QString kSendSequence = QStringLiteral("send_button");

void fitText(TextField& field)
{
    // Without the globals or their scale, the field keeps the size it was drawn with.
    if (const auto& globals = OrvelGlobals::instance; globals && globals->scale)
        globals->scale->applyFontScale(field);
}

} // namespace

// A null payload is replaced by an empty one, so the other methods can read payload_ without a
// check.
FacebookPostUI::FacebookPostUI(Ref<FacebookSharePayload> payload, Action onSubmit, Action onClose)
    : payload_(payload ? std::move(payload) : make<FacebookSharePayload>())
    , onSubmit_(std::move(onSubmit))
    , onClose_(std::move(onClose))
    , headerLabel_(Language::getField(CLASS_NAME, QStringLiteral("header_label")))
    , inputLabel_(Language::getField(CLASS_NAME, QStringLiteral("input_label")))
    , buttonLabel_(Language::getField(CLASS_NAME, QStringLiteral("button_label")))
{ }

void FacebookPostUI::construct()
{
    CustomComponent::construct();
    name = CLASS_NAME;
    // Made before the panel is drawn, because drawPanel() needs its height to set the preview
    // below it.
    if (const auto factory = components())
        input_ = factory->getInputTextField(kInputStyle, InputTextFieldType::DEFAULT, inputLabel_);
    drawPanel();
    drawSendButton();
    place();
    addBackgrounds();
    addEventListener(kAddedToStage, guarded(this, [this] { slideIn(); }));
}

void FacebookPostUI::drawPanel()
{
    const auto panel = ArtLibrary::shared()->create(ART);
    if (!panel)
        return;
    const double fontScale = overlay_art::fontScale();
    // The art is laid out in design pixels and scaled as a whole afterwards. The input is already
    // in device pixels, so its height is divided by this factor: at 2, an input 120 high counts as
    // 60.
    const double device = getScaled();
    const double headerHeight = layOutHeader(*panel);

    // The input stands below the header; the preview below the input.
    const double inputHeight = input_ ? input_->height() / device : 0;
    inputY_ = getScaled(headerHeight + kInputGap);
    const auto box = panel->find(QStringLiteral("thumb_box"));
    double growth = 0;
    QRectF boxRect;
    if (box) {
        // Scaling can shift the box's edges, so it is measured before and after. The left edge
        // goes back to where it was; the top goes below the input: a header of 130 and an input of
        // 60 put it at 130 + 100 + 60 = 290. The width gained, 40 for a box of 200 at a font scale
        // of 1.2, later moves the texts aside.
        const QRectF before = box->bounds(panel.get());
        box->setScale(fontScale);
        growth = box->bounds(panel.get()).width() - before.width();
        const QRectF after = box->bounds(panel.get());
        box->moveTo(box->x() + before.left() - after.left(),
            box->y() + headerHeight + kThumbGap + inputHeight - after.top());
        // Measured again after the move, then stored in device pixels, since the picture is a
        // child of this component and not of the scaled panel.
        boxRect = box->bounds(panel.get());
        thumbBox_ = QRectF(
            boxRect.x() * device, boxRect.y() * device, boxRect.width() * device, boxRect.height() * device);
    }
    layOutPreview(*panel, box ? std::optional(boxRect) : std::nullopt, growth);

    // Scaled only after the layout above, whose gaps are all in design pixels.
    panel->setScale(device);
    SpriteSheetHelper::Sequences art;
    const auto close = panel->find(QStringLiteral("close_button"));
    if (close) {
        closeRect_ = close->bounds(panel.get());
        closeRect_ = QRectF(closeRect_.x() * device, closeRect_.y() * device, closeRect_.width() * device,
            closeRect_.height() * device);
        // Left out of the panel's texture. Its place is kept in closeRect_, where place() puts a
        // separate button if the post may be cancelled.
        close->visible = false;
    }
    art.push_back(overlay_art::draw(panel, device, kMainSequence, 0, 1, 1));
    if (payload_->cancellable && close)
        drawCloseButton();
    optimizeSprites(art);
}

double FacebookPostUI::layOutHeader(Clip& panel)
{
    // In design pixels of the art.
    const auto background = panel.find(QStringLiteral("header_bg"));
    // Without a header the height is 0, and the input and the preview start from the panel's top.
    if (!background)
        return 0;
    const double fontScale = overlay_art::fontScale();
    const auto icon = panel.find(QStringLiteral("header_icon"));
    const auto close = panel.find(QStringLiteral("close_button"));
    const auto label = panel.text(QStringLiteral("header_label"));
    background->setScaleY(fontScale);
    const QRectF bg = background->bounds(&panel);
    const auto centre = [&](const Ref<ArtNode>& node) {
        node->setScale(fontScale);
        // Bounds are used instead of y because a node's origin need not be its top: bounds centred
        // at 70 in a header centred at 60 move the node up by 10.
        const QRectF b = node->bounds(&panel);
        node->setY(node->y() + bg.center().y() - b.center().y());
    };
    if (icon)
        centre(icon);
    if (close) {
        centre(close);
        // Measured after centre() has scaled the button, so that its right edge ends exactly one
        // gap inside: a header ending at 1000 puts it at 950.
        const QRectF b = close->bounds(&panel);
        close->setX(close->x() + bg.right() - kCloseRightGap - b.right());
    }
    if (label) {
        // The text and its font size come before the measurement, as both change the bounds. An
        // icon ending at 140 then puts the label's left edge at 190; without an icon the label
        // keeps its left edge.
        label->setText(headerLabel_);
        fitText(*label);
        const QRectF b = label->bounds(&panel);
        const double left = icon ? icon->bounds(&panel).right() + kHeaderTextGap : b.left();
        label->moveTo(label->x() + left - b.left(), label->y() + bg.center().y() - b.center().y());
    }
    return bg.bottom();
}

void FacebookPostUI::layOutPreview(Clip& panel, const std::optional<QRectF>& box, double growth)
{
    // Without a box the texts start at 0 and the description is not cut.
    const QRectF boxRect = box.value_or(QRectF());
    double top = boxRect.top();
    const auto background = panel.find(QStringLiteral("header_bg"));
    const double panelRight = (background ? background->bounds(&panel).right() : 0)
        - overlay_art::spacing(&LayoutGlobals::gutter_right);
    const auto preview = [&](const QString& id, const QString& html, bool shorten) -> Ref<TextField> {
        const auto field = panel.text(id);
        if (!field)
            return nullptr;
        // Moves the text by as much as the box grew, which keeps the drawn distance between them.
        field->setX(field->x() + growth);
        // A line that sizes itself has no width of its own to keep: its room runs to the
        // panel's right gutter.
        const double room = std::max(1.0, panelRight - field->x());
        if (field->wordWrap())
            field->setWidth(room);
        field->setHtmlText(html);
        fitText(*field);
        if (shorten)
            StringTools::shortenTextField(*field, room);
        const QRectF b = field->bounds(&panel);
        // top moves down with each field, so a title that wraps onto more lines pushes the link
        // and the description down instead of running into them.
        field->setY(field->y() + top - b.top());
        top = field->bounds(&panel).bottom();
        return field;
    };
    preview(QStringLiteral("title"), payload_->title, false);
    preview(QStringLiteral("link"), payload_->url, true);
    const auto description = preview(QStringLiteral("description"), payload_->content, false);
    if (!description || !box)
        return;
    const QRectF b = description->bounds(&panel);
    if (b.bottom() <= boxRect.bottom())
        return;
    // Cut at the box's bottom, and at a whole line, so no half line shows.
    const double lines = std::max(1, description->numLines());
    const double lineHeight = description->textHeight() / lines;
    // The field is scaled by the font scale; its lines are measured inside it.
    const double scale = description->scaleY() > 0 ? description->scaleY() : 1;
    const double room = (boxRect.bottom() - b.top()) / scale;
    const double whole = lineHeight > 0 ? std::floor(room / lineHeight) * lineHeight : room;
    // Automatic sizing goes off so that the height set next decides, and not the text.
    description->setAutoSize(AutoSize::None);
    description->setHeight(std::max(0.0, whole));
    if (whole <= 0)
        description->visible = false;
}

void FacebookPostUI::drawCloseButton()
{
    const auto close = ArtLibrary::shared()->create(CLOSE_ART);
    if (!close)
        return;
    // The suffix keeps this texture apart from the panel's; place() must ask for the same sequence
    // and suffix. The art is separate from the panel, so font and device scale are applied
    // together here.
    optimizeSprites({overlay_art::draw(close, overlay_art::fontScale() * getScaled(), kCloseSequence, 1)},
        QStringLiteral("_close"));
}

void FacebookPostUI::drawSendButton()
{
    const auto factory = components();
    const auto art = factory ? factory->createButton(kSendButtonStyle, buttonLabel_) : nullptr;
    if (!art)
        return;
    art->sequence = kSendSequence;
    optimizeSprites({art}, QStringLiteral("_send"));
}

void FacebookPostUI::place()
{
    double panelBottom = 0;
    // Each part is added only if its texture was made. A post that cannot be cancelled has no
    // close texture and so gets no close button.
    if (const auto pack = getTexturePackBySequence(kMainSequence)) {
        panel_ = addChild(pack->getImage(kMainSequence));
        overlay_art::placeByBounds(*panel_, *this, 0, 0);
        panelBottom = panel_->bounds(this).bottom();
    }
    if (const auto pack = getTexturePackBySequence(kCloseSequence, QStringLiteral("_close"))) {
        closeButton_
            = addChild(make<OrvelButton>(pack, guarded(this, [this] { slideOut(); }), kCloseSequence));
        closeButton_->name = QStringLiteral("close");
        // Centred on the hidden drawing's place, as the two sizes may differ: a centre at 600 and
        // a width of 90 put the left edge at 555.
        overlay_art::placeByBounds(*closeButton_, *this, closeRect_.center().x() - closeButton_->width() / 2,
            closeRect_.center().y() - closeButton_->height() / 2);
    }
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    if (const auto pack = getTexturePackBySequence(kSendSequence, QStringLiteral("_send"))) {
        sendButton_ = addChild(make<OrvelButton>(pack, guarded(this, [this] { send(); }), kSendSequence));
        sendButton_->name = QStringLiteral("send");
        overlay_art::placeByBounds(*sendButton_, *this,
            std::floor((stage_width() - sendButton_->width()) / 2), panelBottom + gutterLeft);
    }
    if (!payload_->thumbnail.isEmpty())
        addThumbnail();
    if (input_) {
        input_->setPosition(gutterLeft, inputY_);
        addChild(input_);
    }
}

void FacebookPostUI::addBackgrounds()
{
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    // Has to be worked out before the quads are added: without a send button it uses this
    // component's own height, which they would enlarge.
    const double panelHeight
        = std::ceil((sendButton_ ? sendButton_->bounds(this).bottom() : height()) + gutterLeft);
    const double strip = std::max(1.0, std::round(getScaled(kStripHeight, QStringLiteral("y"))));
    const double width = stage_width();
    // The panel colour goes in at 0 and the band at 1; the dimmer then goes in at 0 and pushes
    // both up. From back to front this gives dimmer, panel, band and then the parts already
    // placed.
    addChildAt(make<Quad>(width, panelHeight, kPanelColor), 0);
    auto band = addChildAt(make<Quad>(width, strip, kStripColor), 1);
    band->setY(panelHeight);
    // Reaches down to twice the stage height, so it covers the rest of the screen during the whole
    // slide. With a stage of 1000 and a panel of 400 it runs from 400 to 2000; at the start, with
    // y at -1000, its end is at the screen's bottom.
    dimmer_ = addChildAt(make<Quad>(width, std::max(1.0, 2 * stage_height() - panelHeight), kDimmerColor), 0);
    dimmer_->setY(panelHeight);
    dimmer_->setAlpha(0);
}

void FacebookPostUI::slideIn()
{
    // The slide in belongs to the first time on the stage; adding the panel again does not repeat
    // it.
    removeEventListener(kAddedToStage, this);
    OrvelSound::play(SOUND);
    setY(-stage_height());
    followDimmer();
    auto slide = BTween::create(self<FacebookPostUI>(), kSlideFrames, BTween::EASE_OUT);
    slide->moveTo(0, 0);
    slide->onTween = guarded(this, [this] { followDimmer(); });
    slide->onComplete = guarded(this, [this] {
        followDimmer();
        // The native field waits until the panel is at rest, and does not appear on a panel that
        // is already leaving.
        if (input_ && !leaving_)
            input_->addNativeField();
    });
    slide->start();
}

void FacebookPostUI::followDimmer()
{
    // The alpha follows the panel's distance from rest: 0 at a full stage height away, 0.6 at
    // rest. On a stage of 1000 with y at -250 it is 0.75 * 0.6 = 0.45.
    if (dimmer_)
        dimmer_->setAlpha((1 - std::abs(y()) / std::max(1.0, stage_height())) * kDimmerAlpha);
}

void FacebookPostUI::addThumbnail()
{
    // Over the panel's empty box; the picture is not kept for anyone else.
    thumb_ = make<RemotePicture>(payload_->thumbnail, thumbBox_.size(), RemotePicture::Fit::Cover);
    thumb_->cache_result = false;
    thumb_->setPosition(thumbBox_.x(), thumbBox_.y());
    addChild(thumb_);
}

void FacebookPostUI::send()
{
    if (leaving_)
        return;
    const QString typed = input_ ? input_->value() : QString();
    // The words are kept on the payload as well as sent, so whoever holds the payload can read
    // them afterwards.
    payload_->message = typed;
    // The panel stays up until the flow answers. Success and failure both close it and differ only
    // in submitted_.
    ServiceFlow::executeFlow(ServiceFlowMap::POST_TO_FACEBOOK,
        guarded(this,
            [this] {
                submitted_ = true;
                slideOut();
            }),
        guarded(this,
            [this] {
                submitted_ = false;
                slideOut();
            }),
        BuildArguments::of(typed.isEmpty() ? QString() : typed, payload_->intent));
}

void FacebookPostUI::slideOut()
{
    if (leaving_)
        return;
    leaving_ = true;
    if (input_)
        input_->hideNativeField();
    if (closeButton_)
        closeButton_->disable();
    if (sendButton_)
        sendButton_->disable();
    // A slide in that is still running would go on moving y against the slide out, so it is
    // dropped before the new one is made.
    BTween::removeTargetFromCue(this);
    auto slide = BTween::create(self<FacebookPostUI>(), kSlideFrames, BTween::EASE_IN);
    slide->moveTo(0, -stage_height());
    slide->onTween = guarded(this, [this] { followDimmer(); });
    // Leaving its parent may be the composer's end: the callback holds it until it is done.
    slide->onComplete = detached([self = self<FacebookPostUI>()] { self->finish(); });
    slide->start();
}

void FacebookPostUI::finish()
{
    // Taken away from outside meanwhile (the end of the session): no callback runs.
    if (!parent())
        return;
    removeFromParent();
    // The chosen callback is moved to a local and both members are emptied before the call, so
    // neither can run a second time and the panel no longer holds what they captured.
    const Action callback = submitted_ ? std::move(onSubmit_) : std::move(onClose_);
    onSubmit_ = {};
    onClose_ = {};
    if (callback)
        callback();
}

void FacebookPostUI::removeHandler()
{
    CustomComponent::removeHandler();
    // A slide cut short by removal must not go on moving a panel that is no longer shown.
    BTween::removeTargetFromCue(this);
}
