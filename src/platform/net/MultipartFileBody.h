// A multipart/form-data body streamed from a file: the form fields, the file's part, the
// closing delimiter. Only one chunk of the file is in memory at a time, and like OnceBody
// it goes once: it starts over only while none of it has been read. Private to the net
// folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include "platform/net/HttpRequest.h"

namespace platform {

class MultipartFileBody : public QIODevice
{
public:
    // Opens the file; check isOpen() for whether it could be read.
    explicit MultipartFileBody(const FileUpload& upload);

    QByteArray contentType() const { return "multipart/form-data; boundary=" + boundary_; }
    qint64 length() const { return head_.size() + fileSize_ + tail_.size(); }

    bool isSequential() const override { return true; }
    bool reset() override { return read_ == 0; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    qint64 size() const override { return length(); }

protected:
    qint64 readData(char* out, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static QByteArray makeBoundary();

    QByteArray boundary_;
    QByteArray head_;
    QByteArray tail_;
    QFile file_;
    qint64 fileSize_ = 0;
    qint64 read_ = 0;
};

} // namespace platform
