// A picture in main memory: premultiplied 32-bit pixels plus the plain texts that were
// drawn into it and where, so that tests can read what a screen shows and tap by text.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace platform {

struct DrawnText
{
    QString text;
    QRectF rect; // in the bitmap's pixels
};

class Bitmap
{
public:
    Bitmap() = default;
    explicit Bitmap(QImage image, QList<DrawnText> texts = {});
    // A transparent bitmap of the size.
    Bitmap(int width, int height);

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    const QList<DrawnText>& texts() const { return texts_; }
    void addText(DrawnText text) { texts_.append(std::move(text)); }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isNull() const { return image_.isNull(); }

    // Copies src into this bitmap at pos, replacing pixels, with its texts.
    void copyPixels(const Bitmap& src, const QRect& srcRect, const QPoint& pos);
    // The region as a new bitmap, with the texts that lie in it.
    Bitmap copy(const QRect& rect) const;
    // Frees the pixels; the size reads 0 afterwards.
    void dispose();

private:
    QImage image_;
    QList<DrawnText> texts_;
};

} // namespace platform
