/*
 * Reads the tags of the first image directory in a JPEG's EXIF segment into a map of names and
 * values. The TIFF block is found among the JPEG segments, wrapped in a reader that knows its byte
 * order, and walked entry by entry. Offsets inside the block count from its first byte, not from
 * the start of the JPEG. The views used on the way own nothing, so the input must outlive them;
 * the returned values are copies. Input that does not fit the format gives an empty map, or the
 * tags read before the trouble.
 */
#include "platform/media/ExifReader.h"

#include <optional>

namespace platform {

namespace {

constexpr quint16 kOrientationTag = 0x0112;

// A tag outside the table is named by its number in four lower-case hex digits, so 0xA002 becomes
// "Tag0xa002" and is still reported.
QString tagName(quint16 tag)
{
    static const QMap<quint16, QString> names{
        {0x0100, QStringLiteral("ImageWidth")},
        {0x0101, QStringLiteral("ImageLength")},
        {0x010E, QStringLiteral("ImageDescription")},
        {0x010F, QStringLiteral("Make")},
        {0x0110, QStringLiteral("Model")},
        {kOrientationTag, QStringLiteral("Orientation")},
        {0x011A, QStringLiteral("XResolution")},
        {0x011B, QStringLiteral("YResolution")},
        {0x0128, QStringLiteral("ResolutionUnit")},
        {0x0131, QStringLiteral("Software")},
        {0x0132, QStringLiteral("DateTime")},
        {0x013B, QStringLiteral("Artist")},
        {0x0213, QStringLiteral("YCbCrPositioning")},
        {0x8298, QStringLiteral("Copyright")},
        {0x8769, QStringLiteral("ExifIFDPointer")},
        {0x8825, QStringLiteral("GPSInfoIFDPointer")},
    };
    return names.value(tag, QStringLiteral("Tag0x%1").arg(tag, 4, 16, QLatin1Char('0')));
}

// Bounds-checked reads in the byte order the TIFF header names.
class TiffReader
{
public:
    TiffReader(QByteArrayView bytes, bool bigEndian)
        : bytes_(bytes)
        , bigEndian_(bigEndian)
    { }
    qsizetype size() const { return bytes_.size(); }

    // Widths up to 4 fit the result; entryValue() handles its 8-byte types as two reads of 4.
    std::optional<quint32> read(qsizetype at, int width) const
    {
        if (at < 0 || width <= 0 || at + width > bytes_.size())
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < width; ++i) {
            // Takes the most significant byte first in either order: 01 12 in big-endian and 12 01
            // in little-endian both give 0x0112. The cast keeps bytes from 0x80 up from being
            // sign-extended.
            const quint32 byte = quint8(bytes_[at + (bigEndian_ ? i : width - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }
    QByteArrayView slice(qsizetype at, qsizetype length) const
    {
        // Out of range gives a null view, which the caller tests with isNull().
        if (at < 0 || length < 0 || at + length > bytes_.size())
            return {};
        return bytes_.sliced(at, length);
    }

private:
    QByteArrayView bytes_;
    bool bigEndian_;
};

// The TIFF block inside the JPEG's EXIF segment, or nothing.
std::optional<QByteArrayView> findTiffBlock(QByteArrayView jpeg)
{
    if (jpeg.size() < 4 || quint8(jpeg[0]) != 0xFF || quint8(jpeg[1]) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (quint8(jpeg[at]) != 0xFF)
            return std::nullopt;
        const quint8 marker = quint8(jpeg[at + 1]);
        // The picture's data begins at the start of scan: no segment of interest follows.
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        // The length is big-endian whatever the TIFF order, and counts its own two bytes but not
        // the marker. With a length of 16 the body has 14 bytes and the next marker lies 18 bytes
        // after this one.
        const qsizetype length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        if (length < 2)
            return std::nullopt;
        const qsizetype body = at + 4;
        // Cut to the bytes at hand, so a segment that runs past the end of the input is still read
        // as far as it goes.
        const qsizetype end = std::min(at + 2 + length, jpeg.size());
        // Other data can use the same marker, so the signature decides; its size is given because
        // it contains NUL bytes. The size check must come first to keep the slice in range.
        if (marker == 0xE1 && end - body > 6 && jpeg.sliced(body, 6) == QByteArrayView("Exif\0\0", 6))
            return jpeg.sliced(body + 6, end - body - 6);
        at += 2 + length;
    }
    return std::nullopt;
}

// For numeric types only the first value is returned, even when count is higher. An invalid
// QVariant means the entry cannot be read and is to be skipped.
QVariant entryValue(const TiffReader& tiff, quint16 type, quint32 count, qsizetype field)
{
    // Sizes of the types read: byte, ASCII, short, long, rational, signed long, signed rational.
    auto width = [](quint16 t) -> int {
        switch (t) {
        case 1:
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
        case 9:
            return 4;
        case 5:
        case 10:
            return 8;
        default:
            return 0;
        }
    };
    const int w = width(type);
    if (w == 0 || count == 0 || count > 0xFFFF)
        return {};
    const qsizetype total = qsizetype(w) * count;
    qsizetype at = field;
    // Up to 4 bytes sit in the field itself; beyond that the field holds their offset. Two shorts
    // (4 bytes) are inline, one rational (8 bytes) is not.
    if (total > 4) {
        const auto offset = tiff.read(field, 4);
        if (!offset)
            return {};
        at = *offset;
    }
    if (type == 2) {
        QByteArrayView text = tiff.slice(at, total);
        if (text.isNull())
            return {};
        // Text ends at the first NUL, or at the full count when there is none.
        if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
            text = text.first(nul);
        return QString::fromLatin1(text.data(), text.size()).trimmed();
    }
    if (type == 5 || type == 10) {
        const auto numerator = tiff.read(at, 4);
        const auto denominator = tiff.read(at + 4, 4);
        if (!numerator || !denominator || *denominator == 0)
            return {};
        // Signed parts are reinterpreted before dividing: 0xFFFFFFFF over 2 gives -0.5 here, not
        // about 2147483647.5.
        if (type == 10)
            return double(qint32(*numerator)) / double(qint32(*denominator));
        return double(*numerator) / double(*denominator);
    }
    const auto value = tiff.read(at, w);
    if (!value)
        return {};
    // Goes through qint32 so that 0xFFFFFFFF becomes -1; the unsigned types below keep their full
    // range in 64 bits.
    if (type == 9)
        return qint64(qint32(*value));
    return qint64(*value);
}

} // namespace

QMap<QString, QVariant> readExifTags(const QByteArray& jpegStart)
{
    QMap<QString, QVariant> tags;
    const auto block = findTiffBlock(jpegStart);
    // The header takes 8 bytes: byte order, the number 42, and the offset of the first directory.
    if (!block || block->size() < 8)
        return tags;
    const QByteArrayView order = block->first(2);
    if (order != QByteArrayView("II") && order != QByteArrayView("MM"))
        return tags;
    const TiffReader tiff(*block, order == QByteArrayView("MM"));
    // Also confirms the byte order, since 42 read the wrong way round would be 10752.
    if (tiff.read(2, 2) != 42u)
        return tags;
    const auto ifd = tiff.read(4, 4);
    const auto entries = ifd ? tiff.read(*ifd, 2) : std::nullopt;
    if (!entries)
        return tags;
    for (quint32 i = 0; i < *entries; ++i) {
        // Entries of 12 bytes follow the 2-byte count: with the directory at 8, the second entry
        // starts at 22.
        const qsizetype entry = qsizetype(*ifd) + 2 + qsizetype(i) * 12;
        const auto tag = tiff.read(entry, 2);
        const auto type = tiff.read(entry + 2, 2);
        const auto count = tiff.read(entry + 4, 4);
        // Later entries lie further on still, so once one runs past the block the walk ends and
        // keeps what it has.
        if (!tag || !type || !count)
            break;
        const QVariant value = entryValue(tiff, quint16(*type), *count, entry + 8);
        // An unreadable value skips only its own entry. A tag that occurs twice keeps the later
        // readable value.
        if (value.isValid())
            tags.insert(tagName(quint16(*tag)), value);
    }
    return tags;
}

} // namespace platform
