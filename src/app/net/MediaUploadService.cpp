/*
 * Uploads a local file with its form fields in one of two ways. An upload of kind "image" is read
 * into memory and built into a complete body, while any other kind is handed to the call by its
 * path. The choice is made once, before the first send, and sending then works from the stored
 * result.
 */
#include "app/net/MediaUploadService.h"

#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "framework/utils/UploadPostHelper.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.quillory.net.MediaUploadService :: ");
const QString kUnreadable = QStringLiteral("The file to upload could not be read.");

} // namespace

QString MediaUploadService::extensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Text after the last dot, in lower case: clip.MP4 gives mp4, and a name without a dot gives
    // an empty text.
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

bool MediaUploadService::isImage(const QString& path)
{
    return UploadPostHelper::getMIMEType(extensionOf(path)).contains(QStringLiteral("image"));
}

bool MediaUploadService::startUpload(Upload upload)
{
    upload_ = std::move(upload);
    if (!prepare()) {
        failUnreadable();
        // True although nothing was sent: the failure has already been reported through
        // handleFailure.
        return true;
    }
    return callService();
}

bool MediaUploadService::prepare()
{
    const QString extension = extensionOf(upload_.path);
    const QString mime = UploadPostHelper::getMIMEType(extension);
    // The name is built from the kind, so Cat.PNG sent as an image becomes image.png.
    const QString fileName = upload_.kind + QLatin1Char('.') + extension;
    if (upload_.kind != QStringLiteral("image")) {
        const auto entry = LocalFileUtils::entry(upload_.path);
        if (!entry || entry->isDirectory || !LocalFileUtils::fileExists(upload_.path))
            return false;
        // A path set here is what makes callService send by path and not from body_.
        stream_path_ = entry->nativePath;
        return true;
    }
    const auto bytes = LocalFileUtils::loadBytes(upload_.path);
    if (!bytes)
        return false;
    body_ = UploadPostHelper::getPostData(fileName, *bytes, upload_.fields, FILE_FORM_KEY, mime);
    return true;
}

bool MediaUploadService::callService()
{
    payload = upload_.fields;
    RemoteServiceCall::Data data = body_;
    // Only the fields travel as data in this case; for an image they are already inside body_.
    if (!stream_path_.isEmpty())
        data = QJsonValue(upload_.fields);
    auto call = RemoteService::createCall(uploadPath(), data, completion());
    call->timeout = kUploadTimeoutMs;
    // The boundary must be the one used inside the body, so it comes from the same helper that
    // builds it.
    QString contentType = QStringLiteral("multipart/form-data; boundary=") + UploadPostHelper::getBoundary();
    if (!stream_path_.isEmpty()) {
        call->file_path = stream_path_;
        call->file_name = upload_.kind + QLatin1Char('.') + extensionOf(upload_.path);
        call->file_mime_type = UploadPostHelper::getMIMEType(extensionOf(upload_.path));
    }
    // The overlay goes up with every send, a re-send after a failure included.
    return send(call, uploadMethod(), RemoteServiceBackgroundType::FOREGROUND, upload_.loadingText,
        RemoteServiceCall::BINARY, contentType);
}

void MediaUploadService::failUnreadable()
{
    DebugUtils::log(kLogPrefix + kUnreadable + QStringLiteral(" ") + upload_.path);
    // There is no reply to pass on, so an error object with a message and a code is made up in its
    // place.
    handleFailure(QJsonObject{{QStringLiteral("error"),
        QJsonObject{{QStringLiteral("message"), kUnreadable},
            {QStringLiteral("code"), RemoteServicesErrorCode::ERROR_UNKNOWN}}}});
}
