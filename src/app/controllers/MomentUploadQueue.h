// The photos waiting to go up as moments or as images of a social-share mission
// component, kept on disk so that none is lost to a crash, a restart or a failed request.
//
// Each photo lies in "cache/moments/" below the storage directory as a JPEG named by its
// number, counted from 0, and "_upload.jpg"; beside it "<number>_upload.json" names where
// it goes and whose it is. A new photo takes the number after the highest one there, so
// two photos saved in the same millisecond never share a name. Static only.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// One queued photo and where it goes.
struct QueuedMoment
{
    int number = 0;
    // The member who took it: only their own session sends it.
    QString member;
    QString project_id;
    // Empty for a moment of the project.
    QString mission_id;
    int component_id = -1;
    QString network;

    // Below the storage directory.
    QString path() const;
    QString targetPath() const;
    bool forMission() const { return !mission_id.isEmpty(); }
};

class MomentUploadQueue
{
public:
    static inline const QString FOLDER{QStringLiteral("cache/moments/")};
    static inline const QString PHOTO_SUFFIX{QStringLiteral("_upload.jpg")};
    static inline const QString TARGET_SUFFIX{QStringLiteral("_upload.json")};
    // Left by a desktop file browser; never ours to send.
    static inline const QString STRAY_THUMBNAILS{QStringLiteral("Thumbs.db")};

    // Oldest first. A missing folder is an empty queue. "Thumbs.db" is deleted, and so is a
    // target whose photo never got written; a photo without a readable target is left
    // alone and left out.
    static QList<QueuedMoment> list();
    // Writes the target first and the photo (JPEG at quality 80) after it, so a photo in
    // the queue always knows where it goes. Nothing when either write failed.
    static std::optional<QueuedMoment> add(const QImage& photo, QueuedMoment target);
    static void remove(const QueuedMoment& moment);
};
