/*
 * Records what the code under test asks of the scripted extensions and returns the answers a test
 * has set in their fields. Dialogs carry the most state: ScriptedDialogs builds one for a request
 * and keeps it, the test reaches it through open() or top(), and the answer given there closes it
 * and fires the callbacks stored with it. The other methods mostly append to public lists that the
 * test reads afterwards.
 */
#include "platform/device/ScriptedExtensions.h"

#include <QJsonDocument>

namespace platform {

// The second argument counts the bytes sent including this part, so 10 bytes with a chunk of 4 go
// out as 4, 4 and 2 bytes with 4, 8 and 10 loaded. The chunk must be above 0, as it alone moves
// the loop on. Empty bytes give no report at all.
void ScriptedMediaBytes::sendInChunks(qsizetype chunk)
{
    const qint64 total = bytes.size();
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const QByteArray part = bytes.mid(at, chunk);
        progress.emit(part, at + part.size(), total);
    }
}

Ref<ScriptedDialog> ScriptedDialogs::keep(Ref<ScriptedDialog> dialog)
{
    // Closing a dialog only clears its flag, so closed ones are swept out here, when the next one
    // is made. Adding at the back keeps the list oldest first, which open() and top() rely on.
    std::erase_if(dialogs_, [](const Ref<ScriptedDialog>& d) { return !d->isOpen(); });
    dialogs_.push_back(dialog);
    return dialog;
}

Ref<Dialog> ScriptedDialogs::alert(const AlertRequest& request, Callback<void(int choice)> closed)
{
    auto dialog = make<ScriptedDialog>();
    dialog->kind = ScriptedDialog::Kind::Alert;
    dialog->alert = request;
    dialog->onChoice_ = std::move(closed);
    return keep(dialog);
}

Ref<Dialog> ScriptedDialogs::picker(const PickerRequest& request, Callback<void(int row)> closed)
{
    auto dialog = make<ScriptedDialog>();
    dialog->kind = ScriptedDialog::Kind::Picker;
    dialog->picker = request;
    dialog->onChoice_ = std::move(closed);
    return keep(dialog);
}

Ref<Dialog> ScriptedDialogs::datePicker(
    const DatePickerRequest& request, Callback<void(const DateSelection&)> selected, Action closed)
{
    auto dialog = make<ScriptedDialog>();
    dialog->kind = ScriptedDialog::Kind::DatePicker;
    dialog->date = request;
    dialog->onSelected_ = std::move(selected);
    dialog->onClosed_ = std::move(closed);
    return keep(dialog);
}

Ref<ProgressDialog> ScriptedDialogs::progress(const ProgressRequest& request, Action closed)
{
    auto dialog = make<ScriptedDialog>();
    dialog->kind = ScriptedDialog::Kind::Progress;
    dialog->progressRequest = request;
    dialog->onClosed_ = std::move(closed);
    return keep(dialog);
}

QList<Ref<ScriptedDialog>> ScriptedDialogs::open() const
{
    QList<Ref<ScriptedDialog>> list;
    for (const auto& dialog : dialogs_)
        if (dialog->isOpen())
            list << dialog;
    return list;
}

Ref<ScriptedDialog> ScriptedDialogs::top() const
{
    const auto list = open();
    return list.isEmpty() ? nullptr : list.back();
}

void ScriptedDialog::close()
{
    open_ = false;
}

void ScriptedDialog::choose(int index)
{
    if (!open_)
        return;
    // Closed before the callbacks run, so a callback that asks top() no longer finds this dialog,
    // and a second answer from inside it is ignored.
    close();
    onChoice_.fireOnce(index);
    onClosed_.fireOnce();
}

void ScriptedDialog::accept(const DateSelection& selection)
{
    if (!open_)
        return;
    close();
    onSelected_.fireOnce(selection);
    onClosed_.fireOnce();
}

void ScriptedDialog::cancel()
{
    if (!open_)
        return;
    close();
    // -1 stands for no choice. The date callback is not fired, so a cancelled date picker reports
    // only that it closed.
    onChoice_.fireOnce(-1);
    onClosed_.fireOnce();
}

void ScriptedDialog::dismiss()
{
    // A dismissal by the app takes the same path as a cancel by the member, callbacks included.
    cancel();
}

bool ScriptedShare::isAppInstalled(const ShareTarget& target) const
{
    // Either name is enough; the web address is not looked at.
    return installed.contains(target.androidPackage) || installed.contains(target.iosAddress);
}

bool ScriptedShare::shareFile(
    const QString& nativePath, const QString& text, const QString& mimeType, const ShareOptions& options)
{
    shared << Shared{nativePath, text, mimeType, options, false};
    return true;
}

bool ScriptedShare::showOpenIn(
    const QString& nativePath, const QString& text, const QString& typeId, const ShareOptions& options)
{
    shared << Shared{nativePath, text, typeId, options, true};
    return true;
}

bool ScriptedShare::launchApp(const ShareTarget& target, const QString&, const QString&, const QString&)
{
    // A refused launch leaves no record, and the action, data and parameters are dropped in either
    // case.
    if (!isAppInstalled(target))
        return false;
    launched << target;
    return true;
}

bool ScriptedFacebook::setUp(const QString& id)
{
    // The id is kept even when the answer is a refusal.
    applicationId = id;
    return acceptsSetUp;
}

bool ScriptedFacebook::showShareDialog(const FacebookContent& content)
{
    if (!dialogShows)
        return false;
    dialogs << content;
    return true;
}

void ScriptedMediaPlayer::createPlayer(const QString& file, const QRectF& rect, bool)
{
    path = file;
    viewPort = rect;
    hasPlayer_ = true;
    playing_ = false;
}

void ScriptedMediaPlayer::generateThumbnail(const QString& file, int width, int height, int seconds)
{
    thumbnails << ThumbRequest{file, width, height, seconds};
}

void ScriptedMediaPlayer::measure(const QString&, Callback<void(qint64 ms)> done)
{
    // Answers inside the call, whatever the path.
    done(lengthMs);
}

bool ScriptedScanner::startScan(const ScanOptions& options)
{
    // Failed starts are recorded too, and a failed start also ends a scan that was running.
    scans << options;
    scanning_ = startSucceeds;
    return startSucceeds;
}

void ScriptedRater::setStoreIds(const QString& android, const QString& ios)
{
    androidId = android;
    iosId = ios;
}

QString ScriptedRater::stateText() const
{
    // For example "launches 3, events 1, conditions met"; debug mode alone is enough for "met".
    return QStringLiteral("launches %1, events %2, conditions %3")
        .arg(launches)
        .arg(events)
        .arg(conditionsMet() ? QStringLiteral("met") : QStringLiteral("not met"));
}

bool ScriptedRater::requestReview()
{
    ++reviews;
    return reviewAnswer;
}

void ScriptedAnalytics::setTrackerField(const QString& trackingId, const QString& field, const QString& value)
{
    fields << trackingId + QLatin1Char(' ') + field + QLatin1Char('=') + value;
}

void ScriptedAnalytics::sendEvent(const QString& category, const QString& action, qint64 value)
{
    events << category + QLatin1Char('/') + action + QLatin1Char('/') + QString::number(value);
}

void ScriptedPush::scheduleLocal(int delaySeconds, const QJsonObject& notification)
{
    // No timer is started: the delay is only stored beside the notification.
    local << std::make_pair(delaySeconds, notification);
}

} // namespace platform
