/*
 * Shows a card on which the member writes a comment and shares it. render() cuts the card's art
 * into pictures, place() puts them on the stage, and the slides move only top_, from which
 * layOutCard() derives the place of everything else. A tap on the comment swaps in a native field,
 * and closeField() takes its text into payload_, the object that share() sends and the completion
 * callback receives. A successful share goes through celebrate() and ends in close(false);
 * cancelling goes straight to close(true).
 */
#include "app/view/moments/FacebookOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectData.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kTop = QStringLiteral("bg1");
const QString kBottom = QStringLiteral("bg2");
const QString kDefaultText = QStringLiteral("comment");
const QString kEnteredText = QStringLiteral("text");
const QString kCommentFont = QStringLiteral("Calibri");
const QString kFieldFont = QStringLiteral("FontID2");
constexpr quint32 kCommentColor = 0x000000;
constexpr quint32 kPhotoAreaColor = 0xFFFFFF;
constexpr quint32 kCancelColor = 0x666666;
constexpr int kAppMarkFrame = 27;
// The card's width in the art's own units, from which render() caps scale_. On a stage 768 wide
// with a scaled side room of 100, the scale is at most 668 / 1042, about 0.64, however large the
// font scale is.
constexpr double kCardDesignWidth = 1042;
constexpr double kSideRoom = 100;

// Index 0 gives "1_button". render() draws under this name and place() looks the pack up by it, so
// both must go through here.
QString buttonSequence(int index)
{
    return QString::number(index + 1) + QStringLiteral("_button");
}

// Each comment picture gets a suffix of its own, such as "_comment", so it can be deleted and
// drawn again without touching the card's other pictures.
QString suffixOf(const QString& sequence)
{
    return QStringLiteral("_") + sequence;
}

Ref<SpriteSequence> drawCrop(const Ref<ArtNode>& art, const QString& sequence, QRectF crop)
{
    // The art goes into a holder so that its own scale counts in the drawing; the crop is
    // therefore given in scaled units.
    auto holder = Clip::create();
    holder->addChild(art);
    auto drawn = SpriteSequence::create(holder, 1, 1, crop, 0);
    drawn->sequence = sequence;
    return drawn;
}

} // namespace

FacebookOverlay::FacebookOverlay(const QJsonObject& manifest)
    : OrvelUIOverlay(manifest)
{
    const std::pair<const char*, const char*> defaults[] = {{"heading", "Post to Facebook"},
        {"default_comment", "Say something about this..."}, {"button1", "SHARE"}, {"button2", "CANCEL"}};
    for (const auto& [id, fallback] : defaults) {
        // The language's text wins; the built-in English one stands in when the field is empty.
        const QString text = Language::getField(CLASS_NAME, QLatin1String(id));
        texts_.insert(QLatin1String(id), text.isEmpty() ? QLatin1String(fallback) : text);
    }
}

QString FacebookOverlay::text(const QString& id) const
{
    return texts_.value(id);
}

int FacebookOverlay::avatarFrame(const QString& full_name)
{
    const QChar first = full_name.trimmed().isEmpty() ? QChar() : full_name.trimmed().at(0).toLower();
    // " Anna" gives frame 1 and "zoe" frame 26. A digit, an accented letter or an empty name falls
    // outside a to z and gives kAppMarkFrame; the null character used for an empty name sorts
    // below 'a'.
    return first >= QLatin1Char('a') && first <= QLatin1Char('z') ? first.unicode() - 'a' + 1 : kAppMarkFrame;
}

void FacebookOverlay::build(const BuildArguments& args)
{
    Completed onComplete = args.value<Completed>(1);
    // The second argument may be a callback that takes the payload or a plain action. The action
    // is wrapped, so the rest of the class deals with one kind of callback.
    if (!onComplete)
        if (const auto action = args.value<Action>(1))
            onComplete = detached([action] { action(); });
    build(args.value<Ref<FacebookOverlayPayload>>(0), std::move(onComplete));
}

void FacebookOverlay::build(Ref<FacebookOverlayPayload> payload, Completed onComplete)
{
    // From here on payload_ is not null, which openField(), closeField() and share() rely on when
    // they use it unchecked.
    payload_ = payload ? std::move(payload) : make<FacebookOverlayPayload>();
    onComplete_ = std::move(onComplete);
    // The order matters: place() finds its pictures in the packs that render() makes, and
    // slideIn() moves the top_ that place() sets.
    render();
    place();
    slideIn();
    if (const auto controls = SwipeScrollControl::getControls())
        for (const auto& control : *controls)
            if (control->enabled()) {
                // Only controls that were on are switched off and remembered, so closing the
                // overlay does not switch on one that was off before.
                control->disable();
                switchedOff_.push_back(control);
            }
}

void FacebookOverlay::render()
{
    const auto library = ArtLibrary::shared();
    const auto clip = library->create(ART);
    if (!clip)
        return;
    const auto member = AppReach::currentMember();
    if (const auto avatar = clip->find<Clip>(QStringLiteral("avatar")))
        avatar->gotoFrame(avatarFrame(member ? member->full_name() : QString()));
    if (const auto heading = clip->text(QStringLiteral("heading")))
        heading->setText(text(QStringLiteral("heading")));
    // Large text must not push the card off the sides of a narrow screen.
    scale_
        = std::min(getScaled(chrome::fontScale()), (stage_width() - getScaled(kSideRoom)) / kCardDesignWidth);
    if (const auto area = clip->find(QStringLiteral("textarea"))) {
        const QRectF b
            = area->bounds(clip.get()).adjusted(kCommentInset, kCommentInset, -kCommentInset, -kCommentInset);
        // The clip is not scaled yet and its bounds are in its own units, so the scale is applied
        // by hand. The same holds for the button places below.
        commentBox_ = QRectF(b.x() * scale_, b.y() * scale_, b.width() * scale_, b.height() * scale_);
    }
    SpriteSheetHelper::Sequences art;
    for (int i = 0; i < 2; ++i) {
        const auto place = clip->find<Clip>(QStringLiteral("button%1").arg(i + 1));
        if (!place)
            continue;
        const QRectF b = place->bounds(clip.get());
        buttonPlaces_[i] = QPointF(b.x() * scale_, b.y() * scale_);
        // Hidden so that it is not drawn into the card's picture. The button is drawn from its own
        // symbol instead, because it must react to taps and move down with the footer.
        place->visible = false;
        const auto button = library->create(place->symbolName);
        if (!button)
            continue;
        if (const auto label = button->text(QStringLiteral("label")))
            label->setText(text(QStringLiteral("button%1").arg(i + 1)));
        if (i == 1)
            for (const QString& part : {QStringLiteral("bg"), QStringLiteral("bg_down")})
                if (const auto bg = button->find(part))
                    chrome::tint(*bg, kCancelColor);
        button->setScale(scale_);
        art.push_back(chrome::draw(button, buttonSequence(i), 1, 2));
    }
    // Scaled only now, after the places were read in unscaled units. The two crops meet at one
    // whole-numbered line: for a height of 700 and a top of 300 they cover 0 to 300 and 300 to
    // 700, and the photo area later opens between them.
    clip->setScale(scale_);
    const double width = std::floor(clip->width());
    const double height = std::floor(clip->height());
    const double top = std::floor(scale_ * kTopHeight);
    art.push_back(drawCrop(clip, kTop, QRectF(0, 0, width, top)));
    art.push_back(drawCrop(clip, kBottom, QRectF(0, top, width, height - top)));
    optimizeSprites(art);
}

void FacebookOverlay::place()
{
    card_ = addChild(make<Container>());
    const auto image
        = [this](const QString& sequence, const QString& suffix = kDefaultSeqSuffix) -> Ref<Image> {
        const auto pack = getTexturePackBySequence(sequence, suffix);
        return pack ? pack->getImage(sequence) : nullptr;
    };
    top_ = image(kTop);
    bottom_ = image(kBottom);
    if (!top_ || !bottom_)
        return;
    card_->addChild(top_);
    top_->setPosition(
        std::floor((stage_width() - top_->width()) / 2), std::floor((stage_height() - top_->height()) / 2));
    photoArea_
        = card_->addChild(make<Quad>(top_->width(), std::floor(scale_ * kPhotoAreaHeight), kPhotoAreaColor));
    card_->addChild(bottom_);
    // The footer's picture begins where its crop began, below its registration point.
    bottomOffset_ = bottom_->bounds(card_.get()).top() - bottom_->y();
    for (int i = 0; i < 2; ++i)
        if (const auto pack = getTexturePackBySequence(buttonSequence(i))) {
            buttons_[i] = card_->addChild(make<OrvelButton>(
                pack, guarded(this, [this, i] { i == 0 ? share() : close(true); }), buttonSequence(i)));
        }
    drawComment(kDefaultText, text(QStringLiteral("default_comment")), comment_);
    if (comment_) {
        // Only the prompt gets its listener here; the picture of an entered text gets one in
        // closeField(), each time it is drawn.
        comment_->addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onCommentTouch(e); }));
        listening_ = true;
    }
    layOutCard();
}

void FacebookOverlay::drawComment(const QString& sequence, const QString& html, Ref<Image>& into)
{
    if (into) {
        // The old picture leaves the card before its pack is deleted, since it draws from that
        // pack, and the pack goes before a new one is made under the same name.
        into->removeFromParent();
        into.reset();
    }
    deleteTexturePack(QStringLiteral("0") + suffixOf(sequence));
    TextFormat format;
    format.font = kCommentFont;
    format.size = std::ceil(scale_ * kCommentFontSize);
    format.color = QColor::fromRgb(kCommentColor);
    const auto field = TextField::create(commentBox_.width(), commentBox_.height(), format);
    field->setWordWrap(true);
    // Typed text is shown as written: "<b>" appears as those three characters. Line breaks are
    // turned into tags after the escaping, which would otherwise make visible text of the tags.
    field->setHtmlText(html.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    auto holder = Clip::create();
    holder->addChild(field);
    auto drawn = SpriteSequence::create(holder, 1, 1, QRectF(QPointF(), commentBox_.size()), 0);
    drawn->sequence = sequence;
    optimizeSprites({drawn}, suffixOf(sequence));
    if (const auto pack = getTexturePackBySequence(sequence, suffixOf(sequence)))
        into = card_->addChild(pack->getImage(sequence));
}

double FacebookOverlay::cardHeight() const
{
    return (top_ ? top_->height() : 0) + (photoArea_ ? photoArea_->height() : 0)
        + (bottom_ ? bottom_->height() : 0);
}

// Runs on every step of a slide. top_ is the one piece a tween moves; the photo area, footer,
// buttons, photo, texts and native field follow from its position.
void FacebookOverlay::layOutCard()
{
    if (!top_)
        return;
    const QPointF origin(top_->x(), top_->y());
    photoArea_->setPosition(origin.x(), origin.y() + top_->height());
    // The footer's picture starts below its own y by the offset. With an offset of 300 and a photo
    // area ending at 900, y becomes 600 and the visible edge meets the area at 900.
    bottom_->setPosition(origin.x(), photoArea_->y() + photoArea_->height() - bottomOffset_);
    for (int i = 0; i < 2; ++i)
        if (buttons_[i])
            buttons_[i]->setPosition(
                origin.x() + buttonPlaces_[i].x(), origin.y() + buttonPlaces_[i].y() + photoArea_->height());
    if (photo_) {
        photo_->setHeight(photoArea_->height());
        photo_->setPosition(
            photoArea_->x() + std::floor((photoArea_->width() - photo_->width()) / 2), photoArea_->y());
    }
    for (const auto& text : {comment_, replacement_})
        if (text)
            text->setPosition(origin.x() + commentBox_.x(), origin.y() + commentBox_.y());
    if (field_ && comment_) {
        // The native field is not a child of the card and has to be moved along with it. The
        // prompt's picture gives the place even while it is hidden behind the field.
        const QRectF r = comment_->bounds(nullptr);
        field_->setViewPort(
            QRectF(std::ceil(r.x()), std::ceil(r.y()), std::ceil(r.width()), std::ceil(r.height())));
    }
}

void FacebookOverlay::slideIn()
{
    if (!top_)
        return;
    // Centres the full card with its photo area, not top_ alone: a card 800 high on a stage 1000
    // high rests at 100. It starts at the stage's lower edge, out of sight.
    const double rest = std::floor((stage_height() - cardHeight()) / 2);
    auto slide = BTween::create(top_, kSlideFrames, BTween::EASE_OUT);
    slide->moveFromTo(top_->x(), stage_height(), top_->x(), rest);
    slide->onTween = guarded(this, [this] { layOutCard(); });
    slide->onComplete = guarded(this, [this] {
        layOutCard();
        // The photo waits until the card has come to rest, and is not loaded for a card that was
        // closed on the way.
        if (!closing_)
            loadPhoto();
    });
    // Brings the other pieces to top_ before the first step of the slide.
    layOutCard();
    slide->start();
}

void FacebookOverlay::onCommentTouch(const TouchEvent& event)
{
    if (closing_ || field_)
        return;
    for (const auto* target : {comment_.get(), replacement_.get()})
        if (target && event.touch(target, Touch::Phase::Ended)) {
            openField();
            return;
        }
}

void FacebookOverlay::openField()
{
    field_ = make<NativeTextField>(NativeTextField::Lines::Multi);
    field_->setAutoCapitalize(false);
    field_->setAutoCorrect(true);
    field_->setColor(kCommentColor);
    field_->setFontFamily(kFieldFont);
    field_->setFontSize(std::ceil(scale_ * kCommentFontSize));
    field_->setAlign(FieldAlign::Left);
    // Takes up the comment entered so far. The prompt is a picture only and does not get into the
    // field as text.
    field_->setText(payload_->comment);
    if (comment_)
        comment_->setVisible(false);
    if (replacement_)
        replacement_->setVisible(false);
    layOutCard();
    field_->attach();
    field_->focusIn.connect(guarded(this, [this] {
        // Puts the cursor behind the existing text, so the member goes on writing where the text
        // ends.
        const int end = int(field_->text().size());
        field_->setSelection(end, end);
    }));
    field_->focusOut.connect(guarded(this, [this] { closeField(); }));
    BTween::callOnFrame(kFocusFrames, guarded(this, [this] {
        // The field may have been closed again during the wait; the guard covers the overlay, not
        // the field.
        if (field_)
            field_->assignFocus();
    }));
}

void FacebookOverlay::closeField()
{
    if (!field_)
        return;
    const auto field = std::move(field_);
    // Emptied before detach(), so that a loss of focus raised by it finds no field and
    // closeField() returns at once. The local reference keeps the field alive until the end.
    field_.reset();
    const QString entered = field->text();
    field->detach();
    // A card on its way out takes over no text and draws nothing new; payload_ keeps the comment
    // it had.
    if (closing_)
        return;
    // Spaces and line breaks alone count as no comment: payload_ gets an empty one and the prompt
    // comes back. Other text is kept as typed, outer spaces included.
    if (entered.trimmed().isEmpty()) {
        payload_->comment = QString();
        if (replacement_) {
            replacement_->removeFromParent();
            replacement_.reset();
        }
        if (comment_)
            comment_->setVisible(true);
    } else {
        payload_->comment = entered;
        drawComment(kEnteredText, entered, replacement_);
        // drawComment() made a new picture, which has no listener yet; without one the member
        // could not open the text again.
        if (replacement_)
            replacement_->addEventListener(
                kTouch, guarded(this, [this](const TouchEvent& e) { onCommentTouch(e); }));
        if (comment_)
            comment_->setVisible(false);
    }
    layOutCard();
}

void FacebookOverlay::share()
{
    if (closing_)
        return;
    // The mission id decides the flow here and the kind of success view in celebrate(): an empty
    // one means a moment is shared.
    const QString flow = payload_->mission_id.isEmpty()
        ? ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK
        : ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK;
    const auto whoops = [] {
        if (DialogBridge::initialized())
            DialogBridge::instance()->addToast(TOAST_TEXT);
    };
    ServiceFlow::executeFlow(flow,
        guarded(this,
            [this, whoops](const QJsonValue& reply) {
                // A reply alone is no success: if payload_->shared is still false, the toast
                // appears as after a failure and the card stays open for another try.
                if (payload_->shared)
                    celebrate(reply);
                else
                    whoops();
            }),
        guarded(this, whoops), BuildArguments::of(payload_));
}

void FacebookOverlay::celebrate(const QJsonValue& reply)
{
    abandonPhoto();
    const QString message = loose::text(loose::object(reply).value(QStringLiteral("message")));
    // The card leaves but the overlay stays to carry the success view. closing_ is not set here,
    // so the close(false) that ends the celebration still gets through.
    slideOut();
    const auto dim = dimQuad();
    const Action show = guarded(this, [this, message] {
        const Action done = guarded(this, [this] { close(false); });
        Ref<ShareSuccess> success;
        if (!payload_->mission_id.isEmpty()) {
            success = make<ShareSuccess>(0, QStringLiteral("facebook"), message, done);
        } else {
            // A project or moment that cannot be found goes on as null. A mission share passes
            // neither, and 0 points.
            const auto projects = AppStores::projectController();
            const auto project = projects ? projects->getProjectById(payload_->project_id) : nullptr;
            const auto moment = project ? project->getMomentByID(payload_->moment_id) : nullptr;
            success = make<ShareSuccess>(
                payload_->share_points, QStringLiteral("facebook"), message, done, project, moment);
        }
        addChild(success);
    });
    // With no background to fade, the success view appears at once; otherwise it waits for the
    // fade, which takes as many frames as the card's slide.
    if (!dim) {
        show();
        return;
    }
    auto fade = BTween::create(dim, kSlideFrames);
    fade->fadeTo(kCelebrationDim);
    fade->onComplete = guarded(this, [show] { show(); });
    fade->start();
}

void FacebookOverlay::stopListening()
{
    if (comment_)
        comment_->removeEventListener(kTouch, this);
    if (replacement_)
        replacement_->removeEventListener(kTouch, this);
    listening_ = false;
}

void FacebookOverlay::slideOut()
{
    abandonPhoto();
    stopListening();
    for (const auto& button : buttons_)
        if (button)
            button->disable();
    if (!top_)
        return;
    // A slide-in that is still running would pull top_ the other way.
    BTween::removeTargetFromCue(top_.get());
    auto slide = BTween::create(top_, kSlideFrames, BTween::EASE_IN);
    slide->moveTo(top_->x(), stage_height());
    slide->onTween = guarded(this, [this] { layOutCard(); });
    slide->onComplete = guarded(this, [this] {
        layOutCard();
        // The pictures leave the card before the packs they draw from are deleted.
        if (card_)
            card_->removeChildren();
        deleteTexturePack();
    });
    slide->start();
}

void FacebookOverlay::close(bool slide)
{
    if (closing_)
        return;
    // Set first: it makes a second close() return and tells closeField() below to drop the field
    // without redrawing the card.
    closing_ = true;
    abandonPhoto();
    stopListening();
    if (slide)
        slideOut();
    BTween::callOnFrame(kCloseWaitFrames, guarded(this, [this] {
        tweenOutBackground(guarded(this, [this] {
            // Taken out of the member before the call, so the callback runs at most once even if
            // it leads back to this overlay.
            const auto callback = std::move(onComplete_);
            onComplete_ = {};
            if (callback)
                callback(payload_);
        }));
    }));
    // The controls work again at once, without waiting for the background to fade. Clearing the
    // list keeps onRemove() from enabling them a second time.
    for (const auto& control : switchedOff_)
        control->enable();
    switchedOff_.clear();
    closeField();
}

void FacebookOverlay::onRemove()
{
    OrvelUIOverlay::onRemove();
    // The overlay may be removed without close(), so the photo, field and controls are released
    // here too. After a close() this finds an empty list and no field. The completion callback is
    // not called from here.
    abandonPhoto();
    closeField();
    for (const auto& control : switchedOff_)
        control->enable();
    switchedOff_.clear();
}
