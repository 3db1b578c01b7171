// The plain texts a display tree shows, where they show on the stage: what a person reads
// off the screen. Tests and the screenshot walk find buttons and rows by these.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace platform {

class DisplayObject;

struct ShownText
{
    QString text;
    QRectF rect; // stage coordinates, clipped by masks and the stage
};

// Visible texts under root, clipped to area (stage coordinates), topmost last.
QList<ShownText> shownTexts(const DisplayObject& root, const QRectF& area);

} // namespace platform
