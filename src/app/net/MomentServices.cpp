/*
 * Fetches a project's moment lists into the stored project, uploads a new moment and deletes one,
 * all below the path that momentsPath builds. The fetch can run twice in one flow: the first step
 * asks for the top moments, then rewrites the shared arguments in flow->call_args so that the
 * second asks for all of them and ends the run. The upload leaves the file and the sending to
 * MediaUploadService and supplies the path and method.
 */
#include "app/net/MomentServices.h"

#include "app/controllers/AppStores.h"
#include "app/net/ServiceArguments.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

constexpr std::size_t kProjectArgument = 0;
constexpr std::size_t kFilterArgument = 1;

QString momentsPath(const QString& project_id)
{
    return QStringLiteral("projects/") + RemoteService::pathSegment(project_id) + QStringLiteral("/moments");
}

} // namespace

bool GetProjectMomentsService::execute(const BuildArguments& values)
{
    // Each argument falls back on its own to the run's arguments. The second step depends on this:
    // given no filter, it picks up the "all" that onSuccess has written there.
    const BuildArguments& run = flow->call_args;
    project_id_ = service_args::text(values.has(kProjectArgument) ? values : run, kProjectArgument);
    filter_ = service_args::text(values.has(kFilterArgument) ? values : run, kFilterArgument);
    payload.reset();
    return callService();
}

bool GetProjectMomentsService::callService()
{
    const QString path
        = momentsPath(project_id_) + QStringLiteral("?filter=") + RemoteService::pathSegment(filter_);
    return send(RemoteService::createCall(path, {}, completion()), RemoteServiceCall::METHOD_GET,
        RemoteServiceBackgroundType::BACKGROUND);
}

void GetProjectMomentsService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // A reply that is not a list leaves the project's moments as they were.
    if (call->success() && call->response_data().isArray()) {
        const auto projects = AppStores::projectController();
        const auto project = projects ? projects->getProjectById(project_id_) : nullptr;
        // The filter that was sent picks the list to fill; a reply to any other filter is not
        // stored.
        if (project && filter_ == ProjectMomentFilterType::ALL)
            project->importMoments(call->response_data().toArray());
        else if (project && filter_ == ProjectMomentFilterType::TOP)
            project->importMomentsBar(call->response_data().toArray());
    }
    proceed(call);
}

void GetProjectMomentsService::onSuccess(const Ref<RemoteServiceCall>& call)
{
    // The step after this one is this service again: only a "top" step leads on to it.
    if (getNextCall()
        && service_args::text(flow->call_args, kFilterArgument) == ProjectMomentFilterType::TOP) {
        // Run arguments "9" and "top" become "9" and "all". The next step's success then fails the
        // test above and reaches endSequence; without the change it would fetch the top list
        // again.
        flow->call_args = BuildArguments::of(
            service_args::text(flow->call_args, kProjectArgument), ProjectMomentFilterType::ALL);
        BaseService::onSuccess(call);
        return;
    }
    endSequence(call->response_data());
}

bool AddProjectMomentService::execute(const BuildArguments& values)
{
    const QString path = service_args::text(values, 0);
    // Set before startUpload, since uploadPath builds the address from it.
    project_id_ = service_args::text(values, 1);
    const QString label = service_args::text(values, 2);
    return startUpload({path, isImage(path) ? QStringLiteral("image") : QStringLiteral("video"), {},
        QStringLiteral("Uploading ") + label});
}

QString AddProjectMomentService::uploadPath() const
{
    return momentsPath(project_id_) + QStringLiteral("/upload");
}

void AddProjectMomentService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    // Only a success takes the overlay down here; after a failure this method leaves it alone.
    if (call->success())
        removeLoadingOverlay();
    proceed(call);
}

bool DeleteProjectMomentService::execute(const BuildArguments& values)
{
    project_id_ = service_args::text(values, 0);
    moment_id_ = service_args::text(values, 1);
    payload.reset();
    return callService();
}

bool DeleteProjectMomentService::callService()
{
    const QString path = momentsPath(project_id_) + QLatin1Char('/') + RemoteService::pathSegment(moment_id_);
    return send(RemoteService::createCall(path, {}, completion()), RemoteServiceCall::METHOD_DELETE,
        RemoteServiceBackgroundType::FOREGROUND, QStringLiteral("Please Wait"));
}

void DeleteProjectMomentService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    proceed(call);
}
