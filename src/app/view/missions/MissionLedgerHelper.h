// Submits one mission: every answer of the ledger is sent again, in screen order, under the
// loading overlay; the stored photos and videos go one file at a time; then the mission is
// closed on the server, a Facebook post is offered for every Facebook component the member
// ticked, and the project's missions and points are read again. One step runs at a time,
// each started when the one before has succeeded.
//
// Made for one tap on submit. Only the callbacks of the step in flight hold it, so it lives
// exactly as long as the submission: a step that fails (after the service's own alert and
// offer to try again) or cannot start ends it, and onComplete is then never called.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class MissionComponent;
class ProjectMissionData;

class MissionLedgerHelper : public platform::Object
{
public:
    using Ledger = std::vector<platform::Ref<MissionComponent>>;

    explicit MissionLedgerHelper(Ledger ledger, platform::Ref<ProjectMissionData> pmd = nullptr);

    // Starts the submission; a callback given replaces the one kept.
    void process(platform::Action onComplete = {});
    // Finishes a submission that the server closed, though its reply never came: the files
    // it holds are on the server, so they go; the Facebook posts not yet offered follow,
    // then the project is read again.
    void resumeAfterClose(platform::Action onComplete = {});

    // How far it came: the close was sent (its outcome may be unknown), the server took it.
    bool closeSent() const { return closeSent_; }
    bool closed() const { return closed_; }

    int index() const { return index_; }
    int sub_index() const { return sub_index_; }

private:
    void sendFile(const platform::Ref<MissionComponent>& view, const QStringList& files);
    void nextView();
    void close();
    void onClosed();
    void postNextShare();
    void refreshMissions();
    void refreshPoints();
    void complete();
    // A callback of the step in flight; it holds the submission until the step ends.
    auto then(void (MissionLedgerHelper::*step)());

    Ledger ledger_;
    platform::Ref<ProjectMissionData> pmd_;
    int index_ = 0;
    int sub_index_ = 0;
    platform::Action onComplete_;
    std::optional<Ledger> shares_;
    bool closeSent_ = false;
    bool closed_ = false;
};
