/*
 * Sends pictures drawn in memory through the codec and back, some of them with their encoded bytes
 * altered on the way. Helpers build input that plain encoding doesn't give: a PNG with correct
 * checksums but an enormous size, and a JPEG carrying an orientation. PNG results are compared
 * pixel for pixel, while colours that went through JPEG get a tolerance. Many pictures are two
 * plain halves, so a wrong turn shows in two sampled pixels.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include "platform/media/ImageCodec.h"

using namespace platform;

namespace {

// The CRC-32 that PNG puts after each chunk, computed bit by bit with the lowest bit first. It
// starts with all bits set and is inverted at the end.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // Where char is signed, a byte above 0x7F would be sign-extended without the cast and
        // would disturb the upper 24 bits too.
        crc ^= quint8(c);
        // Subtracting the lowest bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is mixed in only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A well-formed PNG header that claims a size no phone could hold, with no pixels after it.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // The length leaves out the four type letters, but the checksum covers them. IHDR is 17 bytes
    // here and writes 13 as its length.
    auto chunk = [](const QByteArray& typeAndData) -> QByteArray {
        return bigEndian(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian(crc32(typeAndData));
    };
    // Eight bits a channel, colour with alpha, then three zero method bytes. The explicit length 5
    // keeps those zeros, at which a plain C string would end.
    const QByteArray ihdr
        = "IHDR" + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk(ihdr)
        + chunk("IDAT" + QByteArray("\x78\x9c\x00\x00", 4)) + chunk("IEND");
}

// The second colour starts at column width / 2: with a width of 40, columns 0 to 19 are first and
// 20 to 39 second.
QImage halves(int width, int height, QColor first, QColor second)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(first);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, second);
    return image;
}

// An EXIF block (APP1) holding only an orientation, inserted after the JPEG's start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2); // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8); // orientation, SHORT, count 1
    // A SHORT sits at the front of the four-byte value field in this byte order, so 6 is stored as
    // 00 06 and then two zero bytes.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xFF);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0'); // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker. With 26 bytes of TIFF and 6 of
    // prefix the payload is 32, so 34 is written.
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    segment += payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
        && std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

TEST(ImageCodec, DamagedHugeAndForeignPicturesFailCleanly)
{
    const QByteArray png = ImageCodec::encodePng(halves(8, 8, Qt::red, Qt::blue));
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                           R"(<image href="file:///etc/hostname"/></svg>)";
    // Each case names its reason, so bytes turned away on other grounds still fail the test. The
    // huge PNG claims ten thousand million pixels and brings none.
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"empty", QByteArray(), "not a picture"},
        {"noise", QByteArray(300, '\x5a'), "not a picture"},
        {"cut-off png", png.left(png.size() / 2), "could not be decoded"},
        {"huge png", pngClaiming(100000, 100000), "too large"},
        {"svg", svg, "svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedImage decoded = ImageCodec::decode(c.bytes);
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.error.contains(c.why)) << decoded.error.toStdString();
    }
    // The whole PNG decodes, so the cut-off case failed because of the cut.
    EXPECT_TRUE(ImageCodec::decode(png).ok());
}

TEST(ImageCodec, ExifOrientationComesOutUpright)
{
    // Stored landscape, left red and right blue; orientation 6 means "turn a quarter right".
    const QByteArray stored
        = withOrientation(ImageCodec::encodeJpeg(halves(40, 20, Qt::red, Qt::blue), 95), 6);
    const DecodedImage decoded = ImageCodec::decode(stored);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    // A quarter turn right makes 40 by 20 into 20 by 40 and brings the left edge to the top, so
    // red is expected above and blue below.
    EXPECT_EQ(decoded.image.size(), QSize(20, 40));
    EXPECT_TRUE(near(decoded.image.pixelColor(10, 5), Qt::red));
    EXPECT_TRUE(near(decoded.image.pixelColor(10, 35), Qt::blue));
}

TEST(ImageCodec, LargePicturesAreScaledDownWhileDecoding)
{
    const QByteArray jpeg = ImageCodec::encodeJpeg(halves(400, 200, Qt::green, Qt::black));
    // The longer side goes from 400 to 100, a quarter, and the other follows from 200 to 50.
    EXPECT_EQ(ImageCodec::decode(jpeg, {.maxSide = 100}).image.size(), QSize(100, 50));
    // The picture has 80000 pixels and the limit is 79999: going over by one is refused, not
    // scaled down.
    EXPECT_FALSE(ImageCodec::decode(jpeg, {.maxPixels = 400 * 200 - 1}).ok());
    EXPECT_EQ(ImageCodec::decode(jpeg).image.size(), QSize(400, 200));
}

TEST(ImageCodec, EncodesPngExactlyAndJpegByQuality)
{
    QImage picture
        = halves(64, 64, QColor(10, 200, 30), QColor(250, 5, 120)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 0, 0));
    const DecodedImage png = ImageCodec::decode(ImageCodec::encodePng(picture));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.image.convertToFormat(QImage::Format_ARGB32), picture);
    // The added 1 turns "less than" into "at most", so equal sizes pass.
    EXPECT_LT(ImageCodec::encodePng(picture, PngCompression::Small).size(),
        ImageCodec::encodePng(picture, PngCompression::Fast).size() + 1);

    // Flat areas compress well at either quality; this busy pattern makes the difference in size
    // show.
    QImage noisy(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noisy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    const QByteArray rough = ImageCodec::encodeJpeg(noisy, 10);
    const QByteArray fine = ImageCodec::encodeJpeg(noisy, 95);
    EXPECT_LT(rough.size(), fine.size());
    EXPECT_TRUE(rough.startsWith("\xFF\xD8"));
    // Transparency turns white, not black, in a JPEG.
    const DecodedImage flat = ImageCodec::decode(ImageCodec::encodeJpeg(picture, 95));
    // The point lies in the 16 by 16 corner that is transparent with black underneath, so merely
    // dropping the alpha would give black.
    EXPECT_TRUE(near(flat.image.pixelColor(4, 4), Qt::white));
}
