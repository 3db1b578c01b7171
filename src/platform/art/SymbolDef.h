// The parsed form of one symbol file, shared by all its instances. Made by the parser,
// kept by ArtLibrary, read when an instance is built. Immutable once made.
#pragma once

#include "platform/art/ArtFilter.h"
#include "platform/art/ArtNode.h"
#include "platform/art/ColorTransform.h"
#include "platform/art/SvgPiece.h"
#include "platform/art/TextField.h"

#include <QImage>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct NodeDef
{
    enum class Kind
    {
        Group,
        Piece,
        Text,
        Icon,
        Symbol,
        Image
    };
    Kind kind = Kind::Group;
    QString name;
    QTransform transform;
    double opacity = 1;
    bool visible = true;
    std::vector<FrameSpan> frames;
    std::map<int, QTransform> keys;
    std::optional<ColorTransform> tint;
    std::vector<ArtFilter> filters;
    QString maskName; // a sibling that masks this node
    std::shared_ptr<const NodeDef> maskDef; // an SVG <mask> or <clipPath>
    std::vector<std::shared_ptr<const NodeDef>> children;

    std::shared_ptr<const SvgArt> art; // Piece

    QRectF box; // Text and Icon
    QString text;
    bool html = false;
    TextFormat format;
    bool wrap = true;
    AutoSize autoSize = AutoSize::None;

    QString icon;
    QColor color;

    QString symbol; // nested symbol
    int frame = 1;

    QImage image;
};

struct SymbolDef
{
    QString name;
    int frames = 1;
    QSizeF size;
    std::shared_ptr<const NodeDef> root;
};

} // namespace platform
