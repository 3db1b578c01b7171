/*
 * Runs social shares in two halves, for moments and for mission pictures, on Facebook and
 * Instagram. A request service reads its ids in execute(), sends a GET and turns the reply into a
 * hand-over that ends the sequence when no call follows. The caller keeps the record from that
 * hand-over and passes it to the matching resolve service, which POSTs to the same path and
 * reports through setShared() whether the share went through. In both halves callService() builds
 * the call from path(), so execute() has to set the ids or share_ first.
 */
#include "app/net/ShareServices.h"

#include "app/data/ProjectMissionData.h"
#include "app/net/ServiceArguments.h"
#include "app/net/ShareHandOver.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.quillory.net.ShareServices :: ");
const QString kInstagram = QStringLiteral("instagram");
const QString kTokenValid = QStringLiteral("token_valid");

QString seg(const QString& id)
{
    // Text ids go through pathSegment() before they join a path; the int overload needs only its
    // decimal digits. Overload choice follows the field's type, so path() code can call seg() on
    // either.
    return RemoteService::pathSegment(id);
}

QString seg(int id)
{
    return QString::number(id);
}

QString textOf(const QJsonObject& reply, const char* key)
{
    return loose::text(reply.value(QLatin1String(key)));
}

// The post's content as the server words it.
Ref<FacebookSharePayload> postFrom(const QJsonObject& reply)
{
    auto post = make<FacebookSharePayload>();
    post->thumbnail = textOf(reply, "thumbnail");
    post->title = textOf(reply, "title");
    post->content = textOf(reply, "content");
    post->url = textOf(reply, "url");
    return post;
}

// The hashtag goes on the clipboard as the member pastes it.
QString hashtagOf(const QJsonObject& instagram)
{
    QString hashtag = loose::text(instagram.value(QStringLiteral("hashtag")));
    // Adds the sign only where it is missing: "sun" becomes "#sun", and "#sun" stays as it is.
    if (!hashtag.startsWith(QLatin1Char('#')))
        hashtag.prepend(QLatin1Char('#'));
    return hashtag;
}

void fillInstagram(InstagramMomentPayload& share, const QJsonObject& reply)
{
    // The reply is split over two levels: hashtag and request_id sit inside the "instagram"
    // object, while found sits beside it at the top.
    const QJsonObject instagram = loose::object(reply.value(kInstagram));
    share.hashtag = hashtagOf(instagram);
    share.request_id = loose::text(instagram.value(QStringLiteral("request_id")));
    share.found = loose::int32(reply.value(QStringLiteral("found")));
}

bool instagramTokenValid(const QJsonObject& reply)
{
    // For Instagram the flag is nested in the "instagram" object; the Facebook services read the
    // same key from the top level of the reply.
    return loose::truth(loose::object(reply.value(kInstagram)).value(kTokenValid));
}

// The comment as the server expects it: null when the member wrote none.
QJsonValue commentOf(const QString& comment)
{
    return comment.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(comment);
}

// The ids of a mission picture, through its component; false when the picture has lost it.
bool idsOf(const Ref<SocialShareMissionImageData>& image, QString& mission_id, int& component_id)
{
    // The picture holds its component weakly, so lock() may give null. Each step tests the one
    // before, which lets a null picture, a lost component and a missing mission all end in the
    // same false, with the output ids left untouched.
    const auto component = image ? image->component_data.lock() : nullptr;
    const auto mission = component ? component->mission() : nullptr;
    if (!mission)
        return false;
    mission_id = mission->id;
    component_id = component->id;
    return true;
}

// Logs the reason and returns false, so that execute() can refuse in one statement. The callers
// return before callService(), so a refused step sends no request.
bool refuse(const QString& service, const char* why)
{
    DebugUtils::log(kLogPrefix + service + QStringLiteral(": ") + QLatin1String(why));
    return false;
}

} // namespace

// The request half.

bool ShareRequestService::callService()
{
    // A request carries no body, so the payload is cleared and the call is created with an empty
    // value in its place.
    payload.reset();
    return send(RemoteService::createCall(path(), {}, completion()), RemoteServiceCall::METHOD_GET,
        RemoteServiceBackgroundType::FOREGROUND, LOADING_TEXT);
}

void ShareRequestService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // The hand-over is built before proceed() moves the sequence on, because onSuccess() gives out
    // hand_over_ and does not look at the reply itself.
    if (call->success())
        hand_over_ = handOver(loose::object(call->response_data()));
    proceed(call);
}

void ShareRequestService::onSuccess(const Ref<RemoteServiceCall>& call)
{
    // With another call queued, the base class carries the sequence on and the hand-over is not
    // passed along here. Only as the last step does the service take down the loading overlay and
    // end the sequence with the hand-over as its result.
    if (getNextCall()) {
        BaseService::onSuccess(call);
        return;
    }
    removeLoadingOverlay();
    endSequence(hand_over_);
}

// The resolution half.

bool ShareResolveService::callService()
{
    // The body is whatever execute() stored in payload; if nothing was stored, an empty object is
    // posted.
    return send(RemoteService::createCall(path(), QJsonValue(payload.value_or(QJsonObject())), completion()),
        RemoteServiceCall::METHOD_POST, RemoteServiceBackgroundType::FOREGROUND, loadingText());
}

void ShareResolveService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // Runs for failed calls too, which count as not shared: the && skips sharedBy() then, so an
    // error reply is never read as a result. It comes before proceed() so that the outcome is
    // recorded by the time the sequence moves on.
    setShared(call->success() && sharedBy(loose::object(call->response_data())));
    proceed(call);
}

bool InstagramShareResolveService::sharedBy(const QJsonObject& reply) const
{
    // A call that succeeds is not enough for Instagram: the reply's own "success" field must also
    // be true, so an answered request can still mean that nothing was shared.
    return loose::truth(reply.value(QStringLiteral("success")));
}

// Moments.

bool RequestMomentShareFacebookService::execute(const BuildArguments& values)
{
    // The order of the values is the contract with the caller: project, moment, image address,
    // points. The server is sent only the two ids, in the path; the other two are kept for the
    // hand-over.
    project_id_ = service_args::text(values, 0);
    moment_id_ = service_args::text(values, 1);
    image_url_ = service_args::text(values, 2);
    share_points_ = service_args::int32(values, 3);
    return callService();
}

QString RequestMomentShareFacebookService::path() const
{
    // Project 12 and moment 7 give "projects/12/moments/7/facebook-share". The resolve service
    // builds the same path, and the HTTP method tells the two halves apart.
    return QStringLiteral("projects/") + seg(project_id_) + QStringLiteral("/moments/") + seg(moment_id_)
        + QStringLiteral("/facebook-share");
}

QJsonObject RequestMomentShareFacebookService::handOver(const QJsonObject& reply) const
{
    // Joins what the caller passed in with the post content from the reply, so the record alone is
    // enough to resolve the share later. The mission fields are left at their defaults.
    FacebookOverlayPayload share(image_url_);
    share.api_payload = postFrom(reply);
    share.share_points = share_points_;
    share.project_id = project_id_;
    share.moment_id = moment_id_;
    return ShareHandOver::of(share, loose::truth(reply.value(kTokenValid)));
}

bool RequestMomentShareInstagramService::execute(const BuildArguments& values)
{
    project_id_ = service_args::text(values, 0);
    moment_id_ = service_args::text(values, 1);
    // Points are the third value here, not the fourth as for Facebook, since this request takes no
    // image address.
    share_points_ = service_args::int32(values, 2);
    return callService();
}

QString RequestMomentShareInstagramService::path() const
{
    return QStringLiteral("projects/") + seg(project_id_) + QStringLiteral("/moments/") + seg(moment_id_)
        + QStringLiteral("/instagram-share");
}

QJsonObject RequestMomentShareInstagramService::handOver(const QJsonObject& reply) const
{
    InstagramMomentPayload share;
    share.project_id = project_id_;
    share.moment_id = moment_id_;
    share.share_points = share_points_;
    fillInstagram(share, reply);
    return ShareHandOver::of(share, instagramTokenValid(reply));
}

bool ResolveMomentShareFacebookService::execute(const BuildArguments& values)
{
    share_ = service_args::record<FacebookOverlayPayload>(values, 0);
    // path() reads through share_ without a test of its own, so a missing record has to be refused
    // before callService().
    if (!share_)
        return refuse(CLASS_NAME, "no share to resolve");
    payload = QJsonObject{{QStringLiteral("share_points"), share_->share_points},
        {QStringLiteral("comment"), commentOf(share_->comment)}};
    return callService();
}

QString ResolveMomentShareFacebookService::path() const
{
    return QStringLiteral("projects/") + seg(share_->project_id) + QStringLiteral("/moments/")
        + seg(share_->moment_id) + QStringLiteral("/facebook-share");
}

bool ResolveMomentShareInstagramService::execute(const BuildArguments& values)
{
    share_ = service_args::record<InstagramMomentPayload>(values, 0);
    if (!share_)
        return refuse(CLASS_NAME, "no share to resolve");
    // Sends back the request_id that the request half received, which ties this resolution to that
    // request; no comment goes with an Instagram share.
    payload = QJsonObject{{QStringLiteral("share_points"), share_->share_points},
        {QStringLiteral("request_id"), share_->request_id}};
    return callService();
}

QString ResolveMomentShareInstagramService::path() const
{
    return QStringLiteral("projects/") + seg(share_->project_id) + QStringLiteral("/moments/")
        + seg(share_->moment_id) + QStringLiteral("/instagram-share");
}

// Mission pictures.

bool RequestSocialShareMissionFacebookService::execute(const BuildArguments& values)
{
    const auto image = service_args::record<SocialShareMissionImageData>(values, 0);
    // Also returns false for a null picture, so the reads from image below it are reached only
    // with a picture present.
    if (!idsOf(image, mission_id_, component_id_))
        return refuse(CLASS_NAME, "the picture belongs to no mission");
    image_id_ = image->id;
    image_url_ = image->image;
    return callService();
}

QString RequestSocialShareMissionFacebookService::path() const
{
    // Mission 5, component 3 and picture 9 give "missions/5/facebook-share/3/9": the network comes
    // before the last two ids, unlike the moment paths, where it comes last.
    return QStringLiteral("missions/") + seg(mission_id_) + QStringLiteral("/facebook-share/")
        + seg(component_id_) + QLatin1Char('/') + seg(image_id_);
}

QJsonObject RequestSocialShareMissionFacebookService::handOver(const QJsonObject& reply) const
{
    // Carries the three mission ids in place of project and moment. The resolve service builds its
    // path from them, so leaving one out here would send the resolution to another address.
    FacebookOverlayPayload share(image_url_);
    share.api_payload = postFrom(reply);
    share.mission_id = mission_id_;
    share.component_id = component_id_;
    share.image_id = image_id_;
    return ShareHandOver::of(share, loose::truth(reply.value(kTokenValid)));
}

bool RequestSocialShareMissionInstagramService::execute(const BuildArguments& values)
{
    const auto image = service_args::record<SocialShareMissionImageData>(values, 0);
    if (!idsOf(image, mission_id_, component_id_))
        return refuse(CLASS_NAME, "the picture belongs to no mission");
    image_id_ = image->id;
    return callService();
}

QString RequestSocialShareMissionInstagramService::path() const
{
    return QStringLiteral("missions/") + seg(mission_id_) + QStringLiteral("/instagram-share/")
        + seg(component_id_) + QLatin1Char('/') + seg(image_id_);
}

QJsonObject RequestSocialShareMissionInstagramService::handOver(const QJsonObject& reply) const
{
    // Only ids and the Instagram fields are set; share_points keeps its default, as mission shares
    // take no points from the caller and their resolution posts none.
    InstagramMomentPayload share;
    share.mission_id = mission_id_;
    share.component_id = component_id_;
    share.image_id = image_id_;
    fillInstagram(share, reply);
    return ShareHandOver::of(share, instagramTokenValid(reply));
}

bool ResolveSocialShareMissionFacebookService::execute(const BuildArguments& values)
{
    share_ = service_args::record<FacebookOverlayPayload>(values, 0);
    if (!share_)
        return refuse(CLASS_NAME, "no share to resolve");
    // Mission shares post the comment alone, without the share_points that the moment version
    // adds; an empty comment goes out as JSON null.
    payload = QJsonObject{{QStringLiteral("comment"), commentOf(share_->comment)}};
    return callService();
}

QString ResolveSocialShareMissionFacebookService::path() const
{
    return QStringLiteral("missions/") + seg(share_->mission_id) + QStringLiteral("/facebook-share/")
        + seg(share_->component_id) + QLatin1Char('/') + seg(share_->image_id);
}

bool ResolveSocialShareMissionInstagramService::execute(const BuildArguments& values)
{
    share_ = service_args::record<InstagramMomentPayload>(values, 0);
    if (!share_)
        return refuse(CLASS_NAME, "no share to resolve");
    // The request_id is the whole body: mission, component and picture are already named by the
    // path.
    payload = QJsonObject{{QStringLiteral("request_id"), share_->request_id}};
    return callService();
}

QString ResolveSocialShareMissionInstagramService::path() const
{
    return QStringLiteral("missions/") + seg(share_->mission_id) + QStringLiteral("/instagram-share/")
        + seg(share_->component_id) + QLatin1Char('/') + seg(share_->image_id);
}
