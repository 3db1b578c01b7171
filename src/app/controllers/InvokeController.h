// Deep links of the app's own form, "quillory?action=navTo&screen=project&project_id=7": they
// come from the system (another app or the browser), from push notifications and from
// buttons inside the app. A link becomes the one waiting payload; links from push and from
// the app are performed at once while the app is in front, the others wait until the
// refresh rule of the application controller asks for them. Performing one opens a
// project's dashboard on a tab, the project list on a category, the message list, one
// message or one mission.
//
// The application controller makes one at start-up and keeps it for the run.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/base/EventDispatcher.h"

// Raised on the controller when a payload was stored and not performed at once.
class BrennInvokeEvent : public platform::Event
{
public:
    static inline const QString DATA_RECEIVED{QStringLiteral("dataReceived")};
    using Event::Event;
};

class InvokeController : public platform::EventDispatcher
{
public:
    using Payload = QMap<QString, QString>;

    static inline const QString ORIGIN_PUSH{QStringLiteral("push")};
    static inline const QString ORIGIN_MISSION{QStringLiteral("mission")};
    static inline const QString ORIGIN_EXTERNAL{QStringLiteral("external_application")};
    // Screens on which no link navigates.
    static inline const QStringList blacklist_screens{"TemplateView", "SplashScreen", "WelcomeScreen",
        "LoginScreen", "RegisterScreen", "ActivationScreen", "ForgotPasswordScreen", "ChangeMobileScreen",
        "SetMobileScreen", "WhyJoinScreen", "ChangePasswordScreen", "ContactScreen"};
    // A link admitted sooner than this after the previous one is dropped.
    static constexpr qint64 kDebounceMs = 3000;
    static constexpr int kProjectListCategories = 4;

    // Reads the first argument as a link and keeps it as the payload; no argument drops the
    // waiting one. The reason is not read.
    void processEvent(const QStringList& arguments, const QString& reason = {});
    // Performs the waiting payload when it is admitted, and drops it either way; true only
    // when a navigation was started.
    bool triggerAction();
    void clear() { payload_.reset(); }
    const std::optional<Payload>& payload() const { return payload_; }
    // The payload as JSON text.
    QString toString() const;

    // The link's parameters, the origin defaulted.
    static Payload parse(const QString& link);

private:
    bool doNavigate(const Payload& payload);
    bool openProject(const Payload& payload);
    bool openProjectList(const Payload& payload);
    bool openMessage(const Payload& payload);
    bool openMission(const Payload& payload);

    std::optional<Payload> payload_;
    qint64 last_trigger_ = 0;
};
