// The picture the scanner lays over the camera: the scanning frame centred on the screen,
// everything outside it darkened, and a banner at the top that tells the member how to hold
// the code. Built once per scan view; the scanner only shows it.
#pragma once

#include <QImage>
#include <QSize>

namespace barcode_overlay {

inline constexpr unsigned kBannerColor = 0x00B8DE;
inline constexpr int kDarkAlpha = 0x99;

// A picture of the given size in device pixels; scale turns design pixels into device
// pixels and font_scale is the device's text size.
QImage build(QSize size, double scale, double font_scale);

// Paints every fully transparent pixel joined to the seed (sideways and up and down) with
// the colour; the art's closed frame keeps the window inside it clear.
void floodFill(QImage& image, QPoint seed, QRgb color);

} // namespace barcode_overlay
