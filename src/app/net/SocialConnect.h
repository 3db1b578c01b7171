// The way back to the member's social connections when the server says a network's
// connection has lapsed: an alert whose first option opens "SocialConnectorsScreen".
#pragma once

#include <QString>

namespace social_connect {

inline const QString SCREEN{QStringLiteral("SocialConnectorsScreen")};

struct Offer
{
    QString title;
    QString message;
    QString accept;
    int accept_style = 0;
    // Without the device's dialogs: open the screen at once (else do nothing).
    bool openWithoutDialogs = false;
};

// The alert (or, without dialogs, the screen at once when the offer says so).
void offerReconnect(const Offer& offer);
// The alert for a lapsed connection, with the server's words above the question.
void offerReconnectExpired(const QString& message);

} // namespace social_connect
