/*
 * Runs the member through choosing, keeping and deleting media, with every text looked up by the
 * kind's field ids. Work handed to a later frame or to an alert is detached from its caller, so a
 * view that goes in the meantime does not stop it. Each step checks for the dialog service itself
 * and writes to the debug log where an alert cannot open.
 */
#include "app/view/missions/MediaFiles.h"

#include "app/view/missions/MediaUploadMissionComponent.h"
#include "framework/animation/BTween.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;

namespace media_files {

namespace {

const QString kCategory = QStringLiteral("MissionScreen");

QString text(const QString& id)
{
    return Language::getField(kCategory, id);
}

QString okLabel()
{
    const QString ok = Language::getField(QStringLiteral("global"), QStringLiteral("ok"));
    // An empty field falls back to a fixed label, so the alert's only button is never blank.
    return ok.isEmpty() ? QStringLiteral("OK") : ok;
}

} // namespace

void chooseSource(const QString& kind, Callback<void(int answer)> answered)
{
    if (!DialogBridge::initialized()) {
        DebugUtils::log(
            QStringLiteral("MediaFiles :: no dialog service to choose where the %1 comes from").arg(kind));
        // The callback is not called here, so a caller must not wait for an answer.
        return;
    }
    DialogAlertConfig config;
    config.title = text(kind + QStringLiteral("_upload_choice_header"));
    config.message = text(kind + QStringLiteral("_upload_choice_message"));
    config.addOption(text(kind + QStringLiteral("_upload_choice_1")), DialogAlertConfig::STYLE_DEFAULT);
    config.addOption(text(kind + QStringLiteral("_upload_choice_2")), DialogAlertConfig::STYLE_DEFAULT);
    config.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("cancel")),
        DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(config, std::move(answered));
}

void keepDelivered(const QString& kind, Callback<bool()> store, Weak<MediaUploadMissionComponent> view)
{
    // Remembered for the next frame, so that the overlay is removed only if this call opened it. A
    // view that has already gone gets none.
    const bool covered = !view.expired() && DialogBridge::initialized();
    if (covered)
        DialogBridge::instance()->addLoadingOverlay(
            Language::getField(QStringLiteral("global"), QStringLiteral("please_wait")),
            text(kind + QStringLiteral("_loading_message")));
    BTween::callOnNextFrame(detached([kind, store = std::move(store), view, covered] {
        // An empty store callback counts as a failure.
        const bool kept = store && store();
        if (covered && DialogBridge::initialized())
            DialogBridge::instance()->removeLoadingOverlay();
        // The view hears of the result after a failure too, since some files may have been written
        // and its dimming has to go either way.
        if (const auto self = view.lock())
            self->stored();
        if (!kept) {
            DebugUtils::log(QStringLiteral("MediaFiles :: not everything delivered could be kept:"), kind);
            tell(kind + QStringLiteral("_save_failed_header"), kind + QStringLiteral("_save_failed_message"));
        }
    }));
}

QString newPhotoName(const QString& folder, qint64 now_ms)
{
    qint64 stamp = now_ms;
    // With 1000.jpg and 1001.jpg in the folder, a time of 1000 gives 1002.jpg. The name is not
    // reserved: until the file is written, a second call can return the same one.
    while (LocalFileUtils::fileExists(folder + QString::number(stamp) + QStringLiteral(".jpg")))
        ++stamp;
    return QString::number(stamp) + QStringLiteral(".jpg");
}

bool deleteStored(const QString& url_or_native_path)
{
    const QString path = LocalFileUtils::storagePath(url_or_native_path);
    if (path.isEmpty())
        return false;
    LocalFileUtils::deleteFile(path);
    // Success is judged by the file's absence and not by the delete call, so a file that was
    // already missing counts as deleted.
    return !LocalFileUtils::fileExists(path);
}

bool deleteOrTell(const QString& kind, const QString& url_or_native_path)
{
    if (deleteStored(url_or_native_path))
        return true;
    tell(kind + QStringLiteral("_delete_failed_header"), kind + QStringLiteral("_delete_failed_message"));
    return false;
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
    // The follow-up is moved into a detached callback, so it does not depend on whoever opened the
    // alert.
    DialogBridge::instance()->addAlert(config, detached([then = std::move(then)] {
        if (then)
            then();
    }));
}

} // namespace media_files
