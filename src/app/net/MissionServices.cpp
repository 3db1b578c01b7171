/*
 * Carries out a member's mission work as single server calls: execute reads its arguments by
 * position into fields, callService builds and sends the call, and onComplete uses the reply and
 * passes the call on. execute must come first, because callService relies on the mission, payload
 * or prepared body set there. Missions and stored projects are shared objects, so a reply changes
 * them in place. Answers sent without a label also share one static table, which holds back an
 * answer while an earlier one under the same key is in flight and lets a newer answer replace a
 * waiting one.
 */
#include "app/net/MissionServices.h"

#include <QJsonArray>
#include <algorithm>
#include <map>

#include "app/controllers/AppStores.h"
#include "app/data/ProjectData.h"
#include "app/data/SharePayloads.h"
#include "app/net/FacebookPostComposer.h"
#include "app/net/ServiceValues.h"
#include "app/net/SocialConnect.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "framework/utils/UploadPostHelper.h"
#include "platform/base/Loose.h"

using platform::Ref;
namespace loose = platform::loose;

namespace {

const QString kLogPrefix = QStringLiteral("app.quillory.net.MissionServices :: ");
const QString kData = QStringLiteral("data");
const QString kProgress = QStringLiteral("PROGRESS");
const QString kComponentId = QStringLiteral("component_id");

QString missionPath(const QString& id, const QString& tail = {})
{
    return QStringLiteral("missions/") + RemoteService::pathSegment(id) + tail;
}

Ref<ProjectData> storedProject(const QString& id)
{
    const auto store = AppStores::projectController();
    return store && !id.isEmpty() ? store->getProjectById(id) : nullptr;
}

QString projectIdOf(const Ref<ProjectMissionData>& mission)
{
    const auto project = mission ? mission->project() : nullptr;
    return project ? project->id : QString();
}

// The background answers to one component go to the server one after another, in the order
// given: one sent before cannot land after a newer one. Of the answers waiting, only the
// newest goes; the others end without a callback.
struct AnswerLine
{
    // Both links are weak, so the table keeps neither a finished call nor a service alive. If the
    // waiting service is gone when its turn comes, its answer is not sent.
    platform::Weak<RemoteServiceCall> sending;
    platform::Weak<MissionActionService> waiting;
    Ref<RemoteServiceCall> waitingCall;
};

// One table for all MissionActionService objects, since answers that must wait for one another can
// come from different services.
std::map<QString, AnswerLine>& answerLines()
{
    static std::map<QString, AnswerLine> lines;
    return lines;
}

// The key is worked out from the call alone, so callService and sendWaitingAfter reach the same
// line without storing it. It joins call.call with the component id from the JSON body: component
// 3 adds "#3", and a body that is not JSON counts as component 0.
QString answerLineOf(const RemoteServiceCall& call)
{
    const auto* sent = std::get_if<QJsonValue>(&call.data);
    const double component = sent ? sent->toObject().value(kComponentId).toDouble() : 0;
    return call.call + QLatin1Char('#') + QString::number(component);
}

// Being alive is not enough: a finished call may still be held by some Ref, so it must also be
// listed in RemoteService::calls().
bool inFlight(const platform::Weak<RemoteServiceCall>& weak)
{
    const auto call = weak.lock();
    const auto& calls = RemoteService::calls();
    return call && std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace

// MissionListService

bool MissionListService::execute(const BuildArguments& values)
{
    // A missing id becomes -1, which callService turns into a request without "?project=". An id
    // of 0 is a real one and is sent.
    project_id_ = service_values::wholeNumber(values, 0).value_or(-1);
    kind_ = service_values::text(values, 1);
    if (kind_.isEmpty())
        kind_ = RemoteServiceBackgroundType::FOREGROUND;
    payload.reset();
    return callService();
}

bool MissionListService::callService()
{
    QString path = QStringLiteral("missions");
    if (project_id_ >= 0)
        path += QStringLiteral("?project=") + QString::number(project_id_);
    const bool foreground = kind_ == RemoteServiceBackgroundType::FOREGROUND;
    return send(RemoteService::createCall(path, {}, completion()), RemoteServiceCall::METHOD_GET, kind_,
        foreground ? std::optional<QString>(progressText()) : std::nullopt);
}

// A list fetched without a project id is not stored here, nor is a failed or non-array reply, but
// the call is passed on in each case. The merge comes before proceed so that later steps find the
// refreshed missions.
void MissionListService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    const QJsonValue missions = call->response_data().toObject().value(kData);
    if (call->success() && missions.isArray() && project_id_ >= 0)
        if (const auto project = storedProject(QString::number(project_id_)))
            project->refreshMissionData(missions.toArray());
    proceed(call);
}

// GetMissionService

bool GetMissionService::execute(const BuildArguments& values)
{
    mission_ = values.value<Ref<ProjectMissionData>>(0);
    // A mission without a project is refused, because the request names only the project; the
    // mission's own id is used just to pick its entry from the reply.
    if (!mission_ || projectIdOf(mission_).isEmpty())
        return false;
    payload.reset();
    return callService();
}

bool GetMissionService::callService()
{
    const QString path
        = QStringLiteral("missions?project=") + RemoteService::pathSegment(projectIdOf(mission_));
    return send(RemoteService::createCall(path, {}, completion()), RemoteServiceCall::METHOD_GET,
        RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void GetMissionService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (call->success()) {
        // A mission id that is a whole number is compared as a number, so "42" matches an entry
        // whose id is the JSON number 42. Any other id is compared as text.
        bool ok = false;
        const qint64 wanted = mission_->id.toLongLong(&ok);
        const QJsonArray list = call->response_data().toObject().value(kData).toArray();
        for (const QJsonValue entry : list) {
            const QJsonObject source = entry.toObject();
            const auto id = loose::maybeNumber(source.value(QStringLiteral("id")));
            const bool same = ok ? (id && *id == double(wanted))
                                 : loose::text(source.value(QStringLiteral("id"))) == mission_->id;
            // The mission is updated in place, so every holder of it sees the new state. With no
            // matching entry it stays as it was.
            if (!source.isEmpty() && same) {
                mission_->importFromObject(source, true);
                break;
            }
        }
    }
    proceed(call);
}

// MissionActionService

bool MissionActionService::execute(const BuildArguments& values)
{
    mission_ = values.value<Ref<ProjectMissionData>>(0);
    if (!mission_)
        return false;
    // Whether a label is present, not what it says, decides in callService between a foreground
    // send and the background line.
    label_ = service_values::object(values, 3);
    payload = QJsonObject{{kComponentId, double(service_values::wholeNumber(values, 1).value_or(0))},
        {QStringLiteral("value"), service_values::json(values, 2)}};
    return callService();
}

// Sends a labelled answer at once and puts an unlabelled one through its line. If answers A, B and
// C to one component come in quick succession, A is sent, B waits and C takes B's place; when A
// completes, sendWaitingAfter sends C, and B never goes out.
bool MissionActionService::callService()
{
    auto call = RemoteService::createCall(missionPath(mission_->id), QJsonValue(*payload), completion());
    if (label_)
        return send(call, RemoteServiceCall::METHOD_PUT, RemoteServiceBackgroundType::FOREGROUND,
            progressText(*label_));
    // Answers to the mission's other components never wait for this one nor replace it.
    AnswerLine& line = answerLines()[answerLineOf(*call)];
    if (inFlight(line.sending)) {
        // Overwrites any answer already waiting. The result is true although nothing has been sent
        // yet: the answer is accepted, and its completion can only follow the later send.
        line.waiting = weakSelf<MissionActionService>();
        line.waitingCall = call;
        return true;
    }
    // The line is taken before the send, so a completion that came while send was still running
    // would find it. This also replaces an old entry whose call is no longer in flight.
    line = AnswerLine{call, {}, {}};
    return send(call, RemoteServiceCall::METHOD_PUT, RemoteServiceBackgroundType::BACKGROUND);
}

void MissionActionService::sendWaitingAfter(const Ref<RemoteServiceCall>& done)
{
    const QString key = answerLineOf(*done);
    const auto found = answerLines().find(key);
    // If the line now belongs to another call, this completion must not disturb it or the answer
    // waiting behind it.
    if (found == answerLines().end() || found->second.sending.lock() != done)
        return;
    // Moved out first, because the erase destroys the entry and the waiting call's Ref with it.
    // When nobody waits, the line is gone and the next answer starts a new one.
    AnswerLine line = std::move(found->second);
    answerLines().erase(found);
    const auto next = line.waiting.lock();
    if (!next || !line.waitingCall)
        return;
    answerLines()[key] = AnswerLine{line.waitingCall, {}, {}};
    next->send(line.waitingCall, RemoteServiceCall::METHOD_PUT, RemoteServiceBackgroundType::BACKGROUND);
}

void MissionActionService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // Success is not checked: a failed answer must free the line too, or the newer one waiting
    // behind it would not be sent. A labelled call never took a line, so it has none to free.
    if (!label_)
        sendWaitingAfter(call);
    proceed(call);
}

// MissionMediaService

bool MissionMediaService::execute(const BuildArguments& values)
{
    mission_ = values.value<Ref<ProjectMissionData>>(0);
    component_id_ = service_values::wholeNumber(values, 1).value_or(0);
    const QString path = service_values::text(values, 2);
    label_ = service_values::object(values, 3).value_or(QJsonObject());
    if (!mission_ || path.isEmpty())
        return false;

    // "trip/Day1.JPG" gives "jpg", and a path without a dot gives an empty extension. The MIME
    // type looked up for it then decides between a photo body and a streamed file.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    const QString mime = UploadPostHelper::getMIMEType(extension);
    photo_ = mime.contains(QStringLiteral("image"));
    payload = QJsonObject{{kComponentId, double(component_id_)}};

    if (photo_) {
        // The photo is read and its multipart body built here, so callService can run again
        // without going back to the file.
        const auto bytes = LocalFileUtils::loadBytes(path);
        if (!bytes) {
            DebugUtils::log(kLogPrefix + QStringLiteral("The photo to upload cannot be read: ") + path);
            return false;
        }
        body_ = UploadPostHelper::getPostData(
            QStringLiteral("image.") + extension, *bytes, *payload, QStringLiteral("value"), mime);
    } else {
        const auto file = LocalFileUtils::entry(path);
        if (!file || file->isDirectory || !LocalFileUtils::fileExists(path)) {
            DebugUtils::log(kLogPrefix + QStringLiteral("The file to upload cannot be read: ") + path);
            return false;
        }
        native_path_ = file->nativePath;
    }
    return callService();
}

QString MissionMediaService::progressLabel() const
{
    return loose::text(label_.value(kProgress));
}

bool MissionMediaService::callService()
{
    if (photo_) {
        auto call = RemoteService::createCall(
            missionPath(mission_->id, QStringLiteral("/upload")), body_, completion());
        call->timeout = kTimeoutMs;
        // The boundary named in the content type has to be the one that separates the parts in
        // body_, otherwise the server cannot split the body.
        return send(call, RemoteServiceCall::METHOD_POST, RemoteServiceBackgroundType::FOREGROUND,
            QStringLiteral("Uploading Photo ") + progressLabel(), RemoteServiceCall::BINARY,
            QStringLiteral("multipart/form-data; boundary=") + UploadPostHelper::getBoundary());
    }
    // The video goes from its file: only the form variables are held here.
    auto call = RemoteService::createCall(missionPath(mission_->id, QStringLiteral("/upload")),
        QByteArray("component_id=") + QByteArray::number(component_id_), completion());
    call->timeout = kTimeoutMs;
    call->file_path = native_path_;
    call->onProgress = guarded(this, [this](double fraction) { updateProgress(fraction); });
    // The display goes up before the send, so it is already there when the first progress fraction
    // arrives.
    addProgress(QStringLiteral("Uploading Video"), progressLabel());
    const bool accepted = remoteServiceExecute(call, RemoteServiceCall::METHOD_POST,
        RemoteServiceBackgroundType::FOREGROUND, RemoteServiceCall::BINARY, FORM_CONTENT_TYPE);
    // A refused call has left the display up, so it comes down here; for an accepted call
    // onComplete does it, after success and failure alike.
    if (!accepted)
        removeProgress();
    return accepted;
}

void MissionMediaService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    removeProgress();
    proceed(call);
}

// MissionCloseService

bool MissionCloseService::execute(const BuildArguments& values)
{
    mission_ = values.value<Ref<ProjectMissionData>>(0);
    if (!mission_)
        return false;
    payload = QJsonObject{{QStringLiteral("status"), QStringLiteral("COMPLETED")}};
    return callService();
}

bool MissionCloseService::callService()
{
    return send(RemoteService::createCall(
                    missionPath(mission_->id, QStringLiteral("/status")), QJsonValue(*payload), completion()),
        RemoteServiceCall::METHOD_PUT, RemoteServiceBackgroundType::FOREGROUND, progressText());
}

// The media folder is deleted before proceed, so steps that follow a successful close must not
// count on its files.
void MissionCloseService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // After a failed close the photos and videos stay for the next submission.
    if (call->success())
        LocalFileUtils::deleteDirectory(mission_->mediaFolder());
    proceed(call);
}

// InstagramMissionCheckService

bool InstagramMissionCheckService::execute(const BuildArguments& values)
{
    mission_id_ = service_values::text(values, 0);
    component_id_ = service_values::text(values, 1);
    payload.reset();
    return callService();
}

// The component id is added outside missionPath so that it goes through pathSegment as well.
// Mission 42 and component 7 give "missions/42/check-social/7".
bool InstagramMissionCheckService::callService()
{
    return send(RemoteService::createCall(missionPath(mission_id_, QStringLiteral("/check-social/"))
                        + RemoteService::pathSegment(component_id_),
                    {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void InstagramMissionCheckService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    proceed(call);
}

// UpdateShareQuotaService

bool UpdateShareQuotaService::execute(const BuildArguments& values)
{
    project_id_ = service_values::text(values, 0);
    const auto project = storedProject(project_id_);
    // A project that is not in the store, or has no share data yet, counts as 0 known Instagram
    // shares.
    known_instagram_ = project && project->share_data ? project->share_data->instagram : 0;
    payload.reset();
    return callService();
}

bool UpdateShareQuotaService::callService()
{
    const QString path = QStringLiteral("projects/") + RemoteService::pathSegment(project_id_)
        + QStringLiteral("/shares?current_instagram_shares=") + QString::number(known_instagram_);
    return send(RemoteService::createCall(path, {}, completion()), RemoteServiceCall::METHOD_GET,
        RemoteServiceBackgroundType::FOREGROUND, QStringLiteral("Loading"));
}

void UpdateShareQuotaService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    const QJsonObject data = call->response_data().toObject().value(kData).toObject();
    const QString message = loose::text(data.value(QStringLiteral("message")));
    // Kept optional so that a reply without a status differs from one with 0. With a message, 0
    // offers a reconnect and 1 or more can show a toast; no status does neither.
    const auto refresh_status = loose::maybeInt32(data.value(QStringLiteral("refresh_status")));
    const QJsonValue shared = data.value(QStringLiteral("items_shared"));

    // Looked up again by id, because the store may have changed while the call was running.
    if (const auto project = storedProject(project_id_)) {
        if (!project->share_data)
            project->share_data = platform::make<ProjectShareData>();
        if (shared.isObject()) {
            project->share_data->importFromObject(shared.toObject());
            if (refresh_status && *refresh_status >= 1 && !message.isEmpty() && DialogBridge::initialized())
                DialogBridge::instance()->addToast(message);
        }
    }
    // Stands outside the project check, so the reconnect is offered even when the project is not
    // in the store.
    if (refresh_status && *refresh_status == 0 && !message.isEmpty())
        social_connect::offerReconnectExpired(message);
    onSuccess(call);
}

// RequestSocialMissionComponentService

bool RequestSocialMissionComponentService::execute(const BuildArguments& values)
{
    mission_id_ = service_values::text(values, 0);
    component_id_ = service_values::text(values, 1);
    payload.reset();
    return callService();
}

bool RequestSocialMissionComponentService::callService()
{
    return send(RemoteService::createCall(missionPath(mission_id_, QStringLiteral("/share/"))
                        + RemoteService::pathSegment(component_id_),
                    {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void RequestSocialMissionComponentService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    // The composer previews what the server offers to post for the component.
    const QJsonObject reply = call->response_data().toObject();
    // This local payload hides the service's own member of the same name. Its texts come from the
    // top level of the reply, not from a "data" entry as in the mission lists.
    auto payload = platform::make<FacebookSharePayload>();
    payload->title = loose::text(reply.value(QStringLiteral("title")));
    payload->content = loose::text(reply.value(QStringLiteral("content")));
    payload->thumbnail = loose::text(reply.value(QStringLiteral("thumbnail")));
    payload->url = loose::text(reply.value(QStringLiteral("url")));
    payload->intent = platform::make<FacebookShareIntent>(FacebookShareIntent::MISSION);
    payload->intent->parent_id = mission_id_;
    payload->intent->item_id = component_id_;
    FacebookPostComposer::open(payload);
    onSuccess(call);
}
