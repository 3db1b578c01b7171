/*
 * Paints display objects into a texture on the CPU. draw() starts from the present pixels and
 * hands the result to update(), so successive draws add up until clear() replaces the picture.
 */
#include "platform/scene/RenderTexture.h"

#include <QPainter>

#include "platform/scene/CpuPainter.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/TextureRegistry.h"

namespace platform {

// At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1))
    , height_(std::max(height, 1))
{ }

void RenderTexture::construct()
{
    setPixels(Bitmap(width_, height_));
    TextureRegistry::add(this);
}

void RenderTexture::draw(const DisplayObject& object, std::optional<QTransform> matrix, double alpha)
{
    if (disposed())
        return;
    Bitmap drawn = pixels();
    QList<DrawnText> texts;
    {
        // The painter lives in its own block so that it has finished with the image before
        // update() receives it.
        QPainter painter(&drawn.image());
        painter.setRenderHint(QPainter::Antialiasing);
        CpuPainter::paint(painter, object, matrix.value_or(object.localMatrix()), alpha, &texts);
    }
    for (auto& text : texts)
        drawn.addText(std::move(text));
    update(drawn.image(), drawn.texts());
}

void RenderTexture::clear(QColor color)
{
    if (disposed())
        return;
    Bitmap blank(width_, height_);
    blank.image().fill(color);
    update(blank.image());
}

} // namespace platform
