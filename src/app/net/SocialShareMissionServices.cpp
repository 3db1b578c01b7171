/*
 * Uploads a picture with PUT, removes one with DELETE and refreshes the share state with GET, all
 * below "missions/ID". Each execute first turns its positional arguments into members or the
 * payload, which the path and the request are then built from. Upload and deletion hand the
 * finished call to proceed; the refresh chooses between success and failure itself, because one
 * kind of failed reply has to count as a success.
 */
#include "app/net/SocialShareMissionServices.h"

#include "app/data/ProjectStatus.h"
#include "app/net/ServiceArguments.h"
#include "app/net/SocialConnect.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.quillory.net.SocialShareMissionServices :: ");

QString missionPath(const QString& mission_id)
{
    return QStringLiteral("missions/") + RemoteService::pathSegment(mission_id);
}

QJsonObject refreshDataOf(const Ref<RemoteServiceCall>& call)
{
    // The refresh status and its message sit one level down, in the reply's "data" object.
    return loose::object(loose::object(call->response_data()).value(QStringLiteral("data")));
}

QString messageOf(const QJsonObject& data)
{
    return loose::text(data.value(QStringLiteral("message")));
}

} // namespace

bool SocialShareMissionMediaService::execute(const BuildArguments& values)
{
    const auto mission = service_args::record<ProjectMissionData>(values, 0);
    const int component_id = service_args::int32(values, 1);
    const QString path = service_args::text(values, 2);
    const QJsonObject label = loose::object(service_args::json(values, 3));
    const QString network = service_args::text(values, 4, SocialNetworkType::FACEBOOK);
    // The path needs the mission's id, so without a mission the run is refused before anything is
    // sent.
    if (!mission) {
        DebugUtils::log(kLogPrefix + QStringLiteral("no mission to add the picture to"));
        return false;
    }
    // uploadPath reads this member, so it has to be set before the upload starts.
    mission_id_ = mission->id;
    // With a PROGRESS of "2 of 3" the member reads "Uploading Photo 2 of 3".
    return startUpload({path, QStringLiteral("image"),
        QJsonObject{{QStringLiteral("component_id"), component_id}, {QStringLiteral("network"), network}},
        QStringLiteral("Uploading Photo ") + loose::text(label.value(PROGRESS))});
}

QString SocialShareMissionMediaService::uploadPath() const
{
    return missionPath(mission_id_) + QStringLiteral("/media");
}

void SocialShareMissionMediaService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    proceed(call);
}

bool DeleteSocialShareMissionMediaService::execute(const BuildArguments& values)
{
    mission_id_ = service_args::text(values, 0);
    payload = QJsonObject{{QStringLiteral("component_id"), service_args::int32(values, 1)},
        {QStringLiteral("image_id"), service_args::int32(values, 2)}};
    return callService();
}

// Dereferences the payload, so execute must have filled it first.
bool DeleteSocialShareMissionMediaService::callService()
{
    // The same fields go in the query and in the body.
    QStringList pairs;
    // QJsonObject iterates in key order, so component 12 and image 34 give
    // "component_id=12&image_id=34". Only the values are percent-encoded; the keys are plain
    // names.
    for (auto it = payload->begin(); it != payload->end(); ++it)
        pairs << it.key() + QLatin1Char('=') + RemoteService::pathSegment(loose::text(it.value()));
    const QString path = missionPath(mission_id_) + QStringLiteral("/media?") + pairs.join(QLatin1Char('&'));
    return send(RemoteService::createCall(path, QJsonValue(*payload), completion()),
        RemoteServiceCall::METHOD_DELETE, RemoteServiceBackgroundType::FOREGROUND,
        QStringLiteral("Please Wait"));
}

void DeleteSocialShareMissionMediaService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    proceed(call);
}

bool RefreshSocialShareMissionData::execute(const BuildArguments& values)
{
    mission_id_ = service_args::text(values, 0);
    component_id_ = service_args::int32(values, 1);
    instagram_shares_ = service_args::int32(values, 2);
    // Everything this request sends is in its path and query, so no payload is kept.
    payload.reset();
    return callService();
}

bool RefreshSocialShareMissionData::callService()
{
    // Component 7 with 3 known shares asks for
    // "missions/ID/refresh-shares/7?current_instagram_shares=3".
    const QString path = missionPath(mission_id_) + QStringLiteral("/refresh-shares/")
        + QString::number(component_id_) + QStringLiteral("?current_instagram_shares=")
        + QString::number(instagram_shares_);
    return send(RemoteService::createCall(path, {}, completion()), RemoteServiceCall::METHOD_GET,
        RemoteServiceBackgroundType::FOREGROUND, QStringLiteral("Loading"));
}

void RefreshSocialShareMissionData::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    const QJsonObject data = refreshDataOf(call);
    const QString message = messageOf(data);
    // Read as a value that may be absent, because 0 is a real status: a reply without the field
    // must not pass for a lapsed connection.
    const auto status = loose::maybeInt32(data.value(QStringLiteral("refresh_status")));
    if (call->success()) {
        if (!message.isEmpty() && status == kConnectionLapsed)
            social_connect::offerReconnectExpired(message);
        else if (!message.isEmpty() && status == kSharesFound && DialogBridge::initialized())
            DialogBridge::instance()->addToast(message);
        // The run succeeds whatever the status and without waiting for the alert or toast, which
        // appear only when the server sent a message.
        onSuccess(call);
        return;
    }
    // A lapsed connection comes back as a bad request; it is news for the member, not a fault.
    if (call->response_code() == kBadRequestStatus && status == kConnectionLapsed && !message.isEmpty()) {
        // All three conditions count: a 400 with another status, or with no message to show, goes
        // on to onFailure.
        social_connect::offerReconnectExpired(message);
        onSuccess(call);
        return;
    }
    onFailure(call);
}
