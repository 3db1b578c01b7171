/*
 * Answers questions about a component's waiting photos or videos by listing its folder on each
 * call. The folder path comes from the owning mission and the component's index, and counts,
 * single paths and full lists are all taken from that listing. An index is therefore a position in
 * the folder at that moment, not a lasting name for a file.
 */
#include "app/data/UploadComponentData.h"

#include "app/data/ProjectMissionData.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {
QList<FileEntry> filesIn(const QString& folder)
{
    // A folder that cannot be listed counts as empty, so callers see no files instead of an error.
    return LocalFileUtils::listDirectory(folder).value_or(QList<FileEntry>());
}
} // namespace

QString MediaUploadComponentData::path() const
{
    const auto owner = mission();
    if (!owner)
        return {};
    // Component 2 gets the subfolder "2/". Nothing is put between the two parts, so the media
    // folder must itself end in "/".
    return owner->mediaFolder() + QString::number(index()) + u'/';
}

int MediaUploadComponentData::fileCount() const
{
    return int(filesIn(path()).size());
}

std::optional<QString> MediaUploadComponentData::nativePathAt(int index) const
{
    const auto files = filesIn(path());
    // The folder may have changed since the caller counted, so the index is checked against this
    // new listing.
    if (index < 0 || index >= files.size())
        return std::nullopt;
    return files.at(index).nativePath;
}

std::optional<QString> MediaUploadComponentData::urlAt(int index) const
{
    const auto files = filesIn(path());
    if (index < 0 || index >= files.size())
        return std::nullopt;
    return files.at(index).url.toString();
}

void ImageUploadMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    heading = loose::text(attributes.value(QStringLiteral("label")));
    body = loose::text(attributes.value(QStringLiteral("body")));
    max_images = loose::int32(attributes.value(QStringLiteral("max")));
}

std::optional<QStringList> ImageUploadMissionComponentData::getAllPaths() const
{
    QStringList urls;
    for (const FileEntry& file : filesIn(path()))
        urls << file.url.toString();
    return urls.isEmpty() ? std::nullopt : std::optional<QStringList>(urls);
}

void VideoUploadMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    heading = loose::text(attributes.value(QStringLiteral("label")));
    body = loose::text(attributes.value(QStringLiteral("body")));
    max_videos = loose::int32(attributes.value(QStringLiteral("max")));
}

void VideoUploadMissionComponentData::deleteVideo(int index)
{
    const auto files = filesIn(path());
    // An index out of range deletes nothing. After a deletion the later files move up, so deleting
    // 0 and then 1 removes what were the first and third files; delete from the end to remove
    // several.
    if (index >= 0 && index < files.size())
        LocalFileUtils::deleteFile(files.at(index).path);
}

std::optional<QStringList> VideoUploadMissionComponentData::getAllPaths() const
{
    QStringList paths;
    for (const FileEntry& file : filesIn(path()))
        paths << file.nativePath;
    return paths.isEmpty() ? std::nullopt : std::optional<QStringList>(paths);
}
