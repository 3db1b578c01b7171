// The recipe that most of the app's services share: the request is worked out once from
// the step's input, sent (and sent again on a re-send) with its loading text, and a
// successful reply is applied to the stores before the run goes on. A service of the family
// says only what sets it apart: its request, and what its reply changes.
//
//   class ForgotPasswordService : public AppService
//   {
//   public:
//       static inline const QString CLASS_NAME{QStringLiteral("ForgotPasswordService")};
//       using AppService::AppService;
//   protected:
//       std::optional<ServiceRequest> request(const BuildArguments& values) override
//       {
//           return ServiceRequest::post(QStringLiteral("auth/forgot-password"),
//               QJsonObject{{QStringLiteral("email"), textArg(values, 0)}});
//       }
//   };
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "framework/services/remote/BaseService.h"

struct ServiceRequest
{
    enum class Loading
    {
        // The field of the category "ServiceFlow" named after the step.
        Progress,
        // The fixed text "Loading".
        Fixed,
        None,
    };

    QString method = RemoteServiceCall::METHOD_GET;
    // Below the gateway, with any query; ids in it are already percent-encoded.
    QString path;
    // The form fields; none sends no body.
    std::optional<QJsonObject> form;
    QString kind = RemoteServiceBackgroundType::FOREGROUND;
    Loading loading = Loading::Progress;

    static ServiceRequest get(const QString& path) { return {RemoteServiceCall::METHOD_GET, path}; }
    static ServiceRequest post(const QString& path, std::optional<QJsonObject> form = std::nullopt)
    {
        return {RemoteServiceCall::METHOD_POST, path, std::move(form)};
    }
    static ServiceRequest put(const QString& path, QJsonObject form)
    {
        return {RemoteServiceCall::METHOD_PUT, path, std::move(form)};
    }
    ServiceRequest in(const QString& backgroundType, Loading shown = Loading::None) &&
    {
        kind = backgroundType;
        loading = shown;
        return std::move(*this);
    }
};

class AppService : public BaseService
{
public:
    static inline const QString LOADING_TEXT{QStringLiteral("Loading")};

    using BaseService::BaseService;

    bool execute(const BuildArguments& values) final;

    // A step's input as text: a text, a number in its shortest form, or the fallback.
    static QString textArg(const BuildArguments& values, std::size_t index, const QString& fallback = {});
    static bool flagArg(const BuildArguments& values, std::size_t index, bool fallback = false);

protected:
    // None when the input names nothing to ask for: the step is refused with a log line.
    virtual std::optional<ServiceRequest> request(const BuildArguments& values) = 0;
    // A successful reply, before the run goes on.
    virtual void apply(const QJsonValue& reply) { (void)reply; }

    bool callService() override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

    ServiceRequest& pending() { return request_; }

private:
    ServiceRequest request_;
};
