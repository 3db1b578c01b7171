// Draws a display tree with QPainter into main memory, with the same transforms, masks,
// alpha and tint as the GPU: for render textures. Private to the scene.
#pragma once

#include <QImage>
#include <QTransform>

#include "platform/base/Bitmap.h"

class QPainter;

namespace platform {

class DisplayObject;

class CpuPainter
{
public:
    // Draws object with toTarget as its whole transform; the texts drawn land in texts.
    static void paint(QPainter& painter, const DisplayObject& object, const QTransform& toTarget,
        double alpha, QList<DrawnText>* texts);
    // The pixels with a multiplying tint and a brightness applied (premultiplied).
    static QImage tinted(const QImage& source, quint32 tint, double brightness);
};

} // namespace platform
