// The social share view's pictures: add buttons, bars, ticks, the blank square and the divider.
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

#include "app/view/missions/SocialShareParts.h"

using namespace platform;
using namespace social_share_parts;

Ref<SpriteSequence> SocialShareMissionComponent::create()
{
    if (!data_)
        return nullptr;
    const double fontScale = chrome::fontScale();
    // Both sizes are rounded up to whole pixels and must be set before the drawing starts: the
    // blank square and the add buttons are sized by thumb_size_, and the layout later spaces the
    // strips by pad_.
    pad_ = std::ceil(getScaled(kGap * fontScale));
    thumb_size_ = std::ceil(getScaled(kThumbSide * fontScale));
    createDynamicContent();
    return createTextPair(data_->heading, data_->body);
}

void SocialShareMissionComponent::createDynamicContent()
{
    // The packs are numbered from 0 without a known count, so this goes on until a number has no
    // pack. Deleting one does not affect the lookup of the next.
    for (int n = 0; getTexturePack(QString::number(n) + kPackSuffix); ++n)
        deleteTexturePack(QString::number(n) + kPackSuffix);

    SpriteSheetHelper::Sequences sprites;
    const int side = int(thumb_size_);
    // One blank square is enough, as every thumbnail placeholder in both strips uses this
    // sequence.
    auto blank = SpriteSequence::createQuad(side, side, kBlankColor);
    blank->sequence = kBlank;
    sprites.push_back(blank);
    for (const auto& network : networks()) {
        if (!data_->networkIsEnabled(network.name))
            continue;
        if (auto add = drawAddButton(network))
            sprites.push_back(add);
        // Each network gets its own bar only when the targets are not combined; otherwise a single
        // total bar is drawn after the loop.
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
    // Drawn on every build, though the layout places it only when both networks are shown with
    // separate bars.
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
    // Scales the art so that its height matches a thumbnail: art 100 high with thumbnails of 200
    // gets a scale of 2. Art without height keeps its scale, which avoids a division by zero.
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
    // Two frames are drawn, rest and pressed. addButton() looks at the number of textures to tell
    // such a button from a single-frame one.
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
    // Comparing with exactly 1 works because progress() clamps: any count at or over a positive
    // target gives 1.0 itself. The fill is left out of the tinting below and keeps the art's
    // colour.
    const quint32 tint = progress == 1 ? kFullColor : color;
    const auto circle = clip->find(QStringLiteral("circle"));
    const auto tally = clip->text(QStringLiteral("tally"));
    const auto track = clip->find(QStringLiteral("bar_bg"));
    const auto fill = clip->find(QStringLiteral("bar"));
    for (const auto& node : {circle, Ref<ArtNode>(tally), track})
        if (node)
            chrome::tint(*node, tint);
    // The width is wanted in pixels but set in the clip's own units, so it is divided by the scale
    // applied at the end. For 1142 pixels at scale 2 that is 571, less the track's offset.
    if (track)
        track->setWidth(getScaled(kContentWidth) / scale - track->x());
    // The count reads against its target ("1 of 3"), clear of the round counter.
    const double clear = circle ? circle->bounds().right() + kBarEndGap : 0;
    if (tally) {
        // Without a target there is nothing to read against, so the bare count is shown.
        tally->setText(target > 0
                ? Language::getField(CLASS_NAME, QStringLiteral("tally"),
                    QJsonObject{{"VALUE", QString::number(count)}, {"TARGET", QString::number(target)}})
                : QString::number(count));
        tally->setWordWrap(false);
        tally->setAutoSize(AutoSize::Left);
    }
    if (fill && track) {
        // The least width that holds the tally inside the fill and clear of the circle. With clear
        // at 80, a tally 100 wide, a gap of 30 and the fill at 10, it is 200.
        const double least = tally ? clear + tally->width() + kTallyGap - fill->x() : 0;
        const double start = std::max(fill->width(), least);
        // Progress stretches the fill from its starting width to 20 short of the track's width.
        // From 200 on a track of 520, half way is 350 and full is 500. At no progress the starting
        // width remains, and a start beyond that end is not shrunk.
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
    // Only the circle takes the network's colour; the rest of the tick keeps that of the art.
    if (const auto circle = clip->find(QStringLiteral("circle")))
        chrome::tint(*circle, network.color);
    clip->setScale(getScaled(chrome::fontScale()));
    return chrome::draw(clip, tickSequence(network.name), 1, 1, {}, 0);
}
