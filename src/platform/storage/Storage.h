// Files below one root folder: the app's storage directory, set at start-up.
//
// Every path is relative to the root, with "/" between folders. A path that would lead
// outside the root (an absolute path, a "..", a link that points out) is refused: reads
// give nothing, tests give false, writes fail. So text from outside can never change which
// file is touched. Writes are atomic: a reader sees the old content or the new, and a
// failed write leaves the old file and reports failure. Writing a file creates the folders
// on its path. A value type; Storage::app() is the one the app uses.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace platform {

class Storage
{
public:
    enum class FolderContents
    {
        Keep, // a folder that holds anything stays
        Delete,
    };
    enum class Transfer
    {
        Copy,
        Move,
    };

    // Makes the root folder when it is missing.
    explicit Storage(const QString& root);

    // The app's storage; the platform's data folder for the app until setAppRoot is called.
    static Storage& app();
    static void setAppRoot(const QString& root);

    const QString& root() const { return root_; }

    // The native path of a relative path; nothing when the path is refused. "" is the root.
    std::optional<QString> nativePath(const QString& path) const;
    std::optional<QUrl> url(const QString& path) const;
    // The relative path of a native path below the root; nothing for one outside it.
    std::optional<QString> relativePath(const QString& nativePath) const;

    std::optional<QString> readText(const QString& path) const; // UTF-8
    std::optional<QByteArray> readBytes(const QString& path) const;
    bool writeText(const QString& path, const QString& text) const;
    bool writeBytes(const QString& path, const QByteArray& bytes) const;

    bool isFile(const QString& path) const;
    bool isFolder(const QString& path) const;
    // A file's size, or the sum over a folder's whole tree; 0 when nothing is there.
    qint64 size(const QString& path) const;
    std::optional<QDateTime> modified(const QString& path) const;
    // The names directly inside a folder, files and folders, in natural order; nothing when
    // the path names no folder.
    std::optional<QStringList> list(const QString& folder) const;

    bool makeFolder(const QString& path) const;
    // True when a file was there and is gone. Leaves folders alone.
    bool removeFile(const QString& path) const;
    // True when no folder is left at the path (also when there was none). Leaves files alone.
    bool removeFolder(const QString& path, FolderContents contents = FolderContents::Delete) const;
    // A file or a folder's tree, replacing whatever is at the destination.
    bool copy(const QString& from, const QString& to) const;
    bool move(const QString& from, const QString& to) const;
    // Brings a file from anywhere (a native path, such as a picked video) to a path below the
    // root, replacing a file of that name. Copy leaves the source where it was.
    bool bringIn(const QString& outsideNativePath, const QString& to, Transfer how) const;

    // Bytes available to the root's file system.
    qint64 freeSpace() const;

private:
    QString root_;
    QString canonicalRoot_;
};

} // namespace platform
