/*
 * Lays a QML file chooser over the window, turns its event into a call of chosen or cancelled, and
 * copies picked files into a temporary folder. chooseFiles takes the item off before it answers
 * and keeps only the local paths among its urls. Copying is a separate step: chooseFiles hands out
 * the original paths, and a caller passes them to copyForTheApp when it needs a file of its own.
 */
#include "platform/device/FileChooser.h"

#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include "platform/base/Trace.h"
#include "platform/device/NativeLayerItems.h"

namespace platform {

namespace {

QStringList filtersFor(MediaKind kind)
{
    if (kind == MediaKind::Video)
        return {QStringLiteral("Videos (*.mp4 *.m4v *.mov *.avi *.mkv *.webm *.3gp)")};
    return {QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.webp *.bmp)")};
}

QString startFolder(MediaKind kind)
{
    const QString folder = QStandardPaths::writableLocation(
        kind == MediaKind::Video ? QStandardPaths::MoviesLocation : QStandardPaths::PicturesLocation);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

QString copiesFolder()
{
    // The name is made once per run, but mkpath runs each time, so a folder deleted in between
    // comes back.
    static const QString folder
        = QDir(QDir::tempPath())
              .filePath(QStringLiteral("quillory-picked-%1")
                            .arg(QUuid::createUuid().toString(QUuid::Id128).left(12)));
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void chooseFiles(MediaKind kind, bool several, const std::function<void(const QStringList&)>& chosen,
    const std::function<void()>& cancelled)
{
    // The handler has to exist before the item it removes; the shared holder is filled once
    // showNativeItem returns.
    auto holder = std::make_shared<QPointer<QQuickItem>>();
    auto handler = [holder, chosen, cancelled](const QString& name, const QVariant& a, const QVariant&) {
        removeNativeItem(*holder);
        if (name == QLatin1String("chosen")) {
            QStringList paths;
            for (const QVariant& url : a.toList())
                if (const QUrl u = url.toUrl(); u.isLocalFile())
                    paths << u.toLocalFile();
            // No local file among the urls counts as a cancel, so chosen never gets an empty list.
            if (!paths.isEmpty()) {
                chosen(paths);
                return;
            }
        }
        cancelled();
    };
    *holder = showNativeItem(QStringLiteral("dialogs/FileChooser.qml"),
        {{QStringLiteral("title"),
             kind == MediaKind::Video ? QStringLiteral("Choose a video")
                                      : QStringLiteral("Choose a picture")},
            {QStringLiteral("nameFilters"), filtersFor(kind)}, {QStringLiteral("several"), several},
            {QStringLiteral("folder"), QUrl::fromLocalFile(startFolder(kind))}},
        handler, Cover::None);
    if (!*holder) {
        trace(QStringLiteral("platform.device :: no window for the file chooser"));
        // Posted, so that this failure too is answered after the call returns.
        QTimer::singleShot(0, [cancelled] { cancelled(); });
    }
}

QString copyForTheApp(const QString& nativePath)
{
    const QFileInfo source(nativePath);
    if (!source.isFile())
        return {};
    // The random prefix keeps two files named a.jpg from different folders apart; QFile::copy
    // fails rather than overwrite.
    const QString copy = QDir(copiesFolder())
                             .filePath(QUuid::createUuid().toString(QUuid::Id128).left(8) + QLatin1Char('_')
                                 + source.fileName());
    return QFile::copy(nativePath, copy) ? copy : QString();
}

bool cameraAttached()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

} // namespace platform
