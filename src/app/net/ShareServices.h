// The two halves of a share to Facebook or Instagram, of a moment or of a picture of a
// social-share mission component. The request (GET) asks the server for the post's content
// and whether the member's connection to the network still holds, and ends its run with a
// hand-over object (ShareHandOver) carrying the share's payload record; after the member
// comes back from the network the resolution POSTs to the same path and sets the payload's
// `shared`. The members of the family differ only by their path and what they read and send.
#pragma once

#include <QJsonObject>

#include "app/data/SharePayloads.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "framework/services/remote/BaseService.h"

// The request half: one GET, then the run ends with the hand-over object instead of the reply.
class ShareRequestService : public BaseService
{
public:
    using BaseService::BaseService;
    static inline const QString LOADING_TEXT{QStringLiteral("Sending Request")};

protected:
    // The share's path below the gateway, ids percent-encoded.
    virtual QString path() const = 0;
    // The hand-over object built from a successful reply.
    virtual QJsonObject handOver(const QJsonObject& reply) const = 0;

    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
    void onSuccess(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QJsonObject hand_over_;
};

// The resolution half: one POST of the form, then `shared` on the payload by the outcome.
class ShareResolveService : public BaseService
{
public:
    using BaseService::BaseService;

protected:
    virtual QString path() const = 0;
    virtual QString loadingText() const = 0;
    // Whether the share went through, from a successful reply.
    virtual bool sharedBy(const QJsonObject& reply) const = 0;
    virtual void setShared(bool shared) = 0;

    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};

// The resolution of a share to Facebook: any successful reply is a share.
class FacebookShareResolveService : public ShareResolveService
{
public:
    using ShareResolveService::ShareResolveService;

protected:
    QString loadingText() const override { return QStringLiteral("Sharing to Facebook"); }
    bool sharedBy(const QJsonObject&) const override { return true; }
    void setShared(bool shared) override { share_->shared = shared; }

    // The FacebookOverlayPayload of the request.
    platform::Ref<FacebookOverlayPayload> share_;
};

// The resolution of a share to Instagram: the reply says whether the post is in the feed.
class InstagramShareResolveService : public ShareResolveService
{
public:
    using ShareResolveService::ShareResolveService;

protected:
    QString loadingText() const override { return QStringLiteral("Checking Feed"); }
    bool sharedBy(const QJsonObject& reply) const override;
    void setShared(bool shared) override { share_->shared = shared; }

    // The InstagramMomentPayload of the request.
    platform::Ref<InstagramMomentPayload> share_;
};

// Moments ("projects/ID/moments/ID/...").

class RequestMomentShareFacebookService : public ShareRequestService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestMomentShareFacebookService")};
    using ShareRequestService::ShareRequestService;
    // Project id, moment id, the moment's image address, the share points on offer.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
    QJsonObject handOver(const QJsonObject& reply) const override;

private:
    QString project_id_, moment_id_, image_url_;
    int share_points_ = 0;
};

class RequestMomentShareInstagramService : public ShareRequestService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestMomentShareInstagramService")};
    using ShareRequestService::ShareRequestService;
    // Project id, moment id, the share points on offer.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
    QJsonObject handOver(const QJsonObject& reply) const override;

private:
    QString project_id_, moment_id_;
    int share_points_ = 0;
};

class ResolveMomentShareFacebookService : public FacebookShareResolveService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ResolveMomentShareFacebookService")};
    using FacebookShareResolveService::FacebookShareResolveService;
    // The FacebookOverlayPayload of the request.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
};

class ResolveMomentShareInstagramService : public InstagramShareResolveService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ResolveMomentShareInstagramService")};
    using InstagramShareResolveService::InstagramShareResolveService;
    // The InstagramMomentPayload of the request.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
};

// Pictures of a social-share mission component ("missions/ID/facebook-share/COMPONENT/MEDIA").
// No share points travel in either half.

class RequestSocialShareMissionFacebookService : public ShareRequestService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestSocialShareMissionFacebookService")};
    using ShareRequestService::ShareRequestService;
    // The SocialShareMissionImageData to share.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
    QJsonObject handOver(const QJsonObject& reply) const override;

private:
    QString mission_id_, image_url_;
    int component_id_ = 0;
    int image_id_ = 0;
};

class RequestSocialShareMissionInstagramService : public ShareRequestService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestSocialShareMissionInstagramService")};
    using ShareRequestService::ShareRequestService;
    // The SocialShareMissionImageData to share.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
    QJsonObject handOver(const QJsonObject& reply) const override;

private:
    QString mission_id_;
    int component_id_ = 0;
    int image_id_ = 0;
};

class ResolveSocialShareMissionFacebookService : public FacebookShareResolveService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ResolveSocialShareMissionFacebookService")};
    using FacebookShareResolveService::FacebookShareResolveService;
    // The FacebookOverlayPayload of the request.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
};

class ResolveSocialShareMissionInstagramService : public InstagramShareResolveService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ResolveSocialShareMissionInstagramService")};
    using InstagramShareResolveService::InstagramShareResolveService;
    // The InstagramMomentPayload of the request.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
};
