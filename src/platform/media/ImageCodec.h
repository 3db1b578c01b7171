// Turns bytes into upright, bounded pictures and pictures into PNG or JPEG bytes.
//
// Only PNG, JPEG, GIF, WebP and BMP are decoded, whatever a file's name says: a picture from
// outside is never read as SVG, which could pull in other files. The declared size is read
// from the header first, and a picture larger than the limits is refused or scaled down
// before any pixel is decoded, so a damaged or hostile file fails cleanly. JPEGs come out
// upright by their EXIF orientation.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

struct ImageLimits
{
    // A picture with more declared pixels than this is refused (80 MB of pixels).
    qint64 maxPixels = 20'000'000;
    // When above 0, a larger picture is scaled down while decoding to fit a square this wide.
    int maxSide = 0;
    // JPEGs are turned upright by their EXIF orientation; off, they come out as stored.
    bool turnByExif = true;
};

struct DecodedImage
{
    QImage image;
    // Why image is null, for the developer console.
    QString error;
    // The bytes are of no picture type the decoder knows.
    bool unknownType = false;
    bool ok() const { return !image.isNull(); }
};

enum class PngCompression
{
    Fast,
    Small,
};

namespace ImageCodec {

DecodedImage decode(const QByteArray& bytes, const ImageLimits& limits = {});
DecodedImage decodeFile(const QString& nativePath, const ImageLimits& limits = {});

QByteArray encodePng(const QImage& image, PngCompression compression = PngCompression::Fast);
// quality from 0 to 100.
QByteArray encodeJpeg(const QImage& image, int quality = 80);

} // namespace ImageCodec

} // namespace platform
