/*
 * Gives the app its file work by passing paths relative to the storage directory on to
 * Storage::app(). The save calls go through written(), which turns success into a FileEntry, while
 * listing, ageing and sizing choose their target with target(). Callbacks that must outlive a call
 * sit in a shared pointer and fire once, from a later frame or a worker's answer. Pictures cross
 * to and from a worker as flat pixel lists, so pixelsOf() and imageOf() must keep the same row
 * order, and both ends of a command the same format.
 */
#include "framework/utils/LocalFileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

#include "framework/animation/BTween.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/WorkerManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {

constexpr int kJpegQuality = 80;

const Storage& storage()
{
    return Storage::app();
}

// An empty folder means the storage directory itself, so "" and "a.txt" give "a.txt"; a slash in
// front would make the path absolute. "pics" and "pics/" both give "pics/a.txt".
QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

// Nothing when neither is given: "" would be the storage directory itself.
std::optional<QString> target(const QString& path, const std::optional<FileEntry>& dir)
{
    if (!path.isEmpty())
        return path;
    if (dir)
        return dir->path;
    return std::nullopt;
}

// Puts the pixel at x, y at index y * width + x, without any padding between rows: in a picture 3
// wide, x 1 and y 2 land at 7. The format must be one of 32 bits a pixel, because each row is read
// as uint after the conversion. A null picture gives an empty list.
QList<uint> pixelsOf(const QImage& image, QImage::Format format)
{
    const QImage converted = image.convertToFormat(format);
    QList<uint> pixels;
    pixels.reserve(qsizetype(converted.width()) * converted.height());
    for (int y = 0; y < converted.height(); ++y) {
        const auto* row = reinterpret_cast<const uint*>(converted.constScanLine(y));
        for (int x = 0; x < converted.width(); ++x)
            pixels.append(row[x]);
    }
    return pixels;
}

QImage imageOf(const QList<uint>& pixels, int width, int height, QImage::Format format)
{
    // The sizes and the list arrive separately in a worker's map, so they may disagree. A list
    // that is too short would be read past its end and gives a null picture instead; surplus
    // pixels are ignored. Widening before the multiplication keeps 50000 by 50000 from overflowing
    // an int on a 64-bit build.
    if (width <= 0 || height <= 0 || pixels.size() < qsizetype(width) * height)
        return {};
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = pixels[qsizetype(y) * width + x];
    }
    return image;
}

std::optional<FileEntry> written(bool ok, const QString& path)
{
    return ok ? LocalFileUtils::entry(path) : std::nullopt;
}

} // namespace

// Gives nothing only when the storage has no native path for the given one. Whether anything
// exists there is not checked here, so an entry alone does not prove that there is a file.
std::optional<FileEntry> LocalFileUtils::entry(const QString& path)
{
    const auto native = storage().nativePath(path);
    if (!native)
        return std::nullopt;
    FileEntry e;
    e.path = path;
    e.nativePath = *native;
    e.name = QFileInfo(*native).fileName();
    e.url = QUrl::fromLocalFile(*native);
    e.isDirectory = storage().isFolder(path);
    return e;
}

QString LocalFileUtils::storagePath(const QString& stored)
{
    const QUrl url(stored);
    const QString native = QDir::fromNativeSeparators(url.isLocalFile() ? url.toLocalFile() : stored);
    // A relative path comes back as it was given, with nativePath() asked only whether the storage
    // accepts it.
    if (!QDir::isAbsolutePath(native))
        return storage().nativePath(native) ? native : QString();
    // Only the part below the storage directory names the file, whatever words the
    // directory's own path holds.
    return storage().relativePath(native).value_or(QString());
}

QString LocalFileUtils::loadString(const QString& filename)
{
    if (!storage().isFile(filename))
        return {};
    trace(QStringLiteral("LOADING LOCAL FILE DATA FROM: ") + *storage().nativePath(filename));
    const auto text = storage().readText(filename);
    if (!text)
        return {};
    // An empty file must give an empty text that is not null, since null tells the caller that
    // nothing was read.
    return text->isNull() ? QLatin1String("") : *text;
}

std::optional<FileEntry> LocalFileUtils::saveString(const QString& filename, const QString& content)
{
    return written(storage().writeText(filename, content), filename);
}

std::optional<FileEntry> LocalFileUtils::saveImage(const QString& filename, const QImage& bitmapdata)
{
    // JPEG has no alpha channel, so a picture with transparency needs ".png" in its name.
    // "icon.PNG" keeps it, while "icon.webp" receives JPEG bytes.
    const QByteArray bytes = filename.toLower().contains(QStringLiteral(".png"))
        ? ImageCodec::encodePng(bitmapdata, PngCompression::Fast)
        : ImageCodec::encodeJpeg(bitmapdata, kJpegQuality);
    if (const auto url = storage().url(filename))
        trace(QStringLiteral("Saving image to ") + url->toString());
    return written(storage().writeBytes(filename, bytes), filename);
}

std::optional<FileEntry> LocalFileUtils::saveBytes(const QString& filename, const QByteArray& bytes)
{
    return written(storage().writeBytes(filename, bytes), filename);
}

bool LocalFileUtils::loadImage(const QString& filename, ImageDone onLoad)
{
    // False means that nothing was queued and onLoad will not run; after true, a failed load still
    // reaches it with a null picture.
    if (!storage().isFile(filename)) {
        trace(QStringLiteral("LocalFileUtil.loadImageWithLoader :: Failed as filename does not exist."));
        return false;
    }
    auto loader = make<ImageLoader>();
    // Two callbacks need onLoad in turn, the loader's and then the frame's, so both share it. The
    // bitmap is captured by value, because the loader may be gone when the frame comes.
    auto done = std::make_shared<ImageDone>(std::move(onLoad));
    loader->load(storage().url(filename)->toString(), detached([done](const Ref<ImageLoader>& l) {
        if (!*done)
            return;
        // Never inside the loader's own callback.
        BTween::callOnNextFrame(detached([done, bitmap = l->bitmapdata] { done->fireOnce(bitmap); }));
    }),
        false);
    return true;
}

std::optional<QByteArray> LocalFileUtils::loadImageBytes(const QString& filename)
{
    if (!storage().isFile(filename))
        return std::nullopt;
    return storage().readBytes(filename);
}

std::optional<QByteArray> LocalFileUtils::loadBytes(const QString& filename)
{
    return loadImageBytes(filename);
}

bool LocalFileUtils::fileExists(const QString& filename)
{
    return storage().isFile(filename);
}

bool LocalFileUtils::deleteFile(const QString& filename)
{
    return storage().isFile(filename) && storage().removeFile(filename);
}

bool LocalFileUtils::moveFileTo(const QString& filename, const QString& destination_path)
{
    return storage().isFile(filename) && storage().move(filename, destination_path);
}

bool LocalFileUtils::moveDirTo(const QString& source_path, const QString& destination_path, Action onComplete)
{
    if (!storage().isFolder(source_path))
        return false;
    // The copy comes first, so a failed one leaves the source untouched. Until the later frame
    // removes the source both trees exist, and the disk must have room for both.
    if (!storage().copy(source_path, destination_path)) {
        trace(QStringLiteral("LocalFileUtils.moveDirTo :: Error copying ") + source_path
            + QStringLiteral(" to ") + destination_path);
        return false;
    }
    auto done = std::make_shared<Action>(std::move(onComplete));
    BTween::callOnNextFrame(detached([source_path, done] {
        storage().removeFolder(source_path, Storage::FolderContents::Delete);
        done->fireOnce();
    }));
    return true;
}

bool LocalFileUtils::deleteDirectory(const QString& path, bool deleteContents)
{
    if (!storage().isFolder(path))
        return true;
    return storage().removeFolder(
        path, deleteContents ? Storage::FolderContents::Delete : Storage::FolderContents::Keep);
}

std::optional<QList<FileEntry>> LocalFileUtils::listDirectory(
    const QString& path, const std::optional<FileEntry>& dir)
{
    // An entry whose path is "" lists the storage directory itself, whereas an empty path without
    // an entry gives nothing.
    const auto folder = target(path, dir);
    const auto names = folder ? storage().list(*folder) : std::nullopt;
    if (!names)
        return std::nullopt;
    // An empty folder gives an empty list, unlike one that cannot be listed. Names are joined to
    // the folder again, so each entry's path can go straight into the other calls.
    QList<FileEntry> entries;
    for (const auto& name : *names)
        if (auto e = entry(joined(*folder, name)))
            entries.append(*e);
    return entries;
}

// Works from the inside out: with "a/b/old.txt" the file goes first, then b, then a, if each is
// left empty. The starting folder goes too when empty, and a folder's own age is not looked at.
// Without includeDirectories subfolders are skipped, but files directly inside the start are still
// checked.
void LocalFileUtils::deleteOlderThan(
    qint64 age_ms, const QString& path, const std::optional<FileEntry>& dir, bool includeDirectories)
{
    const auto given = target(path, dir);
    if (!given)
        return;
    const QString& at = *given;
    if (storage().isFile(at)) {
        const auto modified = storage().modified(at);
        // The limit itself is kept: with an age of 1000, a file changed 1000 ms ago stays and one
        // of 1001 goes. A file whose time cannot be read stays as well.
        if (modified && modified->msecsTo(Clock::instance().wallClock()) > age_ms)
            storage().removeFile(at);
        return;
    }
    const auto names = storage().list(at);
    if (!names)
        return;
    for (const auto& name : *names) {
        const QString inside = joined(at, name);
        if (storage().isFile(inside) || includeDirectories)
            deleteOlderThan(age_ms, inside, std::nullopt, includeDirectories);
    }
    // The storage directory itself stays, however empty.
    if (const auto left = storage().list(at); left && left->isEmpty() && !at.isEmpty())
        storage().removeFolder(at, Storage::FolderContents::Keep);
}

qint64 LocalFileUtils::getSize(const QString& path, const std::optional<FileEntry>& dir)
{
    const auto at = target(path, dir);
    return at ? storage().size(*at) : 0;
}

qint64 LocalFileUtils::getFreeSpace()
{
    return storage().freeSpace();
}

bool LocalFileUtils::loadImageWithWorker(
    const QString& filename, WorkerManager* worker_manager, const QString& method, ImageDone onLoad)
{
    // The file is read here, before the call returns; only the decoding is left to the worker.
    const auto bytes = loadImageBytes(filename);
    if (!bytes) {
        trace(QStringLiteral("LocalFileUtil.loadImageWithWorker :: Failed as filename does not exist."));
        return false;
    }
    if (!worker_manager || !worker_manager->running()) {
        trace(QStringLiteral(
            "LocalFileUtil.loadImageWithWorker :: Failed as the worker manager is not running."));
        return false;
    }
    auto done = std::make_shared<ImageDone>(std::move(onLoad));
    return worker_manager->send(method, *bytes, detached([done](const QVariant& answer) {
        // An answer that is not a map yields no pixels and zero sizes, which imageOf() turns into
        // a null picture, so onLoad still runs.
        const QVariantMap reply = answer.toMap();
        const QImage image = imageOf(reply.value(QStringLiteral("pixels")).value<QList<uint>>(),
            reply.value(QStringLiteral("width")).toInt(), reply.value(QStringLiteral("height")).toInt(),
            QImage::Format_RGB32);
        done->fireOnce(image);
    }));
}

void LocalFileUtils::saveImageOnWorker(const QString& filename, const QImage& bitmapdata,
    WorkerManager* worker_manager, const QString& method, Action onSave)
{
    // Nothing is saved and onSave does not run when there is no running worker.
    if (!worker_manager || !worker_manager->running()) {
        trace(QStringLiteral(
            "LocalFileUtil.saveImageOnWorker :: Failed as the worker manager is not running."));
        return;
    }
    trace(QStringLiteral("LocalFileUtils.saveImageOnWorker :: Sending ") + method);
    QVariantMap data;
    // The format must match the one encodeOnWorker() rebuilds the picture in, or the alpha would
    // be misread.
    data.insert(QStringLiteral("pixels"), QVariant::fromValue(pixelsOf(bitmapdata, QImage::Format_ARGB32)));
    data.insert(QStringLiteral("width"), bitmapdata.width());
    data.insert(QStringLiteral("height"), bitmapdata.height());
    auto done = std::make_shared<Action>(std::move(onSave));
    worker_manager->send(method, data, detached([filename, done](const QVariant& answer) {
        trace(QStringLiteral("LocalFileUtils.onSaveWorkerResult"));
        storage().writeBytes(filename, answer.toByteArray());
        done->fireOnce();
    }));
}

// The counterpart of loadImageWithWorker(): the map's keys and the RGB32 format must stay the same
// in both. A null decoded picture travels as an empty list with zero sizes and arrives as a null
// picture.
QVariant LocalFileUtils::decodeOnWorker(const QVariant& bytes)
{
    const DecodedImage decoded = ImageCodec::decode(bytes.toByteArray());
    QVariantMap reply;
    reply.insert(
        QStringLiteral("pixels"), QVariant::fromValue(pixelsOf(decoded.image, QImage::Format_RGB32)));
    reply.insert(QStringLiteral("width"), decoded.image.width());
    reply.insert(QStringLiteral("height"), decoded.image.height());
    return reply;
}

// Rebuilds the picture that saveImageOnWorker() flattened and answers a byte array, which that
// method writes as it is. The bytes are PNG whatever the file is called.
QVariant LocalFileUtils::encodeOnWorker(const QVariant& pixels)
{
    const QVariantMap data = pixels.toMap();
    const QImage image = imageOf(data.value(QStringLiteral("pixels")).value<QList<uint>>(),
        data.value(QStringLiteral("width")).toInt(), data.value(QStringLiteral("height")).toInt(),
        QImage::Format_ARGB32);
    return ImageCodec::encodePng(image, PngCompression::Fast);
}
