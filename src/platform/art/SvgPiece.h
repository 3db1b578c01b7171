// A piece of a symbol drawn as SVG: an element with its unnamed contents, parsed once
// and shared by every instance. Its fill, stroke and gradients are exactly as the file
// says; tint, masks and filters come from the node, not from the SVG.
#pragma once

#include "platform/art/ArtNode.h"

#include <memory>

class QSvgRenderer;

namespace platform {

struct SvgArt
{
    std::shared_ptr<QSvgRenderer> renderer;
    QRectF bounds; // of the drawn content, in the piece's coordinates
    QSizeF canvas; // the document size the renderer draws 1:1
};

class SvgPiece : public ArtNode
{
public:
    static Ref<SvgPiece> create(std::shared_ptr<const SvgArt> art);

    QRectF localBounds() const override { return art_ ? art_->bounds : QRectF(); }
    void paintContent(ArtPaint& paint, const QTransform& world) const override;

private:
    std::shared_ptr<const SvgArt> art_;
};

// Builds the shared art of an SVG document text, or null when the text is not valid.
std::shared_ptr<const SvgArt> makeSvgArt(const QByteArray& document, QSizeF canvas);

} // namespace platform
