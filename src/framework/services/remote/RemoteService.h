// The call layer's process-wide state: the gateway, the member's session token, the default
// time-out and the calls in flight, with the admission rule that keeps at most one
// foreground call running. Static only; the registry lives for the whole process.
//
// The session token is kept as "Bearer " and the token, in memory and in the platform's
// protected store, so that it survives restarts; it never reaches a log or a plain file.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "framework/services/remote/RemoteServiceBackgroundType.h"
#include "framework/services/remote/RemoteServiceCall.h"

class RemoteService
{
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kShortestTimeoutMs = 5000;
    // Where earlier versions kept the token in the clear; it is moved into the protected
    // store and the file deleted.
    static inline const QString LEGACY_TOKEN_FILE{QStringLiteral("profiles/session_token.jwt")};

    // Keeps the gateway and loads the stored session token.
    static void init(const QString& gateway);
    static const QString& gateway();

    static int request_timeout();
    // Values below 5000 give 5000.
    static void set_request_timeout(int milliseconds);

    // A new call with the gateway and the current time-out; nothing is sent.
    static platform::Ref<RemoteServiceCall> createCall(
        const QString& call, RemoteServiceCall::Data data = {}, RemoteServiceDone callback = {});
    // Admits and sends the call, or refuses it (a foreground call while another one runs):
    // a refused call is never registered and never calls back.
    static bool execute(const platform::Ref<RemoteServiceCall>& call, const QString& method,
        const QString& backgroundType = RemoteServiceBackgroundType::FOREGROUND,
        const QString& urlLoaderDataFormat = RemoteServiceCall::TEXT,
        const QString& contentType = QStringLiteral("application/json"));
    static void removeCall(const RemoteServiceCall* call);

    // True while a foreground call is in flight.
    static bool pengincall();
    // Positions in calls() of those with exactly this path and method (and one of kinds,
    // when given), ascending; empty when there is none.
    static std::vector<int> callExists(
        const QString& call, const QString& method, const QStringList& kinds = {});
    static const std::vector<platform::Ref<RemoteServiceCall>>& calls();

    // "Bearer " and the token, or the null text when none is held.
    static QString session_token();
    // Stores the token with its scheme word "Bearer" in front; an empty text forgets it
    // everywhere.
    static void set_session_token(const QString& token);

    // An id or any text as one segment of a request path: every character but the
    // unreserved ones percent-encoded, "/" and "?" included.
    static QString pathSegment(const QString& text);

    // Cancels every call and forgets the gateway, the held token and the time-out; the
    // stored token stays (tests, restarts).
    static void reset();
};
