#include "app/view/missions/SocialShareMissionComponent.h"

#include <QPainter>
#include <cmath>

#include "app/controllers/ApplicationController.h"
#include "app/controllers/MomentController.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/SharePayloads.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/OverlayArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/missions/MissionViewParts.h"
#include "app/view/missions/ShareBar.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/display/BuildArguments.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kBlank = QStringLiteral("blank_button");
const QString kTotal = QStringLiteral("total_progress");
const QString kDivider = QStringLiteral("div");
const QString kPackSuffix = QStringLiteral("_assets");
const QString kIndex = QStringLiteral("index");
const QString kId = QStringLiteral("id");

QString addSequence(const QString& network)
{
    return network + QStringLiteral("_add_button");
}
QString barSequence(const QString& network)
{
    return network + QStringLiteral("_progress");
}
QString tickSequence(const QString& network)
{
    return network + QStringLiteral("_tick");
}
QString thumbName(int id)
{
    return QString::number(id) + QStringLiteral("_thumb");
}

// What a thumbnail load carries back: the strip it belongs in and the picture it shows.
struct ThumbLoad
{
    Weak<Container> strip;
    Ref<SocialShareMissionImageData> image;
    QString viewAction;
};

} // namespace

SocialShareMissionComponent::SocialShareMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , data_(std::dynamic_pointer_cast<SocialShareMissionComponentData>(values.component_data))
{ }

const std::vector<SocialShareMissionComponent::Network>& SocialShareMissionComponent::networks()
{
    static const std::vector<Network> table{
        {SocialNetworkType::FACEBOOK, kFacebookColor, ACTION_FACEBOOK_ADD, ACTION_FACEBOOK_VIEW,
            ACTION_FACEBOOK_REFRESH},
        {SocialNetworkType::INSTAGRAM, kInstagramColor, ACTION_INSTAGRAM_ADD, ACTION_INSTAGRAM_VIEW,
            ACTION_INSTAGRAM_REFRESH},
    };
    return table;
}

const SocialShareMissionComponent::Network* SocialShareMissionComponent::networkOf(const QString& action)
{
    for (const auto& network : networks())
        if (action == network.addAction || action == network.viewAction || action == network.refreshAction)
            return &network;
    return nullptr;
}

const QList<Ref<SocialShareMissionImageData>>& SocialShareMissionComponent::imagesOf(
    const QString& network) const
{
    return network == SocialNetworkType::INSTAGRAM ? data_->instagram_images : data_->facebook_images;
}

int SocialShareMissionComponent::countOf(const QString& network) const
{
    return network == SocialNetworkType::INSTAGRAM ? data_->total_instagram_shares()
                                                   : data_->total_facebook_shares();
}

Ref<Container> SocialShareMissionComponent::strip(const QString& network) const
{
    return network == SocialNetworkType::INSTAGRAM ? instagram_container_ : facebook_container_;
}

QString SocialShareMissionComponent::thumbPool() const
{
    return section() + QStringLiteral("_thumbs");
}

// --- drawing ---

Ref<SpriteSequence> SocialShareMissionComponent::create()
{
    if (!data_)
        return nullptr;
    const double fontScale = chrome::fontScale();
    pad_ = std::ceil(getScaled(kGap * fontScale));
    thumb_size_ = std::ceil(getScaled(kThumbSide * fontScale));
    createDynamicContent();
    return createTextPair(data_->heading, data_->body);
}

void SocialShareMissionComponent::createDynamicContent()
{
    for (int n = 0; getTexturePack(QString::number(n) + kPackSuffix); ++n)
        deleteTexturePack(QString::number(n) + kPackSuffix);

    SpriteSheetHelper::Sequences sprites;
    const int side = int(thumb_size_);
    auto blank = SpriteSequence::createQuad(side, side, kBlankColor);
    blank->sequence = kBlank;
    sprites.push_back(blank);
    for (const auto& network : networks()) {
        if (!data_->networkIsEnabled(network.name))
            continue;
        if (auto add = drawAddButton(network))
            sprites.push_back(add);
        if (!data_->combine_share_target)
            if (auto bar = drawBar(barSequence(network.name), countOf(network.name),
                    data_->getNetworkTarget(network.name), network.color))
                sprites.push_back(bar);
        if (auto tick = drawTick(network))
            sprites.push_back(tick);
    }
    if (data_->combine_share_target)
        if (auto bar = drawBar(kTotal, data_->total_shares(), data_->combined_target(), kTotalColor))
            sprites.push_back(bar);
    auto divider = SpriteSequence::createQuad(int(std::round(getScaled(kContentWidth))),
        std::max(1, int(std::ceil(getScaled(kDividerHeight * chrome::fontScale())))), kDividerColor);
    divider->sequence = kDivider;
    sprites.push_back(divider);
    optimizeSprites(sprites);
}

Ref<SpriteSequence> SocialShareMissionComponent::drawAddButton(const Network& network)
{
    auto clip = ArtLibrary::shared()->create(ADD_ART);
    if (!clip)
        return nullptr;
    const auto label = clip->text(QStringLiteral("label"));
    if (label)
        label->setText(network.name.toUpper());
    const auto circle = clip->find(QStringLiteral("circle"));
    const double side = clip->height();
    if (side > 0)
        clip->setScale(thumb_size_ / side);
    // At rest in the network's colour, grey while pressed.
    const auto tintFrame = [weak = Weak<Clip>(clip), circle = Weak<ArtNode>(circle),
                               label = Weak<ArtNode>(label), color = network.color] {
        const auto drawn = weak.lock();
        const quint32 tint = drawn && drawn->currentFrame() == 1 ? color : kPressedColor;
        for (const auto& node : {circle.lock(), label.lock()})
            if (node)
                chrome::tint(*node, tint);
    };
    return chrome::draw(clip, addSequence(network.name), 1, 2, detached(tintFrame), 0);
}

Ref<SpriteSequence> SocialShareMissionComponent::drawBar(
    const QString& sequence, int count, int target, quint32 color)
{
    auto clip = ArtLibrary::shared()->create(BAR_ART);
    if (!clip)
        return nullptr;
    const double scale = getScaled(chrome::fontScale());
    const double progress = share_bar::progress(count, target);
    const quint32 tint = progress == 1 ? kFullColor : color;
    const auto circle = clip->find(QStringLiteral("circle"));
    const auto tally = clip->text(QStringLiteral("tally"));
    const auto track = clip->find(QStringLiteral("bar_bg"));
    const auto fill = clip->find(QStringLiteral("bar"));
    for (const auto& node : {circle, Ref<ArtNode>(tally), track})
        if (node)
            chrome::tint(*node, tint);
    if (track)
        track->setWidth(getScaled(kContentWidth) / scale - track->x());
    // The count reads against its target ("1 of 3"), clear of the round counter.
    const double clear = circle ? circle->bounds().right() + kBarEndGap : 0;
    if (tally) {
        tally->setText(target > 0
                ? Language::getField(CLASS_NAME, QStringLiteral("tally"),
                    QJsonObject{{"VALUE", QString::number(count)}, {"TARGET", QString::number(target)}})
                : QString::number(count));
        tally->setWordWrap(false);
        tally->setAutoSize(AutoSize::Left);
    }
    if (fill && track) {
        const double least = tally ? clear + tally->width() + kTallyGap - fill->x() : 0;
        const double start = std::max(fill->width(), least);
        fill->setWidth(start + progress * std::max(0.0, track->width() - kBarEndGap - start));
        if (tally)
            share_bar::placeCount(*fill, *tally, kTallyGap, clear, kOutsideTallyColor);
    }
    clip->setScale(scale);
    return chrome::draw(clip, sequence, 1, 1, {}, 0);
}

Ref<SpriteSequence> SocialShareMissionComponent::drawTick(const Network& network)
{
    auto clip = ArtLibrary::shared()->create(TICK_ART);
    if (!clip)
        return nullptr;
    if (const auto circle = clip->find(QStringLiteral("circle")))
        chrome::tint(*circle, network.color);
    clip->setScale(getScaled(chrome::fontScale()));
    return chrome::draw(clip, tickSequence(network.name), 1, 1, {}, 0);
}

// --- placing ---

void SocialShareMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!data_)
        return;
    addTextPair(tp, sequence);
    constructDynamicContent();
    BTween::callOnNextFrame(guarded(this, [this] { loadImages(); }));
    handleSuccess(data_->completed(), false);
}

double SocialShareMissionComponent::bottom() const
{
    return numChildren() > 0 ? bounds(this).bottom() : 0;
}

Ref<OrvelButton> SocialShareMissionComponent::addButton(
    const QString& sequence, const QString& action, const Ref<Container>& into)
{
    const auto pack = getTexturePackBySequence(sequence);
    if (!pack)
        return nullptr;
    auto button = make<OrvelButton>(pack, nullptr, sequence);
    if (pack->getTextures(sequence).size() < 2)
        button->on_frame = 0;
    button->action = action;
    button->name = sequence;
    button->onRelease = guarded(this, [this, weak = Weak<OrvelButton>(button)](const Touch& touch) {
        if (const auto tapped = weak.lock())
            buttonHandler(tapped, touch);
    });
    if (into)
        into->addChild(button);
    else
        addChild(button);
    if (disabled_)
        button->disable();
    buttons_.push_back(button);
    return button;
}

void SocialShareMissionComponent::constructDynamicContent()
{
    buttons_.clear();
    facebook_container_.reset();
    instagram_container_.reset();
    facebook_drag_.reset();
    instagram_drag_.reset();
    const double half = getScaled(mission_parts::halfGap());
    const double spacing = getScaled(overlay_art::spacing(&LayoutGlobals::vertical_spacing));
    const bool facebook = data_->networkIsEnabled(SocialNetworkType::FACEBOOK);
    const bool instagram = data_->networkIsEnabled(SocialNetworkType::INSTAGRAM);
    if (facebook) {
        placeNetwork(networks()[0], half);
        if (!data_->combine_share_target && instagram)
            if (const auto pack = getTexturePackBySequence(kDivider))
                if (auto divider = pack->getImage(kDivider)) {
                    divider->setY(bottom() + half);
                    divider->setTouchable(false);
                    addChild(divider);
                }
    }
    // The full spacing parts Instagram from Facebook's bar; alone, it starts at the half gap.
    if (instagram)
        placeNetwork(networks()[1], facebook ? spacing : half);
    if (data_->combine_share_target) {
        const double y = bottom() + half;
        if (auto bar = addButton(kTotal, ACTION_TOTAL_REFRESH))
            bar->setY(y);
    }
}

void SocialShareMissionComponent::placeNetwork(const Network& network, double gap)
{
    const auto add = addButton(addSequence(network.name), network.addAction);
    if (!add)
        return;
    add->setY(bottom() + gap);
    const QRectF square = add->bounds(this);

    auto holder = addChild(make<Container>());
    holder->setPosition(square.right() + pad_, square.top());
    const double maskWidth = std::max(0.0, getScaled(kContentWidth) - holder->x());
    holder->setMask(QRectF(0, 0, maskWidth, square.height()));
    auto row = holder->addChild(make<Container>());
    row->name = network.name;
    const auto& images = imagesOf(network.name);
    for (int i = 0; i < images.size(); ++i) {
        const auto& image = images.at(i);
        const double x = i == 0 ? 0 : row->bounds(row.get()).right() + pad_;
        auto placeholder = addButton(kBlank, network.viewAction, row);
        if (!placeholder)
            break;
        placeholder->setPosition(x, 0);
        placeholder->properties.insert(kIndex, i);
        placeholder->properties.insert(kId, image ? image->id : 0);
        if (image && image->shared)
            if (const auto pack = getTexturePackBySequence(tickSequence(network.name)))
                if (auto tick = pack->getImage(tickSequence(network.name))) {
                    const double inset = getScaled(kTickInset * chrome::fontScale());
                    tick->setPosition(
                        x + thumb_size_ - inset - tick->width(), thumb_size_ - inset - tick->height());
                    tick->name = QString::number(i) + QStringLiteral("_tick");
                    tick->setTouchable(false);
                    row->addChild(tick);
                }
    }

    auto drag = make<DragControl>();
    drag->init(row, kDragSpeed, nullptr, getMetricPixels(kDragStartMm));
    drag->lockY = true;
    drag->set_momentum(kDragMomentum);
    drag->onMove = guarded(this, [weak = Weak<Container>(row), maskWidth](QPointF) {
        const auto moved = weak.lock();
        if (!moved)
            return;
        moved->setY(0);
        const double width = moved->bounds(moved.get()).right();
        moved->setX(std::min(0.0, std::max(moved->x(), maskWidth - width)));
    });
    if (disabled_)
        drag->disable();
    if (network.name == SocialNetworkType::INSTAGRAM) {
        instagram_container_ = row;
        instagram_drag_ = drag;
    } else {
        facebook_container_ = row;
        facebook_drag_ = drag;
    }

    if (!data_->combine_share_target)
        if (auto bar = addButton(barSequence(network.name), network.refreshAction))
            bar->setY(bottom());
}

// --- thumbnails ---

void SocialShareMissionComponent::loadImages()
{
    if (gone_ || !data_)
        return;
    TexturePack::deleteTexturePack(thumbPool());
    for (const auto& network : networks()) {
        const auto row = strip(network.name);
        for (const auto& image : imagesOf(network.name)) {
            // Only a web address from the server is fetched; anything else keeps its square.
            if (!row || !image || !mission_parts::isWebAddress(image->thumb))
                continue;
            make<ImageLoader>()->load(image->thumb.trimmed(),
                guarded(this, [this](const Ref<ImageLoader>& loader) { onImageLoad(loader); }), true,
                ThumbLoad{row, image, network.viewAction});
        }
    }
}

void SocialShareMissionComponent::onImageLoad(const Ref<ImageLoader>& loader)
{
    const QImage bitmap = std::exchange(loader->bitmapdata, QImage());
    if (gone_) {
        ImageLoader::clearFromCache(loader->url);
        return;
    }
    const auto* load = std::any_cast<ThumbLoad>(&loader->valueObject);
    const auto row = load ? load->strip.lock() : nullptr;
    if (bitmap.isNull() || !row || !load->image)
        return;
    const int side = int(thumb_size_);
    QImage square = RemotePicture::coverFit(bitmap, QSize(side, side));
    if (square.isNull())
        return;
    if (!load->image->user_uploaded && !load->image->shared) {
        QPainter wash(&square);
        wash.setOpacity(kWashStrength);
        wash.fillRect(square.rect(), Qt::white);
    }
    const QString name = thumbName(load->image->id);
    auto art = SpriteSequence::createFromBitmapData(Bitmap(square));
    art->sequence = name;
    TexturePack::deleteTexturePack(thumbPool(), name);
    const auto pack = TexturePack::createFromHelper({art}, thumbPool(), name);
    if (!pack)
        return;
    for (int i = 0; i < row->numChildren(); ++i) {
        const auto old = std::dynamic_pointer_cast<OrvelButton>(row->childAt(i));
        if (!old || !old->properties.contains(kId)
            || std::any_cast<int>(old->properties.value(kId)) != load->image->id)
            continue;
        auto button = make<OrvelButton>(pack, nullptr, name);
        button->on_frame = 0;
        button->action = load->viewAction;
        button->name = name;
        button->properties = old->properties;
        button->setPosition(old->x(), old->y());
        button->onRelease = guarded(this, [this, weak = Weak<OrvelButton>(button)](const Touch& touch) {
            if (const auto tapped = weak.lock())
                buttonHandler(tapped, touch);
        });
        row->removeChildAt(i);
        row->addChildAt(button, i);
        if (disabled_)
            button->disable();
        buttons_.push_back(button);
        return;
    }
}

// --- taps ---

void SocialShareMissionComponent::buttonHandler(const Ref<OrvelButton>& button, const Touch& touch)
{
    if (!button || !data_ || gone_)
        return;
    const Network* network = networkOf(button->action);
    if (button->action == ACTION_TOTAL_REFRESH || (network && button->action == network->refreshAction)) {
        // Only the bar's leading end, the round counter, refreshes.
        const QPointF at = button->globalToLocal(touch.global);
        const double side = button->bounds(button.get()).height();
        if (!QRectF(0, 0, side, side).contains(at))
            return;
        const auto m = mission();
        ServiceFlow::executeFlow(ServiceFlowMap::REFRESH_SOCIAL_SHARE_MISSION_DATA,
            guarded(this, [this](const QJsonValue& reply) { onDataRefresh(reply); }), {},
            BuildArguments::of(m ? m->id : QString(), data_->id, data_->total_instagram_shares()));
        return;
    }
    if (!network)
        return;
    if (button->action == network->addAction)
        onAdd(network->name);
    else if (button->action == network->viewAction)
        onView(button, *network);
}

void SocialShareMissionComponent::onAdd(const QString& network)
{
    // The network is remembered only once its photo is up: a request the member cancels or
    // an upload that fails must not make a later rebuild open the viewer on an older picture.
    requestAdd(network,
        guarded(this,
            [this, network](const QString& id) {
                new_image_focus_ = network;
                new_image_id_ = id;
                onImageAdd();
            }),
        guarded(this, [this] {
            new_image_focus_.clear();
            new_image_id_.clear();
        }));
}

void SocialShareMissionComponent::requestAdd(
    const QString& network, Callback<void(const QString&)> onAdded, Action onFailed)
{
    const auto app = ApplicationController::instance();
    const auto moments = app ? app->momentController() : nullptr;
    if (!moments)
        return;
    moments->requestAddMoment(
        project(), std::move(onAdded), std::move(onFailed), mission(), data_->id, network);
}

void SocialShareMissionComponent::onView(const Ref<OrvelButton>& button, const Network& network)
{
    if (disabled_)
        return;
    disable();
    button->setTint(kTappedColor);
    const int index = std::any_cast<int>(button->properties.value(kIndex));
    BTween::callOnFrame(
        kOpenDelayFrames, guarded(this, [this, index, name = network.name, weak = Weak<OrvelButton>(button)] {
            if (const auto tapped = weak.lock())
                tapped->setTint(0xFFFFFF);
            enable();
            openViewer(name, index);
        }));
}

void SocialShareMissionComponent::openViewer(const QString& network, int index)
{
    const auto manager = screen_manager();
    const auto& images = imagesOf(network);
    if (!manager || index < 0 || index >= images.size())
        return;
    Action onClose = guarded(this, [this] { onMomentOverlayClose(); });
    manager->addCustomUI(MOMENT_OVERLAY,
        BuildArguments::of(project(), index, onClose, MomentOverlayContext::MISSION_SOCIAL_SHARE, images));
}

void SocialShareMissionComponent::onDataRefresh(const QJsonValue& reply)
{
    const QJsonValue status
        = reply.toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("refresh_status"));
    if (loose::maybeInt32(status) == kRefreshStatusChanged)
        onImageAdd();
}

void SocialShareMissionComponent::onImageAdd()
{
    // A failed read shows its error and the view is rebuilt from the record as it stands.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION, guarded(this, [this] { onGetMission(); }),
        guarded(this, [this] { onGetMission(); }), BuildArguments::of(mission()));
}

void SocialShareMissionComponent::onGetMission()
{
    if (gone_ || !data_)
        return;
    for (int i = numChildren() - 1; i >= 0; --i)
        if (childAt(i) != textpair)
            removeChildAt(i);
    createDynamicContent();
    constructDynamicContent();
    loadImages();
    handleSuccess(data_->completed(), true);
    announceResize();
    if (new_image_focus_.isEmpty())
        return;
    const auto& images = imagesOf(new_image_focus_);
    if (images.isEmpty())
        return;
    int index = new_image_id_.isEmpty() ? 0 : -1;
    for (int i = 0; i < images.size(); ++i)
        if (images.at(i) && QString::number(images.at(i)->id) == new_image_id_)
            index = i;
    if (index < 0) {
        // The mission could not be read again, or no longer holds the new picture: the viewer
        // would open on another one, so the add is forgotten.
        new_image_focus_.clear();
        new_image_id_.clear();
        return;
    }
    openViewer(new_image_focus_, index);
}

void SocialShareMissionComponent::onMomentOverlayClose()
{
    new_image_focus_.clear();
    new_image_id_.clear();
    onImageAdd();
}

// --- state ---

QJsonValue SocialShareMissionComponent::result() const
{
    return data_ && data_->completed();
}

void SocialShareMissionComponent::disable()
{
    MissionComponent::disable();
    disabled_ = true;
    for (const auto& weak : buttons_)
        if (const auto button = weak.lock())
            button->disable();
    for (const auto& drag : {facebook_drag_, instagram_drag_})
        if (drag)
            drag->disable();
}

void SocialShareMissionComponent::enable()
{
    MissionComponent::enable();
    disabled_ = false;
    for (const auto& weak : buttons_)
        if (const auto button = weak.lock())
            button->enable();
    for (const auto& drag : {facebook_drag_, instagram_drag_})
        if (drag)
            drag->enable();
}

void SocialShareMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    gone_ = true;
    ImageLoader::killCue();
    ImageLoader::clearFromCache();
    TexturePack::deleteTexturePack(thumbPool());
}
