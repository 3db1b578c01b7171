/*
 * Builds a multipart body in memory and looks up the content type for a file extension.
 * getPostData() starts each part with delimiter() and closes with the same boundary between
 * dashes. Both take it from getBoundary(), which the caller also needs for the request's content
 * type, since the two must match.
 */
#include "framework/utils/UploadPostHelper.h"

#include <QHash>
#include <QRandomGenerator>

#include "platform/base/Loose.h"

namespace {

const QByteArray kLineBreak = "\r\n";
const QByteArray kDashes = "--";

QByteArray delimiter()
{
    return kDashes + UploadPostHelper::getBoundary().toLatin1() + kLineBreak;
}

} // namespace

QString UploadPostHelper::getBoundary()
{
    // A function-local static is initialised once, even when several threads make the first call.
    static const QString boundary = [] {
        QString letters;
        // The upper bound is exclusive: 0 to 24 gives "a" to "y".
        for (int i = 0; i < kBoundaryLength; ++i)
            letters += QChar(u'a' + QRandomGenerator::global()->bounded(25));
        return letters;
    }();
    return boundary;
}

QByteArray UploadPostHelper::getPostData(const QString& fileName, const QByteArray& bytes,
    const QJsonObject& parameters, const QString& imageFormKey, const QString& mime_type)
{
    QByteArray body;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        body += delimiter();
        // The first line break ends the header line, and the second makes the empty line that
        // parts headers from the value. Without it the value would be read as a header.
        body += "Content-Disposition: form-data; name=\"" + it.key().toLatin1() + '"' + kLineBreak
            + kLineBreak;
        body += platform::loose::text(it.value()).toUtf8() + kLineBreak;
    }
    // With no parameters the body starts here, with the file as its only part.
    body += delimiter();
    body += "Content-Disposition: form-data; name=\"" + imageFormKey.toLatin1() + "\"; filename=\""
        + fileName.toUtf8() + '"' + kLineBreak;
    body += "Content-Type: " + mime_type.toLatin1() + kLineBreak + kLineBreak;
    // The bytes go in as they are, without any text encoding; the line break after them belongs to
    // the delimiter that follows, not to the file.
    body += bytes + kLineBreak;
    // Written out because delimiter() ends in a line break, where the closing form needs two more
    // dashes.
    body += kDashes + getBoundary().toLatin1() + kDashes;
    return body;
}

QString UploadPostHelper::getMIMEType(const QString& extension)
{
    static const QHash<QString, QString> types{
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("mp3"), QStringLiteral("audio/mpeg3")},
        {QStringLiteral("mp4"), QStringLiteral("video/mp4")},
        {QStringLiteral("mpeg"), QStringLiteral("video/mpeg")},
        {QStringLiteral("mpg"), QStringLiteral("video/mpeg")},
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("qt"), QStringLiteral("video/quicktime")},
        {QStringLiteral("mov"), QStringLiteral("video/quicktime")},
        {QStringLiteral("zip"), QStringLiteral("application/x-compressed")},
        {QStringLiteral("3gpp"), QStringLiteral("video/3gpp")},
    };
    // ".JPG" becomes "jpg" and finds "image/jpeg". A whole file name such as "photo.jpg" matches
    // no key and gets the fallback.
    QString key = extension.toLower();
    if (key.startsWith(u'.'))
        key.remove(0, 1);
    return types.value(key, QStringLiteral("application/octet-stream"));
}
