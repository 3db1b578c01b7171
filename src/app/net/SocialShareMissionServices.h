// The services of a social-share mission component besides its shares (ShareServices): the
// upload of a picture to the component, its deletion, and a refresh of the component's share
// state, which may find that the member's Instagram connection has lapsed.
#pragma once

#include "app/data/ProjectMissionData.h"
#include "app/net/MediaUploadService.h"

class SocialShareMissionMediaService : public MediaUploadService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("SocialShareMissionMediaService")};
    static inline const QString PROGRESS{QStringLiteral("PROGRESS")};
    using MediaUploadService::MediaUploadService;
    // The mission, the component id, the picture's path below the storage directory, the
    // label (an object whose PROGRESS reads "2 of 3") and the network ("facebook" when
    // left out).
    bool execute(const BuildArguments& values) override;

protected:
    QString uploadPath() const override;
    QString uploadMethod() const override { return RemoteServiceCall::METHOD_PUT; }
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString mission_id_;
};

class DeleteSocialShareMissionMediaService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("DeleteSocialShareMissionMediaService")};
    using BaseService::BaseService;
    // Mission id, component id, media id.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString mission_id_;
};

// The reply's data.refresh_status tells the caller what became of the shares: 0 the
// Instagram connection has lapsed (the member is offered to reconnect), 1 new shares were
// found (a toast says so), 2 the mission should be read again.
class RefreshSocialShareMissionData : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RefreshSocialShareMissionData")};
    static constexpr int kConnectionLapsed = 0;
    static constexpr int kSharesFound = 1;
    static constexpr int kBadRequestStatus = 400;
    using BaseService::BaseService;
    // Mission id, component id, the number of the component's pictures known to be shared
    // on Instagram.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString mission_id_;
    int component_id_ = 0;
    int instagram_shares_ = 0;
};
