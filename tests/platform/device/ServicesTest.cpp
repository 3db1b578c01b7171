/*
 * Runs the desktop versions of the device services against real files, a local socket and the
 * native layer of a test window. The service tests share a pattern: create the back end, connect
 * its signals through a guarded Owner, trigger it, then turn the event loop until the variables
 * captured by the lambdas change. A new start of the app is imitated by a second back end over the
 * same storage, so a remembered answer or count has to outlive the object that took it. The
 * storage root and the clock belong to the whole process; tests set the root before creating a
 * back end that depends on it.
 */
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "DeviceTestSupport.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/native/SingleInstance.h"
#include "platform/storage/Storage.h"
#include "support/AviWriter.h"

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
    // Back to the default before the loop, which is about the desktop services. The instance is
    // shared by the process, so leaving the scripted back end in place would also change what
    // later tests find.
    extensions.useDesktop();
    for (const QString& id : {ExtensionId::Dialogs, ExtensionId::Share, ExtensionId::Facebook,
             ExtensionId::Camera, ExtensionId::CameraRoll, ExtensionId::MediaPlayer, ExtensionId::Scanner,
             ExtensionId::Rater, ExtensionId::Analytics, ExtensionId::Push}) {
        // An assertion, not an expectation, because the next line calls through the pointer.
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
    // The file exists and opens but holds only one repeated letter, so its failure has to come
    // from reading the content. The missing file below covers the other way to fail.
    file.write(QByteArray(2048, 'x'));
    file.close();
    auto player = makeDesktopMediaPlayer();
    auto owner = make<Owner>();
    int failed = 0;
    // Zero means "not answered yet": the wait below ends only when length has changed, and the
    // expected failure value, -1, differs from it.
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
    // Plays the running app. The name comes from the storage path, so the senders below, built
    // from the same path, reach this listener; it has to listen before they hand anything over.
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
    // One that comes before the app is ready waits for it; a second ready changes nothing.
    SingleInstance early(SingleInstance::serverNameFor(storage.path()));
    ASSERT_TRUE(early.handOverNotification(QStringLiteral(R"({"title":"Welcome"})")));
    // Gives the message time to cross the socket. Without the pause the list would be empty even
    // if the notification were passed on too early.
    settle(300);
    EXPECT_TRUE(received.isEmpty());
    push->deviceReady();
    push->deviceReady();
    // No event loop runs between the two calls and this line, so the waiting notification was
    // handed in within deviceReady(), and only by one of the two calls.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][QStringLiteral("title")].toString(), QStringLiteral("Welcome"));
    push->registerForPush();
    screenshot(QStringLiteral("device_push_prompt"));
    key(Qt::Key_Return); // "Allow" has the focus
    ASSERT_TRUE(waitUntil([&] { return !token.isEmpty(); }));
    EXPECT_EQ(push->pushToken(), token);
    EXPECT_EQ(push->deviceId(), device);

    SingleInstance sender(SingleInstance::serverNameFor(storage.path()));
    ASSERT_TRUE(sender.handOverNotification(
        QStringLiteral(R"({"title":"New mission","u":"{\"action\":\"navTo\"}"})")));
    ASSERT_TRUE(waitUntil([&] { return received.size() > 1; }));
    // The wait above ends at the second notification; going on a little longer gives a duplicate
    // the chance to arrive and be counted.
    settle(100);
    ASSERT_EQ(received.size(), 2) << "handed in once";
    EXPECT_EQ(received[1][QStringLiteral("title")].toString(), QStringLiteral("New mission"));

    // The answer is kept: a later registration asks nothing and brings the same token.
    auto later = makeDesktopPush();
    QString again;
    later->tokenReceived.connect(guarded(owner, [&](const QString& t, const QString&) { again = t; }));
    // No key is pressed this time. A registration that waited for an answer to a prompt would
    // leave the token empty and fail the wait below.
    later->registerForPush();
    ASSERT_TRUE(waitUntil([&] { return !again.isEmpty(); }));
    EXPECT_EQ(again, token);
}

TEST_F(DeviceWindowTest, PushRefusedOnceStaysRefusedAcrossStarts)
{
    QTemporaryDir storage;
    Storage::setAppRoot(storage.path());
    auto owner = make<Owner>();
    int refusals = 0;
    bool token = false;
    // Each round makes its own back end over the same storage root. The refusal is clicked in
    // round 0 only, so round 1 can report it only if it was kept.
    for (int start = 0; start < 2; ++start) {
        auto push = makeDesktopPush();
        push->refused.connect(guarded(owner, [&] { ++refusals; }));
        push->tokenReceived.connect(guarded(owner, [&](const QString&, const QString&) { token = true; }));
        push->registerForPush();
        if (start == 0) {
            QQuickItem* refuse = findItem(window->nativeLayer(), QStringLiteral("option0"));
            ASSERT_NE(refuse, nullptr) << "the first registration asks";
            click(refuse);
        } else {
            settle();
            EXPECT_EQ(dialogsOpen(), 0) << "a later start asks nothing";
        }
        // Expects 1 refusal after the first round and 2 after the second: a registration that asks
        // nothing still tells its listener that push is refused.
        ASSERT_TRUE(waitUntil([&] { return refusals == start + 1; }));
        EXPECT_TRUE(push->pushToken().isEmpty());
    }
    EXPECT_FALSE(token);
}

// The rating conditions are counted across starts (a new back end on the same file is a new
// start) and the member's answer to the prompt is kept.
TEST_F(DeviceWindowTest, TheRaterCountsLaunchesAndDaysAcrossStartsAndKeepsTheAnswer)
{
    QTemporaryDir storage;
    Storage::setAppRoot(storage.path());
    Clock& clock = Clock::instance();
    // From here the date moves only by setWallClock(), so days can pass without waiting.
    clock.setManual(true);
    const QDateTime first(QDate(2026, 3, 2), QTime(9, 0));
    const RaterConditions conditions; // 7 launches, 7 days, reminded after 7 days
    // Records the launches, each with a new back end, and returns one more that records none, so
    // the count stays at the number asked for. The first launch falls on the first day and the
    // others daysLater after it: 7 launches and 6 days mean one on 2 March and six on 8 March.
    const auto startsOn = [&](const QString& file, int launches, int daysLater) {
        for (int i = 0; i < launches; ++i) {
            clock.setWallClock(first.addDays(i == 0 ? 0 : daysLater));
            auto rater = makeDesktopRater(file);
            rater->setConditions(conditions);
            rater->recordLaunch();
        }
        auto rater = makeDesktopRater(file);
        rater->setConditions(conditions);
        return rater;
    };
    // The first two rows each miss one condition: 6 launches are one too few, 6 days are one too
    // few. The third, 7 and 7, shows that both limits are inclusive.
    const struct
    {
        int launches;
        int daysLater;
        bool met;
    } rows[] = {{6, 9, false}, {7, 6, false}, {7, 7, true}, {12, 30, true}};
    int n = 0;
    for (const auto& row : rows) {
        // One file for each row, rater0.json to rater3.json, so that the counts don't add up
        // across rows.
        const QString file = QStringLiteral("rater%1.json").arg(n++);
        EXPECT_EQ(startsOn(file, row.launches, row.daysLater)->conditionsMet(), row.met)
            << row.launches << " launches, " << row.daysLater << " days";
    }

    auto owner = make<Owner>();
    QList<RatingAnswer> answers;
    // Shows the prompt and clicks the option with the given name. The signal is connected first,
    // so the answer can't be missed.
    const auto answer = [&](const QString& file, const QString& option) {
        auto rater = makeDesktopRater(file);
        rater->setConditions(conditions);
        rater->answered.connect(guarded(owner, [&](RatingAnswer a) { answers << a; }));
        rater->showRatingDialog();
        screenshot(QStringLiteral("device_rater_prompt"));
        click(findItem(window->nativeLayer(), option));
        settle();
    };
    // Left by the third row, 7 launches over 7 days, whose conditions are already met.
    const QString file = QStringLiteral("rater2.json");
    // The last row left the clock at day 30. Back at day 7, the reminder is due on day 14, which
    // is the date set below.
    clock.setWallClock(first.addDays(7));
    answer(file, QStringLiteral("option1")); // "Remind me later"
    EXPECT_FALSE(makeDesktopRater(file)->conditionsMet());
    clock.setWallClock(first.addDays(7 + 7));
    EXPECT_TRUE(makeDesktopRater(file)->conditionsMet()) << "reminded a week later";
    answer(file, QStringLiteral("option2")); // "No, thanks"
    clock.setWallClock(first.addDays(400));
    EXPECT_FALSE(makeDesktopRater(file)->conditionsMet()) << "never asked again";
    EXPECT_EQ(answers, (QList<RatingAnswer>{RatingAnswer::RemindLater, RatingAnswer::Decline}));
    // The clock is shared by the process; left manual, it would stand still for the tests that
    // follow.
    clock.setManual(false);
}

// A real clip plays in the rectangle it is given, in scene pixels, and stands there again
// after a resize.
TEST_F(DeviceWindowTest, AClipPlaysInItsRectangle)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("clip.avi"));
    ASSERT_TRUE(testing_support::AviWriter::write(clip, 30, 10, {160, 120}));
    auto player = makeDesktopMediaPlayer();
    auto owner = make<Owner>();
    bool ready = false;
    player->playerReady.connect(guarded(owner, [&] { ready = true; }));
    const QRectF viewPort(0, 200, 810, 700); // scene pixels: the whole width, below a header
    player->createPlayer(clip, viewPort, true);
    player->play();
    ASSERT_TRUE(waitUntil([&] { return ready && player->playing(); }));
    settle(300);
    screenshot(QStringLiteral("device_player"));
    QQuickItem* screen = findItem(window->nativeLayer(), QStringLiteral("screen"));
    ASSERT_NE(screen, nullptr);
    // The player was given scene pixels, but items in the native layer are placed in window
    // coordinates, so the expected rectangle is converted first.
    const QRectF shown = window->sceneToWindow(viewPort);
    QQuickItem* item = screen;
    // Climbs from the screen to the ancestor directly below the native layer. Only that item's x
    // and y are relative to the layer and can be compared with the converted rectangle.
    while (item->parentItem() != window->nativeLayer())
        item = item->parentItem();
    EXPECT_EQ(QRectF(item->x(), item->y(), item->width(), item->height()), shown);
    player->remove();
    settle();
    EXPECT_EQ(findItem(window->nativeLayer(), QStringLiteral("screen")), nullptr);
}
