#include "platform/scene/Stage.h"

#include "platform/scene/Engine.h"

namespace platform {

void Stage::setStageSize(double width, double height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    markDirty(TransformDirty);
}

DisplayObject* Stage::hitTest(QPointF local)
{
    if (!visible() || !touchable())
        return nullptr;
    if (DisplayObject* hit = Container::hitTest(local))
        return hit;
    // Empty space belongs to the stage, so that touches there still reach its listeners.
    return QRectF(0, 0, width_, height_).contains(local) ? this : nullptr;
}

} // namespace platform
