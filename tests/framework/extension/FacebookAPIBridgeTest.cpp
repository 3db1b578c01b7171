/*
 * Drives FacebookAPIBridge against a scripted extension whose signals and flags the tests set by
 * hand. A share goes out through shareURL() or postImage(), the test emits a completed, cancelled
 * or failed signal, and the callback's outcome lands in results or bare. The fixture resets the
 * bridge on both sides of a test, because the application id is given at init().
 */
#include "ScriptedBridgeTest.h"

#include "framework/extension/FacebookAPIBridge.h"

using namespace platform;

namespace {

struct FacebookTest : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        FacebookAPIBridge::reset();
        // Passed as a JSON number, which is a double. The sixteen digits lie below 2^53, so the
        // value is exact, but a default number format would shorten it to something like
        // 1.23457e+15.
        FacebookAPIBridge::init(QJsonValue(1234567890123456.0));
        ASSERT_TRUE(FacebookAPIBridge::initialized());
        bridge = FacebookAPIBridge::instance();
    }
    void TearDown() override
    {
        FacebookAPIBridge::reset();
        // Takes back the host that the web address test sets on the extension.
        device.facebook->setWebDialogHost({});
        BridgeTest::TearDown();
    }
    Ref<FacebookAPIBridge> bridge;
    QList<bool> results;
    int bare = 0;
    FacebookAPIBridge::ShareCallback withResult()
    {
        return guarded(this, [this](bool ok) { results << ok; });
    }
    // Counts calls, since a callback of this form is not told the outcome. It is expected to run
    // for a success and to stay silent otherwise.
    FacebookAPIBridge::ShareCallback withoutResult()
    {
        return guarded(this, [this] { ++bare; });
    }
};

const QString kLink = QStringLiteral("https://www.quillory.example/moment/42");

} // namespace

TEST_F(FacebookTest, TheApplicationIdIsTheDecimalTextOfTheConfiguredNumber)
{
    EXPECT_EQ(bridge->fb_app_id, QStringLiteral("1234567890123456"));
    EXPECT_EQ(device.facebook->applicationId, QStringLiteral("1234567890123456"));

    FacebookAPIBridge::reset();
    device.facebook->acceptsSetUp = false;
    FacebookAPIBridge::init(QStringLiteral("1234"));
    EXPECT_FALSE(FacebookAPIBridge::initialized()) << "the extension must accept the id";
    // Accepted again, so that the missing declaration in the descriptor is the one reason left for
    // the next init() to fail.
    device.facebook->acceptsSetUp = true;
    descriptor = descriptorDeclaring({ExtensionId::Dialogs});
    FacebookAPIBridge::init(QStringLiteral("1234"));
    EXPECT_FALSE(FacebookAPIBridge::initialized());
}

TEST_F(FacebookTest, AShareHearsTheFirstReportOnceAndACallbackWithoutResultOnlyOfSuccess)
{
    struct Case
    {
        std::function<void(FacebookExtension&)> report;
        bool success;
    };
    const Case cases[] = {
        {[](FacebookExtension& f) { f.shareCompleted.emit(QStringLiteral("post_1")); }, true},
        {[](FacebookExtension& f) { f.shareCancelled.emit(); }, false},
        {[](FacebookExtension& f) { f.shareFailed.emit(QStringLiteral("network")); }, false},
    };
    for (const Case& c : cases) {
        results.clear();
        bare = 0;
        bridge->shareURL(kLink, withResult());
        c.report(*device.facebook);
        // The second report finds the share already settled. A callback still listening would make
        // results hold two entries instead of one.
        c.report(*device.facebook);
        EXPECT_EQ(results, QList<bool>{c.success});

        bridge->shareURL(kLink, withoutResult());
        c.report(*device.facebook);
        c.report(*device.facebook);
        EXPECT_EQ(bare, c.success ? 1 : 0);
    }
    ASSERT_FALSE(device.facebook->dialogs.isEmpty());
    EXPECT_EQ(device.facebook->dialogs.back().link, QUrl(kLink));
    EXPECT_TRUE(device.facebook->dialogs.back().photo.isNull());
}

TEST_F(FacebookTest, ADialogThatCannotShowOrAPhotoWithoutTheAppGivesFalse)
{
    // No signal is emitted here: the false answer comes from the call itself when the dialog
    // cannot show.
    device.facebook->dialogShows = false;
    bridge->shareURL(kLink, withResult());
    bridge->shareURL(kLink, withoutResult());
    EXPECT_EQ(results, QList<bool>{false});
    EXPECT_EQ(bare, 0);

    // Dialogs can show again, so the photo below is refused just because the app is not installed.
    device.facebook->dialogShows = true;
    QImage photo(64, 64, QImage::Format_RGB32);
    EXPECT_FALSE(bridge->nativeAppInstalled());
    bridge->postImage(photo, withResult());
    EXPECT_EQ(results, (QList<bool>{false, false}));
    EXPECT_TRUE(device.facebook->dialogs.isEmpty());

    device.facebook->appInstalled = true;
    EXPECT_TRUE(bridge->nativeAppInstalled());
    bridge->postImage(photo, withResult());
    ASSERT_EQ(device.facebook->dialogs.size(), 1);
    EXPECT_EQ(device.facebook->dialogs[0].photo.size(), photo.size());
    device.facebook->shareCompleted.emit(QStringLiteral("post_2"));
    EXPECT_EQ(results, (QList<bool>{false, false, true}));
}

TEST_F(FacebookTest, TheWebShareAddressEscapesTheLinkAndTheRedirect)
{
    // The host must be set before the address is asked for, since the address begins with it.
    device.facebook->setWebDialogHost(QStringLiteral("https://share.social.example"));
    EXPECT_EQ(
        bridge->getWebDialogURL(QStringLiteral("https://www.quillory.example/m/a b+c/d?x=1&y=\u00e9\u20ac"),
            QStringLiteral("https://www.quillory.example/share/complete")),
        QStringLiteral("https://share.social.example/dialog/share?app_id=1234567890123456&display=popup"
                       "&href=https%3A//www.quillory.example/m/a%20b+c/d%3Fx%3D1%26y%3D%E9%u20AC"
                       "&redirect_uri=https%3A//www.quillory.example/share/complete"));
    // Letters, digits and @*_+-./ stay as they are. Other characters up to 255 become two hex
    // digits, as in %E9 for é, and those above become %u with four, as in %u20AC for the euro
    // sign.
    EXPECT_EQ(
        FacebookAPIBridge::escape(QStringLiteral("az09@*_+-./~!")), QStringLiteral("az09@*_+-./%7E%21"));
}
