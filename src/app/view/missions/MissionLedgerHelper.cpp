/*
 * Walks the ledger as a chain of service calls: process() reads index_ and sub_index_, starts one
 * call, and that call's success callback moves a counter and enters process() again. Views with a
 * media upload record go round through sendFile until their files are used up; the others take one
 * call each. Past the last view the chain runs through close, onClosed, postNextShare,
 * refreshMissions, refreshPoints and complete. closeSent_ and closed_ record how far it came, and
 * MissionReviewComponent reads them to choose between a new submission and resumeAfterClose.
 */
#include "app/view/missions/MissionLedgerHelper.h"

#include <QJsonArray>
#include <QJsonObject>

#include "app/data/MissionComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ShareComponentData.h"
#include "app/data/SharePayloads.h"
#include "app/data/UploadComponentData.h"
#include "app/net/FacebookPostComposer.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/MissionComponent.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;

namespace {

const QString kProgress = QStringLiteral("PROGRESS");

// The position counts from one, so callers add 1 to their index: index 1 of 5 gives "2 of 5".
QJsonObject progress(int position, int count)
{
    const QString label = QString::number(position) + QStringLiteral(" of ") + QString::number(count);
    return QJsonObject{{kProgress, label}};
}

// Decided by the type of the record, not by the class of the view.
bool sendsFiles(const MissionComponent& view)
{
    return std::dynamic_pointer_cast<MediaUploadComponentData>(view.component_data()) != nullptr;
}

// A result that is not an array gives an empty list, and an entry that is not a string stays in it
// as an empty string, so positions match the array.
QStringList filesOf(const MissionComponent& view)
{
    QStringList files;
    for (const QJsonValue entry : view.result().toArray())
        files << entry.toString();
    return files;
}

// The project id as the mission list takes it: a number when it is one.
std::any projectId(const Ref<ProjectData>& project)
{
    bool ok = false;
    const int id = project->id.toInt(&ok);
    return ok ? std::any(id) : std::any(project->id);
}

} // namespace

MissionLedgerHelper::MissionLedgerHelper(Ledger ledger, Ref<ProjectMissionData> pmd)
    : ledger_(std::move(ledger))
    , pmd_(std::move(pmd))
{ }

// The return type is deduced, so this definition has to stand above the first use of then() in the
// file.
auto MissionLedgerHelper::then(void (MissionLedgerHelper::*step)())
{
    return detached([held = self<MissionLedgerHelper>(), step] { ((*held).*step)(); });
}

void MissionLedgerHelper::process(Action onComplete)
{
    // The chain calls process() again without a callback, and that must not wipe the one given at
    // the start.
    if (onComplete)
        onComplete_ = std::move(onComplete);
    if (index_ >= int(ledger_.size())) {
        close();
        return;
    }
    const auto& view = ledger_[std::size_t(index_)];
    const QJsonObject label = progress(index_ + 1, int(ledger_.size()));
    if (sendsFiles(*view)) {
        const QStringList files = filesOf(*view);
        // With two files, sub_index_ 0 and 1 send and 2 moves on; a view without files is passed
        // over at once.
        if (sub_index_ < files.size()) {
            sendFile(view, files);
            return;
        }
        nextView();
        return;
    }
    // A Facebook view is sent as an answer like the others and also kept for postNextShare,
    // whether ticked or not.
    if (std::dynamic_pointer_cast<FacebookMissionComponentData>(view->component_data())) {
        if (!shares_)
            shares_.emplace();
        shares_->push_back(view);
    }
    ServiceFlow::executeFlow(ServiceFlowMap::ACTION_MISSION, then(&MissionLedgerHelper::nextView), {},
        BuildArguments::of(view->mission(), view->component_data()->id, view->result(), label));
}

void MissionLedgerHelper::resumeAfterClose(Action onComplete)
{
    if (onComplete)
        onComplete_ = std::move(onComplete);
    closed_ = true;
    if (pmd_)
        LocalFileUtils::deleteDirectory(pmd_->mediaFolder());
    postNextShare();
}

void MissionLedgerHelper::sendFile(const Ref<MissionComponent>& view, const QStringList& files)
{
    const QString path = LocalFileUtils::storagePath(files[sub_index_]);
    const QJsonObject label = progress(sub_index_ + 1, int(files.size()));
    ServiceFlow::executeFlow(ServiceFlowMap::ACTION_MISSION_MEDIA,
        detached([held = self<MissionLedgerHelper>()] {
            // Counted up only on success. process() then reads the view's list afresh, so its
            // order must hold until the last file is sent.
            ++held->sub_index_;
            held->process();
        }),
        {}, BuildArguments::of(view->mission(), view->component_data()->id, path, label));
}

void MissionLedgerHelper::nextView()
{
    ++index_;
    // Without this the next upload view would skip as many files as the last one sent.
    sub_index_ = 0;
    process();
}

void MissionLedgerHelper::close()
{
    // True only if the call was started; if it was not, the flag stays false and the next tap on
    // submit sends everything again.
    closeSent_ = ServiceFlow::executeFlow(ServiceFlowMap::CLOSE_MISSION, then(&MissionLedgerHelper::onClosed),
                     {}, BuildArguments::of(pmd_))
        != nullptr;
}

void MissionLedgerHelper::onClosed()
{
    // Set before the posts and reads that follow, so that a tap after one of them fails resumes
    // instead of submitting again.
    closed_ = true;
    postNextShare();
}

void MissionLedgerHelper::postNextShare()
{
    while (shares_ && !shares_->empty()) {
        // A copy, since the erase below destroys the element; taking it out before the post is
        // offered keeps a resumed submission from offering it twice.
        const auto view = shares_->front();
        shares_->erase(shares_->begin());
        const auto record = std::dynamic_pointer_cast<FacebookMissionComponentData>(view->component_data());
        if (!record || !record->completed)
            continue;
        auto payload = make<FacebookSharePayload>();
        const auto project = pmd_ ? pmd_->project() : nullptr;
        payload->thumbnail = project ? project->image_url : QString();
        payload->title = pmd_ ? pmd_->name : QString();
        payload->url = record->url;
        payload->content = pmd_ ? pmd_->description : QString();
        payload->cancellable = false;
        payload->intent = make<FacebookShareIntent>(FacebookShareIntent::MISSION);
        payload->intent->parent_id = pmd_ ? pmd_->id : QString();
        payload->intent->item_id = QString::number(record->id);
        // Sent or not, the composer calls back once and the next post follows.
        if (FacebookPostComposer::open(payload, then(&MissionLedgerHelper::postNextShare),
                then(&MissionLedgerHelper::postNextShare)))
            return;
    }
    refreshMissions();
}

void MissionLedgerHelper::refreshMissions()
{
    const auto project = pmd_ ? pmd_->project() : nullptr;
    if (!project)
        return;
    BuildArguments values;
    values.append(projectId(project));
    ServiceFlow::executeFlow(
        ServiceFlowMap::GET_MISSION_LIST, then(&MissionLedgerHelper::refreshPoints), {}, values);
}

void MissionLedgerHelper::refreshPoints()
{
    const auto project = pmd_ ? pmd_->project() : nullptr;
    // Stale points do not undo a submission: the member is told it is done either way.
    const auto done = then(&MissionLedgerHelper::complete);
    // The same callback serves success and failure; if the call cannot start, neither would run,
    // so complete() is called directly.
    if (!project
        || !ServiceFlow::executeFlow(
            ServiceFlowMap::GET_PROJECT_POINTS, done, done, BuildArguments::of(project->id)))
        complete();
}

void MissionLedgerHelper::complete()
{
    onComplete_.fireOnce();
}
