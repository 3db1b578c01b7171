// The social share view's layout: each network's add button, strip and bar, and the strips' drag.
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

void SocialShareMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!data_)
        return;
    addTextPair(tp, sequence);
    constructDynamicContent();
    // The pictures are asked for a frame later, when the placeholders they belong to are already
    // in their strips.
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
    // Missing art gives null instead of a button, so callers have to check before placing it.
    if (!pack)
        return nullptr;
    auto button = make<OrvelButton>(pack, nullptr, sequence);
    // The bars and the blank square are drawn with a single frame, so their pressed state has to
    // use frame 0 as well.
    if (pack->getTextures(sequence).size() < 2)
        button->on_frame = 0;
    button->action = action;
    button->name = sequence;
    // The handler is set after the button exists because it needs a handle to it. The handle is
    // weak, as a strong one would make the button own itself through its own callback and never be
    // freed.
    button->onRelease = guarded(this, [this, weak = Weak<OrvelButton>(button)](const Touch& touch) {
        if (const auto tapped = weak.lock())
            buttonHandler(tapped, touch);
    });
    if (into)
        into->addChild(button);
    else
        addChild(button);
    lockWithView(button);
    return button;
}

void SocialShareMissionComponent::constructDynamicContent()
{
    // Cleared first, so that a network no longer shown leaves no old strip or drag behind for
    // strip(), enable() or disable() to reach.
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
        // The divider parts two complete blocks, so it needs both networks and a bar for each; a
        // combined bar leaves it out.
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
        // Read before the bar joins the view, so the bar's own box at its initial position cannot
        // affect the result.
        const double y = bottom() + half;
        if (auto bar = addButton(kTotal, ACTION_TOTAL_REFRESH))
            bar->setY(y);
    }
}

void SocialShareMissionComponent::placeNetwork(const Network& network, double gap)
{
    const auto add = addButton(addSequence(network.name), network.addAction);
    // Without the add button there is no square to line the strip up with, so the network's strip
    // and bar are left out too.
    if (!add)
        return;
    add->setY(bottom() + gap);
    const QRectF square = add->bounds(this);

    auto holder = addChild(make<Container>());
    holder->setPosition(square.right() + pad_, square.top());
    // The strip gets what the content width leaves. At scale 1, a square ending at 200 and a pad
    // of 10 put the holder at 210, with a mask 932 wide. The width does not go below 0.
    const double maskWidth = std::max(0.0, getScaled(kContentWidth) - holder->x());
    holder->setMask(QRectF(0, 0, maskWidth, square.height()));
    // The mask sits on the holder and the drag moves the row within it, so the visible window
    // stays still while the pictures slide.
    auto row = holder->addChild(make<Container>());
    row->name = network.name;
    const auto& images = imagesOf(network.name);
    for (int i = 0; i < images.size(); ++i) {
        const auto& image = images.at(i);
        // Taken from the row's right edge before the new square is added. Squares of 200 with a
        // pad of 10 start at 0, 210 and 420.
        const double x = i == 0 ? 0 : row->bounds(row.get()).right() + pad_;
        auto placeholder = addButton(kBlank, network.viewAction, row);
        if (!placeholder)
            break;
        placeholder->setPosition(x, 0);
        // The square carries the picture's place in the list and its id, with 0 for an empty
        // entry, since all placeholders share one sequence and action.
        placeholder->properties.insert(kIndex, i);
        placeholder->properties.insert(kId, image ? image->id : 0);
        if (image && image->shared)
            if (const auto pack = getTexturePackBySequence(tickSequence(network.name)))
                if (auto tick = pack->getImage(tickSequence(network.name))) {
                    const double inset = getScaled(kTickInset * chrome::fontScale());
                    // Sits in the square's lower right corner: with thumbnails of 200, an inset of
                    // 5 and a tick 40 wide, it starts 155 from the square's left edge.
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
        // Keeps the row from leaving a gap at either end. A row 1250 wide under a mask of 932
        // moves between -318 and 0. A row shorter than the mask would get a positive limit, and
        // the outer min then holds it at 0.
        moved->setX(std::min(0.0, std::max(moved->x(), maskWidth - width)));
    });
    // A layout made while the view is locked has to stop its new drag here, because disable()
    // reached only the drags that existed when it ran.
    if (locked())
        drag->disable();
    if (network.name == SocialNetworkType::INSTAGRAM) {
        instagram_container_ = row;
        instagram_drag_ = drag;
    } else {
        facebook_container_ = row;
        facebook_drag_ = drag;
    }

    // The network's own bar goes directly under its strip with no gap. With combined targets it is
    // skipped, and constructDynamicContent() adds the total bar after both networks.
    if (!data_->combine_share_target)
        if (auto bar = addButton(barSequence(network.name), network.refreshAction))
            bar->setY(bottom());
}
