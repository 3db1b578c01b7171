// The EXIF tags of a JPEG's primary image, read from the start of the file.
//
// Only the first image file directory is read: the tags that describe the picture as a
// whole (its orientation, maker, model, time). Damaged or cut-off data gives the tags read
// before the damage, never a read outside the bytes given.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace platform {

// Tag names as the EXIF standard spells them ("Orientation", "Make"); a tag without a known
// name is listed as "Tag0x" and its number in hex. Whole numbers come as qint64, rationals
// as double, texts as QString; other types are left out.
QMap<QString, QVariant> readExifTags(const QByteArray& jpegStart);

} // namespace platform
