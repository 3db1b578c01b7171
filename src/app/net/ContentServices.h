// News, messages, help articles, the onboarding help overlays and achievements: each
// fetched into its store or marked on the server. Stores start the marks without callbacks.
#pragma once

#include "app/net/AppService.h"

class NewsListService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("NewsListService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// (project id = 0): the member's messages; a negative id asks for them without a project.
class MessageListService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MessageListService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// (message, delete = false): tells the server that the member read or deleted a message.
class MessageActionService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("MessageActionService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
};

class HelpListService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HelpListService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// (article id).
class HelpItemService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HelpItemService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// The onboarding collections. Within a sign-in chain a failure is passed over, so the
// member still gets in and the store keeps what it had.
class GetHelpOverlaysService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetHelpOverlaysService")};
    // The one flow in which a failure fails the run.
    static inline const QString OWN_FLOW{QStringLiteral("getOnboardingCollections")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
    void onFailure(const platform::Ref<RemoteServiceCall>& call) override;
};

// (collection id): the member has seen that collection.
class HelpOverlayReadService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HelpOverlayReadService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;

private:
    QString id_;
};

// (mark as viewed): every collection viewed, or every one unviewed.
class HelpOverlayGlobalActionService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HelpOverlayGlobalActionService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;

private:
    bool markAsViewed_ = false;
};

// (in the background = false): every tier of every achievement.
class AchievementListService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("AchievementListService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// The tiers achieved lately; in the background when the achievement store refreshes.
class RecentAchievementListService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RecentAchievementListService")};
    // The store's own refresh, which runs in the background.
    static inline const QString BACKGROUND_FLOW{QStringLiteral("getAchievements")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};
