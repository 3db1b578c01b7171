/*
 * Loads pictures from a loopback HTTP server and from a storage folder of the test's own, and
 * checks what the callback hears. load() returns before it answers, so a test has to run the event
 * loop before it looks at a result. The fixture's fetch() does that for a single picture; tests
 * about cancelling, or about several fetches at once, call load() themselves. The expected failure
 * kind tells apart a picture that couldn't be brought (Transport), a place that isn't allowed
 * (Security) and bytes that arrived but are no picture (None).
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QThreadPool>

#include "platform/media/ImageFetch.h"
#include "platform/net/LoopbackServer.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace testing_support;

namespace {

struct Owner : Object
{
};

struct Fetch : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    // Runs before the members are destroyed, so objects waiting for deletion go while the owner
    // and the storage still exist.
    void TearDown() override { flushDeferredDeletes(); }

    Ref<Owner> owner = make<Owner>();
    // Has to stay above storage, whose initialiser takes its path from this folder.
    QTemporaryDir dir;
    Storage storage{dir.filePath("storage")};

    // Loads one picture and runs the event loop until the answer is in. The storage in the options
    // is replaced by the fixture's. If no answer comes, the expectation fails and an empty result
    // is returned.
    FetchedImage fetch(const QUrl& url, ImageFetchOptions options = {})
    {
        options.storage = &storage;
        FetchedImage result;
        int answers = 0;
        ImageFetch::load(url,
            guarded(owner,
                [&](const FetchedImage& r) {
                    result = r;
                    ++answers;
                }),
            options);
        EXPECT_EQ(answers, 0) << "answered inside load()";
        EXPECT_TRUE(runUntil([&] { return answers > 0; }));
        return result;
    }
};

QImage square(QColor colour)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST_F(Fetch, PicturesComeFromTheNetworkAndFromStorage)
{
    // Declared before the server, because the handler holds it by reference and must not outlive
    // it.
    const std::string png = ImageCodec::encodePng(square(Qt::red)).toStdString();
    LoopbackServer server;
    server.routes().Get(
        "/pic", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.routes().Get(
        "/moved", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/pic"); });
    // Claims to be a PNG but sends HTML, so only looking at the bytes can show that it's no
    // picture.
    server.routes().Get("/page", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html></html>", "image/png");
    });
    server.start();

    for (const QString path : {"/pic", "/moved"}) {
        const FetchedImage fetched = fetch(QUrl(server.url(path)));
        ASSERT_TRUE(fetched.ok()) << fetched.error.toStdString();
        EXPECT_EQ(fetched.image.pixelColor(3, 3), QColor(Qt::red));
    }
    const FetchedImage missing = fetch(QUrl(server.url("/nothing")));
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure, HttpFailure::Transport);
    const FetchedImage page = fetch(QUrl(server.url("/page")));
    EXPECT_FALSE(page.ok());
    // The transfer itself went well, so there is no HTTP failure to report although ok() is false.
    EXPECT_EQ(page.failure, HttpFailure::None);

    ASSERT_TRUE(storage.writeBytes("cache/blue.jpg", ImageCodec::encodeJpeg(square(Qt::blue), 95)));
    const FetchedImage local = fetch(*storage.url("cache/blue.jpg"));
    ASSERT_TRUE(local.ok()) << local.error.toStdString();
    EXPECT_EQ(local.image.size(), QSize(12, 12));
    // A file missing from storage is reported in the same way as a missing page on the server.
    EXPECT_EQ(fetch(*storage.url("cache/none.jpg")).failure, HttpFailure::Transport);
}

TEST_F(Fetch, FilesOutsideStorageAreRefused)
{
    // A valid, readable picture next to the storage folder, so only its location can be the reason
    // for the refusal.
    QFile outside(dir.filePath("private.png"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(ImageCodec::encodePng(square(Qt::green)));
    outside.close();

    // The second address begins with the storage root and then climbs out through "..", so
    // comparing the start of the path wouldn't be enough to refuse it.
    for (const QUrl& url : {QUrl::fromLocalFile(outside.fileName()),
             QUrl::fromLocalFile(storage.root() + "/../private.png"), QUrl("ftp://127.0.0.1/x.png")}) {
        SCOPED_TRACE(url.toString().toStdString());
        const FetchedImage fetched = fetch(url);
        EXPECT_FALSE(fetched.ok());
        EXPECT_EQ(fetched.failure, HttpFailure::Security);
    }
}

TEST_F(Fetch, CancelledFetchNeverAnswers)
{
    ASSERT_TRUE(storage.writeBytes("a.png", ImageCodec::encodePng(square(Qt::red))));
    int answers = 0;
    ImageFetchOptions options;
    options.storage = &storage;
    // Held weakly, so the test doesn't keep the fetch alive and can see at the end that it was
    // released.
    Weak<ImageFetch> pending
        = ImageFetch::load(*storage.url("a.png"), guarded(owner, [&] { ++answers; }), options);
    // Cancelled before the event loop runs again, so no answer can have been delivered yet.
    pending.lock()->cancel();
    // The condition is never true, so the loop runs to its limit and a late answer would have time
    // to arrive.
    runUntil([] { return false; }, 100);
    flushDeferredDeletes();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(pending.expired());
}

TEST_F(Fetch, FetchesAtOnceEachAnswerWithTheirOwnPicture)
{
    // The pictures are decoded away from the GUI thread and may be done in any order.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    // A colour that none of the stored pictures has, so a mix-up between network and storage would
    // show.
    const std::string png = ImageCodec::encodePng(square(Qt::darkRed)).toStdString();
    LoopbackServer server;
    server.routes().Get(
        "/pic", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.start();
    ImageFetchOptions options;
    options.storage = &storage;
    // Seven slots: one for each of the six stored pictures and the last for the one from the
    // server.
    std::vector<QColor> heard(std::size(colours) + 1);
    int answers = 0;
    const auto keep = [&](std::size_t i) {
        // The index is copied because the callback runs after keep() has returned; the list and
        // the counter outlive the wait and are taken by reference.
        return guarded(owner, [&, i](const FetchedImage& r) {
            heard[i] = r.image.pixelColor(3, 3);
            ++answers;
        });
    };
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        const QString name = QStringLiteral("p%1.png").arg(i);
        ASSERT_TRUE(storage.writeBytes(name, ImageCodec::encodePng(square(colours[i]))));
        ImageFetch::load(*storage.url(name), keep(i), options);
    }
    ImageFetch::load(QUrl(server.url("/pic")), keep(std::size(colours)), options);
    // Counts answers, not filled slots. If one fetch answered twice in place of another, the empty
    // slot would fail the colour check below.
    ASSERT_TRUE(runUntil([&] { return answers == int(heard.size()); }));
    for (std::size_t i = 0; i < std::size(colours); ++i)
        EXPECT_EQ(heard[i], colours[i]) << i;
    EXPECT_EQ(heard.back(), QColor(Qt::darkRed));
}

TEST_F(Fetch, APictureDecodedAfterItsFetchWasCancelledOrItsOwnerWentAnswersNobody)
{
    // Large enough that its decode is still under way when the fetch is gone.
    QImage large(3000, 3000, QImage::Format_RGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(storage.writeBytes("large.png", ImageCodec::encodePng(large)));
    ImageFetchOptions options;
    options.storage = &storage;
    int answers = 0;
    Weak<ImageFetch> cancelled
        = ImageFetch::load(*storage.url("large.png"), guarded(owner, [&] { ++answers; }), options);
    cancelled.lock()->cancel();
    flushDeferredDeletes();
    EXPECT_TRUE(cancelled.expired()) << "nothing but the fetch itself held it";
    // The second fetch isn't cancelled; only its owner goes. It needs an owner of its own because
    // the fixture's lives on to the end of the test.
    auto leaving = make<Owner>();
    Weak<ImageFetch> orphaned
        = ImageFetch::load(*storage.url("large.png"), guarded(leaving, [&] { ++answers; }), options);
    leaving.reset();
    flushDeferredDeletes();

    // Waits for the work on the pool only. The loop after it lets the GUI thread take in the
    // finished picture, and the fetch is expected to be gone by then.
    QThreadPool::globalInstance()->waitForDone();
    runUntil([&] { return orphaned.expired(); }, 2000);
    flushDeferredDeletes();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(orphaned.expired()) << "a fetch lets itself go once its picture is in";
}
