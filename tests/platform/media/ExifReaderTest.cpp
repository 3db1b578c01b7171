#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QGuiApplication>

#include "platform/media/ExifReader.h"
#include "platform/media/ImageCodec.h"

using namespace platform;

namespace {

// A JPEG start holding one EXIF block in the given byte order with an orientation, a maker
// text (stored beyond the entry) and a resolution.
QByteArray jpegStart(bool bigEndian)
{
    auto u16 = [bigEndian](quint16 v) -> QByteArray {
        QByteArray two(2, '\0');
        two[bigEndian ? 0 : 1] = char(v >> 8);
        two[bigEndian ? 1 : 0] = char(v & 0xFF);
        return two;
    };
    auto u32 = [&](quint32 v) -> QByteArray {
        return bigEndian ? u16(v >> 16) + u16(v & 0xFFFF) : u16(v & 0xFFFF) + u16(v >> 16);
    };
    const quint32 textAt = 8 + 2 + 3 * 12 + 4;
    QByteArray tiff = QByteArray(bigEndian ? "MM" : "II") + u16(42) + u32(8) + u16(3);
    tiff += u16(0x0112) + u16(3) + u32(1) + u16(6) + u16(0);
    tiff += u16(0x010F) + u16(2) + u32(9) + u32(textAt);
    tiff += u16(0x011A) + u16(5) + u32(1) + u32(textAt + 10);
    tiff += u32(0) + QByteArray("Quillory\0\0", 10) + u32(72) + u32(1);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray out("\xFF\xD8\xFF\xE1", 4);
    out += char((body.size() + 2) >> 8);
    out += char((body.size() + 2) & 0xFF);
    return out + body;
}

} // namespace

TEST(ExifReader, ListsThePrimaryImagesTagsInEitherByteOrder)
{
    for (bool bigEndian : {true, false}) {
        const auto tags = readExifTags(jpegStart(bigEndian));
        EXPECT_EQ(tags.value("Orientation").toInt(), 6);
        EXPECT_EQ(tags.value("Make").toString(), QStringLiteral("Quillory"));
        EXPECT_DOUBLE_EQ(tags.value("XResolution").toDouble(), 72.0);
    }
}

TEST(ExifReader, DamagedOrMissingDataGivesWhatWasReadAndNeverReadsPastTheBytes)
{
    const QByteArray whole = jpegStart(true);
    // Every cut of the block ends cleanly; once the first entry is whole, its tag is there.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        const auto tags = readExifTags(whole.left(cut));
        if (cut >= 12 + 8 + 2 + 12) {
            EXPECT_EQ(tags.value("Orientation").toInt(), 6) << cut;
        }
    }
    QByteArray hostile = whole;
    hostile[12 + 8] = char(0xFF); // an entry count far beyond the block
    EXPECT_NO_FATAL_FAILURE(readExifTags(hostile));
    EXPECT_TRUE(readExifTags(QByteArray("not a jpeg at all")).isEmpty());
    QImage plain(8, 8, QImage::Format_RGB32);
    plain.fill(Qt::white);
    EXPECT_TRUE(readExifTags(ImageCodec::encodeJpeg(plain)).isEmpty());
}
