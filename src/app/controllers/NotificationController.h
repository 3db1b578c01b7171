// Push notifications for the member: asks for permission when the member first reaches the
// dashboard or the project list, registers the push token with the server (again after the
// app comes back to the front, at most hourly), keeps the member's notifications setting in
// line with what the device allows, and turns a notification into a deep link.
//
// The application controller makes one at start-up and keeps it for the run.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/base/Object.h"

class NotificationController : public platform::Object
{
public:
    static inline const QStringList PROMPT_SCREENS{"DashboardScreen", "ProjectListScreen"};
    // A repeated registration that brings no token in this time counts as refused.
    static constexpr int kRefusalTimeoutMs = 10000;
    static constexpr qint64 kReRegisterAfterMs = 3600000;
    static inline const QString LINK_PREFIX{QStringLiteral("quillory?")};

    void construct() override;

    // Registers for push; unless bypassed, a repeated registration is given up as refused
    // when no token comes within kRefusalTimeoutMs.
    void registerForPush(bool bypassTimedResponse = false);
    void unregister();
    // After an activation: registers the token again when an hour has passed since the last
    // time; without a token the member's notifications go off.
    void checkPushServiceStatus();
    // The member counts as not asked in this run (sign-in screen, sign-out, account deletion).
    void reset() { prompted_ = false; }

    const QString& token() const { return token_; }
    const QString& hwid() const { return hwid_; }
    bool prompted() const { return prompted_; }
    // Wall-clock milliseconds of the last re-registration; 0 before one.
    qint64 last_update = 0;

private:
    void onScreenShown();
    void onToken(const QString& token, const QString& hwid);
    void onNotification();
    void onRefusal();
    void stopRefusalTimer();

    QString token_;
    QString hwid_;
    bool prompted_ = false;
    std::shared_ptr<platform::Timer> refusal_timer_;
};
