// The framework's one door to the file system: text, image and byte files, folders and
// free space, all below the app's storage directory. Static only.
//
// Paths are relative to the storage directory ("profiles/user.json"); one that would lead
// outside it is refused, so reads give nothing and tests false. Writing creates the
// missing folders and replaces a file atomically: a reader sees the old content or the
// new, and a failed write leaves the old file. Folders list in natural order, so
// "2_upload.jpg" comes before "10_upload.jpg".
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "platform/base/Callback.h"

class WorkerManager;

// A file or folder below the storage directory.
struct FileEntry
{
    QString path; // relative to the storage directory
    QString name;
    QString nativePath;
    QUrl url;
    bool isDirectory = false;
};

class LocalFileUtils
{
public:
    static constexpr qint64 KILOBYTE = 1000;
    static constexpr qint64 MEGABTYE = 1000 * KILOBYTE;
    static constexpr qint64 GIGABYTE = 1000 * MEGABTYE;
    static constexpr qint64 TERABYTE = 1000 * GIGABYTE;

    using ImageDone = platform::Callback<void(const QImage& bitmap)>;

    // UTF-8 text; the null text when there is no such file.
    static QString loadString(const QString& filename);
    // The entry written; nothing when the write failed.
    static std::optional<FileEntry> saveString(const QString& filename, const QString& content);
    // PNG when the lower-cased name holds ".png" anywhere, else JPEG at quality 80.
    static std::optional<FileEntry> saveImage(const QString& filename, const QImage& bitmapdata);
    static std::optional<FileEntry> saveBytes(const QString& filename, const QByteArray& bytes);

    // Through the image queue with caching off; onLoad gets the picture, or a null one,
    // on the third display frame after the load ends. False when there is no such file.
    static bool loadImage(const QString& filename, ImageDone onLoad = {});
    static std::optional<QByteArray> loadImageBytes(const QString& filename);
    static std::optional<QByteArray> loadBytes(const QString& filename);

    static bool fileExists(const QString& filename);
    // True when a file was there and is gone; folders are left alone.
    static bool deleteFile(const QString& filename);
    static bool moveFileTo(const QString& filename, const QString& destination_path);
    // Copies a folder's tree over the destination at once; the source goes, and onComplete
    // runs, on the third display frame after the call.
    static bool moveDirTo(
        const QString& source_path, const QString& destination_path, platform::Action onComplete = {});
    // True unless a folder stays: also for a missing path and for a file, which is left alone.
    static bool deleteDirectory(const QString& path, bool deleteContents = true);

    // Where a call takes a path and an entry, a non-empty path wins.
    static std::optional<QList<FileEntry>> listDirectory(
        const QString& path = {}, const std::optional<FileEntry>& dir = std::nullopt);
    // Deletes files last changed more than age_ms ago, and folders left empty.
    static void deleteOlderThan(qint64 age_ms, const QString& path = {},
        const std::optional<FileEntry>& dir = std::nullopt, bool includeDirectories = true);
    static qint64 getSize(const QString& path = {}, const std::optional<FileEntry>& dir = std::nullopt);
    static qint64 getFreeSpace();

    static std::optional<FileEntry> entry(const QString& path);
    // The path below the storage directory, as the calls here take it, of a file given by its
    // file URL, its native path or that relative path itself; empty for one outside it.
    static QString storagePath(const QString& stored);

    // Image work on a background worker. Each call keeps its own callback and file, so
    // answers never cross even when a second call comes before the first answer.
    //
    // The worker's command gets the file's bytes and answers {"pixels": 32-bit colours row
    // by row, "width", "height"}; onLoad gets an opaque picture of them.
    static bool loadImageWithWorker(
        const QString& filename, WorkerManager* worker_manager, const QString& method, ImageDone onLoad = {});
    // The command gets {"pixels" with alpha, "width", "height"} and answers the encoded
    // bytes, which replace the file before onSave runs.
    static void saveImageOnWorker(const QString& filename, const QImage& bitmapdata,
        WorkerManager* worker_manager, const QString& method, platform::Action onSave = {});

    // Ready-made worker commands for the two hooks: bytes to pixels, pixels to PNG bytes.
    static QVariant decodeOnWorker(const QVariant& bytes);
    static QVariant encodeOnWorker(const QVariant& pixels);
};
