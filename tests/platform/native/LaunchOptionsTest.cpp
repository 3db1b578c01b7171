/*
 * Feeds command lines to LaunchOptions::parse() and checks the outcome from two sides. A table
 * covers exit codes and message texts, for accepted lines as well as refused ones; a second test
 * reads the typed values of one full command line and then the defaults of an empty one. Both go
 * through the local parse(), which supplies the program name.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDir>

#include "platform/native/LaunchOptions.h"

using namespace platform;

namespace {

struct CommandLine
{
    QStringList arguments;
    int exitCode;
    const char* messagePart; // in the help, version or error text; empty: no text
};

LaunchOptions parse(QStringList arguments)
{
    // Argument zero is the program's own name, so the callers list only what a user would type
    // after it.
    arguments.prepend(QStringLiteral("quillory"));
    return LaunchOptions::parse(arguments);
}

} // namespace

TEST(LaunchOptions, GoodAndBadCommandLines)
{
    // The sizes cover a missing height, a zero side and a side that is too large. The repeated
    // --os holds two valid names, so only the repetition can be what is refused.
    const std::vector<CommandLine> table{
        {{}, 0, ""},
        {{"--help"}, 0, "Usage: quillory"},
        {{"--version"}, 0, "quillory " QUILLORY_VERSION},
        {{"--size", "414x736", "--os", "ios", "--debug"}, 0, ""},
        {{"--gateway=https://api.example.test/v1/"}, 0, ""},
        {{"quillory://?action=navTo&screen=projects"}, 0, ""},
        {{"--bogus"}, 2, "Unknown option 'bogus'"},
        {{"--size"}, 2, "Missing value after '--size'"},
        {{"--size", "414"}, 2, "--size takes WIDTHxHEIGHT"},
        {{"--size", "0x736"}, 2, "--size takes WIDTHxHEIGHT"},
        {{"--size", "99999x1"}, 2, "--size takes WIDTHxHEIGHT"},
        {{"--os", "beos"}, 2, "--os takes one of ios, android, windows, macintosh, not 'beos'"},
        {{"--gateway", "ftp://files.example.test"}, 2, "--gateway needs an http or https address"},
        {{"--gateway", "not a url"}, 2, "--gateway needs an http or https address"},
        {{"--storage", ""}, 2, "--storage needs a folder"},
        {{"--os", "ios", "--os", "android"}, 2, "--os is given more than once"},
        {{"https://example.test"}, 2, "'https://example.test' is not a quillory: link"},
        {{"quillory:a", "quillory:b"}, 2, "only one link"},
    };
    for (const auto& row : table) {
        // Names the command line in any failure below, since the rows share the same checks.
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const auto options = parse(row.arguments);
        EXPECT_EQ(options.exitCode(), row.exitCode);
        // Looks at the first character: a row without text skips the comparison.
        if (*row.messagePart) {
            EXPECT_TRUE(options.message.contains(QString::fromUtf8(row.messagePart))) << options.message;
        }
        // Each refused line must also point the user to the help, whatever its own error text
        // says.
        if (row.exitCode != 0) {
            EXPECT_TRUE(options.message.contains("Try 'quillory --help'")) << options.message;
        }
    }
}

TEST(LaunchOptions, ValuesAreReadIntoTypedOptions)
{
    const auto options = parse({"--size", "414x736", "--os", "Android", "--debug", "--storage", "rel/dir",
        "--gateway", "http://127.0.0.1:8080/api/", "Quillory://?action=navTo"});
    // Stops here if the line was refused, as the values below would then mean little.
    ASSERT_EQ(options.action, LaunchOptions::Action::Run);
    EXPECT_EQ(options.size, QSize(414, 736));
    // Given as "Android": the name is accepted in any case and stored in lower case. The link
    // further down keeps its capital Q.
    EXPECT_EQ(options.os, "android");
    EXPECT_TRUE(options.debug);
    // A relative folder is resolved against the current directory, so the result is absolute.
    EXPECT_EQ(options.storage, QDir::cleanPath(QDir::currentPath() + "/rel/dir"));
    // The slash at the end of the given address is dropped.
    EXPECT_EQ(options.gateway, "http://127.0.0.1:8080/api");
    EXPECT_EQ(options.link, "Quillory://?action=navTo");

    const auto plain = parse({});
    EXPECT_TRUE(plain.storage.endsWith("/Quillory")) << plain.storage;
    EXPECT_TRUE(plain.size.isEmpty());
    EXPECT_TRUE(plain.os.isEmpty());
    EXPECT_FALSE(plain.debug);
}
