// The base of the services that send a picture or video from the app's storage to the
// server as multipart form data, with the file under the form key "value". A picture is
// read once and its body built once, so a re-send sends the same bytes; a video is streamed
// from disk on every send and never held in memory.
#pragma once

#include <QByteArray>
#include <QJsonObject>

#include "framework/services/remote/BaseService.h"

class MediaUploadService : public BaseService
{
public:
    using BaseService::BaseService;
    // A whole upload must finish within the hour; progress does not extend it.
    static constexpr double kUploadTimeoutMs = 3600000;
    static inline const QString FILE_FORM_KEY{QStringLiteral("value")};

protected:
    struct Upload
    {
        // Relative to the app's storage directory.
        QString path;
        // "image" or "video"; the server is told "image.jpg", "video.mp4" and so on.
        QString kind;
        QJsonObject fields;
        QString loadingText;
    };

    // The extension of a path in lower case; the text after its last ".".
    static QString extensionOf(const QString& path);
    static bool isImage(const QString& path);

    // Reads or opens the file and sends it under the loading overlay. A file that cannot
    // be read ends the run through its failure callback, with an error that says so; a
    // refused call shows nothing and gives false.
    bool startUpload(Upload upload);
    virtual QString uploadPath() const = 0;
    virtual QString uploadMethod() const = 0;

    bool callService() override;

private:
    bool prepare();
    void failUnreadable();

    Upload upload_;
    QByteArray body_;
    // The native path of a video, streamed at each send.
    QString stream_path_;
};
