/*
 * Keeps a picture's pixels and its list of drawn texts in step, so that a copied region takes its
 * texts along, moved to their new place.
 */
#include "platform/base/Bitmap.h"

#include <QPainter>

namespace platform {

Bitmap::Bitmap(QImage image, QList<DrawnText> texts)
    : image_(std::move(image))
    , texts_(std::move(texts))
{
    if (!image_.isNull() && image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Bitmap::Bitmap(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::transparent);
}

void Bitmap::copyPixels(const Bitmap& src, const QRect& srcRect, const QPoint& pos)
{
    if (src.isNull() || isNull())
        return;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(pos, src.image_, srcRect);
    p.end();
    // Copying from (10, 10) to (50, 0) shifts by (40, -10), so a text at (15, 20) lands at (55,
    // 10).
    const QPointF shift = QPointF(pos) - QPointF(srcRect.topLeft());
    for (const auto& t : src.texts_)
        if (QRectF(srcRect).intersects(t.rect))
            texts_.append({t.text, t.rect.translated(shift)});
}

Bitmap Bitmap::copy(const QRect& rect) const
{
    Bitmap out(image_.copy(rect));
    // A text that is partly inside is kept whole, so its rectangle may reach past the new bitmap's
    // edges or start below 0.
    for (const auto& t : texts_)
        if (QRectF(rect).intersects(t.rect))
            out.texts_.append({t.text, t.rect.translated(-QPointF(rect.topLeft()))});
    return out;
}

void Bitmap::dispose()
{
    image_ = QImage();
    texts_.clear();
}

} // namespace platform
