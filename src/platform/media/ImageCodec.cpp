/*
 * Decodes picture bytes and files into QImage and encodes QImage to PNG or JPEG. Both decode entry
 * points open a device and hand it to decodeDevice, which works in a fixed order: format from the
 * bytes, declared size, pixel count, memory limit, scaling, and last the pixels. A failed decode
 * comes back as a null image with the reason in error. Both encoders end in encode, which gives an
 * empty array when writing fails. No state is kept between calls.
 */
#include "platform/media/ImageCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace platform {

namespace {

// Qt reads a PNG "quality" as the inverse of zlib effort: higher is faster and larger.
constexpr int kFastPngQuality = 90;
constexpr int kSmallPngQuality = 0;

bool isAllowedFormat(const QByteArray& format)
{
    static const QList<QByteArray> allowed{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    return allowed.contains(format.toLower());
}

DecodedImage failure(const QString& why)
{
    return {QImage(), why};
}

// The third field marks bytes of no accepted format; an accepted format that is damaged or too
// large goes through failure instead.
DecodedImage unknownType(const QString& why)
{
    return {QImage(), why, true};
}

DecodedImage decodeDevice(QIODevice& device, const ImageLimits& limits)
{
    // The format comes from the bytes alone; a name or a server's content type could lie.
    const QByteArray format = QImageReader::imageFormat(&device);
    if (format.isEmpty())
        return unknownType(QStringLiteral("not a picture"));
    if (!isAllowedFormat(format))
        return unknownType(
            QStringLiteral("pictures of type %1 are not decoded").arg(QString::fromLatin1(format)));

    QImageReader reader(&device, format);
    // Holds the reader to the format checked above, so it cannot pick another decoder from the
    // content.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(limits.turnByExif);
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        return failure(QStringLiteral("the picture declares no size"));
    // Widened before multiplying: 100000 x 50000 is 5,000,000,000, past what a 32-bit int holds.
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (pixels > limits.maxPixels)
        return failure(QStringLiteral("the picture is too large (%1 x %2)")
                           .arg(declared.width())
                           .arg(declared.height()));
    // Kept as a second fence for decoders that find more pixels than they declared.
    reader.setAllocationLimit(int(std::min<qint64>(pixels * 4 / 1024 / 1024 + 16, 1024)));

    // With maxSide 1000, a declared 4000 x 3000 is decoded as 1000 x 750. The box is square, so a
    // quarter turn by EXIF afterwards still fits it.
    if (limits.maxSide > 0 && (declared.width() > limits.maxSide || declared.height() > limits.maxSide))
        reader.setScaledSize(declared.scaled(limits.maxSide, limits.maxSide, Qt::KeepAspectRatio));

    QImage image = reader.read();
    if (image.isNull())
        return failure(QStringLiteral("the picture could not be decoded: ") + reader.errorString());
    return {std::move(image), {}};
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

namespace ImageCodec {

DecodedImage decode(const QByteArray& bytes, const ImageLimits& limits)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeDevice(buffer, limits);
}

DecodedImage decodeFile(const QString& nativePath, const ImageLimits& limits)
{
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("cannot read ") + nativePath);
    return decodeDevice(file, limits);
}

QByteArray encodePng(const QImage& image, PngCompression compression)
{
    return encode(image, "png", compression == PngCompression::Fast ? kFastPngQuality : kSmallPngQuality);
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    // JPEG has no alpha: transparent parts become white rather than black.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so painting on flat is
        // over before encode reads it.
        QPainter(&flat).drawImage(0, 0, image);
        return encode(flat, "jpeg", std::clamp(quality, 0, 100));
    }
    // Out-of-range values are pulled in: 150 becomes 100, and -1, which QImageWriter reads as its
    // default, becomes 0.
    return encode(image, "jpeg", std::clamp(quality, 0, 100));
}

} // namespace ImageCodec

} // namespace platform
