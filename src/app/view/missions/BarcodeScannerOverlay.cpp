/*
 * Composes one premultiplied image in layers whose order matters: the frame art goes onto a
 * transparent picture, two flood fills darken the transparent area around it, and the banner is
 * painted last. The fills tell painted from free pixels by alpha alone, so whatever is drawn
 * before them acts as a wall; a banner drawn earlier would cover the top seed and stop that fill.
 */
#include "app/view/missions/BarcodeScannerOverlay.h"

#include <QPainter>
#include <cmath>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtRenderer.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

const QString kArt{QStringLiteral("mc_scanneroverlay")};
const QString kTextArt{QStringLiteral("mc_mcomp_bodytext")};
const QString kBanner{QStringLiteral(
    "Line up the barcode so that the red line is horizontal and in the middle of your barcode with good "
    "lighting.")};
constexpr double kBannerX = 20;
constexpr double kBannerY = 50;

// The art's design width: it spans the screen.
constexpr double kArtWidth = 1242;

void drawFrame(QImage& image)
{
    auto clip = ArtLibrary::shared()->create(kArt);
    if (!clip)
        return;
    clip->setScale(image.width() / kArtWidth);
    const QRectF art = clip->bounds();
    const double top = std::floor((image.height() - art.height()) / 2);
    // The clip's origin need not be the top of its drawing, so it moves by the difference: with y
    // 0, a drawn top of -30 and a wanted top of 400, y becomes 430.
    clip->moveTo(0, clip->y() + top - art.top());
    const Bitmap drawn = renderArt(*clip, QRectF(0, 0, image.width(), image.height()), true);
    QPainter painter(&image);
    painter.drawImage(0, 0, drawn.image());
}

void drawBanner(QImage& image, double scale, double font_scale)
{
    auto clip = ArtLibrary::shared()->create(kTextArt);
    if (!clip)
        return;
    const auto label = clip->text(QStringLiteral("label"));
    if (!label)
        return;
    const double width = image.width() / scale - 2 * kBannerX * font_scale;
    // The clip is scaled by the font scale later, so the label's width is divided by it here. For
    // a 1242 wide image, scale 1 and font scale 1.5, the width is 1242 - 60 = 1182 and the label
    // gets 788, which covers 1182 once scaled.
    label->setWidth(width / font_scale);
    label->setText(kBanner);
    label->setAutoSize(AutoSize::Left);
    label->setTextColor(QColor(Qt::white));
    clip->setScale(scale * font_scale);
    clip->moveTo(scale * kBannerX * font_scale, scale * kBannerY * font_scale);
    // Leaves the same margin below the text as above it.
    const double band = clip->height() + 2 * clip->y();
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, image.width(), band), QColor::fromRgb(barcode_overlay::kBannerColor));
    // The painter has to let go of the image before it is moved into the bitmap.
    painter.end();
    Bitmap target(std::move(image));
    drawArt(target, *clip, clip->matrix());
    image = std::move(target.image());
}

} // namespace

namespace barcode_overlay {

void floodFill(QImage& image, QPoint seed, QRgb color)
{
    if (!image.rect().contains(seed) || qAlpha(image.pixel(seed)) != 0)
        return;
    std::vector<QPoint> pending{seed};
    const int w = image.width(), h = image.height();
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(p.y()));
        // A pixel can be pushed by several neighbours; the alpha test drops the repeats. This is
        // also what ends the loop, so the colour must not be fully transparent.
        if (qAlpha(line[p.x()]) != 0)
            continue;
        line[p.x()] = color;
        pending.push_back({p.x() + 1, p.y()});
        pending.push_back({p.x() - 1, p.y()});
        pending.push_back({p.x(), p.y() + 1});
        pending.push_back({p.x(), p.y() - 1});
    }
}

QImage build(QSize size, double scale, double font_scale)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    drawFrame(image);
    const QRgb dark = qPremultiply(qRgba(0, 0, 0, kDarkAlpha));
    floodFill(image, {1, 1}, dark);
    // Needed where the frame separates top from bottom. If the first fill already came round, this
    // seed is no longer transparent and the call returns at once.
    floodFill(image, {1, image.height() - 1}, dark);
    drawBanner(image, scale, font_scale);
    return image;
}

} // namespace barcode_overlay
