/*
 * Takes a photo through sharing to Facebook or Instagram, from the server's permission to the
 * celebration. On both paths the server is asked for a payload, the connection's token is checked,
 * the share is handed to an app or web page, and the same payload is sent back to be resolved.
 * Instagram adds a hashtag on the clipboard, instructions and a download in between. The host's
 * context tells a mission picture from a project moment; for a mission the moment passed along is
 * null. Each step starts the next from a callback, so the payload and moment travel in the
 * captures.
 */
#include "app/view/moments/MomentShareFlows.h"

#include <algorithm>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/ShareHandOver.h"
#include "app/net/SocialConnect.h"
#include "app/view/moments/ShareFail.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/core/Orvel.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/DisplayServices.h"
#include "framework/extension/DialogAlertConfig.h"
#include "framework/extension/DialogBridge.h"
#include "framework/extension/FacebookAPIBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/base/Loose.h"
#include "platform/native/SystemServices.h"
#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

const QString kTray = QStringLiteral("MomentShareTray");
const QString kOverlay = QStringLiteral("MomentShareOverlay");
const QString kGlobal = QStringLiteral("global");
const QString kFacebook = QStringLiteral("facebook");
const QString kInstagram = QStringLiteral("instagram");
// The key in the web dialog's returned values that marks a failed share.
const QString kErrorCode = QStringLiteral("error_code");
// Stands in on both systems when the language has no text of its own.
const QString kInstructions = QStringLiteral(
    "Swipe to choose and open Instagram, then remember to paste the project hashtags in your post's comment");

QString messageOf(const QJsonValue& reply)
{
    return loose::text(loose::object(reply).value(QStringLiteral("message")));
}

QString appId()
{
    // Empty without a running core. Used only for the web dialog when the Facebook bridge is not
    // initialized.
    const auto core = Orvel::core;
    return core ? loose::text(core->getValue(QStringLiteral("fb_app_id"))) : QString();
}

bool onAndroid()
{
    const auto app = IOrvelApplication::current();
    // Without an application the answer is false, and the iOS wording is used.
    return app && app->os() == DeviceOperatingSystem::ANDROID;
}

} // namespace

MomentShareFlows::MomentShareFlows(MomentShareHost& host)
    : host_(host)
{ }

QString MomentShareFlows::getLanguage(
    const QString& category, const QString& id, const QString& fallback, const QJsonObject& replace)
{
    const QString text = Language::getField(category, id, replace);
    // An empty text falls back just as a missing one does. The replacements go only into the
    // language's text; the fallback is returned as it stands.
    return text.isEmpty() ? fallback : text;
}

// Once posted, a moment offers no more points, so sharing it again asks for 0. The flags pick the
// network: the first Facebook, the second Instagram.
int MomentShareFlows::facebookPoints(const ProjectMomentData& moment)
{
    return moment.hasPostedToFacebook() ? 0 : moment.getPointsAvailable(true, false);
}

int MomentShareFlows::instagramPoints(const ProjectMomentData& moment)
{
    return moment.hasPostedToInstagram() ? 0 : moment.getPointsAvailable(false, true);
}

bool MomentShareFlows::missionShare() const
{
    // Read from the host on each call and not stored, so each step goes by the context of that
    // time.
    return host_.shareContext() == MomentOverlayContext::MISSION_SOCIAL_SHARE;
}

bool MomentShareFlows::shareable() const
{
    // A mission's gallery and a feed entry's pictures are only looked at.
    const QString context = host_.shareContext();
    return context != MomentOverlayContext::MISSION_GALLERY && context != MomentOverlayContext::FEED_ITEM;
}

void MomentShareFlows::toast(const QString& message) const
{
    // Without the device's dialogs the message is dropped.
    if (DialogBridge::initialized())
        DialogBridge::instance()->addToast(message);
}

void MomentShareFlows::alert(const QString& title, const QString& message, Action onClose) const
{
    // Without the device's dialogs the step goes on as if the member had read it.
    if (!DialogBridge::initialized()) {
        if (onClose)
            onClose();
        return;
    }
    DialogAlertConfig config;
    config.title = title;
    config.message = message;
    config.addOption(Language::getField(kGlobal, QStringLiteral("ok")));
    // onClose may be empty, as for the download error, so it is tested before the call.
    DialogBridge::instance()->addAlert(config, guarded(this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    }));
}

// Facebook.

void MomentShareFlows::requestFacebookShare()
{
    if (!shareable())
        return;
    const auto failed = guarded(this, [this] { toast(TOAST_TEXT); });
    if (missionShare()) {
        const auto image = host_.currentMissionImage();
        if (!image)
            return;
        // The null moment tells the later steps that there are no moment points to record.
        ServiceFlow::executeFlow(ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK,
            guarded(this, [this](const QJsonValue& reply) { onFacebookRequested(reply, nullptr); }), failed,
            BuildArguments::of(image));
        return;
    }
    const auto project = host_.shareProject();
    const auto moment = host_.shownMoment();
    if (!project || !moment)
        return;
    // The moment is captured with the request, so the points go to the one asked about even if the
    // member has paged on by the time the reply comes.
    ServiceFlow::executeFlow(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK,
        guarded(this, [this, moment](const QJsonValue& reply) { onFacebookRequested(reply, moment); }),
        failed, BuildArguments::of(project->id, moment->id, moment->image, facebookPoints(*moment)));
}

void MomentShareFlows::onFacebookRequested(const QJsonValue& reply, const Ref<ProjectMomentData>& moment)
{
    // The payload is checked before the token: a reply without one is a plain failure, while an
    // expired session leads the member to reconnect.
    const auto payload = ShareHandOver::facebookPayload(reply);
    if (!payload) {
        toast(TOAST_TEXT);
        return;
    }
    if (!ShareHandOver::tokenValid(reply)) {
        alert(getLanguage(kTray, QStringLiteral("facebook_session_expired_heading"),
                  QStringLiteral("Facebook Connect")),
            getLanguage(kTray, QStringLiteral("facebook_session_expired_body"),
                QStringLiteral("Your Facebook session has expired. Please reconnect and try again.")),
            guarded(this, [this] { navToFacebookConnect(); }));
        return;
    }
    shareOnFacebook(payload, moment);
}

void MomentShareFlows::shareOnFacebook(
    const Ref<FacebookOverlayPayload>& payload, const Ref<ProjectMomentData>& moment)
{
    const QString url = payload->api_payload ? payload->api_payload->url : QString();
    // The installed app is preferred. Otherwise the share goes through Facebook's web dialog, and
    // both ways end in onNewFacebookShare().
    if (FacebookAPIBridge::initialized() && FacebookAPIBridge::instance()->nativeAppInstalled()) {
        FacebookAPIBridge::instance()->shareURL(url, guarded(this, [this, payload, moment](bool success) {
            onNewFacebookShare(success, payload, moment);
        }));
        return;
    }
    // The dialog's address can be built without the bridge, in which case the app id has to be
    // passed in.
    const QString dialog = FacebookAPIBridge::initialized()
        ? FacebookAPIBridge::instance()->getWebDialogURL(url, REDIRECT_URL)
        : FacebookAPIBridge::webDialogURL(appId(), url, REDIRECT_URL);
    const auto manager = DisplayServices::screen_manager.lock();
    if (!manager)
        return;
    using Closed = Callback<void(const std::optional<QJsonObject>&)>;
    const Closed onClose = guarded(this, [this, payload, moment](const std::optional<QJsonObject>& values) {
        // Closed by the member: no share happened.
        if (!values)
            return;
        // Values with an error code count as a failed share, and values without one as a share
        // made.
        onNewFacebookShare(loose::text(values->value(kErrorCode)).isEmpty(), payload, moment);
    });
    manager->addCustomUI(QStringLiteral("web_view"), BuildArguments::of(dialog, onClose, REDIRECT_URL));
}

void MomentShareFlows::onNewFacebookShare(
    bool success, const Ref<FacebookOverlayPayload>& payload, const Ref<ProjectMomentData>& moment)
{
    // A failed or cancelled share ends here without a message, and the server is not told.
    if (!success)
        return;
    // Set before the payload is sent back, and read again in onFacebookOverlay() before any points
    // are recorded.
    payload->shared = true;
    // Chosen by the payload's mission id and not by the host's context, so the flow matches what
    // the server issued.
    const QString flow = payload->mission_id.isEmpty()
        ? ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK
        : ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK;
    ServiceFlow::executeFlow(flow,
        guarded(this,
            [this, payload, moment](
                const QJsonValue& reply) { onNewFacebookShareSuccess(reply, payload, moment); }),
        guarded(this, [this] { toast(TOAST_TEXT); }), BuildArguments::of(payload));
}

void MomentShareFlows::onNewFacebookShareSuccess(
    const QJsonValue& reply, const Ref<FacebookOverlayPayload>& payload, const Ref<ProjectMomentData>& moment)
{
    // The layer is fetched anew because the request took time; without one there is nowhere to
    // celebrate.
    const auto layer = host_.shareLayer();
    if (!layer)
        return;
    const QString message = messageOf(reply);
    const QSizeF stage
        = layer->stage() ? QSizeF(layer->stage()->stageWidth(), layer->stage()->stageHeight()) : QSizeF();
    // Added ahead of the celebration so that it lies beneath it. Without a stage the size would be
    // 0 by 0, and the minimum makes it 1 by 1.
    success_quad_
        = layer->addChild(make<Quad>(std::max(1.0, stage.width()), std::max(1.0, stage.height()), 0x000000));
    success_quad_->setAlpha(0);
    auto fade = BTween::create(success_quad_, kDimFadeFrames);
    fade->fadeTo(kFacebookDimAlpha);
    fade->start();

    const Action done = guarded(this, [this, payload, moment] { onFacebookOverlay(payload, moment); });
    Ref<ShareSuccess> success;
    if (!payload->mission_id.isEmpty()) {
        // A mission celebrates without points, project or moment.
        success = make<ShareSuccess>(0, kFacebook, message, done);
    } else {
        // The celebration gets the project controller's own copy of the moment, looked up by the
        // payload's ids. Either lookup may find nothing, and null is then passed on.
        const auto projects = AppStores::projectController();
        const auto project = projects ? projects->getProjectById(payload->project_id) : nullptr;
        const auto galleryMoment = project ? project->getMomentByID(payload->moment_id) : nullptr;
        success = make<ShareSuccess>(payload->share_points, kFacebook, message, done, project, galleryMoment);
    }
    // The quad goes with the celebration, however that ends.
    success->addEventListener(DisplayObject::kRemovedFromStage, guarded(this, [this] {
        if (success_quad_) {
            success_quad_->removeFromParent();
            success_quad_.reset();
        }
    }));
    layer->addChild(success);
}

void MomentShareFlows::onFacebookOverlay(
    const Ref<FacebookOverlayPayload>& payload, const Ref<ProjectMomentData>& moment)
{
    // Marked before the viewer closes, and in mission mode too, where no points are recorded
    // below.
    host_.markForRefresh();
    if (!missionShare() && moment && payload->shared && payload->share_points > 0) {
        // Points never go down: with 50 recorded, a payload of 30 leaves 50, while from 0 it gives
        // 30. The tray is refreshed afterwards so that its tick follows.
        moment->share_points->facebook = std::max(moment->share_points->facebook, payload->share_points);
        host_.refreshShareTray();
    }
    host_.closeAfterShare();
}

// Instagram.

void MomentShareFlows::requestInstagramShare()
{
    if (!shareable())
        return;
    const auto failed = guarded(this, [this] { toast(TOAST_TEXT); });
    if (missionShare()) {
        const auto image = host_.currentMissionImage();
        if (!image)
            return;
        // The member may page on while the request runs: the picture asked about is the one
        // that goes to Instagram.
        const QString photo = image->image;
        ServiceFlow::executeFlow(ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM,
            guarded(this,
                [this, photo](const QJsonValue& reply) { onInstagramRequested(reply, nullptr, photo); }),
            failed, BuildArguments::of(image));
        return;
    }
    const auto project = host_.shareProject();
    const auto moment = host_.shownMoment();
    if (!project || !moment)
        return;
    // The moment is held by the callback, and its image is read when the reply arrives.
    ServiceFlow::executeFlow(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM,
        guarded(this,
            [this, moment](const QJsonValue& reply) { onInstagramRequested(reply, moment, moment->image); }),
        failed, BuildArguments::of(project->id, moment->id, instagramPoints(*moment)));
}

void MomentShareFlows::onInstagramRequested(
    const QJsonValue& reply, const Ref<ProjectMomentData>& moment, const QString& photo)
{
    // Kept in a member because the dialog and the download come before shareToInstagram() reads
    // it. Each reply overwrites it, a failed one with null.
    imp_ = ShareHandOver::instagramPayload(reply);
    if (!imp_) {
        toast(TOAST_TEXT);
        return;
    }
    // An expired session stops here, before the clipboard is touched.
    if (!ShareHandOver::tokenValid(reply)) {
        alert(getLanguage(kTray, QStringLiteral("instagram_session_expired_heading"),
                  QStringLiteral("Instagram Connect")),
            getLanguage(kTray, QStringLiteral("instagram_session_expired_body"),
                QStringLiteral("Your Instagram session has expired. Please reconnect and try again.")),
            guarded(this, [this] { navToFacebookConnect(); }));
        return;
    }
    // Copied before the instructions appear, as they tell the member to paste the hashtags.
    Clipboard::setText(imp_->hashtag);
    const QJsonObject replace{{QStringLiteral("HASHTAG"), imp_->hashtag}};
    const QString body = onAndroid()
        ? getLanguage(kOverlay, QStringLiteral("instagram_body_android"), kInstructions, replace)
        : getLanguage(kOverlay, QStringLiteral("instagram_body_ios"), kInstructions, replace);
    // The download starts only when the member closes the instructions.
    alert(getLanguage(kOverlay, QStringLiteral("instagram_heading"), QStringLiteral("Choose Instagram")),
        body, guarded(this, [this, moment, photo] { downloadInstagramImage(moment, photo); }));
}

void MomentShareFlows::downloadInstagramImage(const Ref<ProjectMomentData>& moment, const QString& url)
{
    // A cached photo goes straight on, without the loading overlay.
    if (ImageLoader::existsInCache(url)) {
        shareToInstagram(ImageLoader::retrieveFromCache(url), moment);
        return;
    }
    if (DialogBridge::initialized())
        DialogBridge::instance()->addLoadingOverlay({}, WAIT_TEXT);
    // Only one download runs at a time; starting another ends the one before.
    if (loader_)
        loader_->kill();
    loader_ = make<ImageLoader>();
    loader_->load(url,
        guarded(this,
            [this, moment](const Ref<ImageLoader>& loader) {
                // Taken down before the result is looked at, so it does not stay up over the error
                // message.
                if (DialogBridge::initialized())
                    DialogBridge::instance()->removeLoadingOverlay();
                // The picture is taken out before the loader is killed. QImage shares its pixels
                // by reference count, so this copies no pixel data.
                QImage bitmap = loader->bitmapdata;
                loader->kill();
                // A newer download may already be in loader_, and that one must stay.
                if (loader_ == loader)
                    loader_.reset();
                // A failed download arrives as a null picture.
                if (bitmap.isNull()) {
                    alert(ERROR_TITLE,
                        getLanguage(kTray, QStringLiteral("moment_download_error"),
                            QStringLiteral("Whoops! Your moment failed to download. Please check your "
                                           "network coverage and "
                                           "try again.")),
                        {});
                    return;
                }
                shareToInstagram(std::move(bitmap), moment);
            }),
        false);
}

void MomentShareFlows::shareToInstagram(QImage bitmap, const Ref<ProjectMomentData>& moment)
{
    // Captured apart from imp_, which a later request could replace while the member is in
    // Instagram.
    const auto payload = imp_;
    const Action back = guarded(this, [this, payload, moment] { resolveInstagramShare(payload, moment); });
    // When the bridge takes the picture, the flow rests until it calls back. A refusal, or no
    // bridge at all, leads to the offer to get the app.
    if (ShareBridge::initialized() && ShareBridge::instance()->shareImageToInstagram(bitmap, true, back))
        return;
    // The pixels are not needed any more and would otherwise be held while the dialog is being set
    // up.
    bitmap = QImage();
    if (!DialogBridge::initialized())
        return;
    DialogAlertConfig config;
    config.title = getLanguage(
        kTray, QStringLiteral("instagram_not_installed_heading"), QStringLiteral("Instagram App Not Found"));
    config.message = getLanguage(kTray, QStringLiteral("instagram_not_installed_body"),
        QStringLiteral(
            "It doesn't appear that you have the Instagram app installed on this device. Do want to get "
            "it now?"));
    // The order matters: the callback gets the option's index and takes 0 as yes.
    config.addOption(Language::getField(kGlobal, QStringLiteral("yes")), DialogAlertConfig::STYLE_DEFAULT);
    config.addOption(Language::getField(kGlobal, QStringLiteral("cancel")), DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(config, guarded(this, [](int choice) {
        if (choice == 0)
            OutsideLinks::open(INSTAGRAM_APP_PAGE, LinkPreference::System);
    }));
}

void MomentShareFlows::resolveInstagramShare(
    const Ref<InstagramMomentPayload>& payload, const Ref<ProjectMomentData>& moment)
{
    const auto layer = host_.shareLayer();
    if (!layer || !payload)
        return;
    // A quad left from an earlier attempt would darken the stage twice and be lost once the member
    // is overwritten.
    removeInstagramQuad();
    const QSizeF stage
        = layer->stage() ? QSizeF(layer->stage()->stageWidth(), layer->stage()->stageHeight()) : QSizeF();
    instagram_quad_
        = layer->addChild(make<Quad>(std::max(1.0, stage.width()), std::max(1.0, stage.height()), 0x000000));
    instagram_quad_->setAlpha(kInstagramDimAlpha);
    // The server is asked only after this delay, and the flow is picked then, by the host's
    // context at that moment.
    BTween::callOnFrame(kResolveDelayFrames, guarded(this, [this, payload, moment] {
        const QString flow = missionShare() ? ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_INSTAGRAM
                                            : ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM;
        ServiceFlow::executeFlow(flow,
            guarded(this,
                [this, payload, moment](
                    const QJsonValue& reply) { onInstagramResolved(reply, payload, moment); }),
            guarded(this,
                [this] {
                    // On failure too the dimming has to go, or the viewer would stay dark behind
                    // the message.
                    removeInstagramQuad();
                    toast(TOAST_TEXT);
                }),
            BuildArguments::of(payload));
    }));
}

void MomentShareFlows::onInstagramResolved(
    const QJsonValue& reply, const Ref<InstagramMomentPayload>& payload, const Ref<ProjectMomentData>& moment)
{
    removeInstagramQuad();
    const auto layer = host_.shareLayer();
    if (!layer)
        return;
    // Coming back from Instagram does not prove that anything was posted, so only a payload marked
    // as shared is celebrated.
    if (!payload->shared) {
        // A mission reports no total, so it is given as 0.
        const int total
            = missionShare() ? 0 : loose::int32(loose::object(reply).value(QStringLiteral("total_shares")));
        // ShareFail gets two ways on: reconnecting, or running the whole request again from the
        // start, with a new payload.
        layer->addChild(make<ShareFail>(total, guarded(this, [this] { navToFacebookConnect(); }),
            guarded(this, [this] { requestInstagramShare(); })));
        return;
    }
    const QString message = messageOf(reply);
    // Only a confirmed share marks the viewer's owner for a refresh.
    host_.markForRefresh();
    if (missionShare()) {
        // A mission's viewer closes after the celebration. A moment's stays open, so there the
        // tray is refreshed instead.
        layer->addChild(
            make<ShareSuccess>(0, kInstagram, message, guarded(this, [this] { host_.closeAfterShare(); })));
        return;
    }
    const Action done = guarded(this, [this, payload, moment] {
        // The greater value is kept, as for Facebook: with 40 recorded, a payload of 25 changes
        // nothing. Without points the tray is left alone.
        if (moment && payload->share_points > 0) {
            moment->share_points->instagram
                = std::max(moment->share_points->instagram, payload->share_points);
            host_.refreshShareTray();
        }
    });
    layer->addChild(
        make<ShareSuccess>(payload->share_points, kInstagram, message, done, host_.shareProject(), moment));
}

void MomentShareFlows::removeInstagramQuad()
{
    // Calling this without a quad does nothing, so the success, failure and restart paths can each
    // call it freely.
    if (!instagram_quad_)
        return;
    instagram_quad_->removeFromParent(true);
    instagram_quad_.reset();
}

// Both.

void MomentShareFlows::navToFacebookConnect()
{
    // Instagram's reconnect comes here as well. The host is handed the opening of the connect
    // screen as an action that captures nothing, so it does not depend on this object, which may
    // be gone with the viewer by then.
    host_.closeInstead(detached([] {
        if (const auto manager = DisplayServices::screen_manager.lock())
            manager->addScreenByName(social_connect::SCREEN);
    }));
}
