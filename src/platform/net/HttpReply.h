// What came back from one HTTP call, or why nothing did.
//
// A reply with a status is a reply, whatever the status: a 401 or a 500 carries its body
// like a 200 does, and callers branch on status. failure says why no complete reply
// arrived: the connection broke, the time ran out, the peer was refused on security
// grounds (a bad certificate, a redirect to another origin with a token) or the caller
// aborted.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/net/HttpRequest.h"

namespace platform {

enum class HttpFailure
{
    None,
    Transport,
    Timeout,
    Security,
    Aborted,
};

struct HttpReply
{
    // 0 until a status line arrives.
    int status = 0;
    // In the order the server sent them.
    HttpHeaders headers;
    QByteArray body;
    HttpFailure failure = HttpFailure::None;
    // The network layer's own words for a failure, for the developer console.
    QString failureText;

    bool failed() const { return failure != HttpFailure::None; }
    // A complete reply with a 2xx status.
    bool ok() const { return !failed() && status >= 200 && status < 300; }
    // The first header of that name, compared without regard to case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    QString text() const { return QString::fromUtf8(body); }
};

QString toString(HttpFailure failure);

} // namespace platform
