// A filled rectangle of one colour: backgrounds, highlights, dividers, hit areas.
#pragma once

#include "platform/scene/DisplayObject.h"

namespace platform {

class Quad : public DisplayObject
{
public:
    Quad(double width, double height, quint32 color = 0xFFFFFF);

    quint32 color() const { return color_; }
    void setColor(quint32 rgb);
    // The unscaled size; width() and height() include the scale.
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);

protected:
    QRectF localRect() const override { return QRectF(QPointF(0, 0), size_); }
    void syncContent(SyncContext& ctx) override;

private:
    QSizeF size_;
    quint32 color_;
};

} // namespace platform
