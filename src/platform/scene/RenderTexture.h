// A texture that display objects are drawn into: snapshots, composed pictures, photos
// placed into a frame. It is drawn on the CPU and uploaded like any texture; the texts
// of what was drawn come along, so a test can still read them.
#pragma once

#include <QColor>
#include <QTransform>
#include <optional>

#include "platform/scene/Texture.h"

namespace platform {

class DisplayObject;

class RenderTexture : public Texture
{
public:
    RenderTexture(int width, int height);
    void construct() override;

    // Draws object with its own transform, or with matrix in place of it.
    void draw(const DisplayObject& object, std::optional<QTransform> matrix = {}, double alpha = 1.0);
    void clear(QColor color = Qt::transparent);

private:
    int width_, height_;
};

} // namespace platform
