// Reads a reply body into what a service gets: the parsed JSON, or one error shape,
// {"error": {"message": ..., "code": ...}}, whatever way the server or the line failed.
// Where the server sent an error object, its other fields and the rest of the reply stay.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

struct RemoteServiceReply
{
    enum class Path
    {
        HttpClient,
        FileUpload,
    };

    bool success = false;
    QJsonValue data;

    // status is 0 when none arrived.
    static RemoteServiceReply read(const QByteArray& body, int status, Path path);
    // A failure the call found itself (time-out, input/output, security).
    static QJsonObject localError(int code);
};
