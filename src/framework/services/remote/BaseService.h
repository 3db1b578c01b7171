// The base of every service: one step of one run of a flow. A service stores its input in
// execute(), builds and sends its call in callService() (which runs again when the member
// asks to re-send), and on completion goes on to the next step or ends the run. The base
// carries what every step shares: the request set-up, the hand-over to the next step, the
// loading overlay and the upload progress, the error dialog with its re-send, the end of a
// run and the end of the member's session on a 401.
//
//   class NewsListService : public BaseService
//   {
//   public:
//       static inline const QString CLASS_NAME{QStringLiteral("NewsListService")};
//       using BaseService::BaseService;
//       bool execute(const BuildArguments&) override { payload.reset(); return callService(); }
//   protected:
//       bool callService() override
//       {
//           return send(RemoteService::createCall(QStringLiteral("news"), {}, completion()),
//               RemoteServiceCall::METHOD_GET, RemoteServiceBackgroundType::FOREGROUND, progressText());
//       }
//       void onComplete(const platform::Ref<RemoteServiceCall>& call) override
//       {
//           BaseService::onComplete(call);
//           if (call->success())
//               importNews(call->response_data());
//           proceed(call);
//       }
//   };
//
// Nothing but its own call and open dialogs holds a service: it lives for one step of one
// run, re-sends included, and goes once its callback chain has ended.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <optional>

#include "framework/display/BuildArguments.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/RemoteServiceBackgroundType.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/base/Object.h"

class IComponentManager;
class ScreenManager;

class BaseService : public platform::Object
{
public:
    // The language category of the loading texts (by step name) and of the session alert.
    static inline const QString CATEGORY{QStringLiteral("ServiceFlow")};
    // The stand-in for the loading spinner where the device has no dialogs.
    static inline const QString LOADING_OVERLAY_NAME{QStringLiteral("loading_overlay_quad")};
    static inline const QString FORM_CONTENT_TYPE{QStringLiteral("application/x-www-form-urlencoded")};
    static inline const QString LOGIN_SCREEN{QStringLiteral("LoginScreen")};
    static inline const QString WELCOME_SCREEN{QStringLiteral("WelcomeScreen")};
    static constexpr int kSessionEndStatus = 401;
    static constexpr double kLoadingOverlayAlpha = 0.5;

    explicit BaseService(platform::Ref<ServiceFlow> flow);

    // What the app lays over the screens outside the overlay layer must go when a session
    // ends, whichever service learns of it: each tidy-up runs, under its own key (setting a
    // key again replaces it; an empty function removes it), before the session alert.
    static void setSessionEndTidy(const QString& key, std::function<void()> tidy);
    // Names the step and its flow in the log, once the concrete class is complete.
    void construct() override;

    // Takes the step's input (a missing position reads as its default), sets payload and
    // gives the result of callService().
    virtual bool execute(const BuildArguments& values) = 0;

    // The run this step belongs to.
    platform::Ref<ServiceFlow> flow;
    // The request's form fields; none for a request without a body.
    std::optional<QJsonObject> payload;

    // The name of this service's step in the run; the null text when its class has none.
    QString name() const;
    platform::Ref<ScreenManager> screen_manager() const;
    platform::Ref<IComponentManager> components() const;

protected:
    // Builds a fresh call and sends it; the base sends nothing.
    virtual bool callService();
    // Sends through the call layer; without payload the call goes as a bare JSON request.
    bool remoteServiceExecute(const platform::Ref<RemoteServiceCall>& call, const QString& method,
        const QString& backgroundType = RemoteServiceBackgroundType::FOREGROUND,
        const QString& urlLoaderDataFormat = RemoteServiceCall::VARIABLES,
        const QString& contentType = FORM_CONTENT_TYPE);
    // remoteServiceExecute, then, for an accepted foreground call given a loading text, the
    // loading overlay with that text and no title.
    bool send(const platform::Ref<RemoteServiceCall>& call, const QString& method,
        const QString& backgroundType, const std::optional<QString>& loadingText = std::nullopt,
        const QString& urlLoaderDataFormat = RemoteServiceCall::VARIABLES,
        const QString& contentType = FORM_CONTENT_TYPE);
    // The callback to give createCall: it keeps this service until its call has answered.
    RemoteServiceDone completion();
    // The step's loading text: the field of CATEGORY named after the step, filled in.
    QString progressText(const QJsonObject& replacements = {}) const;

    // The part of every completion: a failed foreground call takes the loading overlay
    // down, and a reply's access_token becomes the session token.
    virtual void onComplete(const platform::Ref<RemoteServiceCall>& call);
    // onSuccess or onFailure, by the call's outcome.
    void proceed(const platform::Ref<RemoteServiceCall>& call);
    // The next step, or the end of the run with the reply.
    virtual void onSuccess(const platform::Ref<RemoteServiceCall>& call);
    // The end of the session on a 401, else by the step's break_on_fail and the call's
    // kind: on as after success, the failure callback, or the error dialog.
    virtual void onFailure(const platform::Ref<RemoteServiceCall>& call);

    ServiceFlow::Step getNextCall() const;
    // Starts the next step's service with the values; false when there is none or it refused.
    bool executeNextCall(const BuildArguments& values = {});
    // End the run through its success or failure callback; the run's callbacks are cleared
    // first, so a run ends once.
    void endSequence(const QJsonValue& data = QJsonValue(QJsonValue::Undefined));
    void handleFailure(const QJsonValue& data = QJsonValue(QJsonValue::Undefined));

    // The error dialog of a failed foreground step. The error's code decides: the call
    // layer's own codes (time-out, input/output, security) offer a re-send, whatever
    // try_again says; every other code gets OK alone.
    void reportFailure(const platform::Ref<RemoteServiceCall>& call, bool try_again = false);
    // The session tidy-ups, the end-of-session alert, then the login screen. A service that
    // has views of its own open tidies them and calls the base.
    virtual void reportSessionEnd();

    void addLoadingOverlay(const QString& title = {}, const QString& message = {});
    void removeLoadingOverlay();
    void addProgress(const QString& title, const QString& message);
    // A fraction from 0 to 1; 1 or more closes the dialog.
    void updateProgress(double value);
    void removeProgress();

private:
    void resend(const QJsonValue& reply);
    void endSession();
    void closeOverlays();
    void end(ServiceFlow::Result ServiceFlow::*callback, const QJsonValue& data);
};
