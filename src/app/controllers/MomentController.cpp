/*
 * Asks for the source of a photo, puts the chosen photos in a queue on disk and uploads them one
 * at a time. A request goes from the dialog through camera or gallery to queuePhotos();
 * uploadNext() then starts one upload, and both of its callbacks come back to uploadNext() until
 * nothing is left and endRun() answers the request. The queue outlives the request, so
 * uploadPending() can send photos with no request at all. request_ knows its own photos by their
 * numbers, and keptThisRun_ lists those not to be tried again before the run ends.
 */
#include "app/controllers/MomentController.h"

#include <QJsonObject>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/ProjectData.h"
#include "app/data/QuilloryUserData.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Loose.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;
constexpr int kSessionExpired = 401;
constexpr int kRequestTimeout = 408;
constexpr int kTooManyRequests = 429;

// A photo stays queued unless the server itself turned it down: a lost connection, a
// time-out or a server fault will pass, a refusal (a closed mission, a file too large)
// would only be refused again.
bool refusedForGood(const QJsonValue& reply)
{
    const QJsonObject error = loose::object(loose::object(reply).value(QStringLiteral("error")));
    const int code = loose::int32(error.value(QStringLiteral("code")));
    // A 404 or 413 counts as a refusal; 401, 408, 429 and everything from 500 up do not.
    return code >= kFirstClientError && code < kFirstServerError && code != kSessionExpired
        && code != kRequestTimeout && code != kTooManyRequests;
}

} // namespace

MomentController::MomentController(Weak<IProjectController> projects)
    : projects_(std::move(projects))
{ }

void MomentController::requestAddMoment(const Ref<ProjectData>& project, Added onSuccess, Action onFailure,
    const Ref<ProjectMissionData>& mission, int component_id, const QString& network)
{
    forgetCutShortRun();
    // One request is held at a time. The last three fields start empty: its photo numbers, the
    // count of uploads and the last id.
    request_ = Request{project, std::move(onSuccess), std::move(onFailure), mission, component_id,
        network.isEmpty() ? SocialNetworkType::FACEBOOK : network, {}, 0, {}};
    askForSource();
}

void MomentController::uploadPending()
{
    forgetCutShortRun();
    uploadNext();
}

void MomentController::forgetCutShortRun()
{
    // Both upload callbacks clear awaiting_, so finding it set with no upload running means that
    // neither was called.
    if (!awaiting_ || uploading())
        return;
    // An expired sign-in ended the upload without an answer: its request hears nothing,
    // and its photos wait for the next run, counted afresh.
    awaiting_ = false;
    request_.reset();
    keptThisRun_.clear();
    startedThisRun_ = 0;
}

// --- choosing and taking the photo ---

void MomentController::askForSource()
{
    if (!DialogBridge::initialized())
        return;
    DialogAlertConfig alert;
    alert.title = Language::getField(CATEGORY, QStringLiteral("image_upload_choice_header"));
    alert.message = Language::getField(CATEGORY, QStringLiteral("image_upload_choice_message"));
    // onSourceChosen() knows the options by number only, so their order has to stay in step with
    // kCameraChoice and kGalleryChoice.
    alert.addOption(Language::getField(CATEGORY, QStringLiteral("image_upload_choice_1")));
    alert.addOption(Language::getField(CATEGORY, QStringLiteral("image_upload_choice_2")));
    alert.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("cancel")),
        DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(alert, guarded(this, [this](int choice) { onSourceChosen(choice); }));
}

void MomentController::onSourceChosen(int choice)
{
    // Cancel matches neither constant: no picker opens and nothing is queued.
    if (choice == kCameraChoice)
        openCamera();
    else if (choice == kGalleryChoice)
        openGallery();
}

void MomentController::openCamera()
{
    if (CameraUIBridge::initialized()) {
        // The dimmer and the activation flag are set before the camera opens, and each way back
        // through onPhoto() has to undo both.
        addDimmer();
        setActivationHandled(false);
        CameraUIBridge::instance()->takePhoto(guarded(this, [this](const QImage& photo) { onPhoto(photo); }));
        return;
    }
    const auto app = IOrvelApplication::current();
    if (app && app->os() == DeviceOperatingSystem::WINDOWS)
        LocalFileUtils::loadImage(
            DESKTOP_TEST_PHOTO, guarded(this, [this](const QImage& photo) { onPhoto(photo); }));
}

void MomentController::openGallery()
{
    if (!CameraRollExtendedBridge::initialized())
        return;
    addDimmer();
    setActivationHandled(false);
    CameraRollExtendedBridge::instance()->browseForImages(kGalleryPickLimit,
        guarded(this, [this](const CameraRollExtendedBridge::Images& images) { onPicked(images); }));
}

void MomentController::onPhoto(const QImage& photo)
{
    // No photo was taken. onPicked() is not reached in this case, so the cover is taken off here.
    if (photo.isNull()) {
        setActivationHandled(true);
        removeDimmer();
        return;
    }
    onPicked(QList<QImage>{photo});
}

void MomentController::onPicked(const CameraRollExtendedBridge::Images& images)
{
    // Undone before the images are looked at, so an empty pick uncovers the app too.
    removeDimmer();
    setActivationHandled(true);
    if (images && !images->isEmpty())
        queuePhotos(*images);
}

// --- the queue ---

void MomentController::queuePhotos(const QList<QImage>& photos)
{
    if (!request_ || !request_->project)
        return;
    // Photos still waiting from earlier picks stay: they go up with these.
    for (const QImage& photo : photos) {
        QueuedMoment target;
        // The photo is tied to the member signed in now; uploadNext() skips it while someone else
        // is.
        target.member = memberId();
        target.project_id = request_->project->id;
        if (request_->mission) {
            target.mission_id = request_->mission->id;
            target.component_id = request_->component_id;
            target.network = request_->network;
        }
        if (const auto queued = MomentUploadQueue::add(photo, target))
            request_->photos.insert(queued->number);
        else
            DebugUtils::log(
                QStringLiteral("MomentController :: could not queue a photo for"), target.project_id);
    }
    // With nothing queued no upload would ever end this request, so it is answered here.
    if (request_->photos.isEmpty()) {
        toast(UPLOAD_FAILED);
        // The callback is moved out and the request cleared before the call, so a new request made
        // inside the callback is not wiped afterwards.
        const Action onFailure = std::move(request_->onFailure);
        request_.reset();
        onFailure();
        return;
    }
    uploadNext();
}

void MomentController::uploadNext()
{
    // One upload at a time. Photos queued meanwhile are not lost: the callback of the running
    // upload comes back here and reads the queue again.
    if (uploading())
        return;
    const QString member = memberId();
    QList<QueuedMoment> waiting;
    for (const QueuedMoment& moment : MomentUploadQueue::list()) {
        if (moment.member == member && !keptThisRun_.contains(moment.number))
            waiting << moment;
    }
    if (waiting.isEmpty()) {
        endRun();
        return;
    }
    const QueuedMoment& next = waiting.first();
    // With three photos waiting this reads "1 of 3". Once the first is sent or set aside, one is
    // started and two wait, which gives "2 of 3".
    const QString progress
        = QStringLiteral("%1 of %2").arg(startedThisRun_ + 1).arg(startedThisRun_ + waiting.size());
    if (!startUpload(next, progress)) {
        // Another request holds the line, or a mission that this run cannot find: the photo
        // waits on disk for a later run.
        DebugUtils::log(QStringLiteral("MomentController :: upload not started for"), next.path());
        // Only a photo whose mission cannot be found is passed over. Its number goes into
        // keptThisRun_ before the repeated call, so each round has one photo fewer and the
        // recursion ends.
        if (next.forMission() && !missionOf(next)) {
            keptThisRun_.insert(next.number);
            uploadNext();
        }
    }
}

bool MomentController::startUpload(const QueuedMoment& moment, const QString& progress)
{
    // The moment is captured by value, because the list it comes from is local to uploadNext() and
    // gone when the reply arrives.
    const auto onSuccess
        = guarded(this, [this, moment](const QJsonValue& reply) { onUploaded(moment, reply); });
    const auto onFailure
        = guarded(this, [this, moment](const QJsonValue& reply) { onUploadFailed(moment, reply); });
    Ref<ServiceFlow> run;
    // Counted ahead of the start and taken back on both paths where no upload begins, so the
    // progress text stays right.
    ++startedThisRun_;
    if (moment.forMission()) {
        const auto mission = missionOf(moment);
        if (!mission) {
            --startedThisRun_;
            return false;
        }
        run = ServiceFlow::executeFlow(UPLOAD_MISSION_MEDIA_FLOW, onSuccess, onFailure,
            BuildArguments::of(mission, moment.component_id, moment.path(),
                QJsonValue(QJsonObject{{PROGRESS_KEY, progress}}), moment.network));
    } else {
        run = ServiceFlow::executeFlow(ADD_MOMENT_FLOW, onSuccess, onFailure,
            BuildArguments::of(moment.path(), moment.project_id, progress));
    }
    // A run that ends the session on a 401 calls neither callback; once it is gone the queue
    // may move again.
    inFlight_ = run;
    awaiting_ = bool(run);
    if (!run)
        --startedThisRun_;
    return bool(run);
}

Ref<ProjectMissionData> MomentController::missionOf(const QueuedMoment& moment) const
{
    // Photos of the current request use the mission object it was given. Those left from earlier
    // runs have only ids and are looked up in the project store.
    if (request_ && request_->mission && request_->photos.contains(moment.number))
        return request_->mission;
    auto projects = projects_.lock();
    if (!projects)
        projects = AppStores::projectController();
    const auto project = projects ? projects->getProjectById(moment.project_id) : nullptr;
    return project ? project->getMissionByID(moment.mission_id) : nullptr;
}

void MomentController::onUploaded(const QueuedMoment& moment, const QJsonValue& reply)
{
    // Cleared first, since uploadNext() returns at once while an upload is running.
    inFlight_.reset();
    awaiting_ = false;
    // Without this the next reading of the queue would find the photo again and send it twice.
    MomentUploadQueue::remove(moment);
    // Photos from earlier picks go up in the same run but do not count towards this request.
    if (request_ && request_->photos.contains(moment.number)) {
        ++request_->uploaded;
        // Each upload overwrites the id, so the request reports the last one. A reply without an
        // id leaves it null, and finishRequest() then shows no thanks.
        request_->lastId
            = loose::maybeText(loose::object(reply).value(QStringLiteral("id"))).value_or(QString());
    }
    uploadNext();
}

void MomentController::onUploadFailed(const QueuedMoment& moment, const QJsonValue& reply)
{
    inFlight_.reset();
    awaiting_ = false;
    // Either way the photo leaves this run, so one failure does not hold up those behind it. A
    // refused photo is deleted; the others are tried again in a later run.
    if (refusedForGood(reply))
        MomentUploadQueue::remove(moment);
    else
        keptThisRun_.insert(moment.number);
    uploadNext();
}

void MomentController::endRun()
{
    keptThisRun_.clear();
    startedThisRun_ = 0;
    // A request without photos is still at the choosing stage, for instance when uploadPending()
    // finishes behind the open dialog, and has to stay.
    if (request_ && !request_->photos.isEmpty())
        finishRequest();
}

void MomentController::finishRequest()
{
    // Moved out and cleared before the callbacks, which may make a new request.
    Request done = std::move(*request_);
    request_.reset();
    // One upload is enough for success: with three photos, one sent and two kept, onSuccess runs
    // and the two wait on disk.
    if (done.uploaded == 0) {
        done.onFailure();
        return;
    }
    if (!done.lastId.isNull())
        toast(THANK_YOU);
    done.onSuccess(done.lastId);
}

// --- what covers the app meanwhile ---

void MomentController::setActivationHandled(bool handled)
{
    onActivationHandled(handled);
}

void MomentController::addDimmer()
{
    const auto container = AppReach::screens()->applicationContainer();
    // The name is the only handle on the dimmer, so a second one is not added while the first is
    // there, and removeDimmer() finds it the same way.
    if (!container || container->childByName(DIMMER_NAME))
        return;
    const auto app = IOrvelApplication::current();
    const QSizeF viewport = app ? app->viewport() : QSizeF();
    // The quad sits inside the container, so the container's offset comes off the height: 800 with
    // an offset of 60 gives 740, ending at the bottom edge.
    auto dimmer = make<Quad>(viewport.width(), viewport.height() - container->y(), kDimmerColour);
    dimmer->setAlpha(kDimmerAlpha);
    dimmer->name = DIMMER_NAME;
    container->addChild(dimmer);
}

void MomentController::removeDimmer()
{
    const auto container = AppReach::screens()->applicationContainer();
    if (const auto dimmer = container ? container->childByName(DIMMER_NAME) : nullptr)
        container->removeChild(dimmer);
}

void MomentController::toast(const QString& message)
{
    if (DialogBridge::initialized())
        DialogBridge::instance()->addToast(message);
}

QString MomentController::memberId()
{
    // Empty when nobody is signed in.
    const auto member = AppReach::currentMember();
    return member ? member->userId : QString();
}
