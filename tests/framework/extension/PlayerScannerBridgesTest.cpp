/*
 * Checks the media player and scanner bridges, mostly against scripted devices whose signals the
 * tests emit themselves. Both bridges stand between a caller's callback and a device that reports
 * through shared signals, so the tests look at which caller hears a report and when the bridge
 * listens. One player test swaps in the desktop player and a real clip, and there the answers have
 * to be waited for.
 */
#include "BridgeTestSupport.h"

#include "platform/device/DesktopExtensions.h"
#include "support/AviWriter.h"

using namespace platform;
using framework_test::runUntil;

namespace {

// Holds the bridge as a plain pointer taken after init(). After dispose() a test should fetch it
// again with instance(), as the desktop test does.
struct Player : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        MediaPlayerBridge::init();
        ASSERT_TRUE(MediaPlayerBridge::initialized());
        bridge = MediaPlayerBridge::instance();
    }
    ScriptedMediaPlayer& player() { return *scripted->mediaPlayer; }
    MediaPlayerBridge* bridge = nullptr;
};

} // namespace

TEST_F(Player, PlaysOverItsRectangleAndFitsItAgainWhenReady)
{
    const QRectF rectangle(0, 170, 1242, 1700);
    bridge->play(QStringLiteral("/media/clip.mp4"), rectangle);
    EXPECT_TRUE(player().playing());
    EXPECT_EQ(player().path, QStringLiteral("/media/clip.mp4"));
    // Cleared so that the rectangle seen after playerReady must have been set by the ready report
    // and not left over from play().
    player().viewPort = QRectF();
    player().playerReady.emit();
    EXPECT_EQ(player().viewPort, rectangle);
    bridge->pause();
    EXPECT_FALSE(player().playing());
    bridge->remove();
    EXPECT_FALSE(player().hasPlayer());

    bridge->dispose();
    EXPECT_FALSE(MediaPlayerBridge::initialized());
    // dispose() also takes the bridge off the player's signal, so a later report cannot reach it.
    EXPECT_TRUE(player().playerReady.empty());
}

TEST_F(Player, ThumbnailsAreAskedOneAtATimeAndAnsweredInCallOrder)
{
    QStringList answers;
    // Makes a callback that notes its name and whether a picture came. The name is captured by
    // value because it must outlive this call, while answers is shared by all of them.
    auto answer = [&](const QString& name) {
        return guarded(&owner, [&answers, name](const QImage& thumb) {
            answers << name + (thumb.isNull() ? QStringLiteral(":none") : QStringLiteral(":picture"));
        });
    };
    bridge->getThumb(QStringLiteral("a.mp4"), 300, 200, 0, answer("a"));
    bridge->getThumb(QStringLiteral("b.mp4"), 300, 200, 0, answer("b"));
    bridge->getThumb(QStringLiteral("c.mp4"), 300, 200, 0, answer("c"));
    ASSERT_EQ(player().thumbnails.size(), 1) << "only the first reaches the extension at once";
    EXPECT_EQ(player().thumbnails[0].path, QStringLiteral("a.mp4"));

    // Answering a sends b to the extension within the same call. The thumbnails list keeps past
    // requests, so it grows to 2 here.
    player().thumbnailReady.emit(markedPhoto({300, 200}));
    ASSERT_EQ(player().thumbnails.size(), 2);
    EXPECT_EQ(player().thumbnails[1].path, QStringLiteral("b.mp4"));
    // A failure gives b an empty image and must still move the queue on, or c would wait forever.
    player().thumbnailFailed.emit(QStringLiteral("no frame"));
    ASSERT_EQ(player().thumbnails.size(), 3);
    player().thumbnailReady.emit(markedPhoto({300, 200}));
    EXPECT_EQ(answers, (QStringList{"a:picture", "b:none", "c:picture"}));
    EXPECT_TRUE(player().thumbnailReady.empty()) << "listening only while a request is under way";

    // A request to an empty queue starts at once.
    bridge->getThumb(QStringLiteral("d.mp4"), 10, 10, 0, answer("d"));
    EXPECT_EQ(player().thumbnails.size(), 4);
}

TEST_F(Player, AShortVideoGivesItsLengthAndAThumbnail)
{
    // The bridge from SetUp() was made on the scripted player, so the device is swapped first and
    // the bridge is then disposed of and started again.
    DeviceExtensions::instance().useDesktop();
    MediaPlayerBridge::instance()->dispose();
    MediaPlayerBridge::init();
    ASSERT_TRUE(MediaPlayerBridge::initialized());
    const QString clip = dir.filePath(QStringLiteral("clip.avi"));
    // Twenty frames at ten a second make two seconds, hence the expected 2000 ms. The tolerance
    // accepts 1850 to 2150.
    ASSERT_TRUE(testing_support::AviWriter::write(clip, 20, 10, {64, 48}));
    const QString notVideo = writeFile(QStringLiteral("notes.avi"), QByteArray("just some notes"));

    std::vector<QImage> thumbs;
    // The text file sits between two good requests, to show that its failure neither blocks the
    // third nor changes the order of the answers.
    for (const QString& path : {clip, notVideo, clip})
        MediaPlayerBridge::instance()->getThumb(
            path, 32, 24, 0, guarded(&owner, [&thumbs](const QImage& thumb) { thumbs.push_back(thumb); }));
    qint64 length = 0;
    DeviceExtensions::instance().mediaPlayer()->measure(
        clip, guarded(&owner, [&length](qint64 ms) { length = ms; }));
    // The length is measured apart from the thumbnail queue, so either may finish first and both
    // are awaited.
    ASSERT_TRUE(runUntil([&] { return thumbs.size() == 3 && length != 0; }));
    EXPECT_NEAR(double(length), 2000.0, 150.0);
    EXPECT_FALSE(thumbs[0].isNull());
    EXPECT_LE(thumbs[0].width(), 32);
    EXPECT_TRUE(thumbs[1].isNull()) << "a file that is no video answers with nothing, in its turn";
    EXPECT_FALSE(thumbs[2].isNull());
}

namespace {

struct Scanner : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        ScannerBridge::init();
        ASSERT_TRUE(ScannerBridge::initialized());
        bridge = ScannerBridge::instance();
    }
    // Writes a null string as the word null, so that an ended or refused scan shows in the list
    // and differs from an empty code.
    ScannerBridge::ScanDone codesInto(QStringList& out)
    {
        return guarded(
            &owner, [&out](const QString& code) { out << (code.isNull() ? QStringLiteral("null") : code); });
    }
    Action countInto(int& starts)
    {
        return guarded(&owner, [&starts] { ++starts; });
    }
    ScriptedScanner& scanner() { return *scripted->scanner; }
    ScannerBridge* bridge = nullptr;
};

} // namespace

TEST_F(Scanner, EveryCodeReadReachesTheLatestScanUntilItIsClosed)
{
    QStringList codes;
    int starts = 0;
    const QImage overlay = markedPhoto({120, 200});
    bridge->scan(codesInto(codes), overlay, false, countInto(starts));
    ASSERT_EQ(scanner().scans.size(), 1);
    // A reference into the list of recorded scans. It is read before the second scan() adds to
    // that list, which could move its elements.
    const ScanOptions& options = scanner().scans[0];
    EXPECT_FALSE(options.singleResult);
    EXPECT_EQ(options.cancelLabel, QStringLiteral("Cancel"));
    EXPECT_TRUE(options.rearCamera);
    EXPECT_TRUE(options.torchAuto);
    EXPECT_EQ(options.overlay.size(), overlay.size());
    EXPECT_EQ(options.symbologies,
        (QList<Symbology>{Symbology::UpcE, Symbology::Code39, Symbology::Ean13, Symbology::Ean8,
            Symbology::Code128, Symbology::Pdf417, Symbology::QrCode, Symbology::Code93}));
    EXPECT_EQ(starts, 1);

    // With singleResult off the scan goes on after a code, so all three must arrive, in order.
    for (const char* code : {"4006381333931", "QUILLORY-42", "96385074"})
        scanner().codeFound.emit(QString::fromLatin1(code));
    bridge->close();
    EXPECT_FALSE(scanner().scanning());
    EXPECT_EQ(codes, (QStringList{"4006381333931", "QUILLORY-42", "96385074"}));

    QStringList later;
    bridge->scan(codesInto(later));
    // The first scan's callback is no longer current, so this report adds null to later and leaves
    // codes at three.
    scanner().scanCancelled.emit();
    EXPECT_EQ(later, QStringList{"null"});
    EXPECT_EQ(codes.size(), 3) << "reports go to the latest scan only";
    EXPECT_EQ(scanner().codeFound.count(), 1) << "subscribed once for the run";
}

TEST_F(Scanner, AnUndecidedPermissionIsAskedOnceAndARefusalAnswersNull)
{
    // While permission is undecided, scan() asks for it and keeps its arguments. No scan begins
    // until the answer comes.
    scanner().status = PermissionStatus::NotDetermined;
    QStringList codes;
    int starts = 0;
    bridge->scan(codesInto(codes), markedPhoto({10, 10}), false, countInto(starts));
    EXPECT_EQ(scanner().requests, 1);
    EXPECT_TRUE(scanner().scans.isEmpty());
    scanner().answer(scanner(), PermissionStatus::Authorised);
    ASSERT_EQ(scanner().scans.size(), 1);
    EXPECT_FALSE(scanner().scans[0].singleResult) << "started with the stored arguments";
    EXPECT_FALSE(scanner().scans[0].overlay.isNull());
    EXPECT_EQ(starts, 1);

    // An answer that leaves the matter undecided counts as a refusal: the caller gets null, and no
    // second question follows for that scan.
    for (PermissionStatus answer : {PermissionStatus::Denied, PermissionStatus::NotDetermined}) {
        scanner().status = PermissionStatus::NotDetermined;
        codes.clear();
        bridge->scan(codesInto(codes));
        scanner().answer(scanner(), answer);
        EXPECT_EQ(codes, QStringList{"null"});
    }
    // One request came from the authorised scan and two from this loop.
    EXPECT_EQ(scanner().requests, 3) << "one question per scan";

    scanner().status = PermissionStatus::Denied;
    codes.clear();
    starts = 0;
    bridge->scan(codesInto(codes), {}, true, countInto(starts));
    EXPECT_EQ(codes, QStringList{"null"});
    EXPECT_EQ(starts, 0);
    // The one recorded scan is the authorised one from the beginning. A known refusal gives null
    // at once and does not run the start action.
    EXPECT_EQ(scanner().scans.size(), 1) << "the scanner does not start";
    EXPECT_FALSE(bridge->authorised());
}

// The start action runs only for a scan that has really begun. Here the caller learns of the
// failure through the same null as for a cancel.
TEST_F(Scanner, AScannerThatWillNotStartAnswersAsACancelledScan)
{
    scanner().startSucceeds = false;
    QStringList codes;
    int starts = 0;
    bridge->scan(codesInto(codes), {}, false, countInto(starts));
    EXPECT_EQ(codes, QStringList{"null"});
    EXPECT_EQ(starts, 0);
}
