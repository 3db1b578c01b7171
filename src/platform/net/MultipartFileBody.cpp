#include "platform/net/MultipartFileBody.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>

namespace platform {

namespace {

constexpr int kBoundaryLength = 32;
const QByteArray kLineBreak = "\r\n";

// A quoted name must not end its quotes or its header line early.
QByteArray quoted(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22").replace('\r', "").replace('\n', "");
    return '"' + bytes + '"';
}

} // namespace

QByteArray MultipartFileBody::makeBoundary()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray boundary;
    for (int i = 0; i < kBoundaryLength; ++i)
        boundary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return boundary;
}

MultipartFileBody::MultipartFileBody(const FileUpload& upload)
    : boundary_(makeBoundary())
    , file_(upload.filePath)
{
    const QByteArray delimiter = "--" + boundary_ + kLineBreak;
    for (const auto& [name, value] : upload.fields) {
        head_ += delimiter;
        head_ += "Content-Disposition: form-data; name=" + quoted(name) + kLineBreak + kLineBreak;
        head_ += value.toUtf8() + kLineBreak;
    }
    const QString fileName
        = upload.fileName.isEmpty() ? QFileInfo(upload.filePath).fileName() : upload.fileName;
    head_ += delimiter;
    head_ += "Content-Disposition: form-data; name=" + quoted(QString::fromUtf8(upload.fieldName))
        + "; filename=" + quoted(fileName) + kLineBreak;
    head_ += "Content-Type: " + upload.mimeType + kLineBreak + kLineBreak;
    tail_ = kLineBreak + "--" + boundary_ + "--" + kLineBreak;

    if (file_.open(QIODevice::ReadOnly)) {
        fileSize_ = file_.size();
        open(QIODevice::ReadOnly);
    }
}

qint64 MultipartFileBody::bytesAvailable() const
{
    return length() - read_ + QIODevice::bytesAvailable();
}

bool MultipartFileBody::atEnd() const
{
    return read_ >= length() && QIODevice::bytesAvailable() == 0;
}

qint64 MultipartFileBody::readData(char* out, qint64 max)
{
    if (read_ >= length())
        return -1;
    qint64 written = 0;
    auto copyFrom = [&](const QByteArray& part, qint64 partStart) {
        const qint64 offset = read_ - partStart;
        if (offset < 0 || offset >= part.size() || written >= max)
            return;
        const qint64 n = std::min(max - written, part.size() - offset);
        std::memcpy(out + written, part.constData() + offset, size_t(n));
        written += n;
        read_ += n;
    };
    copyFrom(head_, 0);
    if (written < max && read_ >= head_.size() && read_ < head_.size() + fileSize_) {
        const qint64 n = file_.read(out + written, std::min(max - written, head_.size() + fileSize_ - read_));
        if (n < 0) {
            setErrorString(file_.errorString());
            return written > 0 ? written : -1;
        }
        written += n;
        read_ += n;
        // A file that shrank while it was being sent cannot keep its promised length.
        if (n == 0 && read_ < head_.size() + fileSize_)
            return written > 0 ? written : -1;
    }
    copyFrom(tail_, head_.size() + fileSize_);
    return written;
}

} // namespace platform
