/*
 * Checks multipart uploads from a file on disk: that a large one is streamed, reports its progress
 * and arrives byte for byte, and that a missing file ends in a failure. The server runs in the
 * same process and hashes the parts as they come in, so neither side should hold the whole file
 * and heap use can be measured around the call. Its handler works on another thread, so a test
 * takes the server's mutex before it reads the parts.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <malloc.h>
#include <mutex>
#ifdef __SANITIZE_ADDRESS__
// From the sanitizer runtime, which ships no header for it with this compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/net/HttpCall.h"
#include "platform/net/LoopbackServer.h"

using namespace platform;
using namespace testing_support;

namespace {

struct Owner : Object
{
};

// Bytes of heap in use now. Under AddressSanitizer freed blocks wait in quarantine, which
// would swell a reading of resident memory, so ask the sanitizer there.
qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // uordblks covers blocks from malloc's arenas and hblkhd those mapped on their own. Large
    // blocks are usually mapped, so without the second a buffer of the file's size could go
    // unseen.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
#endif
}

// What the server saw of one multipart part: its headers and a digest of its content.
struct ReceivedPart
{
    std::string name, filename, contentType;
    size_t size = 0;
    // The hash object cannot be copied; behind a shared pointer a part can be, as it is stored in
    // the vector.
    std::shared_ptr<QCryptographicHash> digest
        = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha1);
    std::string text; // the first bytes, for form fields
};

// A server that digests uploads part by part instead of keeping them.
struct UploadServer
{
    std::mutex mutex;
    std::vector<ReceivedPart> parts;
    std::string contentLength;
    // Declared last and so destroyed first, which joins the server thread before the parts and the
    // mutex it uses are gone.
    LoopbackServer server;

    UploadServer()
    {
        server.routes().Post("/upload",
            [this](
                const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                // Held for the whole upload. A test that locks it afterwards sees complete parts,
                // but taking it during the call would block until the upload ends.
                std::lock_guard lock(mutex);
                contentLength = req.get_header_value("Content-Length");
                // The reader calls the first function at the head of a part and the second for
                // each piece of its content. A piece carries no name, so it belongs to the part
                // added last.
                reader(
                    [this](const httplib::MultipartFormData& part) {
                        parts.push_back({part.name, part.filename, part.content_type});
                        return true;
                    },
                    [this](const char* data, size_t length) {
                        auto& part = parts.back();
                        part.size += length;
                        part.digest->addData(QByteArrayView(data, qsizetype(length)));
                        // Adds up to 64 bytes of a piece while fewer than 64 are held, so a part
                        // keeps at most 63 + 64 = 127 bytes however large the file is.
                        if (part.text.size() < 64)
                            part.text.append(data, std::min<size_t>(length, 64));
                        return true;
                    });
                res.status = 201;
                res.set_content(R"({"stored":true})", "application/json");
            });
        server.start();
    }
};

struct Upload : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void TearDown() override { flushDeferredDeletes(); }
    Ref<Owner> owner = make<Owner>();
    QTemporaryDir dir;
};

} // namespace

TEST_F(Upload, LargeFileIsStreamedWithProgressAndArrivesWhole)
{
    constexpr qint64 kFileSize = qint64{50} * 1000 * 1000;
    const QString path = dir.filePath("clip.mp4");
    {
        // Sparse, with a marked start and end so that a shifted byte shows in the digest.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("START");
        // Grows the file to 49,999,997 bytes without writing them; the gap reads as zeros. The 3
        // bytes of "END" then bring it to exactly 50,000,000.
        ASSERT_TRUE(file.resize(kFileSize - 3));
        file.seek(kFileSize - 3);
        file.write("END");
    }
    QCryptographicHash expected(QCryptographicHash::Sha1);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Reads the file through the device in pieces, and before heap use is first measured, so
        // it does not disturb the reading.
        expected.addData(&file);
    }

    UploadServer server;
    FileUpload upload;
    upload.url = QUrl(server.server.url("/upload"));
    upload.filePath = path;
    upload.fieldName = "value";
    upload.mimeType = "video/mp4";
    upload.fields = {{"component_id", "42"}, {"network", "insta ü"}};

    const qint64 before = heapInUse();
    qint64 peak = before;
    // Starting at -1 lets a first report of 0 bytes count as progress.
    qint64 lastSent = -1, total = 0;
    bool monotonic = true;
    HttpReply reply;
    int done = 0;
    auto call = HttpCall::upload(upload, guarded(owner, [&](const HttpReply& r) {
        reply = r;
        ++done;
    }));
    // Attached after upload() has returned, which works because progress comes from the event
    // loop.
    call->onUploadProgress = guarded(owner, [&](qint64 sent, qint64 all) {
        monotonic = monotonic && sent >= lastSent;
        lastSent = sent;
        total = all;
        peak = std::max(peak, heapInUse());
    });
    // Gives up the test's own reference; the call keeps itself alive until it is done.
    call.reset();
    ASSERT_TRUE(runUntil([&] { return done > 0; }, 120000));

    EXPECT_EQ(reply.failure, HttpFailure::None) << reply.failureText;
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.text(), R"({"stored":true})");
    EXPECT_TRUE(monotonic);
    // The total counts the whole body, with form fields, part headers and boundaries, so it is
    // more than the file. The same number must have gone out as Content-Length.
    EXPECT_GT(total, kFileSize);
    EXPECT_EQ(lastSent, total);
    EXPECT_EQ(server.contentLength, std::to_string(total));
    // The file is far larger than anything the upload kept in memory.
    EXPECT_LT(peak - before, kFileSize / 2);

    std::lock_guard lock(server.mutex);
    // Two form fields in the order given, then the file, which comes last.
    ASSERT_EQ(server.parts.size(), 3u);
    EXPECT_EQ(server.parts[0].name, "component_id");
    EXPECT_EQ(server.parts[0].text, "42");
    EXPECT_EQ(server.parts[1].name, "network");
    EXPECT_EQ(server.parts[1].text, "insta ü");
    const ReceivedPart& file = server.parts[2];
    EXPECT_EQ(file.name, "value");
    EXPECT_EQ(file.filename, "clip.mp4");
    EXPECT_EQ(file.contentType, "video/mp4");
    EXPECT_EQ(file.size, size_t(kFileSize));
    EXPECT_EQ(file.digest->result().toHex(), expected.result().toHex());
}

TEST_F(Upload, MissingFileFailsAfterTheCallIsReturned)
{
    UploadServer server;
    FileUpload upload;
    upload.url = QUrl(server.server.url("/upload"));
    upload.filePath = dir.filePath("gone.jpg");
    int done = 0;
    HttpReply reply;
    auto call = HttpCall::upload(upload, guarded(owner, [&](const HttpReply& r) {
        reply = r;
        ++done;
    }));
    // The failure is not reported from inside upload(): the caller gets the call back first, and
    // can still attach callbacks to it. The report follows once the event loop runs.
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(runUntil([&] { return done > 0; }));
    EXPECT_EQ(reply.failure, HttpFailure::Transport);
    std::lock_guard lock(server.mutex);
    // The file could not be read, so no part of it may reach the server.
    EXPECT_TRUE(server.parts.empty());
}
