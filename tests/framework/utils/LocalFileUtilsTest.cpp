/*
 * Checks the file helpers against a real temporary directory: reading and writing, path limits,
 * moving, deleting, listing, ageing, and loading images through the queue or on a worker. The
 * storage root is a subfolder of that directory, which leaves room for files that lie outside
 * storage. Some calls finish before they return, while others answer on a later frame or from the
 * worker, and those tests step frames or wait before they look at the result. The clock is manual,
 * so file ages are exact.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include "framework/FrameworkTestSupport.h"
#include "framework/utils/LocalFileUtils.h"
#include "framework/utils/WorkerManager.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace framework_test;

namespace {

struct Files : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { Storage::setAppRoot(dir.filePath("storage")); }

    // The path must lie within storage, since the optional is dereferenced unchecked. head() asks
    // the same of loadBytes(), so the file has to exist.
    QString native(const QString& path) const { return *Storage::app().nativePath(path); }
    QByteArray head(const QString& path, int n) const { return LocalFileUtils::loadBytes(path)->left(n); }
    // Moves a file's modification time back from the test clock, not the system's. The file is
    // opened first because QFile sets times only on an open file.
    void age(const QString& path, qint64 ms)
    {
        QFile file(native(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(Clock::instance().wallClock().addMSecs(-ms), QFileDevice::FileModificationTime));
    }

    ManualClock clock;
    QTemporaryDir dir;
    Ref<Owner> owner = make<Owner>();
};

QImage picture()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    return image;
}

} // namespace

TEST_F(Files, TextIsWrittenWholeThroughNewFoldersAndReadBack)
{
    // Deliberately longer than the second text: if the file were overwritten in place without
    // being cut, the tail of this one would show up in the reads below.
    ASSERT_TRUE(LocalFileUtils::saveString("a/b/c.txt", "a much longer first text"));
    EXPECT_TRUE(Storage::app().isFolder("a/b"));
    const auto entry = LocalFileUtils::saveString("a/b/c.txt", "Grüße");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "c.txt");
    EXPECT_EQ(entry->url, QUrl::fromLocalFile(native("a/b/c.txt")));
    EXPECT_EQ(LocalFileUtils::loadString("a/b/c.txt"), "Grüße");
    EXPECT_EQ(LocalFileUtils::loadBytes("a/b/c.txt"), QByteArray("Grüße"));

    // A folder reads as no file at all. The string result is null rather than empty, which keeps a
    // failed read apart from an empty file.
    EXPECT_TRUE(LocalFileUtils::loadString("a/b").isNull());
    EXPECT_FALSE(LocalFileUtils::loadBytes("a/b"));
    EXPECT_FALSE(LocalFileUtils::fileExists("a/b"));
    EXPECT_TRUE(LocalFileUtils::loadString("a/none.txt").isNull());

    // A write that cannot be made says so and leaves what was there.
    EXPECT_FALSE(LocalFileUtils::saveString("a/b/c.txt/d.txt", "under a file"));
    // A file cannot serve as a folder and a folder cannot be replaced by a file. Both writes
    // return nothing, and the existing text must survive them.
    EXPECT_FALSE(LocalFileUtils::saveString("a/b", "over a folder"));
    EXPECT_EQ(LocalFileUtils::loadString("a/b/c.txt"), "Grüße");
}

TEST_F(Files, PathsThatLeaveTheStorageDirectoryAreRefused)
{
    // Placed beside the storage root, where it can be reached by a step up, by a detour through a
    // subfolder, or by its absolute path. All three must fail for reading, writing and deleting.
    QFile outside(dir.filePath("outside.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("private");
    outside.close();
    for (const QString& path :
        QStringList{"../outside.txt", "a/../../outside.txt", dir.filePath("outside.txt")}) {
        EXPECT_TRUE(LocalFileUtils::loadString(path).isNull()) << path.toStdString();
        EXPECT_FALSE(LocalFileUtils::fileExists(path));
        EXPECT_FALSE(LocalFileUtils::saveString(path, "changed"));
        EXPECT_FALSE(LocalFileUtils::deleteFile(path));
    }
    // Return values alone would not show a write that happened anyway, so the content is read back
    // directly.
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), "private");
}

TEST_F(Files, AStoredFileIsNamedBelowTheStorageDirectoryWhateverItsOwnPathHolds)
{
    // The root now holds a "profiles" folder name of its own, as the stored path does. Cutting at
    // the first "profiles" would give the wrong result, so the path has to be taken relative to
    // the root.
    Storage::setAppRoot(dir.filePath("profiles/quillory/storage"));
    const QString inside = "profiles/4711/projects/101/missions/1002/1/0_upload.jpg";
    ASSERT_TRUE(LocalFileUtils::saveBytes(inside, "jpeg"));
    const auto file = LocalFileUtils::entry(inside);
    ASSERT_TRUE(file);
    EXPECT_EQ(LocalFileUtils::storagePath(file->url.toString()), inside);
    EXPECT_EQ(LocalFileUtils::storagePath(file->nativePath), inside);
    EXPECT_EQ(LocalFileUtils::storagePath(inside), inside);

    // A file outside the storage directory has no such path.
    const QString outside = dir.filePath("profiles/outside.jpg");
    // The same outside file in three forms: native path, file URL and a relative path that climbs
    // two levels from the root.
    for (const QString& path :
        {outside, QUrl::fromLocalFile(outside).toString(), QStringLiteral("../../outside.jpg")})
        EXPECT_EQ(LocalFileUtils::storagePath(path), QString()) << path.toStdString();
}

TEST_F(Files, ImagesArePngByNameAndJpegOtherwise)
{
    const QByteArray png("\x89PNG"), jpeg("\xFF\xD8");
    // The match ignores case and is not tied to the end of the name, so "x.png.jpg" is written as
    // PNG. A name without any extension falls to JPEG.
    const std::pair<const char*, QByteArray> table[]
        = {{"photo.PNG", png}, {"x.png.jpg", png}, {"x.jpeg", jpeg}, {"noextension", jpeg}};
    for (const auto& [name, magic] : table) {
        ASSERT_TRUE(LocalFileUtils::saveImage(name, picture()));
        EXPECT_EQ(head(name, magic.size()), magic) << name;
    }
}

TEST_F(Files, FilesAndFoldersAreDeletedAndMovedOnlyAsAsked)
{
    LocalFileUtils::saveString("docs/one.txt", "1");
    EXPECT_FALSE(LocalFileUtils::deleteFile("docs"));
    // True here means that no folder of that name remains, not that something was deleted. The
    // file survives, and a path that does not exist also answers true.
    EXPECT_TRUE(LocalFileUtils::deleteDirectory("docs/one.txt"));
    EXPECT_TRUE(LocalFileUtils::fileExists("docs/one.txt"));
    EXPECT_TRUE(LocalFileUtils::deleteDirectory("nothing/here"));
    // With false as the second argument a folder that still has content is refused. The later call
    // without it succeeds.
    EXPECT_FALSE(LocalFileUtils::deleteDirectory("docs", false));
    EXPECT_TRUE(Storage::app().isFolder("docs"));

    LocalFileUtils::saveString("other/one.txt", "old");
    // Moving replaces an existing file at the target. Only files are accepted, so the folder on
    // the next check is refused.
    EXPECT_TRUE(LocalFileUtils::moveFileTo("docs/one.txt", "other/one.txt"));
    EXPECT_EQ(LocalFileUtils::loadString("other/one.txt"), "1");
    EXPECT_FALSE(LocalFileUtils::moveFileTo("other", "elsewhere"));
    EXPECT_TRUE(LocalFileUtils::deleteDirectory("docs"));
    EXPECT_FALSE(Storage::app().isFolder("docs"));
    EXPECT_TRUE(LocalFileUtils::deleteFile("other/one.txt"));
    EXPECT_FALSE(LocalFileUtils::deleteFile("other/one.txt"));
}

TEST_F(Files, FoldersListInNaturalOrder)
{
    // Numbers in names compare by value. A plain character sort would put "10_upload.jpg" first,
    // because '0' sorts before '_'.
    for (const QString name : {"10_upload.jpg", "2_upload.jpg", "1_upload.jpg"})
        LocalFileUtils::saveBytes("queue/" + name, "x");
    LocalFileUtils::saveString("queue/sub/deep.txt", "xyz");
    LocalFileUtils::saveString("empty/keep.txt", "");
    // Writing a file and deleting it again is how the test gets an empty folder.
    LocalFileUtils::deleteFile("empty/keep.txt");

    // The path wins over the entry when both are given. The entry is used only when the path is
    // empty, as in the later call, which lists the empty folder.
    const auto listed = LocalFileUtils::listDirectory("queue", LocalFileUtils::entry("empty"));
    ASSERT_TRUE(listed);
    QStringList names;
    for (const auto& e : *listed)
        names << e.name;
    EXPECT_EQ(names, (QStringList{"1_upload.jpg", "2_upload.jpg", "10_upload.jpg", "sub"}));
    EXPECT_TRUE(listed->last().isDirectory);
    EXPECT_TRUE(LocalFileUtils::listDirectory({}, LocalFileUtils::entry("empty"))->isEmpty());
    EXPECT_FALSE(LocalFileUtils::listDirectory("missing"));
    // Sizes add up through subfolders: three files of 1 byte and one of 3 make 6.
    EXPECT_EQ(LocalFileUtils::getSize("queue"), 6);
    EXPECT_EQ(LocalFileUtils::getSize("missing"), 0);
    EXPECT_GT(LocalFileUtils::getFreeSpace(), 0);
}

TEST_F(Files, OldFilesGoAndFoldersLeftEmptyWithThem)
{
    constexpr qint64 kDay = qint64{24} * 3600 * 1000;
    // Fixes the time from which ages are counted, so that one millisecond decides whether a file
    // goes.
    Clock::instance().setWallClock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    for (const QString path : {"cache/a.jpg", "cache/sub/b.jpg", "cache/sub/c.jpg"}) {
        LocalFileUtils::saveBytes(path, "x");
        age(path, kDay + 1);
    }
    LocalFileUtils::saveBytes("cache/exact.jpg", "x");
    age("cache/exact.jpg", kDay);

    // The last argument keeps the call out of subfolders, so sub/b.jpg stays although it is old
    // enough. The comparison is strict: a file aged exactly kDay is kept.
    LocalFileUtils::deleteOlderThan(kDay, "cache", std::nullopt, false);
    EXPECT_FALSE(LocalFileUtils::fileExists("cache/a.jpg"));
    EXPECT_TRUE(LocalFileUtils::fileExists("cache/exact.jpg")) << "exactly that old stays";
    EXPECT_TRUE(LocalFileUtils::fileExists("cache/sub/b.jpg")) << "folders skipped";

    age("cache/exact.jpg", kDay + 1);
    LocalFileUtils::deleteOlderThan(kDay, "cache");
    EXPECT_FALSE(Storage::app().isFolder("cache")) << "emptied folders and the folder itself go";
    // Runs on a folder that no longer exists and must simply do nothing.
    LocalFileUtils::deleteOlderThan(kDay, "cache");
}

TEST_F(Files, MovingAFolderFinishesOnTheThirdFrame)
{
    LocalFileUtils::saveString("draft/photo.txt", "1");
    LocalFileUtils::saveString("final/old.txt", "gone");
    int completed = 0;
    // The files are at the target as soon as the call returns, and the target's earlier content is
    // gone. The source folder is removed later, by the time the callback runs on the third frame,
    // so until then both folders exist.
    EXPECT_TRUE(LocalFileUtils::moveDirTo("draft", "final", guarded(owner, [&] { ++completed; })));
    EXPECT_TRUE(Storage::app().isFolder("draft"));
    EXPECT_EQ(LocalFileUtils::loadString("final/photo.txt"), "1");
    EXPECT_FALSE(LocalFileUtils::fileExists("final/old.txt"));
    stepFrames(2);
    EXPECT_EQ(completed, 0);
    stepFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Storage::app().isFolder("draft"));
    // The source has to be a folder; a file is refused with false.
    EXPECT_FALSE(LocalFileUtils::moveDirTo("final/photo.txt", "x"));
}

TEST_F(Files, ImagesLoadThroughTheQueueAndAnswerOnALaterFrame)
{
    TraceCapture traced;
    int calls = 0;
    // A missing file is refused at once through the return value and a trace, without waiting for
    // the queue.
    EXPECT_FALSE(LocalFileUtils::loadImage("none.png", guarded(owner, [&] { ++calls; })));
    EXPECT_TRUE(traced.contains("LocalFileUtil.loadImageWithLoader :: Failed as filename does not exist."));

    LocalFileUtils::saveImage("pic.png", picture());
    QImage got;
    ASSERT_TRUE(LocalFileUtils::loadImage("pic.png", guarded(owner, [&](const QImage& image) {
        got = image;
        ++calls;
    })));
    // Handles the pending events without a frame. The callback must still not have run, because
    // answers are given out only as frames pass.
    settleEvents();
    EXPECT_EQ(calls, 0);
    stepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.pixelColor(1, 1), QColor(10, 200, 30));
}

TEST_F(Files, EachWorkerCallKeepsItsOwnAnswerAndFile)
{
    auto worker = make<WorkerManager>();
    worker->addCommand("decode", &LocalFileUtils::decodeOnWorker);
    worker->addCommand("encode", &LocalFileUtils::encodeOnWorker);
    TraceCapture traced;
    // Fails because a.png does not exist yet. The second try has the file and fails only because
    // the worker has not been started.
    EXPECT_FALSE(LocalFileUtils::loadImageWithWorker("a.png", worker.get(), "decode"));
    LocalFileUtils::saveImage("a.png", picture());
    EXPECT_FALSE(LocalFileUtils::loadImageWithWorker("a.png", worker.get(), "decode"));
    EXPECT_TRUE(
        traced.contains("LocalFileUtil.loadImageWithWorker :: Failed as the worker manager is not running."));
    worker->start();

    // Different sizes and colours, so that an answer delivered to the wrong call would show in the
    // files. The three worker calls are made without waiting in between, so they are outstanding
    // together.
    QImage red(3, 2, QImage::Format_ARGB32), blue(5, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QStringList saved;
    LocalFileUtils::saveImageOnWorker(
        "first.png", red, worker.get(), "encode", guarded(owner, [&] { saved << "first"; }));
    LocalFileUtils::saveImageOnWorker(
        "second.png", blue, worker.get(), "encode", guarded(owner, [&] { saved << "second"; }));
    QImage loaded;
    ASSERT_TRUE(LocalFileUtils::loadImageWithWorker(
        "a.png", worker.get(), "decode", guarded(owner, [&](const QImage& image) { loaded = image; })));
    ASSERT_TRUE(runUntil([&] { return saved.size() == 2 && !loaded.isNull(); }));
    // The order in which the two saves finish is not part of what is checked, so the names are
    // sorted before comparing.
    saved.sort();
    EXPECT_EQ(saved, (QStringList{"first", "second"}));

    QImage first, second;
    ASSERT_TRUE(first.loadFromData(*LocalFileUtils::loadBytes("first.png")));
    ASSERT_TRUE(second.loadFromData(*LocalFileUtils::loadBytes("second.png")));
    EXPECT_EQ(first.size(), QSize(3, 2));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(second.size(), QSize(5, 4));
    EXPECT_EQ(loaded.size(), QSize(8, 8));
    EXPECT_EQ(loaded.pixelColor(0, 0), QColor(10, 200, 30));
}
