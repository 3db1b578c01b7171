/*
 * Finds barcodes in a picture with ZXing. readBarcodes() makes a grey copy, turns the wanted
 * symbologies into a format mask through formatOf(), and collects the text of each valid result.
 */
#include "platform/device/BarcodeReader.h"

#include <ZXing/ReadBarcode.h>

namespace platform {

namespace {

ZXing::BarcodeFormat formatOf(Symbology symbology)
{
    switch (symbology) {
    case Symbology::UpcE:
        return ZXing::BarcodeFormat::UPCE;
    case Symbology::Code39:
        return ZXing::BarcodeFormat::Code39;
    case Symbology::Ean13:
        return ZXing::BarcodeFormat::EAN13;
    case Symbology::Ean8:
        return ZXing::BarcodeFormat::EAN8;
    case Symbology::Code128:
        return ZXing::BarcodeFormat::Code128;
    case Symbology::Pdf417:
        return ZXing::BarcodeFormat::PDF417;
    case Symbology::QrCode:
        return ZXing::BarcodeFormat::QRCode;
    case Symbology::Code93:
        return ZXing::BarcodeFormat::Code93;
    }
    // None adds nothing to the mask that readBarcodes() builds.
    return ZXing::BarcodeFormat::None;
}

} // namespace

QStringList readBarcodes(const QImage& image, const QList<Symbology>& symbologies)
{
    if (image.isNull())
        return {};
    // One byte per pixel, the layout that ImageFormat::Lum declares below.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true).setTryRotate(true);
    // With no formats set, ZXing looks for all it supports.
    if (!symbologies.isEmpty()) {
        ZXing::BarcodeFormats formats;
        for (Symbology s : symbologies)
            formats |= formatOf(s);
        hints.setFormats(formats);
    }
    // The view only points at the pixels, so grey must outlive the read. QImage pads rows to four
    // bytes, so the stride is passed: a 10-pixel row takes 12.
    const ZXing::ImageView view(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid())
            texts << QString::fromStdWString(result.text());
    return texts;
}

} // namespace platform
