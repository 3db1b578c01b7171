#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QUrl>

#include "DeviceTestSupport.h"
#include "platform/device/BarcodeReader.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/FileChooser.h"
#include "platform/device/PhotoShaping.h"
#include "platform/media/ImageCodec.h"

using namespace platform;

namespace {

struct Owner : Object
{
};

// Draws set modules black on white and keeps a quiet margin, which readers need to find the edges
// of a code. The image takes its size from the matrix, which may differ from the size requested.
QImage barcodePicture(const std::string& text, ZXing::BarcodeFormat format)
{
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format).setMargin(10).encode(text, 400, 200);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            image.setPixel(x, y, bits.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

// An EXIF block holding only an orientation, put after the JPEG's start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    // The explicit length matters: the literal contains zero bytes, and without it the array would
    // end at the first one.
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01", 18);
    // The high byte goes first, so orientation 6 is written as 0 and then 6.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xFF);
    tiff += QByteArray(6, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment's length counts its own two bytes but not the marker. The payload is 6 + 26 =
    // 32 bytes, so 34 is written.
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    // The first two bytes are the start marker, which must stay in front; the rest of the picture
    // follows unchanged.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

} // namespace

TEST(BarcodeReader, ReadsTheCodesThatTheWriterMade)
{
    EXPECT_EQ(readBarcodes(barcodePicture("4006381333931", ZXing::BarcodeFormat::EAN13)),
        QStringList{QStringLiteral("4006381333931")});
    EXPECT_EQ(
        readBarcodes(barcodePicture("QUILLORY-42", ZXing::BarcodeFormat::Code128), {Symbology::Code128}),
        QStringList{QStringLiteral("QUILLORY-42")});
    // Only the kinds asked for are read; a blank or missing picture holds none.
    EXPECT_TRUE(
        readBarcodes(barcodePicture("QUILLORY-42", ZXing::BarcodeFormat::Code128), {Symbology::QrCode})
            .isEmpty());
    QImage blank(300, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(readBarcodes(blank).isEmpty());
    EXPECT_TRUE(readBarcodes(QImage()).isEmpty());
}

TEST(PhotoShaping, TurnsByTheReportedOrientationAndFitsTheBounds)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // One marked corner shows the direction of the turn, which the size alone can't: both quarter
    // turns give 300 by 400.
    photo.setPixelColor(0, 0, Qt::red);
    const QImage turned = orientImage(photo, ImageOrientation::Rotate90);
    EXPECT_EQ(turned.size(), QSize(300, 400));
    // A quarter counter-clockwise takes the top-left corner to the bottom-left.
    EXPECT_GT(turned.pixelColor(0, 399).red(), 150);
    EXPECT_EQ(orientImage(photo, ImageOrientation::Rotate180).size(), QSize(400, 300));
    EXPECT_EQ(fitToBounds(QImage(400, 300, QImage::Format_RGB32), 800, 800).size(), QSize(800, 600));
    EXPECT_EQ(fitToBounds(QImage(400, 1000, QImage::Format_RGB32), 800, 800).size(), QSize(320, 800));
    // A bound of zero switches the fitting off, so the size stays as it was.
    EXPECT_EQ(fitToBounds(QImage(400, 1000, QImage::Format_RGB32), 0, 800).size(), QSize(400, 1000));
}

TEST_F(DeviceWindowTest, TheGalleryHandsACopyAndAnExifPhotoComesOutUprightAndScaled)
{
    QTemporaryDir folder;
    const QString mine = folder.filePath(QStringLiteral("holiday.jpg"));
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Stored 400 by 300 with orientation 6, which calls for a quarter turn, so a loader that
    // ignores the tag would return the wrong shape.
    file.write(withOrientation(ImageCodec::encodeJpeg(stored, 90), 6));
    file.close();

    auto roll = makeDesktopCameraRoll();
    auto owner = make<Owner>();
    QImage loaded;
    QString copy, damagedError;
    roll->assetLoaded.connect(
        guarded(owner, [&](const PickedAsset&, const QImage& image, ImageOrientation) { loaded = image; }));
    roll->assetError.connect(
        guarded(owner, [&](const PickedAsset&, const QString& why) { damagedError = why; }));
    roll->fileFetched.connect(guarded(owner, [&](const PickedAsset&, const QString& path) { copy = path; }));
    roll->loadAsset({MediaKind::Image, mine});
    roll->fetchFile({MediaKind::Image, mine});
    // Both results arrive through signals, in either order, so the wait covers the two together.
    ASSERT_TRUE(waitUntil([&] { return !loaded.isNull() && !copy.isEmpty(); }));
    EXPECT_EQ(loaded.size(), QSize(300, 400));
    // The fit works on the upright size: 800/400 = 2 turns 300 by 400 into 600 by 800.
    EXPECT_EQ(fitToBounds(loaded, 800, 800).size(), QSize(600, 800));

    // The app moves the copy away and deletes it; the member's own file stays.
    EXPECT_NE(copy, mine);
    EXPECT_TRUE(QFile::remove(copy));
    EXPECT_TRUE(QFile::exists(mine));

    const QString damaged = folder.filePath(QStringLiteral("damaged.jpg"));
    QFile broken(damaged);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Begins like a JPEG but continues as plain text, so decoding fails and the error signal has
    // to report it.
    broken.write(QByteArray("\xFF\xD8\xFF\xE0 not really a picture", 26));
    broken.close();
    roll->loadAsset({MediaKind::Image, damaged});
    EXPECT_TRUE(waitUntil([&] { return !damagedError.isEmpty(); }));
}

// With no camera attached the scanner reads the picture the member chooses in the chooser
// shown inside the window: a picture
// without a code lets them choose again, a barcode ends a single-result scan, and a
// cancelled chooser reports a cancelled scan.
TEST_F(DeviceWindowTest, WithoutACameraTheScannerReadsAChosenBarcodePicture)
{
    if (cameraAttached())
        GTEST_SKIP() << "a camera is attached: the scanner reads its frames";
    QTemporaryDir folder;
    const QString barcode = folder.filePath(QStringLiteral("label.png"));
    ASSERT_TRUE(barcodePicture("4006381333931", ZXing::BarcodeFormat::EAN13).save(barcode));
    const QString blank = folder.filePath(QStringLiteral("blank.png"));
    QImage white(300, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(blank));

    auto scanner = makeDesktopScanner();
    auto owner = make<Owner>();
    QStringList codes;
    int cancelled = 0;
    scanner->codeFound.connect(guarded(owner, [&](const QString& code) { codes << code; }));
    scanner->scanCancelled.connect(guarded(owner, [&] { ++cancelled; }));
    // Waits for a child of the native layer that declares nameFilters, which marks the chooser;
    // gives null if none turns up.
    const auto chooser = [&]() -> QQuickItem* {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            for (QQuickItem* child : window->nativeLayer()->childItems())
                if (child->property("nameFilters").isValid())
                    found = child;
            return found != nullptr;
        });
        return found;
    };
    const auto answer = [&](QQuickItem* item, const QString& name, const QVariant& files) {
        // A fatal assertion in a lambda leaves just the lambda, so the test itself goes on to its
        // next check.
        ASSERT_NE(item, nullptr);
        QMetaObject::invokeMethod(
            item, "event", Q_ARG(QString, name), Q_ARG(QVariant, files), Q_ARG(QVariant, QVariant()));
    };

    // Default options scan for a single result, so the first code found will end the scan.
    ASSERT_TRUE(scanner->startScan(ScanOptions{}));
    QQuickItem* first = chooser();
    ASSERT_NE(first, nullptr);
    QObject* dialog = first->findChild<QObject*>(QStringLiteral("fileDialog"));
    EXPECT_TRUE(waitUntil([&] { return dialog && dialog->property("visible").toBool(); }))
        << "the chooser shows inside the window";
    screenshot(QStringLiteral("device_file_chooser"));
    answer(first, QStringLiteral("chosen"), QVariantList{QUrl::fromLocalFile(blank)});
    settle();
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_TRUE(scanner->scanning()) << "no code: the member chooses again";
    // The chooser is looked up afresh rather than reusing first, since the scan asks again after a
    // picture without a code.
    answer(chooser(), QStringLiteral("chosen"), QVariantList{QUrl::fromLocalFile(barcode)});
    ASSERT_TRUE(waitUntil([&] { return !codes.isEmpty(); }));
    EXPECT_EQ(codes, QStringList{QStringLiteral("4006381333931")});
    EXPECT_FALSE(scanner->scanning());

    ASSERT_TRUE(scanner->startScan(ScanOptions{}));
    answer(chooser(), QStringLiteral("cancel"), QVariant());
    ASSERT_TRUE(waitUntil([&] { return cancelled == 1; }));
    // Still the one code from the first scan: cancelling reports through its own signal and adds
    // nothing.
    EXPECT_EQ(codes.size(), 1);
}

// With no camera attached the camera takes its photo from the chooser, and hands the app a
// copy: the app moves and deletes it, and the member's own file stays.
TEST_F(DeviceWindowTest, WithoutACameraThePhotoIsACopyOfAChosenFile)
{
    if (cameraAttached())
        GTEST_SKIP() << "a camera is attached: the camera shows its preview";
    QTemporaryDir folder;
    const QString mine = folder.filePath(QStringLiteral("me.jpg"));
    QImage stored(40, 30, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    ASSERT_TRUE(stored.save(mine));

    auto camera = makeDesktopCamera();
    auto owner = make<Owner>();
    QString taken;
    camera->completed.connect(guarded(owner, [&](const CaptureResult& r) { taken = r.path; }));
    camera->launch(CaptureRequest{});
    QQuickItem* chooser = nullptr;
    // The chooser may appear some time after launch returns, so its item is polled for.
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem* child : window->nativeLayer()->childItems())
            if (child->property("nameFilters").isValid())
                chooser = child;
        return chooser != nullptr;
    }));
    QMetaObject::invokeMethod(chooser, "event", Q_ARG(QString, QStringLiteral("chosen")),
        Q_ARG(QVariant, QVariantList{QUrl::fromLocalFile(mine)}), Q_ARG(QVariant, QVariant()));
    ASSERT_TRUE(waitUntil([&] { return !taken.isEmpty(); }));
    EXPECT_NE(taken, mine);
    // Equal size shows that the photo was neither scaled nor turned on the way.
    EXPECT_EQ(QImage(taken).size(), QSize(40, 30));
    // The copy belongs to the app, so removing it must succeed and leave the chosen file in place.
    EXPECT_TRUE(QFile::remove(taken));
    EXPECT_TRUE(QFile::exists(mine));
}
