#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "DeviceTestSupport.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/native/SingleInstance.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {
struct Owner : Object
{
};
} // namespace

TEST(DeviceExtensions, DesktopByDefaultScriptedInTestsAndFoundById)
{
    auto& extensions = DeviceExtensions::instance();
    EXPECT_EQ(extensions.backEnd(), DeviceBackEnd::Desktop);
    ScriptedExtensions& scripted = extensions.useScripted();
    EXPECT_EQ(extensions.find(QStringLiteral("app.quillory.extension.Scanner")), scripted.scanner);
    EXPECT_EQ(extensions.find(QStringLiteral("app.quillory.extension.Nothing")), nullptr);
    extensions.useDesktop();
    for (const QString& id : {ExtensionId::Dialogs, ExtensionId::Share, ExtensionId::Facebook,
             ExtensionId::Camera, ExtensionId::CameraRoll, ExtensionId::MediaPlayer, ExtensionId::Scanner,
             ExtensionId::Rater, ExtensionId::Analytics, ExtensionId::Push}) {
        ASSERT_NE(extensions.find(id), nullptr) << qPrintable(id);
        EXPECT_TRUE(extensions.find(id)->isSupported());
    }
    EXPECT_FALSE(extensions.facebook()->isAppInstalled());
}

TEST_F(DeviceWindowTest, ADamagedVideoEndsWithFailureAndALengthOfMinusOne)
{
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("clip.mp4"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    auto player = makeDesktopMediaPlayer();
    auto owner = make<Owner>();
    int failed = 0;
    qint64 length = 0;
    player->thumbnailFailed.connect(guarded(owner, [&](const QString&) { ++failed; }));
    player->generateThumbnail(damaged, 200, 200, 0);
    player->generateThumbnail(folder.filePath(QStringLiteral("missing.mp4")), 200, 200, 0);
    player->measure(damaged, guarded(owner, [&](qint64 ms) { length = ms; }));
    ASSERT_TRUE(waitUntil([&] { return failed == 2 && length != 0; }, 40000));
    EXPECT_EQ(length, -1);
}

TEST_F(DeviceWindowTest, PushAsksOnceThenNotificationsArriveThroughTheLocalSocket)
{
    QTemporaryDir storage;
    Storage::setAppRoot(storage.path());
    SingleInstance instance(SingleInstance::serverNameFor(storage.path()));
    ASSERT_TRUE(instance.listen());
    auto push = makeDesktopPush();
    auto owner = make<Owner>();
    QString token, device;
    QList<QJsonObject> received;
    push->tokenReceived.connect(guarded(owner, [&](const QString& t, const QString& d) {
        token = t;
        device = d;
    }));
    push->notificationReceived.connect(guarded(owner, [&](const QJsonObject& n) { received << n; }));
    push->deviceReady();
    push->registerForPush();
    screenshot(QStringLiteral("device_push_prompt"));
    key(Qt::Key_Return); // "Allow" has the focus
    ASSERT_TRUE(waitUntil([&] { return !token.isEmpty(); }));
    EXPECT_EQ(push->pushToken(), token);
    EXPECT_EQ(push->deviceId(), device);

    SingleInstance sender(SingleInstance::serverNameFor(storage.path()));
    ASSERT_TRUE(sender.handOverNotification(
        QStringLiteral(R"({"title":"New mission","u":"{\"action\":\"navTo\"}"})")));
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received[0][QStringLiteral("title")].toString(), QStringLiteral("New mission"));

    // The answer is kept: a later registration asks nothing and brings the same token.
    auto later = makeDesktopPush();
    QString again;
    later->tokenReceived.connect(guarded(owner, [&](const QString& t, const QString&) { again = t; }));
    later->registerForPush();
    ASSERT_TRUE(waitUntil([&] { return !again.isEmpty(); }));
    EXPECT_EQ(again, token);
}
