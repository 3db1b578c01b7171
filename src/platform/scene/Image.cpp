/*
 * Draws a texture over a rectangle whose size is kept apart from the texture's own. Setters do
 * nothing for an equal value and otherwise mark the content dirty; syncContent() then takes
 * whatever shownTexture() gives at that moment.
 */
#include "platform/scene/Image.h"

#include "platform/scene/SceneNodes.h"

namespace platform {

Image::Image(Ref<Texture> texture)
    : texture_(std::move(texture))
{
    if (texture_)
        size_ = QSizeF(texture_->width(), texture_->height());
    watch(texture_);
}

void Image::watch(const Ref<Texture>& texture)
{
    // New pixels in the texture (a video frame, a restore) draw the image again.
    if (texture)
        texture->root()->changed.connect(guarded(this, [this] { markDirty(ContentDirty); }), this);
}

void Image::setTexture(Ref<Texture> texture)
{
    if (texture == texture_)
        return;
    if (texture_)
        texture_->root()->changed.disconnect(this, this);
    texture_ = std::move(texture);
    watch(texture_);
    markDirty(ContentDirty);
}

// Asks shownTexture() and not texture_, so a clip takes the size of its current frame; with no
// texture the size stays.
void Image::readjustSize()
{
    if (const Texture* t = shownTexture())
        setSize(QSizeF(t->width(), t->height()));
}

void Image::setSize(QSizeF size)
{
    if (size == size_)
        return;
    size_ = size;
    markDirty(ContentDirty);
}

QList<DrawnText> Image::drawnTexts() const
{
    const Texture* t = shownTexture();
    if (!t || t->width() <= 0 || t->height() <= 0)
        return {};
    // Texts are placed in texture pixels. A texture 100 wide shown 50 wide scales x by 0.5, so a
    // text at x = 20 is reported at 10.
    const QTransform toLocal
        = QTransform::fromScale(size_.width() / t->width(), size_.height() / t->height());
    QList<DrawnText> out;
    for (const auto& text : t->texts())
        out.append({text.text, toLocal.mapRect(text.rect)});
    return out;
}

void Image::syncContent(SyncContext& ctx)
{
    syncTexturedContent(ctx, shownTexture(), localRect(), *this, true);
}

} // namespace platform
