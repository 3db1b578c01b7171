/*
 * Reads the command line into a LaunchOptions value, or into a refusal that carries its reason.
 * parse() lets Qt split the arguments, answers help and version first, then checks the values one
 * by one and returns at the first bad one. The result is a plain value: nothing is shared until
 * setCurrent() copies it into the one process-wide object that current() reads.
 */
#include "platform/native/LaunchOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

const char* const kHelp = "Usage: quillory [options] [quillory:link]\n"
                          "\n"
                          "Quillory, the app for brand ambassadors, in a phone-shaped window.\n"
                          "\n"
                          "Options:\n"
                          "  --gateway URL   the server to talk to (http or https)\n"
                          "  --storage DIR   the app's storage folder (default: the user's data folder)\n"
                          "  --size WxH      the window's size in logical pixels, e.g. 414x736\n"
                          "  --os NAME       behave as on ios, android, windows or macintosh\n"
                          "  --debug         switch on debug mode\n"
                          "  --help          show this text\n"
                          "  --version       show the version\n"
                          "\n"
                          "A link of the app's scheme (quillory:...) is opened by the running app;\n"
                          "given to a second start, it is handed to the first one.\n";

const QStringList kSystems{"ios", "android", "windows", "macintosh"};

// Builds a fresh value, so options read before the failure do not travel with it. The action Fail
// is what makes exitCode() return 2.
LaunchOptions refuse(const QString& why)
{
    LaunchOptions o;
    o.action = LaunchOptions::Action::Fail;
    o.message = QStringLiteral("quillory: %1\nTry 'quillory --help'.").arg(why);
    return o;
}

// Takes two whole numbers around an x: "414x736" gives 414 by 736, while "119x736" fails the lower
// limit. At most five digits a side are matched, so toInt() cannot overflow.
std::optional<QSize> parseSize(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    const auto inRange = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!inRange(size.width()) || !inRange(size.height()))
        return std::nullopt;
    return size;
}

QString defaultStorage()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Quillory");
}

// Until setCurrent() runs this holds the defaults: action Run and empty texts, the storage folder
// included. Later calls assign into the same object, so references from current() see the new
// values.
LaunchOptions& currentOptions()
{
    static LaunchOptions options;
    return options;
}

} // namespace

bool isAppLink(const QString& text)
{
    return text.startsWith(QStringLiteral("quillory:"), Qt::CaseInsensitive);
}

LaunchOptions LaunchOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets "-size 414x736" mean the same as "--size 414x736"; by default Qt would read it as a run
    // of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption gateway(QStringLiteral("gateway"), QString(), QStringLiteral("URL"));
    const QCommandLineOption storage(QStringLiteral("storage"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption os(QStringLiteral("os"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption debug(QStringLiteral("debug"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({gateway, storage, size, os, debug, help, version});
    parser.addPositionalArgument(QStringLiteral("link"), QString());

    // parse() reports an unknown option or a missing value through its return value, where
    // process() would print and end the program itself.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());

    LaunchOptions o;
    // Help and version come before the value checks, so "--help --size 1x1" still shows the help.
    // With both given, help wins.
    if (parser.isSet(help)) {
        o.action = Action::ShowHelp;
        o.message = QString::fromLatin1(kHelp);
        return o;
    }
    if (parser.isSet(version)) {
        o.action = Action::ShowVersion;
        o.message = QStringLiteral("quillory %1\n").arg(QStringLiteral(QUILLORY_VERSION));
        return o;
    }

    // value() would quietly take the last of several values, so a repeated option is refused
    // instead. Repeating a plain switch such as --debug changes nothing and is let through.
    for (const auto* option : {&gateway, &storage, &size, &os})
        if (parser.values(*option).size() > 1)
            return refuse(QStringLiteral("--%1 is given more than once.").arg(option->names().first()));

    if (parser.isSet(gateway)) {
        const QUrl url(parser.value(gateway), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // The host check catches addresses without their scheme: "localhost:8080" reads as scheme
        // "localhost" with no host.
        if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
            return refuse(QStringLiteral("--gateway needs an http or https address, not '%1'.")
                              .arg(parser.value(gateway)));
        // A path of "/api/" is stored as "/api".
        o.gateway = url.toString(QUrl::StripTrailingSlash);
    }

    if (parser.isSet(storage)) {
        // An empty value would otherwise resolve to the current folder.
        if (parser.value(storage).isEmpty())
            return refuse(QStringLiteral("--storage needs a folder."));
        // Made absolute now, so a later change of the current folder does not move the storage:
        // "data/../store" started from /srv becomes /srv/store.
        o.storage = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(storage)));
    } else {
        o.storage = defaultStorage();
    }

    if (parser.isSet(size)) {
        const auto parsed = parseSize(parser.value(size));
        if (!parsed)
            return refuse(QStringLiteral("--size takes WIDTHxHEIGHT, each %1 to %2, not '%3'.")
                              .arg(kSmallestSide)
                              .arg(kLargestSide)
                              .arg(parser.value(size)));
        o.size = *parsed;
    }

    if (parser.isSet(os)) {
        const QString name = parser.value(os).toLower();
        // The name is compared and stored in lower case, the form Device::manufacturer() compares
        // with; the message quotes it as typed.
        if (!kSystems.contains(name))
            return refuse(QStringLiteral("--os takes one of %1, not '%2'.")
                              .arg(kSystems.join(QStringLiteral(", ")), parser.value(os)));
        o.os = name;
    }

    o.debug = parser.isSet(debug);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return refuse(QStringLiteral("only one link can be given."));
    if (positional.size() == 1) {
        if (!isAppLink(positional.first()))
            return refuse(QStringLiteral("'%1' is not a quillory: link.").arg(positional.first()));
        o.link = positional.first();
    }
    return o;
}

const LaunchOptions& LaunchOptions::current()
{
    return currentOptions();
}

void LaunchOptions::setCurrent(const LaunchOptions& options)
{
    currentOptions() = options;
}

} // namespace platform
