// The services that keep the project store in step with the server: the project list, one
// project in depth (its status, then the project, then its missions), the update checks
// that cut a refresh short, applying for a project or opting out, the survey check and the
// points figures. Each is one step of a flow and lives for that step.
#pragma once

#include <QStringList>

#include "app/data/ProjectData.h"
#include "framework/services/remote/BaseService.h"

// A step that hands values of its own to the next one.
class HandingOnService : public BaseService
{
public:
    using BaseService::BaseService;

protected:
    // Starts the next step with the values; a step that is last ends the run with the reply.
    // A refused next step takes the spinner down and fails the run.
    void handOn(const platform::Ref<RemoteServiceCall>& call, const BuildArguments& values);
};

// GET "projects": every project of the member, by status, into the store.
class ProjectListService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ProjectListService")};
    static constexpr int kTimeoutMs = 60000;
    using BaseService::BaseService;
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};

// GET "projects" for the status of one project, handed on with the project's id and the
// admission kind: (id, project id or the run's first value, kind).
class GetProjectStatusService : public HandingOnService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetProjectStatusService")};
    using HandingOnService::HandingOnService;
    // (project id = -1: the run's first value, admission kind = foreground)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    qint64 project_id_ = 0;
    QString kind_;
};

// GET "projects/ID": the whole project into its stored record, then (id, kind) handed on.
class ProjectItemService : public HandingOnService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ProjectItemService")};
    using HandingOnService::HandingOnService;
    // (project id, status name or none, admission kind = foreground)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    qint64 project_id_ = 0;
    QString status_;
    QString kind_;
};

// GET "projects/ID/update": the refresh goes on only when the project changed.
class CheckProjectUpdateService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("CheckProjectUpdateService")};
    using BaseService::BaseService;
    // (project id)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
};

// GET "projects/update": the refresh goes on only when some project changed; a failure
// counts as a change.
class CheckAllProjectsUpdateService : public HandingOnService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("CheckAllProjectsUpdateService")};
    // The flow in which the ids that changed are handed to the points step.
    static inline const QString POINTS_FLOW{QStringLiteral("updateAllProjectPointsFromActivate")};
    using HandingOnService::HandingOnService;
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};

// PUT "projects/ID" with state APPLY or REJECT; a survey address comes back for the member.
class ProjectActionService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ProjectActionService")};
    using BaseService::BaseService;
    // (project: Ref<ProjectData>, accepted: bool)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    platform::Ref<ProjectData> project_;
};

// GET "projects/ID/check": the project's status once its entry survey is done.
class CheckProjectServeyService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("CheckProjectServeyService")};
    using BaseService::BaseService;
    // (project id)
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
};

// GET "projects/ID/points" for one project or each of a list in turn; the last reply
// carries update_flag: whether a figure the member sees changed.
class GetProjectPointsService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetProjectPointsService")};
    using BaseService::BaseService;
    // (project id, or none and a list of ids; neither: every project of the store). With no
    // id at all nothing is sent and the start is refused.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
    QStringList remaining_;
    bool update_flag_ = false;
};

// GET "all-projects/points": every project's points at once, with update_flag.
class GetAllProjectPointsService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetAllProjectPointsService")};
    using BaseService::BaseService;
    // The ids handed on by the update check are not needed: the reply covers all.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};
