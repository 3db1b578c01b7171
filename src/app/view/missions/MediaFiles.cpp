#include "app/view/missions/MediaFiles.h"

#include <QUrl>

#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace media_files {

namespace {

const QString kCategory = QStringLiteral("MissionScreen");

QString okLabel()
{
    const QString ok = Language::getField(QStringLiteral("global"), QStringLiteral("ok"));
    return ok.isEmpty() ? QStringLiteral("OK") : ok;
}

} // namespace

QString newPhotoName(const QString& folder, qint64 now_ms)
{
    qint64 stamp = now_ms;
    while (LocalFileUtils::fileExists(folder + QString::number(stamp) + QStringLiteral(".jpg")))
        ++stamp;
    return QString::number(stamp) + QStringLiteral(".jpg");
}

QString storagePath(const QString& url_or_native_path)
{
    const QUrl url(url_or_native_path);
    const QString native = url.isLocalFile() ? url.toLocalFile() : url_or_native_path;
    return Storage::app().relativePath(native).value_or(QString());
}

bool deleteStored(const QString& url_or_native_path)
{
    const QString path = storagePath(url_or_native_path);
    if (path.isEmpty())
        return false;
    LocalFileUtils::deleteFile(path);
    return !LocalFileUtils::fileExists(path);
}

void tell(const QString& title_id, const QString& message_id, Action then)
{
    alert(
        Language::getField(kCategory, title_id), Language::getField(kCategory, message_id), std::move(then));
}

void alert(const QString& title, const QString& message, Action then)
{
    if (!DialogBridge::initialized()) {
        DebugUtils::log(title, message);
        if (then)
            then();
        return;
    }
    DialogAlertConfig config;
    config.title = title;
    config.message = message;
    config.addOption(okLabel(), DialogAlertConfig::STYLE_DEFAULT);
    DialogBridge::instance()->addAlert(config, detached([then = std::move(then)] {
        if (then)
            then();
    }));
}

} // namespace media_files
