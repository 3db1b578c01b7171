/*
 * Draws a parsed SVG document as a node of the art tree. makeSvgArt() parses and measures the
 * document once, and each SvgPiece only holds a shared pointer to the result.
 */
#include "platform/art/SvgPiece.h"

#include "platform/art/ArtPaint.h"

#include <QSvgRenderer>

namespace platform {

Ref<SvgPiece> SvgPiece::create(std::shared_ptr<const SvgArt> art)
{
    auto piece = make<SvgPiece>();
    piece->art_ = std::move(art);
    return piece;
}

void SvgPiece::paintContent(ArtPaint& paint, const QTransform& world) const
{
    if (!art_)
        return;
    QPainter& p = paint.painterFor(world);
    // The target is as large as the document, so one SVG unit is one unit of the node.
    art_->renderer->render(&p, QRectF(QPointF(0, 0), art_->canvas));
}

std::shared_ptr<const SvgArt> makeSvgArt(const QByteArray& document, QSizeF canvas)
{
    auto renderer = std::make_shared<QSvgRenderer>(document);
    if (!renderer->isValid())
        return nullptr;
    auto art = std::make_shared<SvgArt>();
    art->renderer = renderer;
    art->canvas = canvas;
    // The id "piece" is the group that SymbolReader::piece() wraps around the drawn content.
    art->bounds = renderer->boundsOnElement(QStringLiteral("piece"));
    return art;
}

} // namespace platform
