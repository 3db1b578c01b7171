/*
 * Walks the display tree from the root, carrying the transform to the stage and a shrinking clip
 * rectangle, and collects the texts that remain visible.
 */
#include "platform/scene/ShownTexts.h"

#include <QTransform>

#include "platform/scene/Container.h"

namespace platform {

namespace {

void collect(const DisplayObject& o, const QTransform& parentToStage, QRectF clip, QList<ShownText>& out)
{
    if (!o.visible() || o.alpha() <= 0)
        return;
    const QTransform toStage = o.localMatrix() * parentToStage;
    // Each mask narrows the clip for the object and everything below it. A rotated mask counts as
    // its bounding rectangle.
    if (o.mask())
        clip = clip.intersected(toStage.mapRect(*o.mask()));
    if (clip.isEmpty())
        return;
    if (!o.disposed())
        for (const auto& text : o.drawnTexts()) {
            const QRectF r = toStage.mapRect(text.rect).intersected(clip);
            if (!r.isEmpty())
                out.append({text.text, r});
        }
    if (auto* container = dynamic_cast<const Container*>(&o))
        for (const auto& child : container->children())
            collect(*child, toStage, clip, out);
}

} // namespace

QList<ShownText> shownTexts(const DisplayObject& root, const QRectF& area)
{
    QList<ShownText> out;
    collect(root, QTransform(), area, out);
    return out;
}

} // namespace platform
