/*
 * Hands out fonts and SVG icons from resources built into the program. Every public function calls
 * initEmbeddedResource() first, because the two folders cannot be read until the resource is
 * registered. After that, fonts are registered once and icons are read afresh on each call.
 */
#include "platform/art/EmbeddedArt.h"

#include "platform/base/Trace.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

// The resource lives in a static library, so it is pulled in by name.
static void initEmbeddedResource()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stays outside
    // platform.
    static const bool done = [] {
        Q_INIT_RESOURCE(quillory_embedded_art);
        return true;
    }();
    (void)done;
}

namespace platform {

namespace {
const QString kFontDir = QStringLiteral(":/quillory/fonts");
const QString kIconDir = QStringLiteral(":/quillory/icons");
} // namespace

bool registerEmbeddedFonts()
{
    initEmbeddedResource();
    static const bool ok = [] {
        bool all = true;
        const QStringList files = QDir(kFontDir).entryList({QStringLiteral("*.ttf")}, QDir::Files);
        for (const QString& file : files) {
            if (QFontDatabase::addApplicationFont(kFontDir + u'/' + file) < 0) {
                trace(QStringLiteral("EmbeddedArt :: could not register the font ") + file);
                all = false;
            }
        }
        // Finding no files at all counts as a failure too, not as an empty success.
        return all && !files.isEmpty();
    }();
    return ok;
}

QByteArray iconSvg(const QString& name)
{
    initEmbeddedResource();
    // A slash could lead out of the icon folder, so such a name finds nothing.
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    QFile file(kIconDir + u'/' + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList iconNames()
{
    initEmbeddedResource();
    QStringList names = QDir(kIconDir).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (QString& n : names)
        n.chop(4);
    return names;
}

} // namespace platform
