#include "RemoteTestSupport.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QJsonObject>

#include "framework/services/remote/RemoteServicesErrorCode.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/UploadPostHelper.h"

using namespace platform;
using namespace remote_test;

namespace {

constexpr int kFileSize = 3 * 1024 * 1024;

struct Uploads : RemoteFixture
{
    QString file = dir.filePath("clip.mp4");

    void SetUp() override
    {
        RemoteFixture::SetUp();
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        QByteArray bytes(kFileSize, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 31 % 251);
        out.write(bytes);
    }

    Ref<RemoteServiceCall> upload(const QString& path, Outcome& out, std::vector<double>* progress = nullptr)
    {
        auto call = callFor(path, out, QByteArray("component_id=5&network=face+book"));
        call->file_path = file;
        call->timeout = double(DateUtils::ONE_HOUR);
        if (progress)
            call->onProgress = guarded(owner, [progress](double fraction) { progress->push_back(fraction); });
        return call;
    }
    bool send(const Ref<RemoteServiceCall>& call)
    {
        return RemoteService::execute(call, RemoteServiceCall::METHOD_POST,
            RemoteServiceBackgroundType::FOREGROUND, RemoteServiceCall::BINARY, "application/octet-stream");
    }
};

} // namespace

TEST_F(Uploads, AFileIsStreamedUnderValueWithItsFieldsAndReportsProgress)
{
    startServer();
    RemoteService::set_session_token("t0ken");
    server.answer({201, R"({"url":"https://cdn.example/clip.mp4"})"});
    Outcome out;
    std::vector<double> progress;
    ASSERT_TRUE(send(upload("missions/3/media", out, &progress)));
    ASSERT_TRUE(waitFor(out));

    EXPECT_TRUE(out.success);
    EXPECT_EQ(out.data.toObject().value("url"), "https://cdn.example/clip.mp4");
    const Seen seen = server.seen().at(0);
    EXPECT_EQ(seen.target, "/api/missions/3/media");
    EXPECT_EQ(seen.header("Authorization"), "Bearer t0ken");
    EXPECT_EQ(seen.header("Cache-Control"), "no-cache");
    EXPECT_EQ(seen.header("Accept"), "application/octet-stream");
    ASSERT_EQ(seen.parts.count("value"), 1u);
    const auto& filePart = seen.parts.find("value")->second;
    EXPECT_EQ(filePart.filename, "clip.mp4");
    EXPECT_EQ(filePart.content.size(), size_t(kFileSize));
    EXPECT_EQ(seen.parts.find("component_id")->second.content, "5");
    EXPECT_EQ(seen.parts.find("network")->second.content, "face book");

    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(Uploads, AnUploadAnsweredWithoutABodyEndsByItsStatus)
{
    startServer();
    struct Case
    {
        int status;
        std::string body;
        bool success;
    };
    for (const Case& c : {Case{201, "", true}, Case{204, "", true}, Case{200, "stored", true},
             Case{201, "stored", true}, Case{500, "", false}, Case{413, "", false}}) {
        SCOPED_TRACE(c.status);
        server.answer({c.status, c.body, "text/plain"});
        Outcome out;
        ASSERT_TRUE(send(upload("moments", out)));
        // The clock stands still: only the reply can end the call.
        ASSERT_TRUE(waitFor(out));
        EXPECT_EQ(out.success, c.success);
        EXPECT_EQ(out.status, c.status);
        if (c.success)
            EXPECT_EQ(out.data, QJsonValue(QJsonObject()));
        else
            EXPECT_EQ(out.code(), RemoteServicesErrorCode::ERROR_MALFORMED_JSON);
        EXPECT_FALSE(RemoteService::pengincall()) << "the next foreground call may start";
    }
}

TEST_F(Uploads, WithProgressTheTimeOutCountsFromTheLastReport)
{
    startServer();
    Outcome out;
    std::vector<double> progress;
    auto call = upload("stall/moments", out, &progress);
    call->timeout = 10000;
    ASSERT_TRUE(send(call));
    clock.advance(6000); // before a byte has gone
    ASSERT_TRUE(framework_test::runUntil([&] { return !progress.empty() && progress.back() == 1.0; }));
    ASSERT_TRUE(framework_test::runUntil([&] { return server.count() > 0; }));

    clock.advance(9999);
    framework_test::settleEvents();
    EXPECT_EQ(out.calls, 0) << "the last report restarted the time-out";
    // A last report may still have been on its way when the clock moved: give the full
    // time-out once more rather than count on the final millisecond.
    clock.advance(1);
    framework_test::settleEvents();
    if (out.calls == 0)
        clock.advance(10000);
    ASSERT_EQ(out.calls, 1);
    EXPECT_EQ(out.code(), RemoteServicesErrorCode::ERROR_REQUEST_TIMEOUT);
}

TEST_F(Uploads, APhotoBodyBuiltHereIsReadByAMultipartServer)
{
    startServer();
    const QByteArray jpeg
        = QByteArray("\xFF\xD8\xFF\xE0") + " not really a photo \r\n--" + QByteArray("\xFF\xD9");
    const QByteArray body = UploadPostHelper::getPostData("image.jpg", jpeg,
        QJsonObject{{"component_id", 12}, {"network", "instagram"}}, "value",
        UploadPostHelper::getMIMEType("JPG"));
    // The test server's parser wants a line break after the closing delimiter, which the
    // format does not require and the body leaves out; the bytes are otherwise as built.
    const Outcome out
        = run("missions/components/upload", RemoteServiceCall::METHOD_POST, QByteArray(body + "\r\n"),
            RemoteServiceCall::BINARY, "multipart/form-data; boundary=" + UploadPostHelper::getBoundary());

    ASSERT_TRUE(out.success);
    const Seen seen = server.seen().at(0);
    EXPECT_EQ(seen.header("Cache-Control"), "no-cache");
    ASSERT_EQ(seen.parts.count("value"), 1u);
    const auto& photo = seen.parts.find("value")->second;
    EXPECT_EQ(photo.filename, "image.jpg");
    EXPECT_EQ(photo.content_type, "image/jpeg");
    EXPECT_EQ(QByteArray::fromStdString(photo.content), jpeg);
    EXPECT_EQ(seen.parts.find("component_id")->second.content, "12");
    EXPECT_EQ(seen.parts.find("network")->second.content, "instagram");
}
