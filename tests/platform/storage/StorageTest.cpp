/*
 * Drives a Storage whose root lies inside a temporary folder, so that the tests can also place and
 * inspect files just outside that root. Changes go through Storage by relative path, and the
 * results are read back through it or, for files outside, with plain QFile. Together the tests pin
 * down which paths are refused, that a failed write leaves the old content, how folders are sized,
 * removed and listed, and that copies and moves replace their target.
 */
#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/storage/NaturalOrder.h"
#include "platform/storage/Storage.h"

using namespace platform;
using testing_support::FileSizeLimit;

namespace {

struct Files : ::testing::Test
{
    QTemporaryDir outside;
    QString rootPath = outside.filePath("storage");
    // The three members depend on each other in this order: the temporary folder, the root's path
    // in it, the storage on that path.
    Storage storage{rootPath};

    // Writes with plain QFile, past Storage, and returns the full path. The file is closed, and so
    // flushed, when the local object goes at the return.
    QString outsideFile(const QString& name, const QByteArray& content)
    {
        QFile file(outside.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }
};

} // namespace

TEST_F(Files, PathsThatLeaveTheRootAreRefused)
{
    const QString secret = outsideFile("secret.txt", "outside");
    // The link inside the root points back to its parent, so "link/secret.txt" names a file that
    // exists and "link/new.txt" one that a write could create.
    ASSERT_TRUE(QFile::link(outside.path(), rootPath + "/link"));

    // "a/../b.txt" would end up inside the root and is refused all the same: a ".." step is not
    // resolved first and judged afterwards.
    for (const QString& path : QStringList{"../secret.txt", "a/../../secret.txt", "a/../b.txt", secret,
             "/etc/hostname", "..\\secret.txt", "link/secret.txt", "link/new.txt"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(storage.nativePath(path));
        EXPECT_FALSE(storage.readText(path));
        EXPECT_FALSE(storage.isFile(path));
        EXPECT_FALSE(storage.writeText(path, "changed"));
        EXPECT_FALSE(storage.removeFile(path));
        EXPECT_FALSE(storage.copy("inside.txt", path));
    }
    QFile check(secret);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "outside");
    EXPECT_FALSE(QFile::exists(outside.filePath("new.txt")));
    EXPECT_FALSE(QFile::exists(outside.filePath("b.txt")));
    EXPECT_FALSE(storage.relativePath(secret));
    // The way back from a full path to a relative one needs no file: nothing was written at this
    // path in this test.
    EXPECT_EQ(storage.relativePath(rootPath + "/profiles/user.json"), "profiles/user.json");
}

TEST_F(Files, FailedWriteKeepsTheOldFileAndSaysSo)
{
    ASSERT_TRUE(storage.writeText("profiles/user.json", R"({"name":"old"})"));
    {
        // 65536 bytes against a limit of 4096 make the write fail partway. The block ends before
        // the checks, which restores the limit.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(storage.writeBytes("profiles/user.json", QByteArray(qsizetype{64} * 1024, 'x')));
    }
    EXPECT_EQ(storage.readText("profiles/user.json"), R"({"name":"old"})");
    EXPECT_EQ(storage.list("profiles"), QStringList{"user.json"}); // no half-written leftovers

    // A folder in the way fails too, and stays a folder.
    ASSERT_TRUE(storage.makeFolder("cache/moments"));
    EXPECT_FALSE(storage.writeText("cache/moments", "x"));
    EXPECT_TRUE(storage.isFolder("cache/moments"));
}

TEST_F(Files, WritesMakeTheirFoldersAndReadBackExactly)
{
    ASSERT_TRUE(storage.writeText("a/b/c.txt", "a much longer first text"));
    // Shorter than the first text, so a tail left over from it would show in the read below.
    ASSERT_TRUE(storage.writeText("a/b/c.txt", "Grüße €"));
    EXPECT_EQ(storage.readText("a/b/c.txt"), "Grüße €");
    // The size is in bytes, not characters: the 7 characters take 11 bytes in UTF-8, two each for
    // ü and ß and three for €.
    EXPECT_EQ(storage.size("a/b/c.txt"), QByteArray("Grüße €").size());
    ASSERT_TRUE(storage.writeBytes("a/d.bin", QByteArray(10, '\0')));
    // A folder's size is the sum over its whole tree: 11 bytes in a/b/c.txt and 10 in a/d.bin make
    // 21.
    EXPECT_EQ(storage.size("a"), QByteArray("Grüße €").size() + 10);
    EXPECT_EQ(storage.size("missing"), 0);

    EXPECT_FALSE(storage.readText("a/b")); // a folder is not a file
    EXPECT_FALSE(storage.isFile("a/b"));
    EXPECT_FALSE(storage.removeFile("a/b"));
    EXPECT_TRUE(storage.removeFolder("a/b/c.txt")); // not a folder: left alone
    EXPECT_TRUE(storage.isFile("a/b/c.txt"));
    // With Keep a folder that still has contents is not removed; the call without it below takes
    // the contents along.
    EXPECT_FALSE(storage.removeFolder("a", Storage::FolderContents::Keep));
    EXPECT_TRUE(storage.isFolder("a"));
    EXPECT_TRUE(storage.removeFolder("a"));
    EXPECT_FALSE(storage.isFolder("a"));
    EXPECT_TRUE(storage.removeFolder("a")); // nothing there any more
    // A missing folder gives no list at all, which callers can tell from an empty one.
    EXPECT_FALSE(storage.list("a"));
    EXPECT_GT(storage.freeSpace(), 0);
}

TEST_F(Files, FoldersListInNaturalOrder)
{
    for (const QString name : {"10_upload.jpg", "2_upload.jpg", "1_upload.jpg", "b.txt", "A.txt"})
        ASSERT_TRUE(storage.writeText("cache/moments/" + name, name));
    ASSERT_TRUE(storage.makeFolder("cache/moments/sub"));
    // Digits compare as numbers, so 2 comes before 10, and the folder is listed among the files by
    // its name.
    const QStringList expected{"1_upload.jpg", "2_upload.jpg", "10_upload.jpg", "A.txt", "b.txt", "sub"};
    EXPECT_EQ(storage.list("cache/moments"), expected);
    EXPECT_EQ(storage.list("cache/moments/"), expected);

    const struct
    {
        const char* a;
        const char* b;
        int sign;
    } pairs[] = {
        {"2_x", "10_x", -1},
        {"x9", "x10", -1},
        {"x010", "x9", 1},
        {"x01", "x1", -1}, // equal numbers tie-break exactly, so the order never wavers
        {"photo", "Photo", 1},
        {"abc", "abcd", -1},
        {"same", "same", 0},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.a) + " vs " + p.b);
        const int c = naturalCompare(p.a, p.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters: -7 gives 0 - 1 = -1.
        EXPECT_EQ((c > 0) - (c < 0), p.sign);
    }
}

TEST_F(Files, CopiesAndMovesReplaceWhatIsThere)
{
    ASSERT_TRUE(storage.writeText("one.txt", "one"));
    ASSERT_TRUE(storage.writeText("two.txt", "two"));
    EXPECT_TRUE(storage.copy("one.txt", "two.txt"));
    EXPECT_EQ(storage.readText("two.txt"), "one");
    EXPECT_TRUE(storage.move("two.txt", "deep/moved.txt"));
    EXPECT_FALSE(storage.isFile("two.txt"));
    EXPECT_EQ(storage.readText("deep/moved.txt"), "one");
    EXPECT_FALSE(storage.move("missing.txt", "x.txt"));

    ASSERT_TRUE(storage.writeText("from/a.txt", "a"));
    ASSERT_TRUE(storage.writeText("to/stale.txt", "stale"));
    // The target folder is replaced, not merged: stale.txt must be gone afterwards.
    EXPECT_TRUE(storage.move("from", "to"));
    EXPECT_EQ(storage.list("to"), QStringList{"a.txt"});
    EXPECT_FALSE(storage.isFolder("from"));
    EXPECT_FALSE(storage.copy("to", "to/inner")); // a tree cannot copy into itself

    // A picked video comes from outside; one with the same name is replaced.
    const QString picked = outsideFile("clip.mp4", "new video");
    ASSERT_TRUE(storage.writeText("missions/7/clip.mp4", "old video"));
    EXPECT_TRUE(storage.bringIn(picked, "missions/7/clip.mp4", Storage::Transfer::Copy));
    EXPECT_EQ(storage.readText("missions/7/clip.mp4"), "new video");
    EXPECT_TRUE(QFile::exists(picked));
    EXPECT_TRUE(storage.bringIn(picked, "missions/8/clip.mp4", Storage::Transfer::Move));
    EXPECT_EQ(storage.readText("missions/8/clip.mp4"), "new video");
    EXPECT_FALSE(QFile::exists(picked));
    // The move above took the picked file away, so there is no source left to copy.
    EXPECT_FALSE(storage.bringIn(picked, "missions/9/clip.mp4", Storage::Transfer::Copy));
    EXPECT_FALSE(storage.bringIn(outsideFile("x", "x"), "../x", Storage::Transfer::Copy));
}
