/*
 * Checks the image loader's queue, cache, time-out and failure reports without a network.
 * ScriptedSource takes the place of the current image source and records each request until the
 * test answers it, which makes the order of answers and the number of open requests exact. The
 * fixture's load() notes every callback in a shared name list and bitmap map, which the tests then
 * compare. Queue, cache, limit and time-out are static in ImageLoader, so they are put back after
 * each test. The last test leaves the scripted source out and reads a real file.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include "framework/FrameworkTestSupport.h"
#include "framework/utils/ImageLoader.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace framework_test;

namespace {

// Answers when the test says so.
struct ScriptedSource : ImageSource
{
    // One request as the source sees it. It stays in the list after closing, so tests can count
    // both the requests ever made and those still open.
    struct Load
    {
        QUrl url;
        Done done;
        Progress progress;
        bool closed = false;
    };
    std::vector<std::shared_ptr<Load>> loads;

    // The returned closer shares ownership of the record, so it can still be called after the
    // source has gone.
    Close open(const QUrl& url, Done done, Progress progress) override
    {
        auto load = std::make_shared<Load>(Load{url, std::move(done), std::move(progress)});
        loads.push_back(load);
        return [load] { load->closed = true; };
    }
    // Returns the oldest open request for the address, or null. QUrl lower-cases the host but
    // keeps the case of the path, so "/a" and "/A" are different requests here.
    std::shared_ptr<Load> openFor(const QString& url) const
    {
        for (const auto& l : loads)
            if (!l->closed && l->url == QUrl(url))
                return l;
        return nullptr;
    }
    // Answering does not mark the request closed; that is left to the loader, and openCount()
    // shows whether it did so. The ASSERT leaves only this helper, so the test itself runs on
    // after a failure.
    void answer(const QString& url, const FetchedImage& result)
    {
        auto load = openFor(url);
        ASSERT_TRUE(load) << "no open load of " << url.toStdString();
        load->done.fireOnce(result);
    }
    int openCount() const
    {
        return int(std::count_if(loads.begin(), loads.end(), [](const auto& l) { return !l->closed; }));
    }
};

QImage picture(QColor colour)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct Images : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { ImageSource::setCurrent(source); }
    // The queue is emptied first, while the scripted source, the owner and the result lists are
    // still there, because cancelled loads call back. The events still pending then run before the
    // members are destroyed.
    void TearDown() override
    {
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageLoader::MAX_ASYNC_LOADS = 10;
        ImageLoader::setTimeout(ImageLoader::kDefaultTimeoutMs);
        ImageSource::setCurrent(nullptr);
        settleEvents();
    }

    // A load whose callback notes its name and bitmap.
    Ref<ImageLoader> load(const QString& url, const QString& name, bool cache = true)
    {
        auto loader = make<ImageLoader>();
        loader->load(url,
            guarded(owner,
                [this, name](const Ref<ImageLoader>& l) {
                    order << name;
                    bitmaps[name] = l->bitmapdata;
                }),
            cache);
        return loader;
    }

    // Time stands still unless a test advances this clock, so time-outs can be hit to the
    // millisecond.
    ManualClock clock;
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    Ref<Owner> owner = make<Owner>();
    QStringList order;
    std::map<QString, QImage> bitmaps;
};

} // namespace

TEST_F(Images, ACachedAddressIsDeliveredInsideLoadAsTheCallersOwnCopy)
{
    load("http://pics.example/a.png", "first");
    source->answer("http://pics.example/a.png", {picture(Qt::red)});
    ASSERT_EQ(order, QStringList{"first"});
    // Cache keys ignore letter case, in the path as well as in the host.
    EXPECT_TRUE(ImageLoader::existsInCache("HTTP://PICS.EXAMPLE/A.PNG"));

    auto again = load("http://PICS.example/A.png", "again");
    EXPECT_EQ(order.last(), "again") << "before load() returned";
    EXPECT_FALSE(again->cued());
    EXPECT_TRUE(ImageLoader::queue().empty());
    EXPECT_EQ(source->loads.size(), 1u);
    // QImage shares its pixels between copies until one is changed, so differing addresses prove a
    // deep copy. constBits() is used because bits() would itself detach the image and hide the
    // sharing.
    EXPECT_NE(bitmaps["again"].constBits(), bitmaps["first"].constBits());

    bitmaps["first"] = QImage();
    again->bitmapdata = QImage();
    EXPECT_TRUE(ImageLoader::existsInCache("http://pics.example/a.png"));
    EXPECT_EQ(ImageLoader::retrieveFromCache("http://pics.example/a.png").pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(Images, AtMostMaxAsyncLoadsRunAndTheNextStartsWhenOneEnds)
{
    std::vector<Ref<ImageLoader>> loaders;
    loaders.reserve(11);
    // Eleven loads against a limit of 10: numbers 0 to 9 start at once and number 10 waits until
    // the answer to number 4 frees a place.
    for (int i = 0; i < 11; ++i)
        loaders.push_back(load(QString("http://pics.example/%1.png").arg(i), QString::number(i)));
    EXPECT_EQ(source->openCount(), 10);
    EXPECT_TRUE(loaders[10]->cued());
    EXPECT_FALSE(loaders[9]->cued());
    source->answer("http://pics.example/4.png", {picture(Qt::blue)});
    EXPECT_FALSE(loaders[10]->cued());
    EXPECT_TRUE(source->openFor("http://pics.example/10.png"));

    ImageLoader::killCue();
    // Cancelling the remaining loads calls each of them back, so their names are cleared before
    // the next order is recorded.
    order.clear();
    ImageLoader::MAX_ASYNC_LOADS = 1;
    for (const QString name : {"x", "y", "z"})
        load("http://pics.example/" + name, name);
    // With a limit of 1, each answer has to close its request and start the next within the call,
    // or the count at the top of the following pass would not be 1.
    for (const QString name : {"x", "y", "z"}) {
        EXPECT_EQ(source->openCount(), 1);
        source->answer("http://pics.example/" + name, {picture(Qt::green)});
    }
    EXPECT_EQ(order, (QStringList{"x", "y", "z"}));
}

TEST_F(Images, LoadsOfOneAddressAreServedFromTheFirstResultLastQueuedFirst)
{
    const QString url = "http://pics.example/shared.png";
    load(url, "first");
    load(url, "second");
    load(url, "third");
    EXPECT_EQ(source->openCount(), 3);
    // This answers the oldest request, that of "first". The result goes to the cache, the other
    // two are served from it starting at the back of the queue, and the load that was answered
    // calls back last.
    source->answer(url, {picture(Qt::red)});
    EXPECT_EQ(order, (QStringList{"third", "second", "first"}));
    EXPECT_EQ(source->openCount(), 0) << "the other running loads were abandoned";
    EXPECT_NE(bitmaps["second"].constBits(), bitmaps["third"].constBits());
    EXPECT_EQ(bitmaps["third"].pixelColor(0, 0), QColor(Qt::red));

    // Without caching nothing is shared: a second load fetches again.
    const QString other = "http://pics.example/uncached.png";
    load(other, "one", false);
    load(other, "two", false);
    EXPECT_EQ(source->openCount(), 2);
    // Only the answered load ends, so the count falls from 2 to 1 and the other request stays
    // open.
    source->answer(other, {picture(Qt::blue)});
    EXPECT_FALSE(ImageLoader::existsInCache(other));
    EXPECT_EQ(source->openCount(), 1);
}

TEST_F(Images, TheTimeOutCountsFromTheStartOfALoad)
{
    TraceCapture traced;
    ImageLoader::MAX_ASYNC_LOADS = 1;
    load("http://pics.example/slow", "slow");
    auto waiting = load("http://pics.example/next", "next");
    // The second load spends these 20 seconds waiting behind the first. They must not count, so it
    // still has its full time-out once it starts.
    clock.advance(20000);
    source->answer("http://pics.example/slow", {picture(Qt::red)});
    ASSERT_FALSE(waiting->cued());
    clock.advance(ImageLoader::kDefaultTimeoutMs - 1);
    EXPECT_EQ(order, QStringList{"slow"});
    clock.advance(1);
    EXPECT_EQ(order, (QStringList{"slow", "next"}));
    // A time-out still calls back, with a null bitmap, and is traced as a failure of its own kind,
    // not as an IOError.
    EXPECT_TRUE(bitmaps["next"].isNull());
    EXPECT_TRUE(traced.contains("triggerFailure - http://pics.example/next"));
    EXPECT_FALSE(traced.contains("IOError"));

    // Values below 5000 are raised to 5000, while 60000 is taken as given.
    ImageLoader::setTimeout(1000);
    EXPECT_EQ(ImageLoader::timeout(), 5000);
    ImageLoader::setTimeout(60000);
    EXPECT_EQ(ImageLoader::timeout(), 60000);
}

TEST_F(Images, FailuresAndMissesAreTraced)
{
    TraceCapture traced;
    load("http://pics.example/gone", "gone");
    load("http://pics.example/refused", "refused");
    load("http://pics.example/page", "page");
    source->answer("http://pics.example/gone", {QImage(), HttpFailure::Transport, "404"});
    source->answer("http://pics.example/refused", {QImage(), HttpFailure::Security, "certificate"});
    // The transfer itself succeeded, but the picture is null. The load still ends and calls back
    // like the other two.
    source->answer("http://pics.example/page", {QImage(), HttpFailure::None, "not a picture"});
    EXPECT_EQ(order, (QStringList{"gone", "refused", "page"}));
    EXPECT_TRUE(
        traced.contains("com.norvane.utils.ImageLoader :: IOError loading url 'http://pics.example/gone'"));
    EXPECT_TRUE(traced.contains(
        "com.norvane.utils.ImageLoader :: SecurityError loading url 'http://pics.example/refused'"));
    EXPECT_FALSE(ImageLoader::existsInCache("http://pics.example/gone"));

    EXPECT_TRUE(ImageLoader::retrieveFromCache("http://pics.example/never").isNull());
    EXPECT_TRUE(
        traced.contains("com.norvane.utils.ImageLoader :: Error loading url 'http://pics.example/never'"));
}

TEST_F(Images, CancelsCallBackWithNothingAndKillsStaySilent)
{
    ImageLoader::MAX_ASYNC_LOADS = 2;
    // With a limit of 2, "a" and "A" run while "b" and "a again" wait. Cancelling by address
    // compares letter case, so it takes one running and one waiting load and leaves "A" alone. The
    // freed place then goes to "b".
    load("http://pics.example/a", "a");
    load("http://pics.example/A", "A");
    load("http://pics.example/b", "b");
    load("http://pics.example/a", "a again");
    ImageLoader::killCue("http://pics.example/a");
    EXPECT_EQ(order, (QStringList{"a", "a again"}));
    EXPECT_TRUE(bitmaps["a"].isNull());
    EXPECT_TRUE(source->openFor("http://pics.example/A")) << "another letter case is another load";
    settleEvents();
    EXPECT_TRUE(source->openFor("http://pics.example/b"))
        << "a waiting load does not wait while room is free";

    order.clear();
    // Both places are taken by "A" and "b", so this load is still waiting when it is killed.
    // kill() drops it without a callback, whereas killCue() calls back for each load it cancels.
    auto killed = load("http://pics.example/c", "c");
    killed->kill();
    ImageLoader::killCue();
    EXPECT_EQ(order, (QStringList{"A", "b"})) << "front first, and nothing for the killed load";
    EXPECT_TRUE(ImageLoader::queue().empty());
}

TEST_F(Images, ClearingTheCacheByAddressIgnoresLetterCase)
{
    for (const QString name : {"one", "two"}) {
        load("http://pics.example/" + name, name);
        source->answer("http://pics.example/" + name, {picture(Qt::red)});
    }
    ImageLoader::clearFromCache("HTTP://pics.example/ONE");
    EXPECT_FALSE(ImageLoader::existsInCache("http://pics.example/one"));
    EXPECT_TRUE(ImageLoader::existsInCache("http://pics.example/two"));
    ImageLoader::clearFromCache();
    EXPECT_FALSE(ImageLoader::existsInCache("http://pics.example/two"));
}

TEST_F(Images, ProgressIsAShareOfTheBytesWithinZeroAndOne)
{
    auto loader = load("http://pics.example/big", "big");
    auto open = source->openFor("http://pics.example/big");
    // An unknown total of -1 and a total of 0 both give 0, so nothing is divided by them. 50 of
    // 200 gives 0.25, and 300 of 200 would be 1.5 but is held at 1.
    const std::tuple<qint64, qint64, double> table[]
        = {{10, -1, 0}, {0, 0, 0}, {50, 200, 0.25}, {300, 200, 1}};
    for (const auto& [received, total, share] : table) {
        open->progress(received, total);
        EXPECT_DOUBLE_EQ(loader->progress(), share) << received << "/" << total;
    }
}

TEST(ImagesFromStorage, APictureFileIsDecodedByThePlatform)
{
    ensureApplication();
    QTemporaryDir dir;
    Storage::setAppRoot(dir.filePath("storage"));
    ASSERT_TRUE(Storage::app().writeBytes("cache/pic.png", ImageCodec::encodePng(picture(Qt::magenta))));
    auto owner = make<Owner>();
    QImage got;
    int calls = 0;
    // The reference to the loader ends with this statement, so the queue has to keep the loader
    // alive until its callback has run.
    make<ImageLoader>()->load(Storage::app().url("cache/pic.png")->toString(),
        guarded(owner,
            [&](const Ref<ImageLoader>& l) {
                got = l->bitmapdata;
                ++calls;
            }),
        false);
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    EXPECT_EQ(got.pixelColor(2, 2), QColor(Qt::magenta));
}
