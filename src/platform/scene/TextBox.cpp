/*
 * Draws plain text into a texture that belongs to the box. Setters that change a value mark the
 * box stale through changed(), and the next render(), called from syncContent() or drawnTexture(),
 * repaints it once however many setters ran before. Measuring and painting share font() and
 * flags(), so textBounds() matches what is drawn.
 */
#include "platform/scene/TextBox.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/scene/SceneNodes.h"

namespace platform {

TextBox::TextBox(double width, double height, QString text, double fontSize, quint32 color)
    : text_(std::move(text))
    , fontSize_(fontSize)
    , color_(color & 0xFFFFFF)
    , box_(std::max(width, 0.0), std::max(height, 0.0))
{ }

void TextBox::changed()
{
    stale_ = true;
    markDirty(ContentDirty);
}

// Returns from the calling setter when the value is the same, so setting an unchanged text each
// frame costs no repaint.
#define QUILLORY_TEXT_SET(field, value)                                                                      \
    if ((field) == (value))                                                                                  \
        return;                                                                                              \
    (field) = (value);                                                                                       \
    changed()

void TextBox::setText(const QString& text)
{
    QUILLORY_TEXT_SET(text_, text);
}
void TextBox::setFontFamily(const QString& family)
{
    QUILLORY_TEXT_SET(fontFamily_, family);
}
void TextBox::setFontSize(double px)
{
    QUILLORY_TEXT_SET(fontSize_, px);
}
void TextBox::setColor(quint32 rgb)
{
    // Masked before the comparison, so 0xFF112233 and 0x112233 count as the same color.
    QUILLORY_TEXT_SET(color_, rgb & 0xFFFFFF);
}
void TextBox::setBold(bool on)
{
    QUILLORY_TEXT_SET(bold_, on);
}
void TextBox::setHAlign(HAlign a)
{
    QUILLORY_TEXT_SET(hAlign_, a);
}
void TextBox::setVAlign(VAlign a)
{
    QUILLORY_TEXT_SET(vAlign_, a);
}
void TextBox::setBox(QSizeF size)
{
    QUILLORY_TEXT_SET(box_, size);
}

#undef QUILLORY_TEXT_SET

QFont TextBox::font() const
{
    QFont f;
    if (!fontFamily_.isEmpty())
        f.setFamily(fontFamily_);
    // Whole pixels only, and at least 1 because Qt rejects a pixel size of zero or less: 12.5
    // becomes 13 and 0.2 becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(fontSize_))));
    f.setBold(bold_);
    return f;
}

int TextBox::flags() const
{
    int f = Qt::TextWordWrap;
    f |= hAlign_ == HAlign::Left    ? Qt::AlignLeft
        : hAlign_ == HAlign::Center ? Qt::AlignHCenter
                                    : Qt::AlignRight;
    f |= vAlign_ == VAlign::Top     ? Qt::AlignTop
        : vAlign_ == VAlign::Center ? Qt::AlignVCenter
                                    : Qt::AlignBottom;
    return f;
}

QRectF TextBox::textBounds() const
{
    if (text_.isEmpty())
        return {};
    return QFontMetricsF(font()).boundingRect(localRect(), flags(), text_).intersected(localRect());
}

QList<DrawnText> TextBox::drawnTexts() const
{
    if (text_.isEmpty())
        return {};
    return {{text_, textBounds()}};
}

void TextBox::render() const
{
    if (!stale_)
        return;
    stale_ = false;
    // Rounds up so that a fractional box fits, 100.2 by 20 giving 101 by 20 pixels. An empty box
    // still gets one pixel, since QPainter can't paint on a null image.
    const QSize size(int(std::ceil(box_.width())), int(std::ceil(box_.height())));
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(QColor::fromRgb(QRgb(color_)));
    p.drawText(localRect(), flags(), text_);
    p.end();
    QList<DrawnText> texts;
    if (!text_.isEmpty())
        texts.append({text_, textBounds()});
    // Updating keeps the same Texture object and id, so holders of the pointer see the new pixels.
    if (texture_)
        texture_->update(image, texts);
    else
        texture_ = Texture::fromBitmap(Bitmap(image, texts));
}

const Texture* TextBox::drawnTexture() const
{
    render();
    return texture_.get();
}

void TextBox::dispose()
{
    if (texture_)
        texture_->dispose();
    DisplayObject::dispose();
}

void TextBox::syncContent(SyncContext& ctx)
{
    // Skipped after disposal because Texture::update() would clear the texture's disposed flag and
    // bring it back.
    if (!disposed())
        render();
    syncTexturedContent(ctx, texture_.get(), localRect(), *this, true);
}

} // namespace platform
