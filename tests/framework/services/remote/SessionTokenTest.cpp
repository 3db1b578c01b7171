#include "RemoteTestSupport.h"

#include "support/QtPrinters.h"

#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/storage/SecretStore.h"

using namespace platform;
using namespace remote_test;

namespace {

struct SessionToken : RemoteFixture
{
    void restart()
    {
        const QString gateway = RemoteService::gateway();
        RemoteService::reset();
        SecretStore::resetApp();
        RemoteService::init(gateway);
    }
    bool anyLogHolds(const QString& secret) const
    {
        return DebugUtils::logText().contains(secret) || traced.lines().join('\n').contains(secret);
    }
};

QByteArray replyWithHeaders(const QByteArray& headers)
{
    const QByteArray body = "{}";
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + headers
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

TEST_F(SessionToken, TheSchemeWordIsPutRightOnlyAtTheStart)
{
    const std::pair<QString, QString> cases[] = {
        {"abc.def", "Bearer abc.def"},
        {"bearer abc.def", "Bearer abc.def"},
        {"BEARER abc.def", "Bearer abc.def"},
        {"Bearer abc.def", "Bearer abc.def"},
        {"Bearer xbearer.bearer y", "Bearer xbearer.bearer y"},
        {"bearerish", "Bearer bearerish"},
    };
    for (const auto& [given, stored] : cases) {
        RemoteService::set_session_token(given);
        EXPECT_EQ(RemoteService::session_token(), stored) << given.toStdString();
    }
    RemoteService::set_session_token("");
    EXPECT_TRUE(RemoteService::session_token().isNull());
}

TEST_F(SessionToken, TheTokenSurvivesARestartInTheProtectedStoreAndNowhereElse)
{
    startServer();
    RemoteService::set_session_token("s3cret-token-xyz");
    run("profile");
    restart();

    EXPECT_EQ(RemoteService::session_token(), "Bearer s3cret-token-xyz");
    run("profile");
    EXPECT_EQ(server.seen().back().header("Authorization"), "Bearer s3cret-token-xyz");
    EXPECT_TRUE(filesHolding("s3cret-token-xyz").isEmpty())
        << filesHolding("s3cret-token-xyz").join(", ").toStdString();
    EXPECT_FALSE(anyLogHolds("s3cret-token-xyz"));

    RemoteService::set_session_token({});
    restart();
    EXPECT_TRUE(RemoteService::session_token().isNull());
    run("profile");
    EXPECT_FALSE(server.seen().back().has("Authorization"));
}

TEST_F(SessionToken, ATokenLeftInTheOldFileMovesIntoTheStore)
{
    ASSERT_TRUE(LocalFileUtils::saveString(RemoteService::LEGACY_TOKEN_FILE, "Bearer old-token-123\n"));
    RemoteService::init("http://127.0.0.1:9");

    EXPECT_EQ(RemoteService::session_token(), "Bearer old-token-123");
    EXPECT_FALSE(LocalFileUtils::fileExists(RemoteService::LEGACY_TOKEN_FILE));
    restart();
    EXPECT_EQ(RemoteService::session_token(), "Bearer old-token-123");
    EXPECT_TRUE(filesHolding("old-token-123").isEmpty());

    // A stale file beside a stored token goes too; the stored one wins.
    ASSERT_TRUE(LocalFileUtils::saveString(RemoteService::LEGACY_TOKEN_FILE, "Bearer older-token"));
    restart();
    EXPECT_EQ(RemoteService::session_token(), "Bearer old-token-123");
    EXPECT_FALSE(LocalFileUtils::fileExists(RemoteService::LEGACY_TOKEN_FILE));

    ASSERT_TRUE(LocalFileUtils::saveString(RemoteService::LEGACY_TOKEN_FILE, "Bearer older-token"));
    RemoteService::set_session_token({});
    EXPECT_FALSE(LocalFileUtils::fileExists(RemoteService::LEGACY_TOKEN_FILE))
        << "clearing deletes the file too";
}

TEST_F(SessionToken, ReplyHeadersRenewTheTokenUpToTheSignature)
{
    RemoteService::set_session_token("first");
    {
        RawServer signedFirst(replyWithHeaders("X-Api-Signature: 1f2e\r\nAuthorization: Bearer ignored\r\n"));
        RemoteService::init(signedFirst.url("/api"));
        ASSERT_TRUE(run("profile").success);
        EXPECT_EQ(RemoteService::session_token(), "Bearer first");
    }
    RawServer renewing(replyWithHeaders("Authorization: Bearer renewed-456\r\nX-Api-Signature: 1f2e\r\n"));
    RemoteService::init(renewing.url("/api"));
    ASSERT_TRUE(run("profile").success);
    EXPECT_EQ(RemoteService::session_token(), "Bearer renewed-456");
    restart();
    EXPECT_EQ(RemoteService::session_token(), "Bearer renewed-456");
    EXPECT_FALSE(anyLogHolds("renewed-456"));
}
