// quillory-artsheet: draws every symbol of the given art folders, every frame, onto
// contact sheets, so that art can be checked by eye after it was edited.
//
//   quillory-artsheet [--out DIR] [--prefix NAME] FOLDER...
#include "ContactSheet.h"

#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtRenderer.h"
#include "platform/art/EmbeddedArt.h"
#include "platform/base/Object.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Room for glows and shadows, which reach past the art's bounds.
constexpr int kFramePad = 24;

// Returns the program's exit code: 1 when no symbol was found or a sheet could not be written, 2
// when all sheets were written but some symbols could not be created, 0 otherwise.
int run(const QStringList& folders, const QString& outDir, const QString& prefix)
{
    auto library = platform::ArtLibrary::create();
    for (const QString& folder : folders)
        library->addFolder(folder);
    const QStringList names = library->names();
    if (names.isEmpty()) {
        std::fprintf(stderr, "quillory-artsheet: no symbols in %s\n", qPrintable(folders.join(", ")));
        return 1;
    }

    artsheet::ContactSheet sheet;
    int failed = 0;
    for (const QString& name : names) {
        auto clip = library->create(name);
        // A symbol that cannot be created still takes a cell, so that it is seen on the sheet, and
        // the walk over the other names goes on. The count only changes the exit code at the end.
        if (!clip) {
            sheet.add(QImage(), name + QStringLiteral(" (damaged)"));
            ++failed;
            continue;
        }
        // Frames are numbered from 1 and the last one is included, so the caption of a three-frame
        // symbol runs from 1/3 to 3/3.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoFrame(frame);
            const platform::Bitmap bitmap = platform::renderArt(*clip, kFramePad);
            sheet.add(
                bitmap.image(), QStringLiteral("%1  %2/%3").arg(name).arg(frame).arg(clip->totalFrames()));
        }
    }
    // A folder that cannot be made shows up below, when the first sheet fails to save.
    QDir().mkpath(outDir);
    int index = 1;
    for (const QImage& image : sheet.sheets()) {
        // The number is padded to two digits, as in artsheet-01.png, so that up to 99 sheets sort
        // by name in the order they were filled.
        const QString path
            = QDir(outDir).filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(index++, 2, 10, QChar(u'0')));
        if (!image.save(path)) {
            std::fprintf(stderr, "quillory-artsheet: cannot write %s\n", qPrintable(path));
            return 1;
        }
        // Paths go to stdout and complaints to stderr, so the list of written sheets can be piped
        // on by itself.
        std::printf("%s\n", qPrintable(path));
    }
    platform::flushDeferredDeletes();
    return failed ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QGuiApplication is constructed, so this has to come
    // first. Offscreen lets the tool run without a display; a value already set in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillory-artsheet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    platform::registerEmbeddedFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws every symbol and frame of art folders onto contact sheets."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the sheets (default: current)."),
        QStringLiteral("dir"), QStringLiteral(".")});
    parser.addOption(
        {QStringLiteral("prefix"), QStringLiteral("File name start of the sheets (default: artsheet)."),
            QStringLiteral("name"), QStringLiteral("artsheet")});
    parser.addPositionalArgument(
        QStringLiteral("folder"), QStringLiteral("Art folders to draw."), QStringLiteral("FOLDER..."));
    // process() ends the program itself for --help, --version and unknown options, so the code
    // below sees only a command line that parsed.
    parser.process(app);
    if (parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "quillory-artsheet: name at least one art folder (see --help)\n");
        return 1;
    }
    return run(parser.positionalArguments(), parser.value(QStringLiteral("out")),
        parser.value(QStringLiteral("prefix")));
}
