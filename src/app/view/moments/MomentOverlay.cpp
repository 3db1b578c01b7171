/*
 * Builds the viewer, lays out its controls and takes it down again. build() settles the context,
 * the picture list and the shown moment, then draws the art, places the controls and starts the
 * image load, in that order. source() picks the list from the context, and the arrows, the tray
 * and the mission lookup all depend on it. Closing runs from closeAndKill(), which fades the
 * content and then the background, to kill(), which turns swiping back on and hands the refresh
 * flag to the opener.
 */
#include "app/view/moments/MomentOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/data/ContentComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SharePayloads.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "app/view/moments/MomentsRefresh.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogAlertConfig.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kHeadingFallback = QStringLiteral("SHARE MOMENTS");
constexpr int kTextureLimitSmall = 2048;
constexpr int kTextureLimitLarge = 4096;

bool isMomentsContext(const QString& context)
{
    return context == MomentOverlayContext::MOMENTS_BAR || context == MomentOverlayContext::MOMENTS_GALLERY;
}

// Copies of what a picture list carries: its full picture and its thumbnail.
template <class T> MomentOverlay::Moments picturesOf(const QList<Ref<T>>& list)
{
    MomentOverlay::Moments moments;
    for (const auto& item : list) {
        // A null entry still yields an empty moment, so positions here stay equal to those in the
        // original list; currentMissionImage() relies on that.
        auto moment = make<ProjectMomentData>();
        if (item) {
            moment->image = item->image;
            moment->thumb = item->thumb;
        }
        moments << moment;
    }
    return moments;
}

} // namespace

MomentOverlay::MomentOverlay(const QJsonObject& manifest)
    : OrvelUIOverlay(manifest)
{
    // The screen beneath stays where it is while the viewer is open.
    SwipeScrollControl::disableAll();
}

void MomentOverlay::construct()
{
    OrvelUIOverlay::construct();
}

int MomentOverlay::max_size() const
{
    // A stage side over 2048 asks for 4096 whatever the device reports. A 1920 by 1080 stage gets
    // 2048 if the largest texture side is 2048, and 4096 if it is 8192.
    if (stage_width() > kTextureLimitSmall || stage_height() > kTextureLimitSmall)
        return kTextureLimitLarge;
    return SpriteSheetHelper::maxTextureSide() <= kTextureLimitSmall ? kTextureLimitSmall
                                                                     : kTextureLimitLarge;
}

QString MomentOverlay::text(const QString& id, const QString& fallback)
{
    // An empty language field counts as missing, so the fallback shows instead of a blank text.
    const QString value = Language::getField(CATEGORY, id);
    return value.isEmpty() ? fallback : value;
}

// --- building ---

void MomentOverlay::build(const BuildArguments& args)
{
    Moments alt;
    MissionImages mission;
    // The pictures may come as one of three list types, tried in turn; an empty result moves on to
    // the next. Only the mission pictures are also kept in their own form, because sharing and
    // deleting need more than the image and thumbnail.
    if (args.has(4)) {
        mission = args.value<MissionImages>(4);
        if (!mission.isEmpty())
            alt = picturesOf(mission);
        else if (const auto gallery = args.value<QList<Ref<GalleryMissionComponentImageData>>>(4);
                 !gallery.isEmpty())
            alt = picturesOf(gallery);
        else
            alt = picturesOf(args.value<Moments>(4));
    }
    // The social-share mission component's callback takes no flag.
    auto onClose = args.value<CloseCallback>(2);
    // The form that takes the flag wins; a plain action is wrapped only when that one is absent,
    // and the flag is then dropped.
    if (const auto plain = args.value<Action>(2); !onClose && plain)
        onClose = detached([plain](bool) { plain(); });
    build(args.value<Ref<ProjectData>>(0), args.value<int>(1), std::move(onClose),
        args.value<QString>(3, MomentOverlayContext::MOMENTS_BAR), alt, mission);
}

void MomentOverlay::build(const Ref<ProjectData>& pd, int index, CloseCallback onClose,
    const QString& context, const Moments& alt_source, const MissionImages& mission_images)
{
    // The pictures, project and context must be stored before source() is called below, since it
    // reads all three.
    source_ = alt_source;
    missionImages_ = mission_images;
    current_index_ = index;
    pd_ = pd;
    context_ = context.isEmpty() ? MomentOverlayContext::MOMENTS_BAR : context;
    heading_ = text(QStringLiteral("overlay_heading"), kHeadingFallback);
    if (context_ == MomentOverlayContext::MOMENTS_BAR) {
        // The bar's moments change points whenever the viewer is used: the opener reloads.
        refresh_feed_flag = true;
    } else if (context_ != MomentOverlayContext::MOMENTS_GALLERY) {
        // Outside the two moments contexts the heading is the project's name in capitals, or empty
        // without a project.
        heading_ = pd_ ? pd_->name.toUpper() : QString();
    }
    const auto& list = source();
    // An index outside the list leaves no shown moment instead of reading past the end, so pmd_
    // can be null from here on.
    pmd_ = index >= 0 && index < list.size() ? list[index] : nullptr;
    onClose_ = std::move(onClose);
    // The order matters: drawArt() makes the texture packs that layOut() looks up, and layOut()
    // sets the header height that areaHeight() subtracts.
    drawArt();
    layOut();
    loadImage();
}

const MomentOverlay::Moments& MomentOverlay::source() const
{
    // Without a project even the moments contexts fall back to the pictures the opener passed.
    if (pd_ && context_ == MomentOverlayContext::MOMENTS_BAR)
        return moments::barMoments(*pd_);
    if (pd_ && context_ == MomentOverlayContext::MOMENTS_GALLERY)
        return moments::allMoments(*pd_);
    return source_;
}

Ref<SocialShareMissionImageData> MomentOverlay::currentMissionImage() const
{
    if (context_ != MomentOverlayContext::MISSION_SOCIAL_SHARE)
        return nullptr;
    // The shown moment is only a copy of the mission picture's images, so the picture itself is
    // found by position. A moment that is not in the list gives -1 and so null.
    const int at = int(source().indexOf(pmd_));
    return at >= 0 && at < missionImages_.size() ? missionImages_[at] : nullptr;
}

void MomentOverlay::drawArt()
{
    const double scale = getScaled(chrome::fontScale());
    SpriteSheetHelper::Sequences sprites;
    if (auto header = ArtLibrary::shared()->create(HEADER_ART)) {
        header->setScale(scale);
        // Sizes inside the header are divided by its scale, as the scale multiplies them again: on
        // a stage of 1000 at scale 2 the background is set to 500.
        if (const auto bg = header->find(QStringLiteral("bg")))
            bg->setWidth(stage_width() / scale);
        if (const auto heading = header->text(QStringLiteral("heading"))) {
            heading->setText(heading_);
            heading->setWordWrap(false);
            heading->setAutoSize(AutoSize::Center);
            // A long project name shrinks to the room between the edges.
            const double room = stage_width() / scale * 0.7;
            // On a stage of 1000 at scale 2 the room is 350, so a heading 700 wide is scaled by
            // 0.5. The placing comes afterwards because it centres by the heading's width.
            if (heading->width() > room && heading->width() > 0)
                heading->setScale(room / heading->width());
            chrome::placeLeft(*heading, (stage_width() / scale - heading->width()) / 2);
        }
        // The header's own close button is hidden before the header is drawn, since the working
        // button is made from separate art.
        if (const auto close = header->find(QStringLiteral("close_button")))
            close->visible = false;
        sprites.push_back(chrome::draw(header, HEADER_SEQUENCE, 1, 1, {}, 0));
    }
    if (auto close = ArtLibrary::shared()->create(CLOSE_ART)) {
        close->setScale(scale);
        sprites.push_back(chrome::draw(close, CLOSE_SEQUENCE, 1, 2, {}, 0));
    }
    if (auto arrow = ArtLibrary::shared()->create(ARROW_ART)) {
        arrow->setScale(getScaled());
        sprites.push_back(chrome::draw(arrow, ARROW_SEQUENCE, 1, 2, {}, 0));
    }
    optimizeSprites(sprites);
}

void MomentOverlay::layOut()
{
    canvas_ = make<Container>();
    addChild(canvas_);
    // Without a header image headerHeight_ stays 0, and the controls below are placed as if the
    // header took no room.
    if (const auto pack = getTexturePackBySequence(HEADER_SEQUENCE))
        if ((header_ = pack->getImage(HEADER_SEQUENCE))) {
            header_->setPosition(0, 0);
            canvas_->addChild(header_);
            headerHeight_ = header_->height();
        }
    if (const auto pack = getTexturePackBySequence(CLOSE_SEQUENCE)) {
        closeButton_ = make<OrvelButton>(pack,
            guarded(this,
                [this] {
                    cleanUp();
                    closeAndKill();
                }),
            CLOSE_SEQUENCE);
        // The button is centred on the header's height; the lower bound of 0 keeps it from
        // starting above the screen when the header is shorter.
        closeButton_->setPosition(stage_width() - closeButton_->width(),
            std::max(0.0, (headerHeight_ - closeButton_->height()) / 2));
        canvas_->addChild(closeButton_);
    }
    const bool mission = context_ == MomentOverlayContext::MISSION_SOCIAL_SHARE;
    // Other contexts get neither tray nor flows, which is why the methods using them test for
    // null. The tray is given a moment or a mission picture, never both.
    if (isMomentsContext(context_) || mission) {
        flows_ = make<MomentShareFlows>(*this);
        share_tray_ = make<MomentOverlayShareTray>(mission ? nullptr : pmd_,
            guarded(this, [this] { requestDelete(); }), guarded(this, [this] { requestFacebookShare(); }),
            guarded(this, [this] { requestInstagramShare(); }), mission ? currentMissionImage() : nullptr);
        share_tray_->setPosition(0, stage_height() - share_tray_->height());
        canvas_->addChild(share_tray_);
    }
    if (const auto pack = getTexturePackBySequence(ARROW_SEQUENCE)) {
        // The arrows centre on the area under the header: with a stage of 1000 and a header of 200
        // the middle is 600.
        const double middle = headerHeight_ + (stage_height() - headerHeight_) / 2;
        leftArrow_
            = make<OrvelButton>(pack, guarded(this, [this] { startSwipe(stage_width()); }), ARROW_SEQUENCE);
        // Mirrored: the art points right.
        leftArrow_->setScaleX(-leftArrow_->scaleX());
        // A mirrored image extends to the left of its origin, so an x equal to its width puts its
        // outer edge at 0.
        leftArrow_->setPosition(leftArrow_->width(), middle - leftArrow_->height() / 2);
        rightArrow_
            = make<OrvelButton>(pack, guarded(this, [this] { startSwipe(-stage_width()); }), ARROW_SEQUENCE);
        rightArrow_->setPosition(stage_width() - rightArrow_->width(), middle - rightArrow_->height() / 2);
        canvas_->addChild(leftArrow_);
        canvas_->addChild(rightArrow_);
    }
    controlArrows();
}

void MomentOverlay::controlArrows()
{
    const bool hidden = zoomed();
    // An empty list makes this -1, so at index 0 both arrows stay hidden.
    const int last = int(source().size()) - 1;
    if (leftArrow_)
        leftArrow_->setVisible(!hidden && current_index_ > 0);
    if (rightArrow_)
        rightArrow_->setVisible(!hidden && current_index_ < last);
}

void MomentOverlay::refreshTray()
{
    if (!share_tray_)
        return;
    if (context_ == MomentOverlayContext::MISSION_SOCIAL_SHARE)
        share_tray_->refresh(nullptr, currentMissionImage());
    else
        share_tray_->refresh(pmd_);
    // Placed again because the refreshed tray may have another height and must still end at the
    // bottom edge.
    share_tray_->setPosition(0, stage_height() - share_tray_->height());
}

Ref<Container> MomentOverlay::shareLayer()
{
    return self<MomentOverlay>();
}

void MomentOverlay::closeAfterShare()
{
    cleanUp();
    closeAndKill();
}

double MomentOverlay::areaHeight() const
{
    // Kept at 1 or more, even when the header is as tall as the stage.
    return std::max(1.0, stage_height() - headerHeight_);
}

// --- shares ---

void MomentOverlay::requestFacebookShare()
{
    if (flows_ && !killed_ && !closing())
        flows_->requestFacebookShare();
}

void MomentOverlay::requestInstagramShare()
{
    if (flows_ && !killed_ && !closing())
        flows_->requestInstagramShare();
}

void MomentOverlay::navToFacebookConnect()
{
    if (flows_ && !killed_)
        flows_->navToFacebookConnect();
}

// --- closing ---

void MomentOverlay::closeAndKill()
{
    if (closing() || killed_)
        return;
    // Set only here; kill() reads it to tell a close of the viewer's own from a removal from
    // outside.
    closedByViewer_ = true;
    const auto dim = dimQuad();
    std::vector<Ref<DisplayObject>> fading;
    for (const auto& child : children())
        if (child != dim)
            fading.push_back(child);
    if (fading.empty()) {
        tweenOutBackground();
        return;
    }
    // The content fades first, then the dim background.
    auto remaining = std::make_shared<int>(int(fading.size()));
    for (const auto& child : fading) {
        auto fade = BTween::create(child, kSlideFrames, BTween::EASE_IN_OUT);
        fade->fadeTo(0);
        fade->onComplete = guarded(this, [this, remaining] {
            if (--*remaining == 0)
                tweenOutBackground();
        });
        fade->start();
        if (child->alpha() == 0 && --*remaining == 0)
            tweenOutBackground();
    }
}

void MomentOverlay::closeInstead(Action onClosed)
{
    if (killed_ || closing())
        return;
    // The opener's callback is replaced before the closing starts, so kill() later runs onClosed
    // in its place. If the viewer is already closing, the return above means onClosed is never
    // run.
    onClose_ = detached([onClosed](bool) {
        if (onClosed)
            onClosed();
    });
    cleanUp();
    closeAndKill();
}

void MomentOverlay::kill()
{
    // A repeated call still reaches the base class but skips the teardown here, so swiping is
    // turned back on once.
    if (killed_) {
        OrvelUIOverlay::kill();
        return;
    }
    killed_ = true;
    OrvelUIOverlay::kill();
    cleanUp();
    if (drag_)
        drag_->kill();
    if (swipe_)
        swipe_->kill();
    pinch_.reset();
    if (pmd_ && !pmd_->image.isEmpty())
        ImageLoader::clearFromCache(pmd_->image);
    // Matches the disableAll() in the constructor; without it the screen beneath would stay unable
    // to scroll.
    SwipeScrollControl::enableAll();
    // Only a viewer that closed itself tells its opener. One taken away from outside (the
    // session ended and the way to the login screen is cleared) leaves the opener be: its
    // reload would run without a session.
    if (onClose_ && closedByViewer_) {
        // The callback is moved out and the member emptied before the call, so it cannot run twice
        // even if it leads back here. The flag is read only now, so it may be set at any time
        // before this.
        const CloseCallback done = std::move(onClose_);
        onClose_ = {};
        done(refresh_feed_flag);
    }
}
