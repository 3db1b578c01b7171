/*
 * Runs the project calls against the server and brings the replies into the project store. In each
 * service execute() reads the input values, callService() builds the call from what was kept, and
 * onComplete() runs the base step first, then handles the reply and decides how the run goes on:
 * to the next step, with or without values for it, to a failure, or to an early end when a check
 * finds nothing new. Replies are checked for shape before they reach the store, so that an empty
 * one does not blank stored records.
 */
#include "app/net/ProjectServices.h"

#include <QJsonArray>
#include <QJsonObject>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/AppService.h"
#include "app/net/ServiceValues.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using platform::Ref;
namespace loose = platform::loose;

namespace {

const QString kData = QStringLiteral("data");
const QString kUpdateFlag = QStringLiteral("update_flag");
// The points calls show this in place of a text of their own.
const QString kLoading = QStringLiteral("Loading");

// The tail is appended as it stands and must bring its own slash: id 12 with "/points" gives
// "projects/12/points".
QString projectPath(const QString& id, const QString& tail = {})
{
    return QStringLiteral("projects/") + RemoteService::pathSegment(id) + tail;
}

// Null without a store or with an empty id, so one test by the caller covers these cases and a
// project that is not found.
Ref<ProjectData> storedProject(const QString& id)
{
    const auto store = AppStores::projectController();
    return store && !id.isEmpty() ? store->getProjectById(id) : nullptr;
}

// Only a foreground call gets a loading text; for any other kind send() receives no text at all.
std::optional<QString> loadingFor(const QString& kind, const QString& text)
{
    if (kind == RemoteServiceBackgroundType::FOREGROUND)
        return text;
    return std::nullopt;
}

// An absent and an empty kind both become foreground, so a flow started without a kind shows its
// loading text.
QString kindFrom(const BuildArguments& values, std::size_t index)
{
    const QString kind = service_values::text(values, index);
    return kind.isEmpty() ? RemoteServiceBackgroundType::FOREGROUND : kind;
}

// One key is enough, whatever its value: {"share_points": 0} counts as points, since zero is a
// figure too, while {} does not.
bool holdsPoints(const QJsonObject& reply)
{
    for (const char* key : {"mission_points", "completion_bonus", "share_points", "total_kv"})
        if (reply.contains(QLatin1String(key)))
            return true;
    return false;
}

// The reply with update_flag set on it (an error reply keeps its error).
void flagReply(const Ref<RemoteServiceCall>& call, bool flag)
{
    // toObject() makes an empty object of a reply that is not one, so afterwards the call carries
    // an object with update_flag in every case.
    QJsonObject reply = call->response_data().toObject();
    reply.insert(kUpdateFlag, flag);
    call->set_response_data(reply);
}

} // namespace

void HandingOnService::handOn(const Ref<RemoteServiceCall>& call, const BuildArguments& values)
{
    // With no step to take the values, the reply itself becomes the outcome of the run.
    if (!getNextCall()) {
        onSuccess(call);
        return;
    }
    // A step that refuses to start sends nothing, so no completion would follow; unless the run is
    // failed here it would hang with the spinner up.
    if (!executeNextCall(values)) {
        removeLoadingOverlay();
        handleFailure();
    }
}

// ProjectListService

bool ProjectListService::execute(const BuildArguments&)
{
    payload.reset();
    return callService();
}

bool ProjectListService::callService()
{
    auto call = RemoteService::createCall(QStringLiteral("projects"), {}, completion());
    call->timeout = kTimeoutMs;
    return send(call, RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void ProjectListService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // Read before the success test, which does no harm: on a reply of another shape the lookups
    // give an undefined value.
    const QJsonValue data = call->response_data().toObject().value(kData);
    // A reply without its groups leaves the store, and the age of its data, as they were.
    if (call->success() && data.isObject())
        if (const auto store = AppStores::projectController())
            store->importFromAPI(data.toObject());
    // Reached with or without an import, so a successful reply that lacks its groups does not stop
    // the run here.
    proceed(call);
}

// GetProjectStatusService

bool GetProjectStatusService::execute(const BuildArguments& values)
{
    // A missing or negative id falls back to the first value the flow was called with, and to 0 if
    // there is no flow or that value is no whole number. Given 12, the step uses 12; given nothing
    // in a flow called with 34, it uses 34.
    project_id_ = service_values::wholeNumber(values, 0).value_or(-1);
    if (project_id_ < 0)
        project_id_ = flow ? service_values::wholeNumber(flow->call_args, 0).value_or(0) : 0;
    kind_ = kindFrom(values, 1);
    payload.reset();
    return callService();
}

bool GetProjectStatusService::callService()
{
    // Asks for the whole project list, although onComplete() only searches it for one id and
    // leaves the store alone.
    return send(RemoteService::createCall(QStringLiteral("projects"), {}, completion()),
        RemoteServiceCall::METHOD_GET, kind_, loadingFor(kind_, progressText()));
}

void GetProjectStatusService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    const QString id = QString::number(project_id_);
    // Stays null until a group holds the id; the outer loop stops on that. For project 12, the
    // groups {"open": [{"id": 7}], "done": [{"id": 12}]} give "done".
    QString status;
    const QJsonObject groups = call->response_data().toObject().value(kData).toObject();
    for (auto group = groups.begin(); group != groups.end() && status.isNull(); ++group) {
        if (!group.value().isArray())
            continue;
        // Ids are compared as text, so that 12 and "12" in the reply both match.
        for (const QJsonValue entry : group.value().toArray())
            if (loose::text(entry.toObject().value(QStringLiteral("id"))) == id) {
                status = group.key();
                break;
            }
    }
    // If no group held the project, the status goes on as null and the run still continues.
    handOn(call, BuildArguments::of(project_id_, status, kind_));
}

// ProjectItemService

bool ProjectItemService::execute(const BuildArguments& values)
{
    // The positions match what GetProjectStatusService hands on: id, status, kind. Changing the
    // order on one side breaks the other.
    project_id_ = service_values::wholeNumber(values, 0).value_or(0);
    status_ = service_values::text(values, 1);
    kind_ = kindFrom(values, 2);
    payload.reset();
    return callService();
}

bool ProjectItemService::callService()
{
    return send(RemoteService::createCall(projectPath(QString::number(project_id_)), {}, completion()),
        RemoteServiceCall::METHOD_GET, kind_, loadingFor(kind_, progressText()));
}

void ProjectItemService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    const QString id = QString::number(project_id_);
    const QJsonObject reply = call->response_data().toObject();
    // A project the store does not hold stays out of it: the list brings projects in. A
    // reply that is not this project (an unreadable one arrives empty) is not imported: it
    // would blank the stored record, its id included.
    if (const auto project = storedProject(id)) {
        if (loose::text(reply.value(QStringLiteral("id"))) == id)
            project->importFromObject(reply, status_);
        else
            DebugUtils::log(CLASS_NAME + QStringLiteral(" :: the reply was not project ") + id);
    }
    // Goes on even when nothing was imported. The status has served its purpose by now, so only
    // the id and the kind are passed.
    handOn(call, BuildArguments::of(project_id_, kind_));
}

// CheckProjectUpdateService

bool CheckProjectUpdateService::execute(const BuildArguments& values)
{
    project_id_ = service_values::text(values, 0);
    payload.reset();
    return callService();
}

bool CheckProjectUpdateService::callService()
{
    return send(
        RemoteService::createCall(projectPath(project_id_, QStringLiteral("/update")), {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND);
}

void CheckProjectUpdateService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    // A change lets the flow go on to its next step. Otherwise endSequence() closes the run with
    // this reply and the later steps are never started.
    if (loose::truth(call->response_data().toObject().value(QStringLiteral("update_required")))) {
        onSuccess(call);
        return;
    }
    removeLoadingOverlay();
    endSequence(call->response_data());
}

// CheckAllProjectsUpdateService

bool CheckAllProjectsUpdateService::execute(const BuildArguments&)
{
    payload.reset();
    return callService();
}

bool CheckAllProjectsUpdateService::callService()
{
    return send(RemoteService::createCall(QStringLiteral("projects/update"), {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND);
}

void CheckAllProjectsUpdateService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // A failed check, a 401 too, is taken as news of changes: the refresh goes on.
    if (!call->success()) {
        // Going through onSuccess() hands no ids on, as a failed reply names none.
        onSuccess(call);
        return;
    }
    QJsonObject reply = call->response_data().toObject();
    // A missing list, or one that is no array, reads as empty and so counts as nothing changed,
    // unlike a failed call.
    const QJsonArray changed = reply.value(QStringLiteral("updates_required")).toArray();
    if (changed.isEmpty()) {
        // The extra key lets whoever receives the ended run tell that it stopped for lack of
        // changes.
        reply.insert(QStringLiteral("no_update_required"), true);
        removeLoadingOverlay();
        endSequence(reply);
        return;
    }
    // Only this flow passes the ids, as a list of texts at position 0. In the full refresh the
    // next step is GetProfileService, which reads position 0 as its background flag, so a list has
    // no place there.
    if (flow && flow->name == POINTS_FLOW) {
        QStringList ids;
        for (const QJsonValue id : changed)
            ids << loose::text(id);
        handOn(call, BuildArguments::of(ids));
        return;
    }
    onSuccess(call);
}

// ProjectActionService

bool ProjectActionService::execute(const BuildArguments& values)
{
    // Kept by reference until the reply arrives, because onComplete() writes the survey address
    // into this same record. A null project refuses the start.
    project_ = values.value<Ref<ProjectData>>(0);
    if (!project_)
        return false;
    payload = QJsonObject{{QStringLiteral("state"),
        AppService::flagArg(values, 1) ? QStringLiteral("APPLY") : QStringLiteral("REJECT")}};
    return callService();
}

bool ProjectActionService::callService()
{
    // Both project_ and payload are dereferenced here, so execute() must have set them before any
    // send.
    return send(RemoteService::createCall(projectPath(project_->id), QJsonValue(*payload), completion()),
        RemoteServiceCall::METHOD_PUT, RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void ProjectActionService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (call->success()) {
        const QJsonValue survey = call->response_data().toObject().value(QStringLiteral("survey_url"));
        if (survey.isString() && !survey.toString().isEmpty()) {
            const auto member = AppReach::currentMember();
            // The token is joined directly to the end of the address, with no separator added;
            // without a current member the address is kept alone.
            project_->survey_url = survey.toString() + (member ? member->brennly_token : QString());
        }
    }
    proceed(call);
}

// CheckProjectServeyService

bool CheckProjectServeyService::execute(const BuildArguments& values)
{
    project_id_ = service_values::text(values, 0);
    payload.reset();
    return callService();
}

bool CheckProjectServeyService::callService()
{
    return send(
        RemoteService::createCall(projectPath(project_id_, QStringLiteral("/check")), {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND);
}

void CheckProjectServeyService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (call->success()) {
        const QJsonValue state = call->response_data().toObject().value(QStringLiteral("state"));
        // The record changes only if the store holds the project and the state is a text; in other
        // cases the run proceeds with the status untouched.
        if (const auto project = storedProject(project_id_); project && state.isString())
            project->updateStatus(state.toString());
    }
    proceed(call);
}

// GetProjectPointsService

bool GetProjectPointsService::execute(const BuildArguments& values)
{
    payload.reset();
    project_id_ = service_values::text(values, 0);
    // A given id is fetched alone. Otherwise a list from position 1 wins over the store, even an
    // empty one, which then refuses the start instead of meaning every project.
    if (project_id_.isEmpty()) {
        if (const auto project_ids = service_values::textList(values, 1))
            remaining_ = *project_ids;
        else if (const auto store = AppStores::projectController())
            remaining_ = store->getAllProjectIds().value_or(QStringList());
        if (remaining_.isEmpty())
            return false;
        // With the ids 3, 5 and 8 the first call is for 3, and 5 and 8 wait in remaining_ for
        // onComplete().
        project_id_ = remaining_.takeFirst();
    }
    return callService();
}

bool GetProjectPointsService::callService()
{
    return send(
        RemoteService::createCall(projectPath(project_id_, QStringLiteral("/points")), {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND, kLoading);
}

void GetProjectPointsService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        // Projects stored before the failure still count: if 3 changed and 5 then failed, the
        // error reply carries update_flag true, and 8 is not asked for.
        flagReply(call, update_flag_);
        onFailure(call);
        return;
    }
    const auto store = AppStores::projectController();
    QJsonObject entry = call->response_data().toObject();
    // A reply with none of the figures (an unreadable one arrives empty) would zero them.
    if (!holdsPoints(entry))
        DebugUtils::log(
            CLASS_NAME + QStringLiteral(" :: the reply held no points for project ") + project_id_);
    else if (store && storedProject(project_id_)) {
        // The reply is fetched for one project, while the importer takes a list of entries; the id
        // is added so that the entry names its project.
        entry.insert(QStringLiteral("project_id"), project_id_);
        // The flag is only ever raised, so one changed project marks the whole run even if later
        // ones bring nothing new.
        if (store->importAllProjectPoints(QJsonArray{entry}))
            update_flag_ = true;
    }
    if (!remaining_.isEmpty()) {
        // The step sends again from its own completion, so one step serves the whole list and
        // onSuccess() is reached only with the last reply. A reply without points does not break
        // the chain.
        project_id_ = remaining_.takeFirst();
        if (!callService()) {
            removeLoadingOverlay();
            handleFailure();
        }
        return;
    }
    flagReply(call, update_flag_);
    onSuccess(call);
}

// GetAllProjectPointsService

bool GetAllProjectPointsService::execute(const BuildArguments&)
{
    payload.reset();
    return callService();
}

bool GetAllProjectPointsService::callService()
{
    return send(RemoteService::createCall(QStringLiteral("all-projects/points"), {}, completion()),
        RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND, kLoading);
}

void GetAllProjectPointsService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (!call->success()) {
        // Nothing was imported, hence false; the key is set all the same, so that the receiver
        // finds it after a failure too.
        flagReply(call, false);
        onFailure(call);
        return;
    }
    // Stays false without a store or when data is no array; the run then succeeds and reports no
    // change.
    bool changed = false;
    const QJsonValue data = call->response_data().toObject().value(QStringLiteral("data"));
    if (const auto store = AppStores::projectController(); store && data.isArray())
        changed = store->importAllProjectPoints(data.toArray());
    flagReply(call, changed);
    onSuccess(call);
}
