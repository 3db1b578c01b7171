#include "app/view/chrome/VideoUI.h"

#include <cmath>

#include "app/view/chrome/OverlayArt.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kDeleteSequence = QStringLiteral("delete_button");
const QString kCloseSequence = QStringLiteral("close_button");

} // namespace

VideoUI::VideoUI(const QJsonObject& entry)
    : OrvelUIOverlay(entry)
{ }

void VideoUI::build(const BuildArguments& args)
{
    build(args.value<QString>(0), args.value<Action>(1));
}

void VideoUI::build(const QString& video_path, Action onDelete)
{
    videoPath_ = video_path;
    onDelete_ = std::move(onDelete);
    setOnAndroidBackButton(guarded(this, [this] { close(); }));
    addButtons();
    placeButtons();
    play();
}

void VideoUI::addButtons()
{
    const auto factory = components();
    if (!factory)
        return;
    auto deleteArt = factory->createButton(kButtonStyle, DELETE_LABEL);
    auto closeArt = factory->createButton(kButtonStyle, CLOSE_LABEL);
    SpriteSheetHelper::Sequences art;
    for (auto& [drawn, name] : {std::pair{deleteArt, kDeleteSequence}, std::pair{closeArt, kCloseSequence}})
        if (drawn) {
            drawn->sequence = name;
            art.push_back(drawn);
        }
    optimizeSprites(art);

    buttons_ = addChild(make<Container>());
    if (const auto pack = getTexturePackBySequence(kDeleteSequence)) {
        deleteButton_ = buttons_->addChild(
            make<OrvelButton>(pack, guarded(this, [this] { deleteVideo(); }), kDeleteSequence));
        deleteButton_->name = QStringLiteral("delete");
        overlay_art::placeByBounds(*deleteButton_, *buttons_, 0, 0);
    }
    if (const auto pack = getTexturePackBySequence(kCloseSequence)) {
        closeButton_
            = buttons_->addChild(make<OrvelButton>(pack, guarded(this, [this] { close(); }), kCloseSequence));
        closeButton_->name = QStringLiteral("close");
        const double left = deleteButton_ ? deleteButton_->bounds(buttons_.get()).right()
                + getScaled(overlay_art::spacing(&LayoutGlobals::horizontal_spacing_in_group))
                                          : 0;
        overlay_art::placeByBounds(*closeButton_, *buttons_, left, 0);
    }
}

void VideoUI::placeButtons()
{
    if (!buttons_ || buttons_->numChildren() == 0)
        return;
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    const double room
        = stage_width() - gutterLeft - getScaled(overlay_art::spacing(&LayoutGlobals::gutter_right));
    const double width = buttons_->width();
    if (width > room && width > 0)
        buttons_->setScale(room / width);
    const QRectF bounds = buttons_->bounds(this);
    buttons_->setPosition(buttons_->x() + std::floor((stage_width() - bounds.width()) / 2) - bounds.left(),
        buttons_->y() + stage_height() - gutterLeft - bounds.bottom());
}

void VideoUI::play()
{
    const auto container = DisplayServices::application_container.lock();
    const double offset = container ? container->y() : 0;
    const double gutterLeft = getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left));
    const double buttonsTop = buttons_ ? buttons_->bounds(this).top() : stage_height();
    playerRect_ = QRectF(0, offset, stage_width(), std::max(0.0, buttonsTop - gutterLeft));
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->play(videoPath_, playerRect_);
}

void VideoUI::deleteVideo()
{
    if (closing())
        return;
    // A file already gone is no reason to keep the member here.
    LocalFileUtils::deleteFile(LocalFileUtils::storagePath(videoPath_));
    if (onDelete_) {
        const Action deleted = std::move(onDelete_);
        onDelete_ = {};
        deleted();
    }
    close();
    OrvelSound::play(DELETE_SOUND);
}

void VideoUI::close()
{
    if (closing())
        return;
    setOnAndroidBackButton({});
    tweenOutBackground();
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->remove();
    const auto dim = dimQuad();
    for (const auto& child : children())
        if (child != dim) {
            auto fade = BTween::create(child, kFadeFrames);
            fade->fadeTo(0);
            fade->start();
        }
}

void VideoUI::onRemove()
{
    OrvelUIOverlay::onRemove();
    SwipeScrollControl::enableAll();
}
