// Reads the barcodes in a picture, for the scanner's camera frames and chosen pictures.
#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

#include "platform/device/ScannerExtension.h"

namespace platform {

// The texts of the codes found, of the given kinds (every kind when empty).
QStringList readBarcodes(const QImage& image, const QList<Symbology>& symbologies = {});

} // namespace platform
