// The posts the app sends to Facebook for the member, written in the post composer: the
// sending of a post, and the two requests that open the composer for a news item and for a
// project feed entry. The composer is a view of its own; these services reach it through
// FacebookPostComposer, which that view fills in at start-up.
#pragma once

#include <functional>

#include "app/data/SharePayloads.h"
#include "app/net/FacebookPostComposer.h"
#include "framework/services/remote/BaseService.h"
#include "platform/scene/DisplayObject.h"

class SendFacebookPostService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("SendFacebookPostService")};
    static inline const QString SOUND{QStringLiteral("twinkle.mp3")};
    using BaseService::BaseService;
    // The member's words (null or empty for none) and the FacebookShareIntent of the post.
    bool execute(const BuildArguments& values) override;

protected:
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    QString path_;
};

// Both requests open a composer when the member's Facebook connection holds, and otherwise
// offer to connect it.
class FacebookPostRequestService : public BaseService
{
public:
    using BaseService::BaseService;

protected:
    virtual QString path() const = 0;
    virtual platform::Ref<FacebookShareIntent> intent() const = 0;

    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    void openComposer(const QJsonObject& reply);
    void offerConnection();
};

class RequestSocialNewsService : public FacebookPostRequestService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestSocialNewsService")};
    using FacebookPostRequestService::FacebookPostRequestService;
    // The news id.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
    platform::Ref<FacebookShareIntent> intent() const override;

private:
    QString news_id_;
};

class RequestSocialProjectFeedService : public FacebookPostRequestService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RequestSocialProjectFeedService")};
    using FacebookPostRequestService::FacebookPostRequestService;
    // The project id and the feed entry's id.
    bool execute(const BuildArguments& values) override;

protected:
    QString path() const override;
    platform::Ref<FacebookShareIntent> intent() const override;

private:
    QString project_id_;
    QString item_id_;
};
