// The services that begin, confirm and end a member's account and session: sign-in,
// registration, activation and its resend, the forgotten password, sign-out, deleting the
// account and registering for push notifications. Each is the first step of its flow.
#pragma once

#include "app/net/AppService.h"

// (e-mail, password): the session token comes with the reply; the member record takes the
// e-mail address and, in memory only, the password.
class LoginService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("LoginService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;

private:
    QString email_;
    QString password_;
};

// (e-mail, password, mobile): a new member record from the reply, not yet activated.
class RegisterService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RegisterService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;

private:
    QString email_;
};

// (code): the member record counts as activated.
class ActivationService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ActivationService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void apply(const QJsonValue& reply) override;
};

// Sends the activation code again and says so before the run ends.
class ResendActivationService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ResendActivationService")};
    static inline const QString TEXTS{QStringLiteral("ActivationScreen")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};

// (e-mail).
class ForgotPasswordService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ForgotPasswordService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
};

// Ends the session on the device whatever the server answers, and calls no callback: the
// member lands on the welcome screen, with the member record kept for the next sign-in.
class LogoutService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("LogoutService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;
};

// Deletes the account on the server; the caller forgets the member after success.
class DeleteProfileService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("DeleteProfileService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
};

// (push token, device id), in the background; a newer registration replaces one in flight.
class RegisterPushTokenService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("RegisterPushTokenService")};
    using AppService::AppService;

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
};
