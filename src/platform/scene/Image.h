// A picture on the screen, showing a texture (a whole one or a region of an atlas).
//
// The image holds its texture by Ref but does not own its pixels: an atlas serves many
// images, so disposing an image only stops it drawing. Swapping the texture keeps the
// image's size until readjustSize() is called, as a button that changes state does.
#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Texture.h"

namespace platform {

class Image : public DisplayObject
{
public:
    explicit Image(Ref<Texture> texture);

    const Ref<Texture>& texture() const { return texture_; }
    void setTexture(Ref<Texture> texture);
    // Sets the unscaled size to the texture's.
    void readjustSize();
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);

    QList<DrawnText> drawnTexts() const override;
    const Texture* drawnTexture() const override { return shownTexture(); }

protected:
    QRectF localRect() const override { return QRectF(QPointF(0, 0), size_); }
    void syncContent(SyncContext& ctx) override;
    // The texture drawn now (a clip's current frame).
    virtual const Texture* shownTexture() const { return texture_.get(); }
    void watch(const Ref<Texture>& texture);

private:
    Ref<Texture> texture_;
    QSizeF size_;
};

} // namespace platform
