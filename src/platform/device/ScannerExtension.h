// Reads barcodes with the camera, behind the camera permission.
//
// A started scan reports every code it reads until it is stopped (or, with a single
// result, the first), or reports that the member cancelled it. On the desktop the codes are
// read from the camera's frames; without a camera the member chooses a picture to read.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

enum class Symbology
{
    UpcE,
    Code39,
    Ean13,
    Ean8,
    Code128,
    Pdf417,
    QrCode,
    Code93,
};

struct ScanOptions
{
    bool singleResult = true;
    QString cancelLabel = QStringLiteral("Cancel");
    bool rearCamera = true;
    bool torchAuto = true;
    QImage overlay; // laid over the camera's view when given
    QList<Symbology> symbologies; // all of them when empty
};

class ScannerExtension : public PermissionedExtension
{
public:
    QString id() const override { return ExtensionId::Scanner; }

    // False when the scan could not start.
    virtual bool startScan(const ScanOptions& options) = 0;
    virtual void stopScan() = 0;
    virtual bool scanning() const = 0;

    Signal<const QString&> codeFound;
    Signal<> scanCancelled;
};

} // namespace platform
