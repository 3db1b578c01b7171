// A live box of plain text, drawn with QPainter into a texture of its own whenever it
// changes: counters, debug views, the statistics display. Rich text and art come from
// the art library instead.
#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Texture.h"

namespace platform {

class TextBox : public DisplayObject
{
public:
    enum class HAlign
    {
        Left,
        Center,
        Right
    };
    enum class VAlign
    {
        Top,
        Center,
        Bottom
    };

    TextBox(double width, double height, QString text = {}, double fontSize = 12, quint32 color = 0x000000);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& fontFamily() const { return fontFamily_; }
    void setFontFamily(const QString& family);
    double fontSize() const { return fontSize_; }
    void setFontSize(double px);
    quint32 color() const { return color_; }
    void setColor(quint32 rgb);
    bool bold() const { return bold_; }
    void setBold(bool on);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    QSizeF box() const { return box_; }
    void setBox(QSizeF size);
    // The rectangle the text takes inside the box.
    QRectF textBounds() const;

    QList<DrawnText> drawnTexts() const override;
    const Texture* drawnTexture() const override;
    void dispose() override;

protected:
    QRectF localRect() const override { return QRectF(QPointF(0, 0), box_); }
    void syncContent(SyncContext& ctx) override;

private:
    void changed();
    void render() const;
    int flags() const;
    class QFont font() const;

    QString text_;
    QString fontFamily_;
    double fontSize_;
    quint32 color_;
    bool bold_ = false;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    QSizeF box_;
    mutable Ref<Texture> texture_;
    mutable bool stale_ = true;
};

} // namespace platform
