// The services of a member's work on missions: a project's mission list, one mission read
// again, an answer to one component, a photo or video answer, the closing of a submitted
// mission, the Instagram check of a component, the refresh of a project's share counts and
// the share request of a component. Each is one step of a flow and lives for that step.
#pragma once

#include <QByteArray>
#include <QJsonObject>

#include "app/data/ProjectMissionData.h"
#include "framework/services/remote/BaseService.h"

// GET "missions" (with "?project=ID" for a project id of 0 or more), merged into the
// project's missions.
class MissionListService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MissionListService")};
    using BaseService::BaseService;
    // (project id = -1, admission kind = foreground)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    qint64 project_id_ = -1;
    QString kind_;
};

// GET "missions?project=ID" for the mission's project; the mission re-imports its own entry.
class GetMissionService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetMissionService")};
    using BaseService::BaseService;
    // (mission: Ref<ProjectMissionData>)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    platform::Ref<ProjectMissionData> mission_;
};

// PUT "missions/ID" with component_id and value. With a label the member waits for it;
// without one it goes as a background override, replacing any earlier answer still in
// flight to the same mission.
class MissionActionService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MissionActionService")};
    using BaseService::BaseService;
    // (mission, component id, value of any type, label {PROGRESS} or none)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    // Sends the answer to the same component that waited for this call, when there is one.
    static void sendWaitingAfter(const platform::Ref<RemoteServiceCall>& done);

    platform::Ref<ProjectMissionData> mission_;
    std::optional<QJsonObject> label_;
};

// POST "missions/ID/upload": a photo as one multipart body built once, any other file
// streamed from disk with a progress display; an hour's time-out either way.
class MissionMediaService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MissionMediaService")};
    static constexpr int kTimeoutMs = 3600000;
    using BaseService::BaseService;
    // (mission, component id, path below the storage directory, label {PROGRESS}). A file
    // that cannot be read is refused: nothing is sent.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString progressLabel() const;

    platform::Ref<ProjectMissionData> mission_;
    qint64 component_id_ = 0;
    QJsonObject label_;
    // A photo's prepared body; null for a file that is streamed.
    QByteArray body_;
    QString native_path_;
    bool photo_ = false;
};

// PUT "missions/ID/status" with status COMPLETED; the mission's local media go after.
class MissionCloseService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MissionCloseService")};
    using BaseService::BaseService;
    // (mission)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    platform::Ref<ProjectMissionData> mission_;
};

// GET "missions/ID/check-social/COMPONENT": the reply (token_valid, answer) goes to the run.
class InstagramMissionCheckService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("InstagramMissionCheckService")};
    using BaseService::BaseService;
    // (mission id, component id)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString mission_id_;
    QString component_id_;
};

// GET "projects/ID/shares?current_instagram_shares=N": the project's share counts, a toast
// for new shares found, and an offer to reconnect an expired Instagram connection.
class UpdateShareQuotaService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("UpdateShareQuotaService")};
    using BaseService::BaseService;
    // (project id)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
    int known_instagram_ = 0;
};

// GET "missions/ID/share/COMPONENT": the post content of a component, opened in the
// Facebook post composer.
class RequestSocialMissionComponentService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestSocialMissionComponentService")};
    using BaseService::BaseService;
    // (mission id, component id)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString mission_id_;
    QString component_id_;
};
