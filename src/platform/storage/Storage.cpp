#include "platform/storage/Storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <filesystem>
#include <system_error>

#include "platform/storage/NaturalOrder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

std::optional<Storage>& appStorage()
{
    static std::optional<Storage> storage;
    return storage;
}

fs::path toFs(const QString& native)
{
    return fs::path(native.toStdString());
}

bool isInside(const QString& canonicalRoot, const QString& canonical)
{
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + u'/');
}

// Streams one file into another through a save file, so that the destination is replaced
// only once the whole copy is there.
bool copyFileReplacing(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    while (!source.atEnd()) {
        chunk = source.read(kCopyChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return false; // target is discarded unread
        if (target.write(chunk) != chunk.size())
            return false;
    }
    return target.commit();
}

bool copyTreeReplacing(const QString& from, const QString& to)
{
    std::error_code error;
    fs::remove_all(toFs(to), error);
    if (error)
        return false;
    fs::copy(toFs(from), toFs(to), fs::copy_options::recursive, error);
    return !error;
}

// A rename replaces the destination in one step; across file systems it becomes a copy.
bool moveReplacing(const QString& from, const QString& to)
{
    std::error_code error;
    const bool folder = fs::is_directory(toFs(from));
    if (folder || fs::is_directory(toFs(to))) {
        fs::remove_all(toFs(to), error);
        if (error)
            return false;
    }
    fs::rename(toFs(from), toFs(to), error);
    if (!error)
        return true;
    if (error != std::errc::cross_device_link)
        return false;
    const bool copied = folder ? copyTreeReplacing(from, to) : copyFileReplacing(from, to);
    if (!copied)
        return false;
    fs::remove_all(toFs(from), error);
    return !error;
}

bool makeParent(const QString& native)
{
    return QDir().mkpath(QFileInfo(native).absolutePath());
}

} // namespace

Storage::Storage(const QString& root)
    : root_(QDir::cleanPath(QDir(root).absolutePath()))
{
    QDir().mkpath(root_);
    canonicalRoot_ = QFileInfo(root_).canonicalFilePath();
    if (canonicalRoot_.isEmpty())
        canonicalRoot_ = root_;
}

Storage& Storage::app()
{
    auto& storage = appStorage();
    if (!storage)
        storage.emplace(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return *storage;
}

void Storage::setAppRoot(const QString& root)
{
    appStorage().emplace(root);
}

std::optional<QString> Storage::nativePath(const QString& path) const
{
    if (path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0))
        || QDir::isAbsolutePath(path))
        return std::nullopt;
    QStringList parts;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return std::nullopt;
        if (part != u".")
            parts << part;
    }
    const QString native = parts.isEmpty() ? root_ : root_ + u'/' + parts.join(u'/');

    // A link inside the root must not lead out of it: check the deepest part that exists.
    QFileInfo existing(native);
    while (!existing.exists() && existing.absoluteFilePath().size() > root_.size())
        existing = QFileInfo(existing.absolutePath());
    const QString canonical = existing.canonicalFilePath();
    if (canonical.isEmpty() || !isInside(canonicalRoot_, canonical))
        return std::nullopt;
    return native;
}

std::optional<QUrl> Storage::url(const QString& path) const
{
    if (auto native = nativePath(path))
        return QUrl::fromLocalFile(*native);
    return std::nullopt;
}

std::optional<QString> Storage::relativePath(const QString& native) const
{
    const QString clean = QDir::cleanPath(QFileInfo(native).absoluteFilePath());
    if (!isInside(root_, clean))
        return std::nullopt;
    const QString relative = clean.mid(root_.size() + 1);
    if (!nativePath(relative))
        return std::nullopt;
    return relative;
}

std::optional<QByteArray> Storage::readBytes(const QString& path) const
{
    const auto native = nativePath(path);
    if (!native || !QFileInfo(*native).isFile())
        return std::nullopt;
    QFile file(*native);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> Storage::readText(const QString& path) const
{
    if (auto bytes = readBytes(path))
        return QString::fromUtf8(*bytes);
    return std::nullopt;
}

bool Storage::writeBytes(const QString& path, const QByteArray& bytes) const
{
    const auto native = nativePath(path);
    if (!native || *native == root_ || !makeParent(*native))
        return false;
    QSaveFile file(*native);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false; // the save file is discarded and the old content stays
    return file.commit();
}

bool Storage::writeText(const QString& path, const QString& text) const
{
    return writeBytes(path, text.toUtf8());
}

bool Storage::isFile(const QString& path) const
{
    const auto native = nativePath(path);
    return native && QFileInfo(*native).isFile();
}

bool Storage::isFolder(const QString& path) const
{
    const auto native = nativePath(path);
    return native && QFileInfo(*native).isDir();
}

qint64 Storage::size(const QString& path) const
{
    const auto native = nativePath(path);
    if (!native)
        return 0;
    const QFileInfo info(*native);
    if (info.isFile())
        return info.size();
    if (!info.isDir())
        return 0;
    qint64 total = 0;
    QDirIterator it(*native, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

std::optional<QDateTime> Storage::modified(const QString& path) const
{
    const auto native = nativePath(path);
    if (!native || !QFileInfo::exists(*native))
        return std::nullopt;
    return QFileInfo(*native).lastModified();
}

std::optional<QStringList> Storage::list(const QString& folder) const
{
    const auto native = nativePath(folder);
    if (!native || !QFileInfo(*native).isDir())
        return std::nullopt;
    QStringList names = QDir(*native).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    sortNaturally(names);
    return names;
}

bool Storage::makeFolder(const QString& path) const
{
    const auto native = nativePath(path);
    return native && QDir().mkpath(*native);
}

bool Storage::removeFile(const QString& path) const
{
    const auto native = nativePath(path);
    return native && QFileInfo(*native).isFile() && QFile::remove(*native);
}

bool Storage::removeFolder(const QString& path, FolderContents contents) const
{
    const auto native = nativePath(path);
    if (!native || *native == root_)
        return false;
    if (!QFileInfo(*native).isDir())
        return true;
    if (contents == FolderContents::Keep)
        return QDir().rmdir(*native);
    return QDir(*native).removeRecursively();
}

bool Storage::copy(const QString& from, const QString& to) const
{
    const auto source = nativePath(from);
    const auto target = nativePath(to);
    if (!source || !target || *target == root_ || *source == *target || !makeParent(*target))
        return false;
    const QFileInfo info(*source);
    if (info.isDir())
        return !isInside(*source, *target) && copyTreeReplacing(*source, *target);
    return info.isFile() && copyFileReplacing(*source, *target);
}

bool Storage::move(const QString& from, const QString& to) const
{
    const auto source = nativePath(from);
    const auto target = nativePath(to);
    if (!source || !target || *source == root_ || *target == root_ || *source == *target)
        return false;
    if (!QFileInfo::exists(*source) || isInside(*source, *target) || !makeParent(*target))
        return false;
    return moveReplacing(*source, *target);
}

bool Storage::bringIn(const QString& outsideNativePath, const QString& to, Transfer how) const
{
    const auto target = nativePath(to);
    if (!target || *target == root_ || !QFileInfo(outsideNativePath).isFile() || !makeParent(*target))
        return false;
    if (QFileInfo(*target).isDir())
        return false;
    return how == Transfer::Copy ? copyFileReplacing(outsideNativePath, *target)
                                 : moveReplacing(outsideNativePath, *target);
}

qint64 Storage::freeSpace() const
{
    return QStorageInfo(root_).bytesAvailable();
}

} // namespace platform
