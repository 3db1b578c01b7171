/*
 * Checks the text, JSON, XML, CSV and sound loaders over packaged files, a local server and a
 * refused path. The tests start a load, let the event loop run until the callback counter moves,
 * and compare the result with the traced line and the progress. Time-outs are driven by a manual
 * clock, so no test has to sit through one. The splitting of CSV rows is also tested by itself,
 * without a load.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <atomic>

#include "framework/FrameworkTestSupport.h"
#include "framework/utils/CSVLoader.h"
#include "framework/utils/JSONLoader.h"
#include "framework/utils/MP3Loader.h"
#include "framework/utils/TXTLoader.h"
#include "framework/utils/XMLLoader.h"
#include "platform/net/LoopbackServer.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace framework_test;

namespace {

struct Loaders : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }

    ManualClock clock;
    Ref<Owner> owner = make<Owner>();
    TraceCapture traced;

    // Loads with a fresh loader and waits for its one answer.
    template <class L, class R>
    std::pair<R, int> loadOnce(const QString& url, Ref<L>& loader, int timeout = 30000)
    {
        R result{};
        int calls = 0;
        // Given back through the reference, so the caller can still read its progress after the
        // answer.
        loader = make<L>();
        loader->load(url,
            guarded(owner,
                [&](const R& r) {
                    result = r;
                    ++calls;
                }),
            timeout);
        // The answer has to come from the event loop, after load() has returned, so that a caller
        // can finish its own set-up first.
        EXPECT_EQ(calls, 0) << "answered inside load()";
        runUntil([&] { return calls > 0; });
        return {result, calls};
    }
};

} // namespace

TEST(CsvRows, OnlyACarriageReturnBeforeALineFeedIsStripped)
{
    struct Row
    {
        const char* body;
        CsvRows rows;
    };
    // A line feed at the end opens one more row with one empty cell, and an empty body is such a
    // row too, not an empty list.
    const Row table[] = {
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}, {""}}},
        {"x\ry,z", {{"x\ry", "z"}}},
        {"", {{""}}},
    };
    for (const auto& row : table)
        EXPECT_EQ(CSVLoader::parse(QString::fromUtf8(row.body)), row.rows) << row.body;
}

TEST_F(Loaders, EachLoaderTurnsAPackagedFileIntoItsResult)
{
    Ref<XMLLoader> xml;
    const auto [document, xmlCalls] = loadOnce<XMLLoader, QDomDocument>("lib/xml/countries.xml", xml);
    EXPECT_EQ(xmlCalls, 1);
    EXPECT_EQ(document.documentElement().firstChildElement("country").attribute("code"), "AU");
    EXPECT_EQ(xml->progress(), 1.0);

    Ref<JSONLoader> json;
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments. The file holds a bare text, so a top level that is neither object nor
    // array is accepted.
    EXPECT_EQ(
        (loadOnce<JSONLoader, QJsonValue>("lib/json/bare.json", json).first), QJsonValue("just a text"));

    Ref<TXTLoader> txt;
    EXPECT_EQ(
        (loadOnce<TXTLoader, QString>("qrc:/lib/txt/hello.txt", txt).first), QString("Grüße aus Sydney"));
    const QString empty = loadOnce<TXTLoader, QString>("lib/txt/empty.txt", txt).first;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull()) << "an empty file is the empty text, not a failure of the loader";

    Ref<CSVLoader> csv;
    const auto rows = loadOnce<CSVLoader, std::optional<CsvRows>>("lib/csv/lf.csv", csv).first;
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (CsvRows{{"a", "b"}, {"c", "d"}, {""}}));

    Ref<MP3Loader> mp3;
    const auto sound = loadOnce<MP3Loader, Ref<LoadedSound>>("lib/mp3/click.mp3", mp3).first;
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->url(), QUrl("qrc:/lib/mp3/click.mp3"));
    EXPECT_GT(sound->bytesTotal(), 0);
}

TEST_F(Loaders, MissingAndDamagedFilesGiveNothingWithTheirLines)
{
    Ref<XMLLoader> xml;
    EXPECT_TRUE((loadOnce<XMLLoader, QDomDocument>("lib/xml/damaged.xml", xml).first.isNull()));
    EXPECT_EQ(xml->progress(), 0.0);

    Ref<JSONLoader> json;
    // Undefined marks the failure, since a file holding null is valid JSON and parses to a Null
    // value.
    EXPECT_TRUE((loadOnce<JSONLoader, QJsonValue>("lib/json/damaged.json", json).first.isUndefined()));
    EXPECT_TRUE(traced.contains(
        "com.norvane.utils.JSONLoader :: Error parsing JSON object located at lib/json/damaged.json"));

    Ref<TXTLoader> txt;
    const auto [text, calls] = loadOnce<TXTLoader, QString>("lib/txt/nothing.txt", txt);
    EXPECT_TRUE(text.isNull());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(
        traced.contains("com.norvane.utils.TXTLoader :: Error retrieving TXT object. Error type: IOError"));

    // A callback without a parameter is called with none, on failure too.
    int bare = 0;
    // No reference to this loader is kept, so it has to stay alive without one until it has
    // answered.
    make<CSVLoader>()->load("lib/csv/nothing.csv", guarded(owner, [&] { ++bare; }));
    ASSERT_TRUE(runUntil([&] { return bare > 0; }));
    settleEvents();
    EXPECT_EQ(bare, 1);
}

TEST_F(Loaders, AServerThatHangsEndsInTheTimeOutAndItsLateAnswerIsIgnored)
{
    // Set here and read on the server's thread, hence atomic. It is declared before the server and
    // so outlives it, as the handler holds a reference to it.
    std::atomic<bool> release{false};
    testing_support::LoopbackServer server;
    server.routes().Get("/slow.json", [&](const httplib::Request&, httplib::Response& res) {
        // Without the release the handler still gives up after 2000 waits of 5 ms, about 10
        // seconds.
        for (int i = 0; i < 2000 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("{\"late\": true}", "application/json");
    });
    server.start();
    const QString url = server.url("/slow.json");

    int calls = 0;
    // Starts as a text, so that the Undefined below must have come from the callback.
    QJsonValue result(QJsonValue::String);
    auto loader = make<JSONLoader>();
    loader->load(url,
        guarded(owner,
            [&](const QJsonValue& r) {
                result = r;
                ++calls;
            }),
        1000);
    settleEvents();
    EXPECT_EQ(calls, 0);
    // At 999 of 1000 ms nothing may have happened yet; the next millisecond ends the load.
    clock.advance(999);
    EXPECT_EQ(calls, 0);
    clock.advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result.isUndefined());
    EXPECT_TRUE(
        traced.contains("com.norvane.utils.JSONLoader :: Operation timed out when loading url " + url));

    release = true;
    settleEvents();
    // The late answer travels over a real socket, which the manual clock does not move, so up to
    // 20 rounds of 10 ms are spent on events to let it arrive.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader->progress(), 0.0);
}

TEST_F(Loaders, ASoundRefusedOnSecurityGroundsEndsOnlyThroughItsTimeOut)
{
    QTemporaryDir dir;
    Storage::setAppRoot(dir.filePath("storage"));
    const QString outside = QUrl::fromLocalFile(dir.filePath("elsewhere/click.mp3")).toString();

    int calls = 0;
    // Starts non-null, so only a callback with a null sound makes the check below pass.
    Ref<LoadedSound> sound = make<LoadedSound>(QUrl(), QByteArray());
    make<MP3Loader>()->load(outside,
        guarded(owner,
            [&](const Ref<LoadedSound>& s) {
                sound = s;
                ++calls;
            }),
        5000);
    settleEvents();
    EXPECT_EQ(calls, 0) << "the refusal is not heard";
    clock.advance(5000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sound);
    EXPECT_TRUE(
        traced.contains("com.norvane.utils.MP3Loader :: Operation timed out whilst loading url " + outside));

    // The text loaders hear the same refusal at once.
    int textCalls = 0;
    // The clock stands still from here on, so this answer comes from the refusal and not from a
    // time-out.
    make<TXTLoader>()->load(outside, guarded(owner, [&] { ++textCalls; }));
    settleEvents();
    EXPECT_EQ(textCalls, 1);
    EXPECT_TRUE(traced.contains(
        "com.norvane.utils.TXTLoader :: Error retrieving TXT object. Error type: SecurityError"));
}
