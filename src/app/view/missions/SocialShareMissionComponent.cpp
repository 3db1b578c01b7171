/*
 * Holds the lookups and the state changes that the social share view's drawing and layout rely on.
 * A fixed table ties each network to its colour and its three button actions. Counts, picture
 * lists and strips are picked by network name, and any name but Instagram's falls to Facebook.
 * Enabling, disabling and removal run the base class first, then deal with the strips' drags or
 * the loaded pictures.
 */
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

// The cast leaves data_ null for component data of another type; create(), construct() and
// result() check for it.
SocialShareMissionComponent::SocialShareMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , data_(std::dynamic_pointer_cast<SocialShareMissionComponentData>(values.component_data))
{ }

const std::vector<SocialShareMissionComponent::Network>& SocialShareMissionComponent::networks()
{
    // The order counts: constructDynamicContent() takes entry 0 as Facebook and entry 1 as
    // Instagram.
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
    // An action that belongs to no single network, such as the total bar's refresh, gives null.
    for (const auto& network : networks())
        if (action == network.addAction || action == network.viewAction || action == network.refreshAction)
            return &network;
    return nullptr;
}

// Returns a reference into data_, so data_ must be set and must outlive the use of the list.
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

// --- state ---

QJsonValue SocialShareMissionComponent::result() const
{
    return data_ && data_->completed();
}

void SocialShareMissionComponent::disable()
{
    MissionComponent::disable();
    // A drag is null until its network has been laid out, and stays so while the network is not
    // shown.
    for (const auto& drag : {facebook_drag_, instagram_drag_})
        if (drag)
            drag->disable();
}

void SocialShareMissionComponent::enable()
{
    MissionComponent::enable();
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
    // The thumbnails have a pool of their own, named after section(), so it is deleted here by
    // that name.
    TexturePack::deleteTexturePack(thumbPool());
}
