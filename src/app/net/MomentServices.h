// The services of a project's moments: its two moment lists, the upload of a new moment and
// the deletion of one. (Their shares are ShareServices.)
#pragma once

#include "app/net/MediaUploadService.h"

// The moment list filter, sent as the `filter` query.
struct ProjectMomentFilterType
{
    // Every moment: the gallery, the project's `moments`.
    static inline const QString ALL{QStringLiteral("all")};
    // The top moments: the moments bar, the project's `moments_bar`.
    static inline const QString TOP{QStringLiteral("top")};
};

// Fetches a moment list in the background and puts it into its project. In the two-step
// flow "getAllMoments" a first step asked for "top" turns the run's filter to "all", so the
// second step fetches the gallery and ends the run.
class GetProjectMomentsService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetProjectMomentsService")};
    using BaseService::BaseService;
    // Project id and filter; each one left out comes from the run's own arguments.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
    void onSuccess(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
    QString filter_;
};

class AddProjectMomentService : public MediaUploadService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("AddProjectMomentService")};
    using MediaUploadService::MediaUploadService;
    // The picture's path below the storage directory, the project id, and the label of the
    // upload ("2 of 3").
    bool execute(const BuildArguments& values) override;

protected:
    QString uploadPath() const override;
    QString uploadMethod() const override { return RemoteServiceCall::METHOD_POST; }
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
};

class DeleteProjectMomentService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("DeleteProjectMomentService")};
    using BaseService::BaseService;
    // Project id and moment id.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString project_id_;
    QString moment_id_;
};
