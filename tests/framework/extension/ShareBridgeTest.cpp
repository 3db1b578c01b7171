/*
 * Follows a photo handed to Instagram from the call to the member's return, on iOS and Android.
 * The bridge writes the photo to a file in the share folder, lays a cover over the scene and
 * passes the file to the scripted share extension, which records it. The tests then emit the
 * signals a device would send, shareClosed or activated, and step frames by hand to find the
 * moment the callback runs. The return also takes away the cover and the file. One bridge holds
 * the pending hand-off, so each test starts with a reset and a new init.
 */
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ScriptedBridgeTest.h"
#include "support/TestScene.h"

#include "framework/extension/ShareBridge.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Quad.h"
#include "platform/storage/Storage.h"

using namespace platform;
using testing_support::TestScene;

namespace {

// The moment viewer's hand-off: a photo, on a scene whose root takes the cover.
struct ShareBridgeTest : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        TestScene::instance().reset();
        // Files land in a temporary folder that QTemporaryDir deletes with the fixture, so nothing
        // outlives the test.
        Storage::setAppRoot(storage.path());
        // Instagram is listed under both its Android package and its iOS address, so the tests can
        // pick either system without touching this list.
        device.share->installed
            = {QStringLiteral("com.instagram.android"), QStringLiteral("instagram://app")};
        ShareBridge::reset();
        ShareBridge::init();
        ASSERT_TRUE(ShareBridge::initialized());
        bridge = ShareBridge::instance();
        // A QImage built from a size holds uninitialized pixels until it is filled.
        photo.fill(QColor(0xFF, 0x87, 0x32));
    }
    void TearDown() override
    {
        ShareBridge::reset();
        TestScene::instance().reset();
        BridgeTest::TearDown();
    }
    QString shareFolder() const { return storage.filePath(ShareBridge::SHARE_FOLDER); }
    int covers() const
    {
        // Counts Quads directly under the root. The scene is reset in SetUp, so a Quad found here
        // was put there by the bridge.
        int n = 0;
        for (const auto& child : TestScene::instance().root().children())
            n += std::dynamic_pointer_cast<Quad>(child) != nullptr ? 1 : 0;
        return n;
    }

    QTemporaryDir storage;
    Ref<ShareBridge> bridge;
    QImage photo{320, 240, QImage::Format_RGB32};
    int returned = 0;
};

} // namespace

TEST_F(ShareBridgeTest, OnIosThePhotoGoesThroughTheOpenInMenuAndTheReturnComesASecondAfterTheShareViewCloses)
{
    onSystem(DeviceOperatingSystem::IOS);
    ASSERT_TRUE(bridge->shareImageToInstagram(photo, true, guarded(this, [this] { ++returned; })));

    ASSERT_EQ(device.share->shared.size(), 1);
    const auto handed = device.share->shared.first();
    EXPECT_TRUE(handed.openIn);
    EXPECT_EQ(handed.type, QStringLiteral("public/jpeg"));
    EXPECT_EQ(handed.text, QString());
    EXPECT_TRUE(handed.options.cacheBitmap);
    EXPECT_TRUE(handed.options.useChooser);
    EXPECT_EQ(handed.options.package, QStringLiteral("com.instagram.android"));
    EXPECT_EQ(handed.options.documentType, QStringLiteral("com.instagram.exclusivegram"));
    const QFileInfo file(handed.path);
    EXPECT_EQ(file.absolutePath(), QFileInfo(shareFolder()).absoluteFilePath());
    // The number has one to six digits and no leading zero: instagram0.ig and instagram482913.ig
    // match, instagram007.ig does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^instagram(0|[1-9][0-9]{0,5})\\.ig$"))
                    .match(file.fileName())
                    .hasMatch())
        << qPrintable(file.fileName());
    // The suffix says nothing about the format, so the file itself is read: it must be a JPEG of
    // the photo's full 320 by 240.
    QImageReader reader(handed.path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), photo.size());
    EXPECT_EQ(covers(), 1);
    const auto cover = std::dynamic_pointer_cast<Quad>(TestScene::instance().root().children().back());
    EXPECT_EQ(cover->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(cover->alpha(), 0.65);
    EXPECT_EQ(cover->size(), QSizeF(TestScene::kWidth, TestScene::kHeight));
    EXPECT_FALSE(bridge->bitmapdata.isNull());

    // An activation alone must not count as the return on iOS; the wait begins with shareClosed.
    AppLifecycle::instance().activated.emit();
    device.share->shareClosed.emit();
    framework_test::stepFrames(61);
    EXPECT_EQ(returned, 0) << "not before the 62nd frame";
    framework_test::stepFrames(1);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(covers(), 0);
    EXPECT_TRUE(bridge->bitmapdata.isNull());
    EXPECT_FALSE(QFileInfo::exists(shareFolder()));

    // A later closing with nothing pending calls nobody.
    device.share->shareClosed.emit();
    // Enough frames for a second wait to run out, had the closing started one.
    framework_test::stepFrames(62);
    EXPECT_EQ(returned, 1);
}

TEST_F(ShareBridgeTest, OnAndroidThePhotoGoesThroughTheChooserAndTheReturnIsTheNextActivation)
{
    onSystem(DeviceOperatingSystem::ANDROID);
    ASSERT_TRUE(bridge->shareImageToInstagram(photo, false, guarded(this, [this] { ++returned; })));
    // value(0) yields a default entry if nothing was shared, so the checks below fail instead of
    // reading past the end.
    const auto handed = device.share->shared.value(0);
    EXPECT_FALSE(handed.openIn) << "through the chooser, not the open-in menu";
    // Two different flags: handed.openIn tells which call the extension received, options.openIn
    // is a setting passed along with it.
    EXPECT_TRUE(handed.options.openIn);
    EXPECT_EQ(handed.type, QStringLiteral("image/*"));
    EXPECT_TRUE(handed.path.endsWith(QStringLiteral(".igo")));
    EXPECT_TRUE(QFileInfo::exists(handed.path));
    EXPECT_TRUE(bridge->bitmapdata.isNull()) << "kept only to be let go on return";

    // The signal that counts on iOS is ignored here, even after 70 frames, well beyond the 62 that
    // iOS waits.
    device.share->shareClosed.emit();
    framework_test::stepFrames(70);
    EXPECT_EQ(returned, 0);
    AppLifecycle::instance().activated.emit();
    // No frame is stepped in between: on Android the callback runs within the activation itself.
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(covers(), 0);
    EXPECT_FALSE(QFileInfo::exists(handed.path));
    AppLifecycle::instance().activated.emit();
    EXPECT_EQ(returned, 1);
}

TEST_F(ShareBridgeTest, AHandOffWithoutACallbackCallsTheOneStillHeld)
{
    onSystem(DeviceOperatingSystem::ANDROID);
    ASSERT_TRUE(bridge->shareImageToInstagram(photo, true, guarded(this, [this] { ++returned; })));
    // The second hand-off replaces the file and the cover but keeps the first one's callback, so a
    // single activation gives 1, not 2.
    ASSERT_TRUE(bridge->shareImageToInstagram(photo));
    EXPECT_EQ(device.share->shared.size(), 2);
    EXPECT_EQ(QDir(shareFolder()).entryList(QDir::Files).size(), 1)
        << "the folder holds the current file only";
    EXPECT_EQ(covers(), 1);
    AppLifecycle::instance().activated.emit();
    EXPECT_EQ(returned, 1);

    // The return let go of the callback, so a hand-off without one now has nobody to call and the
    // count stays at 1.
    ASSERT_TRUE(bridge->shareImageToInstagram(photo));
    AppLifecycle::instance().activated.emit();
    EXPECT_EQ(returned, 1);
}

TEST_F(ShareBridgeTest, WithoutInstagramNothingHappensAndOpeningItFails)
{
    device.share->installed.clear();
    for (const QString& os : {DeviceOperatingSystem::IOS, DeviceOperatingSystem::ANDROID}) {
        onSystem(os);
        EXPECT_FALSE(bridge->shareImageToInstagram(photo, true, guarded(this, [this] { ++returned; })));
        EXPECT_FALSE(bridge->openInstagram());
    }
    EXPECT_TRUE(device.share->shared.isEmpty());
    EXPECT_TRUE(device.share->launched.isEmpty());
    EXPECT_EQ(covers(), 0);
    EXPECT_FALSE(QFileInfo::exists(shareFolder()));
    // A refused hand-off must not store its callback, or a later activation would report a return
    // that never had a departure.
    EXPECT_FALSE(bridge->onReturnToApp);

    // The system is still Android from the loop's last pass. The address alone is enough for the
    // launch, which carries both the package and the address.
    device.share->installed = {QStringLiteral("instagram://app")};
    EXPECT_TRUE(bridge->openInstagram());
    ASSERT_EQ(device.share->launched.size(), 1);
    EXPECT_EQ(device.share->launched[0].androidPackage, QStringLiteral("com.instagram.android"));
    EXPECT_EQ(device.share->launched[0].iosAddress, QStringLiteral("instagram://app"));
}
