// The member's profile: fetching it, changing it, opening the member's profile page, and
// the contact form.
#pragma once

#include "app/net/AppService.h"

// (in the background = false): the whole profile into the member record, which is saved.
class GetProfileService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetProfileService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// (UpdateProfilePayload): sends the fields that are set; the reply is the new profile.
class UpdateProfileService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("UpdateProfileService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// Opens the member's profile page, whose address the server gives, in the web view.
class GetProfileURLService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetProfileURLService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// (category, message, project, e-mail, name; the last three optional). Signed-in members
// write to another address than guests; the server's thanks are shown before the run ends.
class ContactService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ContactService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};
