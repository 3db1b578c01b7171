// The social share view's taps: adding, viewing, refreshing, and the rebuild that follows.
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

// Refresh is tested before the null check on the network, because the total bar's action may
// belong to no network. Everything after that check needs one: its add action leads to onAdd and
// its view action to onView, and an action that matches neither is ignored.
void SocialShareMissionComponent::buttonHandler(const Ref<OrvelButton>& button, const Touch& touch)
{
    if (!button || !data_ || gone_)
        return;
    const Network* network = networkOf(button->action);
    if (button->action == ACTION_TOTAL_REFRESH || (network && button->action == network->refreshAction)) {
        // Only the bar's leading end, the round counter, refreshes.
        const QPointF at = button->globalToLocal(touch.global);
        // The touch is taken into the button's own coordinates and tested against a square as wide
        // as the bar is high. On a bar 300 wide and 40 high, a tap at x 30 refreshes and one at x
        // 120 does nothing.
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
            // Both are cleared together, since onGetMission reads a focus without an id as a wish
            // to open the network's first picture.
            new_image_focus_.clear();
            new_image_id_.clear();
        }));
}

// Without an application or a moment controller the request ends here and neither callback runs,
// so whatever the view remembered stays as it was.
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
    if (locked())
        return;
    // The view is off for the whole delay, so the tapped tint can be seen and no second tap queues
    // another viewer. The delayed callback must therefore call enable on every path.
    disable();
    button->setTint(kTappedColor);
    // The tapped button must carry its place in the network's image list as an int under kIndex;
    // any_cast throws on anything else.
    const int index = std::any_cast<int>(button->properties.value(kIndex));
    // The callback runs some frames later, so it holds copies of the index and the network's name
    // and only a weak hold on the button, which a rebuild may have removed by then. The view is
    // enabled before openViewer, because that can return without opening anything.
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
    // The index comes from a button or a search made earlier, while the list is read now. One that
    // no longer fits, such as 3 in a list of three, opens nothing.
    const auto& images = imagesOf(network);
    if (!manager || index < 0 || index >= images.size())
        return;
    Action onClose = guarded(this, [this] { onMomentOverlayClose(); });
    manager->addCustomUI(MOMENT_OVERLAY,
        BuildArguments::of(project(), index, onClose, MomentOverlayContext::MISSION_SOCIAL_SHARE, images));
}

void SocialShareMissionComponent::onDataRefresh(const QJsonValue& reply)
{
    // Qt answers a missing or mistyped level with an empty object or an undefined value, so an odd
    // reply passes through this chain without an error. Only a status equal to
    // kRefreshStatusChanged has the mission read again.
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

// Rebuilds all but the text pair from the record, then opens the viewer if an add is waiting for
// its picture. It runs after each mission read, whether that read succeeded or failed.
void SocialShareMissionComponent::onGetMission()
{
    if (gone_ || !data_)
        return;
    // Walking down from the last child keeps the indexes still to be visited valid while children
    // are removed.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (childAt(i) != textpair)
            removeChildAt(i);
    createDynamicContent();
    constructDynamicContent();
    // Thumbnails come after the content is built, since loadImages looks up each network's strip
    // and skips the networks that have none.
    loadImages();
    handleSuccess(data_->completed(), true);
    announceResize();
    if (new_image_focus_.isEmpty())
        return;
    const auto& images = imagesOf(new_image_focus_);
    if (images.isEmpty())
        return;
    // Without an id the first picture is taken. With one, the search starts at -1 so that a miss
    // can be told from a hit at 0: for images 7, 12 and 15 and the new id "12" the index becomes
    // 1, and for "20" it stays -1.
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
    // The focus must go before the mission is read again; otherwise the rebuild that follows would
    // open the viewer the member has just closed.
    new_image_focus_.clear();
    new_image_id_.clear();
    onImageAdd();
}
