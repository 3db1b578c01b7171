// Records of the photo and video upload components. Their files wait in a folder of the
// mission's media folder, one per component, until the mission is closed; every read
// lists the folder again, so it reflects what the upload views just wrote or deleted.
#pragma once

#include <QStringList>
#include <optional>

#include "app/data/MissionComponentData.h"

class MediaUploadComponentData : public MissionComponentData
{
public:
    QString heading;
    QString body;

    // Below the storage directory, ending in "/".
    QString path() const;

protected:
    int fileCount() const;
    std::optional<QString> nativePathAt(int index) const;
    std::optional<QString> urlAt(int index) const;
};

class ImageUploadMissionComponentData : public MediaUploadComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("ImageUploadMissionComponent"); }

    int max_images = 0;

    // As a file URL; none past the last photo.
    std::optional<QString> getImagePath(int index) const { return urlAt(index); }
    int num_images() const { return fileCount(); }
    // File URLs in folder order; none (not an empty list) without photos.
    std::optional<QStringList> getAllPaths() const;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class VideoUploadMissionComponentData : public MediaUploadComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("VideoUploadMissionComponent"); }

    int max_videos = 0;

    std::optional<QString> getVideoPath(int index) const { return nativePathAt(index); }
    std::optional<QString> getVideoURL(int index) const { return urlAt(index); }
    void deleteVideo(int index);
    int num_videos() const { return fileCount(); }
    // Native paths in folder order; none without videos.
    std::optional<QStringList> getAllPaths() const;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};
