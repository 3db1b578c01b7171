/*
 * Keeps the queue entirely in a folder of numbered file pairs, so a directory listing is its only
 * state and nothing is held in memory between calls. Adding picks a number and writes the pair,
 * listing rebuilds the records and tidies the folder on the way, and removing deletes both halves.
 * The JSON that targetOf writes is what readTarget reads back, so their keys have to change
 * together.
 */
#include "app/controllers/MomentUploadQueue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Loose.h"

namespace loose = platform::loose;

namespace {

// At most nine digits, so the largest number, 999999999, still fits an int. For "12_upload.jpg"
// the captures are "12" and "jpg".
const QRegularExpression kQueuedName(QStringLiteral("^(\\d{1,9})_upload\\.(jpg|json)$"));

std::optional<QueuedMoment> readTarget(int number)
{
    QueuedMoment moment;
    moment.number = number;
    const QString text = LocalFileUtils::loadString(moment.targetPath());
    const QJsonObject target = QJsonDocument::fromJson(text.toUtf8()).object();
    // Text that does not parse, or that holds something other than an object, also arrives here as
    // an empty object, so this one check covers those cases. An object with some keys absent still
    // passes, and an absent component_id becomes -1.
    if (target.isEmpty())
        return std::nullopt;
    moment.member = loose::text(target.value(QStringLiteral("member")));
    moment.project_id = loose::text(target.value(QStringLiteral("project_id")));
    moment.mission_id = loose::text(target.value(QStringLiteral("mission_id")));
    moment.component_id = loose::int32(target.value(QStringLiteral("component_id")), -1);
    moment.network = loose::text(target.value(QStringLiteral("network")));
    return moment;
}

QJsonObject targetOf(const QueuedMoment& moment)
{
    return {
        {QStringLiteral("member"), moment.member},
        {QStringLiteral("project_id"), moment.project_id},
        {QStringLiteral("mission_id"), moment.mission_id},
        {QStringLiteral("component_id"), moment.component_id},
        {QStringLiteral("network"), moment.network},
    };
}

} // namespace

QString QueuedMoment::path() const
{
    return MomentUploadQueue::FOLDER + QString::number(number) + MomentUploadQueue::PHOTO_SUFFIX;
}

QString QueuedMoment::targetPath() const
{
    return MomentUploadQueue::FOLDER + QString::number(number) + MomentUploadQueue::TARGET_SUFFIX;
}

QList<QueuedMoment> MomentUploadQueue::list()
{
    QList<int> photos;
    QList<int> targets;
    for (const FileEntry& entry : LocalFileUtils::listDirectory(FOLDER).value_or(QList<FileEntry>())) {
        if (entry.name == STRAY_THUMBNAILS) {
            LocalFileUtils::deleteFile(entry.path);
            continue;
        }
        const auto match = kQueuedName.match(entry.name);
        if (entry.isDirectory || !match.hasMatch())
            continue;
        (match.captured(2) == QStringLiteral("jpg") ? photos : targets) << match.captured(1).toInt();
    }
    // Runs only once the whole folder has been read: a target can be listed before its photo, and
    // judging it earlier would delete the target of a good pair.
    for (int number : std::as_const(targets)) {
        if (!photos.contains(number))
            LocalFileUtils::deleteFile(FOLDER + QString::number(number) + TARGET_SUFFIX);
    }
    // Sorted as numbers, because by name "10_upload.jpg" would come before "9_upload.jpg".
    std::sort(photos.begin(), photos.end());
    QList<QueuedMoment> queue;
    for (int number : std::as_const(photos)) {
        if (const auto moment = readTarget(number))
            queue << *moment;
        else
            DebugUtils::log(QStringLiteral("MomentUploadQueue :: no target for"), number);
    }
    return queue;
}

// Whatever number the caller put in the target is replaced; the returned copy carries the one that
// was assigned.
std::optional<QueuedMoment> MomentUploadQueue::add(const QImage& photo, QueuedMoment target)
{
    int highest = -1;
    for (const FileEntry& entry : LocalFileUtils::listDirectory(FOLDER).value_or(QList<FileEntry>())) {
        const auto match = kQueuedName.match(entry.name);
        // Photos and targets both count, so a photo that has lost its target is never overwritten.
        // With 3_upload.jpg and 5_upload.json present the next number is 6; an empty folder gives
        // 0. Numbers are unique only among the files present: once the highest pair is removed,
        // its number is given out again.
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    target.number = highest + 1;
    const QByteArray json = QJsonDocument(targetOf(target)).toJson(QJsonDocument::Compact);
    if (!LocalFileUtils::saveString(target.targetPath(), QString::fromUtf8(json)))
        return std::nullopt;
    if (!LocalFileUtils::saveImage(target.path(), photo)) {
        LocalFileUtils::deleteFile(target.targetPath());
        return std::nullopt;
    }
    return target;
}

void MomentUploadQueue::remove(const QueuedMoment& moment)
{
    // The photo goes first: a target left alone is tidied by the next listing.
    LocalFileUtils::deleteFile(moment.path());
    LocalFileUtils::deleteFile(moment.targetPath());
}
