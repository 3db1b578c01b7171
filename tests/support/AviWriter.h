// Writes a small Motion-JPEG AVI for tests: enough of a video for the decoder, made from
// pictures of changing colour.
#pragma once

#include <QFile>
#include <QPainter>
#include <QtEndian>

#include "platform/media/ImageCodec.h"

namespace testing_support {

// Each part is built in memory from the inside out, because a chunk's header carries the size of
// its finished contents.
class AviWriter
{
public:
    static bool write(const QString& path, int frames, int fps, QSize size)
    {
        QList<QByteArray> jpegs;
        for (int i = 0; i < frames; ++i) {
            QImage frame(size, QImage::Format_RGB32);
            frame.fill(QColor::fromHsv((i * 40) % 360, 200, 220));
            // The unnamed painter is destroyed at the end of this statement, so painting has
            // finished before the frame is encoded.
            QPainter(&frame).fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::white);
            jpegs << platform::ImageCodec::encodeJpeg(frame, 85);
        }

        QByteArray movi = "movi";
        QByteArray index;
        for (const QByteArray& jpeg : jpegs) {
            // Must come before the append, as the offset is the size of movi so far, counted from
            // its "movi" tag. With a first picture of 101 bytes the offsets are 4 and 4 + 8 + 101
            // + 1 = 114.
            index += "00dc" + le(0x10) + le(quint32(movi.size())) + le(quint32(jpeg.size()));
            movi += chunk("00dc", jpeg);
        }
        const quint32 w = quint32(size.width()), h = quint32(size.height());
        // Microseconds per frame, 40000 at 25 fps. The division needs fps to be other than zero.
        QByteArray avih = le(1000000 / fps) + le(0) + le(0) + le(0x10) + le(quint32(frames)) + le(0) + le(1)
            + le(1 << 20) + le(w) + le(h) + QByteArray(16, '\0');
        QByteArray strh = "vidsMJPG" + le(0) + le(0) + le(0) + le(1) + le(quint32(fps)) + le(0)
            + le(quint32(frames)) + le(1 << 20) + le(0xFFFFFFFF) + le(0) + le16(0) + le16(0)
            + le16(quint16(w)) + le16(quint16(h));
        // The leading 40 is the size of this block itself, the 16 zero bytes included.
        QByteArray strf
            = le(40) + le(w) + le(h) + le16(1) + le16(24) + "MJPG" + le(w * h * 3) + QByteArray(16, '\0');
        const QByteArray strl = "strl" + chunk("strh", strh) + chunk("strf", strf);
        const QByteArray hdrl = "hdrl" + chunk("avih", avih) + chunk("LIST", strl);
        const QByteArray riff = "AVI " + chunk("LIST", hdrl) + chunk("LIST", movi) + chunk("idx1", index);

        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(chunk("RIFF", riff)) > 0;
    }

private:
    static QByteArray le(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le16(quint16 v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray chunk(const char* id, const QByteArray& data)
    {
        // The size leaves out the padding byte: 5 bytes of data are stored as 8 + 5 + 1 = 14 bytes
        // with a size of 5, which keeps the next chunk at an even offset.
        QByteArray out = QByteArray(id, 4) + le(quint32(data.size())) + data;
        if (data.size() % 2)
            out += '\0';
        return out;
    }
};

} // namespace testing_support
