// What to send: a method, an address, headers, a body and how long to wait.
//
// A plain value that callers fill in and hand to HttpCall::send. The body is sent exactly
// once: a request that the server drops without answering is never sent a second time.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace platform {

enum class HttpMethod
{
    Get,
    Post,
    Put,
    Delete,
};

// Which redirects are followed. A request that carries an Authorization header follows
// only redirects to its own origin whatever is asked here, so the token never reaches
// another host.
enum class HttpRedirects
{
    SameOrigin,
    Any, // still never from https to http
    None,
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    QUrl url;
    HttpHeaders headers;
    // Sent for POST, PUT and DELETE; ignored for GET.
    QByteArray body;
    // Milliseconds on the platform clock; 0 waits for ever.
    int timeoutMs = 0;
    HttpRedirects redirects = HttpRedirects::SameOrigin;

    HttpRequest& header(const QByteArray& name, const QByteArray& value)
    {
        headers.append({name, value});
        return *this;
    }
};

// A file sent from disk as multipart/form-data: the form fields first, then the file under
// fieldName. The file is streamed, never read into memory whole.
struct FileUpload
{
    QUrl url;
    QString filePath; // a native path
    QByteArray fieldName = "file";
    // The name the server sees; the file's own name when empty.
    QString fileName;
    QByteArray mimeType = "application/octet-stream";
    QList<QPair<QString, QString>> fields;
    HttpHeaders headers;
    // Milliseconds without progress before the upload gives up; 0 waits for ever.
    int idleTimeoutMs = 0;
};

} // namespace platform
